/*
 * Checks that Clipboard() raises while no application runs, and that SetClipboard puts an
 * in-memory clipboard in its place, which text then goes into and comes back from.
 */
#include "Clipbrd.h"

#include "ExpectThrow.h"

#include <gtest/gtest.h>

namespace {

class TOneTextClipboard : public TClipboard {
public:
    void SetTextAndHtml(const AnsiString& Text, const AnsiString&) override { text = Text; }
    AnsiString AsText() const override { return text; }
    AnsiString text;
};

// No application runs in this suite, so the desktop's clipboard is out of reach.
TEST(Clipboard, TheDesktopsRaisesWithoutTheWindowSystemAndAReplacementStandsInUntilCleared)
{
    const char* message = "No clipboard to use: call Application->Initialize() first";
    EXPECT_THROW_MESSAGE(Clipboard()->SetTextAndHtml("a", "<b>a</b>"), Exception, message);
    EXPECT_THROW_MESSAGE(Clipboard()->AsText(), Exception, message);

    TOneTextClipboard memory;
    SetClipboard(&memory);
    Clipboard()->SetTextAndHtml("a\tb", "<table></table>");
    EXPECT_EQ(memory.text.str(), "a\tb");
    EXPECT_EQ(Clipboard()->AsText().str(), "a\tb");

    // Done before memory goes out of scope, since the replacement was given as a pointer to that
    // local.
    SetClipboard(nullptr);
    EXPECT_THROW_MESSAGE(Clipboard()->AsText(), Exception, message);
}

}
