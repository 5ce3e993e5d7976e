/*
 * Checks arrows tied to an edit, stepped by clicks or by the edit's own up and down keys. A step
 * reads its start from the edit's text, falls back to the position if that is no number, keeps to
 * the range or wraps, and writes the result to both. The rest covers either side being destroyed
 * first and text that the arrows leave alone.
 */
#include "ComCtrls.h"
#include "StdCtrls.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>

namespace {

// An edit with arrows beside it, as the cell size is chosen: 0 to 100 in steps of 1.
class UpDownBesideAnEdit : public ::testing::Test {
protected:
    UpDownBesideAnEdit()
    {
        edit.SetText("64");
        arrows.SetPosition(64);
        arrows.SetAssociate(&edit);
        // Attached last, so the setup above is not recorded as a change.
        edit.OnChange = [this](TObject*) { changes.push_back(edit.Text().str()); };
    }

    TEdit edit{nullptr};
    TUpDown arrows{nullptr};
    std::vector<std::string> changes;
};

TEST_F(UpDownBesideAnEdit, StepsFromWhatTheEditShowsAndWritesItBack)
{
    const struct {
        const char* name;
        const char* typed;
        bool wrap;
        TUDBtnType button;
        // A typed 250 stepped down is held to 100, and a step up from the largest int has to end
        // at 100 as well, without overflowing.
        const char* shown;
    } cases[] = {
        {"up", "64", false, btNext, "65"},
        {"down", "64", false, btPrev, "63"},
        {"from a typed number", "30", false, btNext, "31"},
        {"from hexadecimal", "$20", false, btNext, "33"},
        {"from a word: the position", "wide", false, btNext, "65"},
        {"stops at the top", "100", false, btNext, "100"},
        {"stops at the bottom", "0", false, btPrev, "0"},
        {"typed beyond the top", "250", false, btPrev, "100"},
        {"wraps past the top", "100", true, btNext, "0"},
        {"wraps past the bottom", "0", true, btPrev, "100"},
        {"largest int", "2147483647", false, btNext, "100"},
        {"smallest int", "-2147483648", false, btPrev, "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Position first, text second: the typed text is then the last thing written. For "wide"
        // the step starts from this 64 and gives 65.
        arrows.SetPosition(64);
        edit.SetText(c.typed);
        arrows.SetWrap(c.wrap);
        // Drops what SetText itself recorded, leaving only the click's change.
        changes.clear();
        arrows.Click(c.button);
        EXPECT_EQ(edit.Text(), AnsiString(c.shown));
        EXPECT_EQ(arrows.Position(), AnsiString(c.shown).ToIntDef(-1));
        // Where the text stays the same, as at the top, nothing is expected of OnChange either
        // way.
        if (std::string(c.typed) != c.shown) {
            EXPECT_EQ(changes, std::vector<std::string>{c.shown}) << "the edit's OnChange fires";
        }
    }
}

TEST_F(UpDownBesideAnEdit, UpAndDownInTheEditStepAsTheArrowsDo)
{
    const struct {
        const char* name;
        const char* typed;
        int min, max, increment;
        bool wrap, arrowKeys;
        unsigned short key;
        const char* shown;
    } cases[] = {
        {"up", "64", 0, 100, 1, false, true, VK_UP, "65"},
        {"down", "64", 0, 100, 1, false, true, VK_DOWN, "63"},
        {"by the increment", "64", 0, 100, 5, false, true, VK_UP, "69"},
        {"stops at Max", "100", 0, 100, 1, false, true, VK_UP, "100"},
        {"stops at Min", "10", 10, 20, 1, false, true, VK_DOWN, "10"},
        {"a step past Max stops there", "18", 10, 20, 5, false, true, VK_UP, "20"},
        {"wraps past Max to Min", "20", 10, 20, 1, true, true, VK_UP, "10"},
        {"wraps past Min to Max", "10", 10, 20, 1, true, true, VK_DOWN, "20"},
        {"without ArrowKeys the edit keeps the key", "64", 0, 100, 1, false, false, VK_UP, "64"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The range and step are set anew for each case. From 18 with a step of 5 the sum is 23,
        // held to a Max of 20.
        arrows.SetMin(c.min);
        arrows.SetMax(c.max);
        arrows.SetIncrement(c.increment);
        arrows.SetWrap(c.wrap);
        arrows.SetArrowKeys(c.arrowKeys);
        edit.SetText(c.typed);
        // A copy, because KeyDown takes the key by reference and sets it to 0 when the arrows use
        // it. At Max the key is used up too, though the text stays 100.
        unsigned short key = c.key;
        edit.KeyDown(key, {});
        EXPECT_EQ(key, c.arrowKeys ? 0 : c.key) << "the key is used up only when it steps";
        EXPECT_EQ(edit.Text(), AnsiString(c.shown));
    }
    unsigned short other = VK_RIGHT;
    edit.KeyDown(other, {});
    EXPECT_EQ(other, VK_RIGHT) << "other keys stay the edit's";
}

TEST(UpDownAssociation, EachSideLetsGoOfTheOtherAsItGoes)
{
    // Held by pointers, so each can be destroyed in the middle of the test.
    auto edit = std::make_unique<TEdit>(nullptr);
    auto first = std::make_unique<TUpDown>(nullptr);
    TUpDown second(nullptr);
    first->SetAssociate(edit.get());
    second.SetAssociate(edit.get());
    EXPECT_EQ(first->Associate(), nullptr) << "an edit has one set of arrows";
    first.reset();
    unsigned short key = VK_UP;
    edit->KeyDown(key, {});
    // The step starts from 0, and only the second arrows are left to take it.
    EXPECT_EQ(edit->Text(), AnsiString("1")) << "the remaining arrows step";

    edit.reset();
    EXPECT_EQ(second.Associate(), nullptr);
    second.Click(btNext);
    EXPECT_EQ(second.Position(), 2) << "from where the key left it";

    TEdit alone(nullptr);
    {
        // The other way round: the arrows go at the end of this block while the edit lives on.
        TUpDown arrows(nullptr);
        arrows.SetAssociate(&alone);
    }
    key = VK_UP;
    alone.KeyDown(key, {});
    EXPECT_EQ(key, VK_UP) << "arrows that went step nothing";
}

TEST_F(UpDownBesideAnEdit, TypingIsNotLimitedByTheArrows)
{
    // Far beyond both Max and int. Without a step, neither the text nor the position is corrected.
    edit.SetText("99999999999");
    EXPECT_EQ(edit.Text(), AnsiString("99999999999"));
    EXPECT_EQ(arrows.Position(), 64);
}

}
