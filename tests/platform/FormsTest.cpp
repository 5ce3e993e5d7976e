/*
 * Checks how an application words and reports errors, and how a button's modal result travels up
 * to its form. The error tests call HandleException inside the catch block, because it is passed
 * only the sender and has to find the error in flight. The modal result is read straight from the
 * form, without running it modally.
 */
#include "Buttons.h"
#include "ExtCtrls.h"
#include "Forms.h"

#include <gtest/gtest.h>

namespace {

// '.' is 0x2E: '?' is 0x3F and gets a full stop, '!' (0x21) and '-' (0x2D) do not. The final byte
// 0xA9 must not count as a negative char, which would sort before it. An empty message stays
// empty.
TEST(ApplicationErrors, AFullStopEndsAMessageWhoseLastCharacterSortsAfterOne)
{
    const struct {
        const char* message;
        const char* shown;
    } cases[] = {
        {"Out of memory", "Out of memory."},
        {"Done.", "Done."},
        {"Why?", "Why?."},
        {"Stop!", "Stop!"},
        {"Step 1-", "Step 1-"},
        {"", ""},
        {"Fixed row count must be less than row count", "Fixed row count must be less than row count."},
        {"caf\xC3\xA9", "caf\xC3\xA9."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        EXPECT_EQ(TApplication::ExceptionText(c.message), AnsiString(c.shown));
    }
}

TEST(ApplicationErrors, HandleExceptionPassesTheErrorOrAnEmptyOneToOnException)
{
    std::vector<std::string> shown;
    Application->OnException = [&](TObject*, const Exception* error) { shown.push_back(error->Message().str()); };
    try {
        throw ERangeError("Invalid Column/Row specification");
    } catch (...) {
        Application->HandleException(Application);
    }
    try {
        throw 42;
    } catch (...) {
        Application->HandleException(Application);
    }
    // The handler refers to the local shown and Application outlives this test, so it must be
    // taken off again.
    Application->OnException = nullptr;
    EXPECT_EQ(shown, (std::vector<std::string>{"Invalid Column/Row specification", ""}));
}

}

// A clicked button's modal result goes to the window it is in, through whatever holds it there.
TEST(ModalResult, AButtonsResultReachesItsWindowThroughThePanelsAroundIt)
{
    TForm form(nullptr);
    auto* outer = new TPanel(&form);
    outer->SetParent(&form);
    auto* inner = new TPanel(&form);
    inner->SetParent(outer);
    auto* button = new TBitBtn(&form);
    button->SetParent(inner);
    button->SetModalResult(mrCancel);
    button->Click();
    EXPECT_EQ(form.ModalResult(), mrCancel);

    auto* plain = new TBitBtn(&form);
    plain->SetParent(inner);
    // Clears the mrCancel of the first click, which would otherwise still be there.
    form.SetModalResult(mrNone);
    plain->Click();
    EXPECT_EQ(form.ModalResult(), mrNone) << "a button without a modal result ends nothing";
}
