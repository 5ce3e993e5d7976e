/*
 * Checks the value types that stand in for the library's own: text-to-integer conversion, sets
 * over an enum range, and exceptions. The conversion test runs one table through a single
 * assertion, while the others build small values and compare them whole. The tests share no state,
 * so they can run in any order.
 */
#include "System.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

TEST(AnsiStringToIntDef, FollowsTheLibraryRules)
{
    const struct {
        const char* text;
        // Hex covers the full 32-bit pattern, so $FFFFFFFF reads as -1, while decimal must fit the
        // signed range and 2147483648 gives the default.
        int expected;
    } cases[] = {
        {"0", 0},
        {"42", 42},
        {"+42", 42},
        {"-42", -42},
        {"  30", 30},
        {"007", 7},
        {"2147483647", INT_MAX},
        {"-2147483648", INT_MIN},
        {"$20", 32},
        {"x20", 32},
        {"X1f", 31},
        {"0x20", 32},
        {"0XfF", 255},
        {"  $10", 16},
        {"$7FFFFFFF", INT_MAX},
        {"$FFFFFFFF", -1},
        {"$80000000", INT_MIN},
        {"$000000000A", 10},
        // Everything below is no integer and gives the default.
        {"", -7},
        {"   ", -7},
        {"30 ", -7},
        {"3 0", -7},
        {"word", -7},
        {"12abc", -7},
        {"+", -7},
        {"-", -7},
        {"+-1", -7},
        {"1.5", -7},
        {"1e3", -7},
        {"2147483648", -7},
        {"-2147483649", -7},
        {"99999999999999999999", -7},
        {"$", -7},
        {"0x", -7},
        {"$100000000", -7},
        {"$G1", -7},
        {"-$10", -7},
        {"+0x10", -7},
        {"\t5", -7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("text \"") + c.text + "\"");
        // No valid row expects -7, so a refused text cannot pass for a parsed one.
        EXPECT_EQ(AnsiString(c.text).ToIntDef(-7), c.expected);
    }
}

enum TDay { dMon, dTue, dWed };
using TDays = Set<TDay, dMon, dWed>;

TEST(SetTemplate, ComparesAsWholeSets)
{
    TDays days;
    EXPECT_TRUE(days.Empty());
    days << dMon << dWed;
    EXPECT_TRUE(days.Contains(dMon));
    EXPECT_FALSE(days.Contains(dTue));
    // The reversed list shows that insertion order does not count. The extra parentheses keep the
    // macro from splitting its arguments at the comma inside the braces.
    EXPECT_EQ(days, (TDays{dWed, dMon}));
    EXPECT_NE(days, TDays{dMon});
    days >> dMon;
    EXPECT_EQ(days, TDays{dWed});
    EXPECT_EQ((TDays{dMon, dTue} * TDays{dTue, dWed}), TDays{dTue});
    EXPECT_EQ((TDays{dMon} + TDays{dWed}), (TDays{dMon, dWed}));
    EXPECT_EQ((TDays{dMon, dTue} - TDays{dTue}), TDays{dMon});
    EXPECT_EQ(sizeof(TDays), 1u);
}

TEST(SetTemplate, BitsBeyondTheRangeAreDropped)
{
    // 0xFF sets eight bits, but only the lowest three stand for dMon to dWed; equality would fail
    // if the others were kept.
    EXPECT_EQ(TDays::FromBits(0xFF), (TDays{dMon, dTue, dWed}));
    EXPECT_FALSE(TDays{}.Contains(static_cast<TDay>(5)));
}

TEST(ExceptionHierarchy, CarriesItsMessageAndCatchesAsItsBases)
{
    try {
        // Caught by reference to the base, the object keeps its derived type, which the ClassName
        // check below relies on.
        throw ERangeError("Invalid Column/Row specification");
    } catch (const Exception& error) {
        EXPECT_EQ(error.Message(), AnsiString("Invalid Column/Row specification"));
        EXPECT_STREQ(error.what(), "Invalid Column/Row specification");
        EXPECT_EQ(error.ClassName(), "ERangeError");
    }
    EXPECT_THROW(throw EOutOfMemory(), EHeapException);
    EXPECT_EQ(EOutOfMemory().Message(), AnsiString("Out of memory"));
}

}
