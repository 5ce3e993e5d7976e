// The grid playground's window, offscreen, as its layout makes it: the grid it sets up, the check
// boxes that switch the options, its log, and the texts it makes only for the rows that show.

#include "GridPlayground.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <numeric>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr int kRows = 1'000'000;
constexpr int kColumns = 20;

std::unique_ptr<TfrmGridPlayground> MakePlayground()
{
    auto form = std::make_unique<TfrmGridPlayground>(nullptr);
    form->AfterConstruction();
    return form;
}

std::string Text(const VEvEvozevUduv* grid, int col, int row)
{
    return grid->Cells(col, row).str();
}

// The first row from the top row on that has no texts yet: the first one past the view.
int FirstRowWithoutTexts(const VEvEvozevUduv& grid)
{
    int row = grid.TopRow();
    while (row < grid.RowCount() && !grid.Cells(1, row).IsEmpty())
        ++row;
    return row;
}

class GridPlayground : public ::testing::Test {
protected:
    std::string NewestLine() const
    {
        return form->memLog->Lines().empty() ? std::string() : form->memLog->Lines().front().str();
    }

    std::unique_ptr<TfrmGridPlayground> form = MakePlayground();
    VEvEvozevUduv* grid = form->grdCells;
};

TEST_F(GridPlayground, LayoutMakesAMillionRowsWithHeadingsMixedSizesAndEveryOptionOn)
{
    EXPECT_EQ(grid->RowCount(), kRows);
    EXPECT_EQ(grid->ColCount(), kColumns);
    EXPECT_EQ(grid->FixedRows(), 1);
    EXPECT_EQ(grid->FixedCols(), 1);
    for (const TGridOption option : {goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine, goRangeSelect,
                                     goColSizing, goRowSizing, goColMoving, goRowMoving, goTabs, goEditing,
                                     goAlwaysShowEditor, goDrawFocusSelected})
        EXPECT_TRUE(grid->Options().Contains(option)) << "option " << option;
    for (const TCheckBox* box :
         {form->ckSizing, form->ckMoving, form->ckTabs, form->ckAlwaysEditor, form->ckFocusSelected})
        EXPECT_TRUE(box->Checked()) << box->Caption().c_str();

    EXPECT_EQ(Text(grid, 1, 0), "A");
    EXPECT_EQ(Text(grid, kColumns - 1, 0), "S");
    EXPECT_EQ(Text(grid, 0, 1), "1");
    EXPECT_GT(grid->ColWidths(1), 2 * grid->DefaultColWidth()) << "a wide column for names";
    EXPECT_LT(grid->ColWidths(6), grid->DefaultColWidth() / 2) << "a narrow one for digits";
    // Every seventh row is tall, to the last one.
    EXPECT_EQ(grid->RowHeights(7), 40);
    EXPECT_EQ(grid->RowHeights(999'999), 40);
    EXPECT_EQ(grid->RowHeights(8), grid->DefaultRowHeight());
    EXPECT_EQ(grid->RowHeights(999'998), grid->DefaultRowHeight());
}

TEST_F(GridPlayground, EachCheckBoxSwitchesItsOptionsAndNoOther)
{
    const TGridOptions all = grid->Options();
    const struct {
        TCheckBox* TfrmGridPlayground::*box;
        TGridOptions options;
    } cases[] = {{&TfrmGridPlayground::ckSizing, {goColSizing, goRowSizing}},
                 {&TfrmGridPlayground::ckMoving, {goColMoving, goRowMoving}},
                 {&TfrmGridPlayground::ckTabs, {goTabs}},
                 {&TfrmGridPlayground::ckAlwaysEditor, {goAlwaysShowEditor}},
                 {&TfrmGridPlayground::ckFocusSelected, {goDrawFocusSelected}}};
    for (const auto& each : cases) {
        TCheckBox* box = form.get()->*each.box;
        SCOPED_TRACE(box->Caption().c_str());
        box->SetChecked(false);
        EXPECT_TRUE(grid->Options() == all - each.options);
        EXPECT_EQ(NewestLine(), box->Caption().str() + ": off");
        box->SetChecked(true);
        EXPECT_TRUE(grid->Options() == all);
        EXPECT_EQ(NewestLine(), box->Caption().str() + ": on");
    }
}

TEST_F(GridPlayground, LogHearsEditsMovesAndScrollsNewestFirst)
{
    grid->SetCol(3);
    grid->SetRow(7);
    grid->ShowEditor();
    EXPECT_EQ(NewestLine(), "Editing C7");
    grid->CommitEditor("new text");
    EXPECT_EQ(NewestLine(), "Edited C7: 'new text'");
    EXPECT_EQ(Text(grid, 3, 7), "new text");

    grid->MoveColumn(3, 5);
    EXPECT_EQ(NewestLine(), "Column 3 moved to 5");
    grid->MoveRow(12, 9);
    EXPECT_EQ(NewestLine(), "Row 12 moved to 9");
    grid->SetTopRow(120);
    EXPECT_EQ(NewestLine(), "Scrolled to column 1, row 120");
    grid->SetLeftCol(4);
    EXPECT_EQ(NewestLine(), "Scrolled to column 4, row 120");

    // Cells are named by the headings they show under, which moved with them.
    grid->SetTopRow(1);
    grid->SetCol(5);
    grid->SetRow(9);
    grid->ShowEditor();
    EXPECT_EQ(Text(grid, 5, 7), "new text");

    std::vector<std::string> lines;
    for (const AnsiString& line : form->memLog->Lines())
        lines.push_back(line.str());
    EXPECT_EQ(lines, (std::vector<std::string>{"Editing C12", "Scrolled to column 4, row 1",
                                               "Scrolled to column 4, row 120", "Scrolled to column 1, row 120",
                                               "Row 12 moved to 9", "Column 3 moved to 5", "Edited C7: 'new text'",
                                               "Editing C7"}));

    form->btnClear->Click();
    EXPECT_TRUE(form->memLog->Lines().empty());
}

TEST_F(GridPlayground, LogKeepsTheLastTwoHundredLines)
{
    for (int row = 2; row <= 301; ++row)
        grid->SetTopRow(row);
    ASSERT_EQ(form->memLog->Lines().size(), 200u);
    EXPECT_EQ(form->memLog->Lines().front().str(), "Scrolled to column 1, row 301");
    EXPECT_EQ(form->memLog->Lines().back().str(), "Scrolled to column 1, row 102");
}

// A million rows of twenty texts would take gigabytes; only the rows that show get theirs.
TEST_F(GridPlayground, TextsAreMadeForTheRowsInViewAndNoOthers)
{
    constexpr int far = 500'000;
    EXPECT_FALSE(grid->Cells(1, 1).IsEmpty());
    EXPECT_TRUE(grid->Cells(1, far).IsEmpty());

    grid->SetTopRow(far);
    ASSERT_EQ(grid->TopRow(), far);
    for (int col = 0; col < kColumns; ++col)
        EXPECT_FALSE(grid->Cells(col, far + 1).IsEmpty()) << "column " << col;
    EXPECT_EQ(Text(grid, 0, far), std::to_string(far));
    const int lastShown = far + grid->VisibleRowCount();
    EXPECT_FALSE(grid->Cells(1, lastShown).IsEmpty()) << "the row cut at the bottom shows too";
    EXPECT_TRUE(grid->Cells(1, far - 1).IsEmpty());
    EXPECT_TRUE(grid->Cells(1, far / 2).IsEmpty()) << "rows passed over in a jump were never shown";
    EXPECT_TRUE(grid->Cells(1, lastShown + 20).IsEmpty());

    // Scrolling back finds the texts made before, edits kept.
    grid->SetCells(1, far + 1, "kept");
    grid->SetTopRow(1);
    grid->SetTopRow(far);
    EXPECT_EQ(Text(grid, 1, far + 1), "kept");
}

// Rows come into view without a scroll too, and get their texts then.
TEST_F(GridPlayground, RowsBroughtIntoViewByASizeGetTheirTexts)
{
    const struct {
        const char* name;
        void (*bring)(TfrmGridPlayground& form);
    } cases[] = {
        {"a taller window", [](TfrmGridPlayground& form) { form.SetBounds(0, 0, form.Width(), form.Height() + 300); }},
        {"a row made lower by dragging its line, before the button is up",
         [](TfrmGridPlayground& form) {
             VEvEvozevUduv& grid = *form.grdCells;
             const TRect tall = grid.CellRect(0, 7);
             grid.MouseDown(mbLeft, TShiftState{}, tall.Left + 10, tall.Bottom);
             ASSERT_TRUE(grid.Dragging()) << "the press found no sizing line";
             grid.MouseMove(TShiftState{ssLeft}, tall.Left + 10, tall.Top - 100);
         }},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        const auto playground = MakePlayground();
        const VEvEvozevUduv& cells = *playground->grdCells;
        const int firstEmpty = FirstRowWithoutTexts(cells);
        ASSERT_LT(firstEmpty, 100);
        each.bring(*playground);
        EXPECT_FALSE(cells.Cells(1, firstEmpty).IsEmpty());
        EXPECT_GT(FirstRowWithoutTexts(cells), firstEmpty);
    }
}

// What a place shows is generated for whatever column and row moved there, as a fresh window
// shows them at their first places.
TEST_F(GridPlayground, MovedColumnsAndRowsKeepTheirOwnTextsInRowsShownLater)
{
    const auto fresh = MakePlayground();
    VEvEvozevUduv* reference = fresh->grdCells;
    std::vector<int> original(kColumns);
    std::iota(original.begin(), original.end(), 0);

    grid->MoveColumn(2, 5);
    std::rotate(original.begin() + 2, original.begin() + 3, original.begin() + 6);
    constexpr int far = 400'003;
    grid->SetTopRow(far);
    reference->SetTopRow(far);
    for (int col = 0; col < kColumns; ++col)
        EXPECT_EQ(Text(grid, col, far), Text(reference, original[static_cast<std::size_t>(col)], far))
            << "column " << col;
    EXPECT_EQ(Text(grid, 5, 0), "B");

    // A row from far below, moved into view from code, brings its own texts, and those it
    // passed keep theirs one place further down.
    const std::string before = Text(grid, 1, far + 1);
    grid->MoveRow(900'001, far + 1);
    reference->SetTopRow(900'001);
    for (int col = 0; col < kColumns; ++col)
        EXPECT_EQ(Text(grid, col, far + 1), Text(reference, original[static_cast<std::size_t>(col)], 900'001))
            << "column " << col;
    EXPECT_EQ(Text(grid, 0, far + 1), "900001");
    EXPECT_EQ(Text(grid, 1, far + 2), before);
    EXPECT_EQ(Text(grid, 0, far + 2), std::to_string(far + 1));
}

// The look store grows to the last row that holds a look: the looks stay in the first rows, and
// a handful of them serve every cell that has one.
TEST_F(GridPlayground, LooksAreSharedAndKeptToTheFirstRows)
{
    std::set<const TVXGridCellDefinition*> looks;
    int looked = 0;
    for (int row = 0; row <= 200; ++row) {
        for (int col = 0; col < kColumns; ++col) {
            if (const TVXGridCellDefinition* look = grid->GetCellDefinition(col, row)) {
                looks.insert(look);
                ++looked;
                EXPECT_LE(row, 100) << "column " << col;
            }
        }
    }
    EXPECT_GE(looked, 100);
    EXPECT_LE(looks.size(), 6u);
    EXPECT_NE(grid->GetCellDefinition(2, 1), grid->GetCellDefinition(2, 2)) << "statuses look apart";

    grid->SetTopRow(kRows - 1);
    grid->MoveColumn(2, 7);
    for (const int row : {kRows / 2, kRows - 1})
        EXPECT_EQ(grid->GetCellDefinition(7, row), nullptr);
    int entries = grid->CellDefinitionReferences(nullptr);
    for (const TVXGridCellDefinition* look : looks)
        entries += grid->CellDefinitionReferences(look);
    EXPECT_EQ(entries - grid->CellDefinitionReferences(nullptr), looked) << "each look is still where it was put";
    EXPECT_LE(entries, kColumns * 128) << "the store reaches no further than the looks";
}

}
