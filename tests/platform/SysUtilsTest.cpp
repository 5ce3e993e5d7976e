/*
 * Checks how StrToFloatDef reads decimal text, which separator a locale gives, and what IsNan
 * accepts. Reading depends on the global FormatSettings.DecimalSeparator, so each test of the
 * fixture chooses one with Use before it reads anything, and TearDown puts the earlier one back.
 */
#include "SysUtils.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace {

class DecimalSeparator : public ::testing::Test {
protected:
    void TearDown() override { FormatSettings.DecimalSeparator = saved_; }
    void Use(char separator) { FormatSettings.DecimalSeparator = separator; }

private:
    // Read while the fixture is being built, before a test body can call Use, so it holds the
    // value from before the test.
    char saved_ = FormatSettings.DecimalSeparator;
};

// As a default this cannot be mistaken for a number that was read: NaN compares equal to nothing,
// not even to itself.
constexpr double kNotANumber = std::numeric_limits<double>::quiet_NaN();

TEST_F(DecimalSeparator, PointReadsNumbersWithBlanksSignsAndExponents)
{
    Use('.');
    const struct {
        const char* text;
        double expected;
    } numbers[] = {
        {"0", 0.0},       {"42", 42.0},      {"-1.5", -1.5},      {"+2.25", 2.25},  {"  7  ", 7.0},
        {"1.", 1.0},      {".5", 0.5},       {"1e3", 1000.0},     {"2.5E-2", 0.025}, {"-3e+2", -300.0},
        {" -0.125 ", -0.125}, {"1e-400", 0.0}, {"1e-310", 1e-310}, {"000123", 123.0},
    };
    for (const auto& c : numbers) {
        SCOPED_TRACE(c.text);
        EXPECT_DOUBLE_EQ(StrToFloatDef(c.text, kNotANumber), c.expected);
    }
}

// Short decimals are read by one division, longer ones in full: on both sides of each limit the
// value must be the very double a full reading gives, bit for bit.
TEST_F(DecimalSeparator, ShortAndLongDecimalsReadToTheSameDoubleAsAFullReading)
{
    Use('.');
    const char* texts[] = {
        "0.1", "0.3", "-0", "-0.0", "123456.7", "0.001", "1.0002", "000000000000000000001.5",
        "123456789012345",            // 15 digits
        "1234567890123456",           // 16: past what a double holds exactly
        "9007199254740993",           // 2^53 + 1, which rounds
        "0.0000000000000000000001",   // 22 decimals
        "0.00000000000000000000001",  // 23
        "99999999999999.9", "0.999999999999999", "4.35", "-8.17",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        // strtod takes its separator from the C locale and not from FormatSettings, so these texts
        // need a locale that uses a point.
        const double expected = std::strtod(text, nullptr);
        const double value = StrToFloatDef(text, kNotANumber);
        // The bytes are compared because 0.0 == -0.0 holds, and a lost sign in "-0" would go
        // unseen.
        EXPECT_EQ(std::memcmp(&value, &expected, sizeof value), 0) << value << " against " << expected;
    }
}

TEST_F(DecimalSeparator, TextThatIsNoNumberGivesTheDefault)
{
    Use('.');
    // Too large a number such as "1e400" is refused, while the far too small "1e-400" above reads
    // as zero. Blanks around a number are skipped, but a tab is not.
    const char* texts[] = {"",     "   ",  "word", "1,5",   "1.2.3", ".",    "-",   "+.",     "e3",  "1e",
                           "1e+",  "1 2",  "$20",  "0x10",  "inf",   "nan",  "1e400", "--1",  "1.5x", "\t1"};
    for (const char* text : texts) {
        SCOPED_TRACE(std::string("text \"") + text + "\"");
        EXPECT_TRUE(IsNan(StrToFloatDef(text, kNotANumber)));
    }
}

TEST_F(DecimalSeparator, CommaMakesThePointText)
{
    Use(',');
    EXPECT_DOUBLE_EQ(StrToFloatDef("1,5", kNotANumber), 1.5);
    EXPECT_DOUBLE_EQ(StrToFloatDef(" -2,5e1 ", kNotANumber), -25.0);
    // The point is not accepted beside the comma: only the chosen separator counts.
    EXPECT_TRUE(IsNan(StrToFloatDef("1.5", kNotANumber)));
    EXPECT_DOUBLE_EQ(StrToFloatDef("3", -1.0), 3.0);
}

TEST(LocaleDecimalSeparatorTest, KnownAndUnknownLocalesGiveAPoint)
{
    EXPECT_EQ(LocaleDecimalSeparator("C"), '.');
    // A name the system does not know must fall back to the point.
    EXPECT_EQ(LocaleDecimalSeparator("no_SUCH.locale"), '.');
}

TEST(IsNanTest, TrueExactlyForNaN)
{
    EXPECT_TRUE(IsNan(kNotANumber));
    // Infinity shares its exponent bits with NaN, so a check of the exponent alone would fail
    // here.
    EXPECT_FALSE(IsNan(std::numeric_limits<double>::infinity()));
    EXPECT_FALSE(IsNan(0.0));
}

}
