/*
 * Checks which calls to ShellExecute hand an address on and what they return. The fixture swaps in
 * an opener that stores the address and reports success, so a test makes its call and then reads
 * the stored list. The opener stays set after the call that installed it, so whoever sets one has
 * to reset it with null.
 */
#include "ShellApi.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Records what would reach the browser, so no browser starts.
class UrlOpening : public ::testing::Test {
protected:
    UrlOpening()
    {
        // The lambda captures this fixture and must not stay installed once the fixture is gone,
        // which is why the destructor resets it.
        SetUrlOpener([this](const AnsiString& address) {
            opened.push_back(address.str());
            return true;
        });
    }
    ~UrlOpening() override { SetUrlOpener(nullptr); }

    std::vector<std::string> opened;
};

TEST_F(UrlOpening, OnlyWebAddressesOpenedWithOpenReachTheOpener)
{
    const struct {
        const char* verb;
        const char* file;
        bool opens;
    } cases[] = {
        {"open", "https://components.example.org/grid", true},
        {"open", "http://shop.example.com/order?item=42&qty=1", true},
        {"open", "HTTPS://EXAMPLE.ORG", true},
        {"open", "ftp://example.org/file", false},
        {"open", "file:///etc/passwd", false},
        {"open", "javascript:alert(1)", false},
        {"open", "https://", false},
        {"open", "https://exa mple.org", false},
        {"open", "https://example.org/\"quoted\"", false},
        {"open", "example.org", false},
        {"open", "", false},
        {"print", "https://example.org", false},
        {"Open", "https://example.org", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.verb) + " " + c.file);
        // Without this the address of an earlier case would still count in the size check below.
        opened.clear();
        const int result = ShellExecute(nullptr, c.verb, c.file, nullptr, nullptr, SW_HIDE);
        EXPECT_EQ(result > 32, c.opens);
        EXPECT_EQ(opened.size(), c.opens ? 1u : 0u);
    }
    // Null stays out of the table because the trace line appends c.file to a std::string, which
    // needs a real string.
    EXPECT_EQ(ShellExecute(nullptr, "open", nullptr, nullptr, nullptr, SW_HIDE), 2);
}

TEST_F(UrlOpening, TheAddressGoesWholeAsOneArgument)
{
    // Characters a shell would act on mean nothing to the opener: the address arrives as it is.
    ShellExecute(nullptr, "open", "https://example.org/a;b%27c$(x)?q=1&r=2", nullptr, nullptr, SW_HIDE);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], "https://example.org/a;b%27c$(x)?q=1&r=2");
}

TEST(UrlOpeningFailure, AFailedOpenerIsReported)
{
    // The opener's false must come back as 2, below the success range that starts at 33.
    SetUrlOpener([](const AnsiString&) { return false; });
    EXPECT_EQ(ShellExecute(nullptr, "open", "https://example.org", nullptr, nullptr, SW_HIDE), 2);
    SetUrlOpener(nullptr);
}

}
