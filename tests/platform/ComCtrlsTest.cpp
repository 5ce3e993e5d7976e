#include "ComCtrls.h"
#include "StdCtrls.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

// An edit with arrows beside it, as the cell size is chosen: 0 to 100 in steps of 1.
class UpDownBesideAnEdit : public ::testing::Test {
protected:
    UpDownBesideAnEdit()
    {
        edit.SetText("64");
        arrows.SetPosition(64);
        arrows.SetAssociate(&edit);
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
        arrows.SetPosition(64);
        edit.SetText(c.typed);
        arrows.SetWrap(c.wrap);
        changes.clear();
        arrows.Click(c.button);
        EXPECT_EQ(edit.Text(), AnsiString(c.shown));
        EXPECT_EQ(arrows.Position(), AnsiString(c.shown).ToIntDef(-1));
        if (std::string(c.typed) != c.shown) {
            EXPECT_EQ(changes, std::vector<std::string>{c.shown}) << "the edit's OnChange fires";
        }
    }
}

TEST_F(UpDownBesideAnEdit, TypingIsNotLimitedByTheArrows)
{
    edit.SetText("99999999999");
    EXPECT_EQ(edit.Text(), AnsiString("99999999999"));
    EXPECT_EQ(arrows.Position(), 64);
}

}
