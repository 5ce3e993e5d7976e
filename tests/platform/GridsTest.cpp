/*
 * Drives string grids through their public calls, without a real window, and checks the cells,
 * pixels and requests that come out. Fixtures set a small client area so that expected rectangles
 * can be worked out by hand: with the default sizes and lines, column n starts at 65n and row n at
 * 25n until the grid scrolls. A recording device keeps the canvas calls, TNotingGrid keeps the
 * cells it was asked to draw, and TNotingWindow keeps the scrolls and repaints asked of it. Later
 * fixtures reuse the ten by ten grid and give some columns and rows their own sizes.
 */
#include "Grids.h"
#include "RecordingDevice.h"

#include "DrawNoting.h"
#include "ExpectThrow.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <vector>

namespace {

using TNotingGrid = TDrawNoting<TStringGrid>;

// The four counts are compared as a whole, so a change to one that disturbs another shows up in
// the same check.
struct Counts {
    int cols, rows, fixedCols, fixedRows;
    friend bool operator==(const Counts&, const Counts&) = default;
};

Counts CountsOf(const TCustomGrid& grid)
{
    return {grid.ColCount(), grid.RowCount(), grid.FixedCols(), grid.FixedRows()};
}

// The current cell starts at (1, 1), the first one outside the fixed row and column, and the
// selection is that one cell.
TEST(GridCounts, StartAtTheLibraryDefaults)
{
    TStringGrid grid(nullptr);
    EXPECT_EQ(CountsOf(grid), (Counts{5, 5, 1, 1}));
    EXPECT_EQ(grid.DefaultColWidth(), 64);
    EXPECT_EQ(grid.DefaultRowHeight(), 24);
    EXPECT_TRUE(grid.DefaultDrawing());
    EXPECT_EQ(grid.Options(), (TGridOptions{goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine, goRangeSelect}));
    EXPECT_EQ(grid.Selection(), (TGridRect{1, 1, 1, 1}));
    EXPECT_EQ(grid.Col(), 1);
    EXPECT_EQ(grid.Row(), 1);
}

TEST(GridCounts, ACountBelowOneBecomesOneAndLowersTheFixedCountFirst)
{
    // The new count is at least 1, and the fixed count drops to one less than it where it would
    // not fit. With 3 fixed columns, a count of 3 leaves 2 fixed and a count of 2 leaves 1; a
    // count of 0 becomes 1 with none fixed.
    const struct {
        const char* name;
        int fixedCols;
        int newColCount;
        Counts expected;
    } cases[] = {
        {"zero", 1, 0, {1, 5, 0, 1}},
        {"negative", 1, -5, {1, 5, 0, 1}},
        {"equal to the fixed count", 3, 3, {3, 5, 2, 1}},
        {"below the fixed count", 3, 2, {2, 5, 1, 1}},
        {"above the fixed count", 1, 2, {2, 5, 1, 1}},
        {"huge", 1, INT_MAX, {INT_MAX, 5, 1, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TStringGrid grid(nullptr);
        // Ten columns come first, because a fixed count of 3 is accepted only while it is below
        // the column count.
        grid.SetColCount(10);
        grid.SetFixedCols(c.fixedCols);
        grid.SetColCount(c.newColCount);
        EXPECT_EQ(CountsOf(grid), c.expected);
        // The current column has to stay among the scrollable ones whatever the counts do: not
        // below the fixed count, and below the column count.
        EXPECT_GE(grid.Col(), grid.FixedCols());
        EXPECT_LT(grid.Col(), grid.ColCount());
    }
}

TEST(GridCounts, RowCountFollowsTheSameRules)
{
    TStringGrid grid(nullptr);
    grid.SetRowCount(1);
    EXPECT_EQ(CountsOf(grid), (Counts{5, 1, 1, 0}));
    grid.SetRowCount(-3);
    EXPECT_EQ(CountsOf(grid), (Counts{5, 1, 1, 0}));
}

TEST(GridCounts, AFixedCountNotBelowTheCountIsRefusedAndChangesNothing)
{
    TStringGrid grid(nullptr);
    // Five is refused for five columns, since at least one has to remain scrollable. A negative
    // count below fails with the message for a bad index instead.
    EXPECT_THROW_MESSAGE(grid.SetFixedCols(5), EInvalidGridOperation,
                         "Fixed column count must be less than column count");
    EXPECT_THROW_MESSAGE(grid.SetFixedCols(INT_MAX), EInvalidGridOperation,
                         "Fixed column count must be less than column count");
    EXPECT_THROW_MESSAGE(grid.SetFixedRows(5), EInvalidGridOperation, "Fixed row count must be less than row count");
    EXPECT_THROW_MESSAGE(grid.SetFixedRows(-1), EInvalidGridOperation, "Grid index out of range");
    EXPECT_EQ(CountsOf(grid), (Counts{5, 5, 1, 1}));

    // Four of five is the largest fixed count allowed, and 0 is allowed too. The current column
    // was 1, which is now fixed, so it moves to 4, the one scrollable column left.
    grid.SetFixedCols(4);
    grid.SetFixedRows(0);
    EXPECT_EQ(CountsOf(grid), (Counts{5, 5, 4, 0}));
    EXPECT_EQ(grid.Col(), 4) << "the current cell leaves the fixed columns";
}

TEST(GridCells, TextsAreSparseAndSurviveShrinkingCounts)
{
    TStringGrid grid(nullptr);
    // Fifty million cells with two texts among them: a grid that kept an entry per cell would show
    // it here in time and memory.
    grid.SetRowCount(10'000'000);
    grid.SetCells(3, 9'999'999, "last");
    grid.SetCells(0, 0, "corner");
    EXPECT_EQ(grid.Cells(3, 9'999'999), AnsiString("last"));
    EXPECT_EQ(grid.Cells(4, 5'000'000), AnsiString());

    // Column 3 leaves the grid and comes back, and its text is still there. Column widths behave
    // differently: a smaller count forgets them.
    grid.SetColCount(2);
    grid.SetColCount(5);
    EXPECT_EQ(grid.Cells(3, 9'999'999), AnsiString("last"));
    grid.SetCells(0, 0, "");
    EXPECT_EQ(grid.Cells(0, 0), AnsiString());
}

// Paints into a recording device with a client area of 200 x 100 pixels. The device is declared
// before the grid, so it is destroyed after it and outlives the canvas that was given its address.
class PaintedGrid : public ::testing::Test {
protected:
    PaintedGrid()
    {
        grid.Canvas()->SetDevice(&device);
        grid.SetBounds(0, 0, 200, 100);
    }

    TRecordingDevice device;
    TNotingGrid grid{nullptr};
};

TEST_F(PaintedGrid, CellRectsFollowSizesLinesAndScrolling)
{
    // Columns are 64 wide plus a 1-pixel line; rows 24 high plus a line.
    EXPECT_EQ(grid.CellRect(0, 0), Rect(0, 0, 64, 24));
    // A cell's rectangle leaves out the line after it: column 1 covers 65 to 128 with its line at
    // 129, so column 2 starts at 130.
    EXPECT_EQ(grid.CellRect(1, 1), Rect(65, 25, 129, 49));
    EXPECT_EQ(grid.CellRect(2, 3), Rect(130, 75, 194, 99));
    EXPECT_EQ(grid.CellRect(3, 4), TRect{})
        << "row 4 starts at the client's bottom edge and does not show";
    EXPECT_EQ(grid.CellRect(3, 1), Rect(195, 25, 200, 49)) << "cut at the client's right edge";
    EXPECT_EQ(grid.CellRect(5, 1), TRect{}) << "no such column";
    EXPECT_EQ(grid.CellRect(-1, 1), TRect{});
    // Counts the scrollable columns that fit whole. 135 pixels are left of 200 after the fixed
    // column, enough for two of 65, and the cut column 3 does not count. The rows have 75 pixels,
    // exactly three of 25.
    EXPECT_EQ(grid.VisibleColCount(), 2);
    EXPECT_EQ(grid.VisibleRowCount(), 3);

    // Column 2 now starts right after the fixed column, at 65, where column 1 was.
    grid.SetLeftCol(2);
    EXPECT_EQ(grid.CellRect(1, 1), TRect{}) << "scrolled out";
    EXPECT_EQ(grid.CellRect(0, 1), Rect(0, 25, 64, 49)) << "fixed columns stay put";
    EXPECT_EQ(grid.CellRect(2, 1), Rect(65, 25, 129, 49));

    // Without lines a column starts at 64n and a row at 24n. The left column goes back to 1 first,
    // or column 2 would start at 64 and not at 128.
    grid.SetOptions(TGridOptions{});
    grid.SetLeftCol(1);
    EXPECT_EQ(grid.CellRect(2, 2), Rect(128, 48, 192, 72)) << "no lines, no gaps";
}

TEST_F(PaintedGrid, PaintCallsDrawCellForEveryShownCellWithItsState)
{
    grid.SetColCount(10);
    grid.SetRowCount(10);
    // The current cell is the lower right corner here, (2, 2), and the anchor is (1, 1).
    grid.SetSelection(TGridRect{1, 1, 2, 2});
    grid.SetFocus();
    grid.Paint();

    // 200 x 100 pixels show columns 0-3 and rows 0-3; nothing beyond is visited.
    ASSERT_EQ(grid.drawn.size(), 16u);
    const TGridDrawState fixed{gdFixed}, selected{gdSelected}, focused{gdSelected, gdFocused}, plain{};
    // Looks a cell up among those noted. ADD_FAILURE is used because an ASSERT cannot stand in a
    // function that returns a value; the empty state after it lets the test go on.
    auto stateOf = [&](int col, int row) {
        for (const DrawnCell& cell : grid.drawn) {
            if (cell.col == col && cell.row == row)
                return cell.state;
        }
        ADD_FAILURE() << "cell " << col << "," << row << " not drawn";
        return TGridDrawState{};
    };
    EXPECT_EQ(stateOf(0, 0), fixed);
    EXPECT_EQ(stateOf(3, 0), fixed);
    EXPECT_EQ(stateOf(0, 3), fixed);
    EXPECT_EQ(stateOf(1, 1), selected) << "the anchor";
    EXPECT_EQ(stateOf(2, 2), focused) << "the current cell of a focused grid";
    EXPECT_EQ(stateOf(3, 3), plain);
    EXPECT_EQ(grid.drawn.front(), (DrawnCell{0, 0, Rect(0, 0, 64, 24), fixed}));

    // Cleared so that the state found below comes from the second paint; the search takes the
    // first note that matches.
    grid.drawn.clear();
    grid.KillFocus();
    grid.Paint();
    EXPECT_EQ(stateOf(2, 2), selected) << "without the focus the current cell is only selected";
}

TEST_F(PaintedGrid, StringGridDrawsItsTextTwoPixelsIn)
{
    grid.SetCells(1, 1, "hello");
    grid.Paint();
    bool found = false;
    // Paint also records fills and lines, so the text is picked out by its content. The rectangle
    // passed is the whole cell, while the text starts at 65 + 2 and 25 + 2.
    for (const TRecordedCall& call : device.DrawCalls()) {
        if (call.Text == "hello") {
            found = true;
            EXPECT_EQ(call.Rect, Rect(65, 25, 129, 49));
            EXPECT_EQ(call.X, 67);
            EXPECT_EQ(call.Y, 27);
        }
    }
    EXPECT_TRUE(found);
}

TEST_F(PaintedGrid, HugeAndBadSizesPaintOnlyWhatShows)
{
    const struct {
        const char* name;
        int width, height;
        std::size_t expectedCells;
    } cases[] = {
        {"zero width", 0, 24, 0},
        {"negative height", 64, -5, 0},
        {"largest width", INT_MAX, 24, 4},
        {"one pixel", 1, 1, 100 * 50},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // With INT_MAX columns and rows, painting has to stop by pixels and not by counts. Columns
        // of zero width are the hard case, since they do not fill the client area however many are
        // passed.
        grid.SetColCount(INT_MAX);
        grid.SetRowCount(INT_MAX);
        grid.SetDefaultColWidth(c.width);
        grid.SetDefaultRowHeight(c.height);
        grid.drawn.clear();
        grid.Paint();
        EXPECT_EQ(grid.drawn.size(), c.expectedCells);
        for (const DrawnCell& cell : grid.drawn) {
            // A right or bottom edge that overflowed would wrap below the left or top one.
            EXPECT_LE(cell.rect.Left, cell.rect.Right);
            EXPECT_LE(cell.rect.Top, cell.rect.Bottom);
        }
    }
}

TEST(GridSelection, MovingTheCurrentCellAsksSelectCellFirst)
{
    TStringGrid grid(nullptr);
    std::vector<std::pair<int, int>> asked;
    // Notes each cell asked about and refuses column 3. The handler gets the whole target cell,
    // even when just one of its two indices changes.
    grid.OnSelectCell = [&](TObject*, int col, int row, bool& canSelect) {
        asked.emplace_back(col, row);
        canSelect = col != 3;
    };
    grid.SetCol(3);
    EXPECT_EQ(grid.Col(), 1) << "refused";
    grid.SetCol(2);
    grid.SetRow(4);
    EXPECT_EQ(grid.Col(), 2);
    EXPECT_EQ(grid.Row(), 4);
    EXPECT_EQ(grid.Selection(), (TGridRect{2, 4, 2, 4}));
    // One question per move, the refused one included. The last asks for (2, 4), so SetRow starts
    // from the column that SetCol has just set.
    EXPECT_EQ(asked, (std::vector<std::pair<int, int>>{{3, 1}, {2, 1}, {2, 4}}));

    // An index outside the scrollable cells throws and is not pulled into range: 5 is one past the
    // last column, and row 0 is fixed.
    EXPECT_THROW_MESSAGE(grid.SetCol(5), EInvalidGridOperation, "Grid index out of range");
    EXPECT_THROW_MESSAGE(grid.SetRow(0), EInvalidGridOperation, "Grid index out of range");
    EXPECT_EQ(grid.Col(), 2);
}

TEST(GridSelection, ShrinkingCountsKeepsTheCurrentCellAndSelectionInside)
{
    TStringGrid grid(nullptr);
    grid.SetColCount(10);
    grid.SetRowCount(10);
    grid.SetSelection(TGridRect{2, 2, 8, 9});
    // Four columns pull the right edge from 8 to 3, and three rows pull the bottom from 9 to 2.
    // The anchor at (2, 2) still fits and stays, and the current cell follows the corner that was
    // pulled in.
    grid.SetColCount(4);
    grid.SetRowCount(3);
    EXPECT_EQ(grid.Selection(), (TGridRect{2, 2, 3, 2}));
    EXPECT_EQ(grid.Col(), 3);
    EXPECT_EQ(grid.Row(), 2);
}

}

namespace {

// 10 x 10 cells in 200 x 100 pixels: two scrollable columns and three rows show completely.
class GridInput : public ::testing::Test {
protected:
    GridInput()
    {
        grid.SetBounds(0, 0, 200, 100);
        grid.SetColCount(10);
        grid.SetRowCount(10);
    }

    // KeyDown takes the key by reference and sets it to 0 when the grid has handled it, so the
    // call works on a copy and the failure text can still name the key.
    void Press(unsigned short key, TShiftState shift = {})
    {
        unsigned short pressed = key;
        grid.KeyDown(pressed, shift);
        EXPECT_EQ(pressed, 0) << "the grid handles key " << key;
    }

    TGridCoord Current() const { return {grid.Col(), grid.Row()}; }

    TStringGrid grid{nullptr};
};

TEST_F(GridInput, KeysMoveTheCurrentCellWithinTheScrollableCells)
{
    // A page is the three rows that show whole: page down goes from 1 to 4 and then to 7, and a
    // third one stops at 9, short of 10. Plain Home and End stay in the row; with Ctrl they change
    // the row too.
    const struct {
        const char* name;
        std::vector<std::pair<unsigned short, TShiftState>> keys;
        TGridCoord expected;
    } cases[] = {
        {"right", {{VK_RIGHT, {}}}, {2, 1}},
        {"down", {{VK_DOWN, {}}}, {1, 2}},
        {"left stops at the fixed column", {{VK_LEFT, {}}}, {1, 1}},
        {"up stops at the fixed row", {{VK_UP, {}}}, {1, 1}},
        {"page down moves a page of rows", {{VK_NEXT, {}}}, {1, 4}},
        {"page up comes back", {{VK_NEXT, {}}, {VK_NEXT, {}}, {VK_PRIOR, {}}}, {1, 4}},
        {"page down stops at the last row", {{VK_NEXT, {}}, {VK_NEXT, {}}, {VK_NEXT, {}}, {VK_NEXT, {}}}, {1, 9}},
        {"end goes to the last column", {{VK_END, {}}}, {9, 1}},
        {"ctrl+end goes to the last cell", {{VK_END, {ssCtrl}}}, {9, 9}},
        {"home comes back along the row", {{VK_END, {ssCtrl}}, {VK_HOME, {}}}, {1, 9}},
        {"ctrl+home goes to the first cell", {{VK_END, {ssCtrl}}, {VK_HOME, {ssCtrl}}}, {1, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        grid.SetCol(1);
        grid.SetRow(1);
        for (const auto& [key, shift] : c.keys)
            Press(key, shift);
        EXPECT_EQ(Current(), c.expected);
        // A key without Shift leaves a selection of one cell, wherever it goes.
        EXPECT_EQ(grid.Selection(), (TGridRect{c.expected.X, c.expected.Y, c.expected.X, c.expected.Y}));
    }
}

TEST_F(GridInput, MovingScrollsJustFarEnoughAndNoFurtherThanTheEnd)
{
    // The furthest scroll still fills the client area: columns 8 and 9 take 130 of 135 pixels, and
    // rows 7 to 9 take 75 of 75.
    EXPECT_EQ(grid.MaxLeftCol(), 8);
    EXPECT_EQ(grid.MaxTopRow(), 7);
    // The first press reaches column 2, which ends at 194 and needs no scrolling. Column 3 would
    // end at 259, past 200, so the second press scrolls by one column.
    Press(VK_RIGHT);
    Press(VK_RIGHT);
    EXPECT_EQ(grid.LeftCol(), 2) << "column 3 now shows completely";
    Press(VK_END, {ssCtrl});
    EXPECT_EQ(grid.LeftCol(), 8);
    EXPECT_EQ(grid.TopRow(), 7);
    // A left column past the furthest one is pulled back to it and not refused, unlike a bad
    // current column.
    grid.SetLeftCol(100);
    EXPECT_EQ(grid.LeftCol(), 8);
}

TEST_F(GridInput, ShiftExtendsTheSelectionAndLeavesTheCurrentCell)
{
    // The current cell is the corner that stays, and the keys move the opposite one: to (2, 1),
    // (2, 2) and then (2, 3).
    Press(VK_RIGHT, {ssShift});
    Press(VK_DOWN, {ssShift});
    Press(VK_DOWN, {ssShift});
    EXPECT_EQ(Current(), (TGridCoord{1, 1}));
    EXPECT_EQ(grid.Selection(), (TGridRect{1, 1, 2, 3}));
    // Goes from the current cell (1, 1) and not from the far corner, so it lands on (2, 1).
    Press(VK_RIGHT);
    EXPECT_EQ(grid.Selection(), (TGridRect{2, 1, 2, 1})) << "a plain move collapses the selection";

    grid.SetOptions(grid.Options() << goEditing);
    Press(VK_DOWN, {ssShift});
    EXPECT_EQ(Current(), (TGridCoord{2, 1}));
    EXPECT_EQ(grid.Selection(), (TGridRect{2, 1, 2, 2})) << "editable cells are selected in ranges too";
}

TEST_F(GridInput, OtherKeysAreLeftAlone)
{
    // An unhandled key keeps its value, which lets a caller see that the grid had no use for it.
    unsigned short key = 'A';
    grid.KeyDown(key, {});
    EXPECT_EQ(key, 'A');
    EXPECT_EQ(Current(), (TGridCoord{1, 1}));
}

TEST_F(GridInput, PointsMapToCellsAcrossFixedAndScrolledParts)
{
    EXPECT_EQ(grid.MouseCoord(10, 10), (TGridCoord{0, 0}));
    // 100 lies in column 1, from 65 to 129, and 60 in row 2, from 50 to 74; the line after a cell
    // belongs to it.
    EXPECT_EQ(grid.MouseCoord(100, 60), (TGridCoord{1, 2}));
    EXPECT_EQ(grid.MouseCoord(199, 99), (TGridCoord{3, 3}));
    // The right edge is outside: x runs from 0 to 199. A point outside gives -1 for both indices,
    // even if one of them would fit.
    EXPECT_EQ(grid.MouseCoord(200, 50), (TGridCoord{-1, -1}));
    EXPECT_EQ(grid.MouseCoord(-1, 50), (TGridCoord{-1, -1}));
    grid.SetLeftCol(5);
    EXPECT_EQ(grid.MouseCoord(100, 60), (TGridCoord{5, 2}));
}

TEST_F(GridInput, ClickMakesTheCellCurrentAndShiftClickOrDragExtends)
{
    // The points used here are (100, 60) in cell (1, 2), (150, 85) in (2, 3), (70, 30) in (1, 1)
    // and (10, 10) in the fixed corner.
    grid.MouseDown(mbLeft, {}, 100, 60);
    grid.MouseUp(mbLeft, {}, 100, 60);
    EXPECT_EQ(Current(), (TGridCoord{1, 2}));

    grid.MouseDown(mbLeft, {ssShift}, 150, 85);
    grid.MouseUp(mbLeft, {ssShift}, 150, 85);
    EXPECT_EQ(Current(), (TGridCoord{1, 2}));
    EXPECT_EQ(grid.Selection(), (TGridRect{1, 2, 2, 3}));

    // The press makes (1, 1) current and starts the drag, and the move extends the selection to
    // (2, 3). A move after the release has to leave it alone.
    grid.MouseDown(mbLeft, {}, 70, 30);
    grid.MouseMove({ssLeft}, 150, 85);
    grid.MouseUp(mbLeft, {}, 150, 85);
    EXPECT_EQ(grid.Selection(), (TGridRect{1, 1, 2, 3}));
    grid.MouseMove({}, 70, 30);
    EXPECT_EQ(grid.Selection(), (TGridRect{1, 1, 2, 3})) << "no drag after the release";

    grid.MouseDown(mbLeft, {}, 10, 10);
    grid.MouseDown(mbRight, {}, 150, 85);
    EXPECT_EQ(Current(), (TGridCoord{1, 1})) << "fixed cells and other buttons do nothing";
}

TEST_F(GridInput, ClicksOpenTheEditorOnTheCellThatWasCurrentOrWithADoubleClick)
{
    // Inside this test the enumerator Press hides the fixture's method of the same name.
    enum Kind { Press, Move, Release };
    struct Step {
        Kind kind;
        TGridCoord cell;
        TShiftState shift;
    };
    const auto click = [](TGridCoord cell, TShiftState shift = {}) {
        return std::vector<Step>{{Press, cell, shift}, {Release, cell, {}}};
    };
    // The second press carries ssDouble. The first press and release come before it, so a double
    // click also moves the current cell the way a plain click does.
    const auto doubleClick = [](TGridCoord cell) {
        return std::vector<Step>{{Press, cell, {}}, {Release, cell, {}}, {Press, cell, {ssDouble}}, {Release, cell, {}}};
    };
    // A plain click edits only if its cell was current before the press and the release falls on
    // that cell too. A double click does without the first condition, but not if the cell is
    // refused or goEditing is off.
    const struct {
        const char* name;
        bool editing;
        std::vector<Step> steps;
        TGridCoord current;
        bool editor;
    } cases[] = {
        {"a click on another cell only moves there", true, click({2, 2}), {2, 2}, false},
        {"a click on the current cell edits it", true, click({1, 1}), {1, 1}, true},
        {"a second click on a new current cell edits it", true,
         {{Press, {2, 1}, {}}, {Release, {2, 1}, {}}, {Press, {2, 1}, {}}, {Release, {2, 1}, {}}}, {2, 1}, true},
        {"a double click on another cell edits it", true, doubleClick({2, 2}), {2, 2}, true},
        {"a drag from the current cell selects", true,
         {{Press, {1, 1}, {}}, {Move, {2, 2}, {ssLeft}}, {Release, {2, 2}, {}}}, {1, 1}, false},
        {"a press on the current cell released elsewhere", true,
         {{Press, {1, 1}, {}}, {Release, {2, 2}, {}}}, {1, 1}, false},
        {"shift+click on the current cell", true, click({1, 1}, {ssShift}), {1, 1}, false},
        {"a double click on a refused cell", true, doubleClick({3, 1}), {1, 1}, false},
        {"without goEditing", false, doubleClick({2, 2}), {2, 2}, false},
    };
    grid.OnSelectCell = [](TObject*, int col, int, bool& canSelect) { canSelect = col != 3; };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one grid, so an editor left open by the case before is closed first.
        // goEditing is then set or taken out explicitly, since the options carry over too.
        grid.HideEditor();
        grid.SetOptions(c.editing ? grid.Options() << goEditing : grid.Options() >> goEditing);
        grid.SetCol(1);
        grid.SetRow(1);
        for (const Step& step : c.steps) {
            // Looked up at each step, because a press can scroll the grid and shift the cells. The
            // middle of the visible part is used: cell (3, 1) shows from 195 to 200, so its x is
            // 197.
            const TRect rect = grid.CellRect(step.cell.X, step.cell.Y);
            const int x = (rect.Left + rect.Right) / 2;
            const int y = (rect.Top + rect.Bottom) / 2;
            if (step.kind == Press)
                grid.MouseDown(mbLeft, step.shift, x, y);
            else if (step.kind == Move)
                grid.MouseMove(step.shift, x, y);
            else
                grid.MouseUp(mbLeft, step.shift, x, y);
        }
        EXPECT_EQ(Current(), c.current);
        EXPECT_EQ(grid.EditorMode(), c.editor);
    }
}

TEST_F(GridInput, ARefusedClickStartsNoDrag)
{
    grid.OnSelectCell = [](TObject*, int col, int, bool& canSelect) { canSelect = col != 2; };
    // The press falls on the refused cell (2, 2) and the move on (1, 3). A drag begun from the
    // current cell would have selected (1, 1) to (1, 3).
    grid.MouseDown(mbLeft, {}, 150, 60);
    grid.MouseMove({ssLeft}, 100, 85);
    grid.MouseUp(mbLeft, {}, 100, 85);
    EXPECT_EQ(Current(), (TGridCoord{1, 1}));
    EXPECT_EQ(grid.Selection(), (TGridRect{1, 1, 1, 1}));
}

}

namespace {

// A 3 x 3 grid of 64 x 24 cells in 300 x 100 pixels: every cell shows, with room to spare.
// 10 x 10 in 200 x 100 pixels, lines 1 pixel wide. Columns: 0 is 64 wide, 1 is 30, 2 hidden, 3 is
// 100, the rest 64, so they start at 0, 65, 96, 96, 197, 262 ...; rows: 0 is 24 high, 1 is 10, 2
// is 40, 3 hidden, the rest 24, so they start at 0, 25, 36, 77, 77, 102 ... A hidden cell has no
// line either.
class GridSizes : public GridInput {
protected:
    // GridInput's constructor has run by now, so the counts are in place before the sizes are set
    // by index.
    GridSizes()
    {
        grid.SetColWidths(1, 30);
        grid.SetColWidths(2, 0);
        grid.SetColWidths(3, 100);
        grid.SetRowHeights(1, 10);
        grid.SetRowHeights(2, 40);
        grid.SetRowHeights(3, 0);
    }
};

// A hidden column or row takes no pixels, yet it is counted among the visible ones: columns 1 to 3
// need 31 + 0 + 101 = 132 of the 135 pixels, which makes three with the hidden one in the middle.
TEST_F(GridSizes, PixelsFollowEachColumnsWidthAndEachRowsHeight)
{
    EXPECT_EQ(grid.ColWidths(1), 30);
    EXPECT_EQ(grid.ColWidths(4), 64) << "never set: the default";
    EXPECT_EQ(grid.RowHeights(3), 0);
    EXPECT_EQ(grid.CellRect(1, 1), Rect(65, 25, 95, 35));
    EXPECT_EQ(grid.CellRect(3, 2), Rect(96, 36, 196, 76));
    // Column 4 would run from 197 to 261 and row 4 from 77 to 101, so the client area cuts both.
    EXPECT_EQ(grid.CellRect(4, 4), Rect(197, 77, 200, 100)) << "cut at both edges";
    EXPECT_EQ(grid.CellRect(2, 1), TRect{}) << "a hidden column shows nothing";
    EXPECT_EQ(grid.CellRect(1, 3), TRect{}) << "nor does a hidden row";

    const struct {
        int x, y;
        TGridCoord cell;
    } points[] = {
        {64, 24, {0, 0}},  // the lines after a cell belong to it
        {65, 25, {1, 1}},   {95, 35, {1, 1}},
        {96, 36, {3, 2}},   {150, 76, {3, 2}},   {150, 77, {3, 4}}, // hidden ones are passed over
        {199, 99, {4, 4}},  {200, 50, {-1, -1}},
    };
    for (const auto& p : points)
        EXPECT_EQ(grid.MouseCoord(p.x, p.y), p.cell) << "at " << p.x << ", " << p.y;

    // 135 pixels right of the fixed column: columns 1 to 3 fit; from column 8 on, the last two.
    EXPECT_EQ(grid.VisibleColCount(), 3);
    EXPECT_EQ(grid.MaxLeftCol(), 8);
    // 75 pixels below the fixed row: rows 1 to 4 end at 101, too far, so 1 to 3 fit.
    EXPECT_EQ(grid.VisibleRowCount(), 3);
    EXPECT_EQ(grid.MaxTopRow(), 7);
}

TEST_F(GridSizes, KeysPassOverHiddenCellsAndScrollByPixels)
{
    // Going down twice lands on row 4, which ends at 101; scrolling row 1 away saves 11 pixels,
    // enough to show it. For column 4 to show whole it has to become the left one, because with
    // column 3 still in front it would end at 230.
    const struct {
        const char* name;
        std::vector<unsigned short> keys;
        TGridCoord current;
        int leftCol;
        int topRow;
    } cases[] = {
        {"right over the hidden column", {VK_RIGHT}, {3, 1}, 1, 1},
        {"and back", {VK_RIGHT, VK_LEFT}, {1, 1}, 1, 1},
        {"down over the hidden row, scrolling just far enough", {VK_DOWN, VK_DOWN}, {1, 4}, 1, 2},
        {"right until column 4 shows whole", {VK_RIGHT, VK_RIGHT}, {4, 1}, 4, 1},
        {"to the end, as far as the widths allow", {VK_END}, {9, 1}, 8, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The scroll position is part of what is expected, so it is put back along with the
        // current cell.
        grid.SetLeftCol(1);
        grid.SetTopRow(1);
        grid.SetCol(1);
        grid.SetRow(1);
        for (const unsigned short key : c.keys)
            Press(key);
        EXPECT_EQ(Current(), c.current);
        EXPECT_EQ(grid.LeftCol(), c.leftCol);
        EXPECT_EQ(grid.TopRow(), c.topRow);
    }
}

TEST_F(GridSizes, CountsAndDefaultsSetTheSizesAsTheLibraryDoes)
{
    // The width of a column past the old count starts at the default. Going down to 3 columns
    // drops the width set for column 3 and keeps that of column 1, which stayed in the grid.
    grid.SetColCount(12);
    EXPECT_EQ(grid.ColWidths(11), 64) << "a new column gets the default";
    EXPECT_EQ(grid.ColWidths(3), 100);
    grid.SetColCount(3);
    grid.SetColCount(10);
    EXPECT_EQ(grid.ColWidths(1), 30);
    EXPECT_EQ(grid.ColWidths(3), 64) << "a smaller count forgot the width";

    // A new default replaces the heights set one by one, so row 3, hidden until now, shows again.
    grid.SetDefaultRowHeight(18);
    for (const int row : {0, 1, 2, 3, 9})
        EXPECT_EQ(grid.RowHeights(row), 18) << "row " << row;
}

TEST_F(GridSizes, ABadIndexOrANegativeSizeIsRefusedAndChangesNothing)
{
    // Ten is the first index past the last column. Reading a size checks the index just as setting
    // it does, and a negative size has its own message; 0 is accepted and hides the column or row.
    EXPECT_THROW_MESSAGE(grid.SetColWidths(10, 5), EInvalidGridOperation, "Grid index out of range");
    EXPECT_THROW_MESSAGE(grid.SetRowHeights(-1, 5), EInvalidGridOperation, "Grid index out of range");
    EXPECT_THROW_MESSAGE(grid.ColWidths(-1), EInvalidGridOperation, "Grid index out of range");
    EXPECT_THROW_MESSAGE(grid.RowHeights(10), EInvalidGridOperation, "Grid index out of range");
    EXPECT_THROW_MESSAGE(grid.SetColWidths(1, -1), EInvalidGridOperation, "Column width must not be negative");
    EXPECT_THROW_MESSAGE(grid.SetRowHeights(2, -40), EInvalidGridOperation, "Row height must not be negative");
    EXPECT_EQ(grid.ColWidths(1), 30);
    EXPECT_EQ(grid.RowHeights(2), 40);
}

class GridDecoration : public ::testing::Test {
protected:
    // Three columns take 195 of 300 pixels and three rows 75 of 100, which leaves a strip on the
    // right and one below for the grid's own colour. The focus is set so that the current cell
    // gets its focus rectangle.
    GridDecoration()
    {
        grid.Canvas()->SetDevice(&device);
        grid.SetBounds(0, 0, 300, 100);
        grid.SetColCount(3);
        grid.SetRowCount(3);
        grid.SetFocus();
    }

    // Keeps the calls whose rectangle lies wholly inside the cell, edges included, in the order
    // they were drawn. Fills that reach past the cell, such as the long lines, are left out.
    std::vector<TRecordedCall> CallsWithin(const TRect& cell)
    {
        std::vector<TRecordedCall> within;
        for (const TRecordedCall& call : device.DrawCalls()) {
            if (call.Rect.Left >= cell.Left && call.Rect.Right <= cell.Right && call.Rect.Top >= cell.Top &&
                call.Rect.Bottom <= cell.Bottom)
                within.push_back(call);
        }
        return within;
    }

    TRecordingDevice device;
    TNotingGrid grid{nullptr};
};

TEST_F(GridDecoration, DefaultDrawingFillsFramesAndMarksTheFocusedCell)
{
    grid.Paint();
    const auto fixed = CallsWithin(Rect(0, 0, 64, 24));
    // Checked with ASSERT because the calls are then read by position.
    ASSERT_GE(fixed.size(), 6u);
    EXPECT_EQ(fixed[0].Brush.Color, clBtnFace) << "the grid's own fill comes first";
    EXPECT_EQ(fixed[1].Kind, TRecordedCall::Kind::TextRect) << "then the cell's own drawing";
    EXPECT_EQ(fixed[2].Brush.Color, clBtnHighlight);
    EXPECT_EQ(fixed.back().Brush.Color, clBtnShadow);

    const auto current = CallsWithin(grid.CellRect(1, 1));
    ASSERT_FALSE(current.empty());
    EXPECT_EQ(current.front().Brush.Color, clWindow);
    // The focus rectangle is the last call in the cell, so nothing drawn there later covers it.
    EXPECT_EQ(current.back().Kind, TRecordedCall::Kind::FocusRect);
    EXPECT_EQ(current.back().Rect, Rect(65, 25, 129, 49));
    for (const TRecordedCall& call : CallsWithin(grid.CellRect(2, 2)))
        EXPECT_NE(call.Kind, TRecordedCall::Kind::FocusRect);
}

TEST_F(GridDecoration, LinesAreDarkAmongFixedCellsAndTheRestIsTheGridsColour)
{
    // A colour that differs from those of the lines, so the two strips outside the cells can be
    // told apart from them.
    grid.SetColor(clCream);
    grid.Paint();
    auto fillOf = [&](const TRect& rect) {
        for (const TRecordedCall& call : device.DrawCalls()) {
            if (call.Kind == TRecordedCall::Kind::FillRect && call.Rect == rect)
                return call.Brush.Color;
        }
        ADD_FAILURE() << "no fill of " << rect.Left << "," << rect.Top << "," << rect.Right << "," << rect.Bottom;
        return clNone;
    };
    // Lines run as far as the cells do and not to the client's edge: 3 x 25 = 75 down and 3 x 65 =
    // 195 across. The strip on the right takes the full height, and the one below stops at 195, so
    // the two do not overlap.
    EXPECT_EQ(fillOf(Rect(64, 0, 65, 75)), clBlack) << "after the fixed column";
    EXPECT_EQ(fillOf(Rect(129, 0, 130, 75)), clSilver);
    EXPECT_EQ(fillOf(Rect(0, 24, 195, 25)), clBlack) << "under the fixed row";
    EXPECT_EQ(fillOf(Rect(195, 0, 300, 100)), clCream) << "right of the last column";
    EXPECT_EQ(fillOf(Rect(0, 75, 195, 100)), clCream) << "below the last row";
}

TEST_F(GridDecoration, WithoutDefaultDrawingOnlyDrawCellPaintsTheCells)
{
    grid.SetDefaultDrawing(false);
    // Given a text so that a text drawn by default would be noticed. DrawCell still runs for the
    // nine cells.
    grid.SetCells(1, 1, "x");
    grid.Paint();
    EXPECT_EQ(grid.drawn.size(), 9u);
    EXPECT_TRUE(CallsWithin(grid.CellRect(1, 1)).empty()) << "no fill, no text, no focus rectangle";
}

TEST_F(GridDecoration, TheOpenEditorCoversTheCurrentCell)
{
    grid.SetOptions(grid.Options() << goEditing);
    grid.SetCells(1, 1, "old");
    // F2 opens the editor on the current cell, and the editor starts from that cell's text.
    unsigned short key = VK_F2;
    grid.KeyDown(key, {});
    ASSERT_TRUE(grid.EditorMode());
    EXPECT_EQ(grid.EditorStartText(), AnsiString("old"));
    grid.Paint();
    for (const DrawnCell& cell : grid.drawn)
        EXPECT_FALSE(cell.col == 1 && cell.row == 1) << "the current cell is left to the editor";
    // Nine cells show and one is skipped.
    EXPECT_EQ(grid.drawn.size(), 8u);

    // Committing stores the text in the current cell and closes the editor.
    grid.CommitEditor("new");
    EXPECT_FALSE(grid.EditorMode());
    EXPECT_EQ(grid.Cells(1, 1), AnsiString("new"));

    // The starting text "t" is not committed, so moving away closes the editor and leaves "new" in
    // the cell.
    grid.ShowEditorWithText("t");
    grid.SetCol(2);
    EXPECT_FALSE(grid.EditorMode()) << "moving on closes the editor";
    EXPECT_EQ(grid.Cells(1, 1), AnsiString("new"));

    grid.SetOptions(grid.Options() >> goEditing);
    grid.ShowEditor();
    EXPECT_FALSE(grid.EditorMode()) << "no editor without goEditing";
}

}

namespace {

// A window that notes what the grid asks of it.
class TNotingWindow : public TGridWindow {
public:
    // One request to move the pixels of an area; a positive dx is to the right and a positive dy
    // downwards.
    struct TScroll {
        TRect area;
        int dx;
        int dy;
        friend bool operator==(const TScroll&, const TScroll&) = default;
    };

    // Repaints and scrolls go into separate lists, so the order within each is checked, but not
    // the order between them.
    void InvalidateArea(const TRect& Area) override { invalidated.push_back(Area); }
    void ScrollArea(const TRect& Area, int DX, int DY) override { scrolled.push_back({Area, DX, DY}); }
    void ModelChanged() override { ++changes; }
    void Clear()
    {
        invalidated.clear();
        scrolled.clear();
        changes = 0;
    }

    std::vector<TRect> invalidated;
    std::vector<TScroll> scrolled;
    int changes = 0;
};

// Makes the invalidating methods callable from the tests, which ask for them directly.
class TInvalidatingGrid : public TStringGrid {
public:
    using TStringGrid::TStringGrid;
    using TStringGrid::InvalidateCell;
    using TStringGrid::InvalidateCol;
    using TStringGrid::InvalidateGridRect;
    using TStringGrid::InvalidateRow;
};

// A 10 x 10 grid in 200 x 100 pixels, as PaintedGrid's: columns 0-2 and rows 0-3 show whole,
// column 3 cut at the right edge.
class GridWindowRequests : public ::testing::Test {
protected:
    // The window is attached last and its notes are cleared, so a test sees none of the requests
    // that setup caused.
    GridWindowRequests()
    {
        grid.SetBounds(0, 0, 200, 100);
        grid.SetColCount(10);
        grid.SetRowCount(10);
        grid.SetWindow(&window);
        window.Clear();
    }
    // Detached before the members are destroyed, so the grid has no window to call while it goes.
    ~GridWindowRequests() override { grid.SetWindow(nullptr); }

    TNotingWindow window;
    TInvalidatingGrid grid{nullptr};
};

TEST_F(GridWindowRequests, InvalidationCoversTheShownCellsCutAtTheClientArea)
{
    // The cases run in order on one grid and keep their changes: after "columns removed from the
    // cut one on" there are three columns left. A cell's repaint leaves out its line, and a
    // column's goes down to the client's edge at 100 and not to the last whole row.
    const struct {
        const char* name;
        std::function<void()> invalidate;
        std::vector<TRect> expected;
    } cases[] = {
        {"a cell", [&] { grid.InvalidateCell(1, 1); }, {Rect(65, 25, 129, 49)}},
        {"a cell cut at the right edge", [&] { grid.InvalidateCell(3, 1); }, {Rect(195, 25, 200, 49)}},
        {"a cell right of the client area", [&] { grid.InvalidateCell(5, 1); }, {}},
        {"a cell below it", [&] { grid.InvalidateCell(1, 6); }, {}},
        {"a row, its fixed cell included", [&] { grid.InvalidateRow(2); }, {Rect(0, 50, 200, 74)}},
        {"a column, down to the client's edge", [&] { grid.InvalidateCol(2); }, {Rect(130, 0, 194, 100)}},
        {"a text set through Cells", [&] { grid.SetCells(2, 2, "changed"); }, {Rect(130, 50, 194, 74)}},
        {"a row added out of view", [&] { grid.SetRowCount(11); }, {}},
        {"columns removed from the cut one on", [&] { grid.SetColCount(3); }, {Rect(195, 0, 200, 100)}},
        // Last, as it scrolls.
        {"a block from a fixed column across scrolled-out ones",
         [&] {
             // Ten columns again, or the left column could not go to 3. The notes of this setup
             // are cleared before the call that counts.
             grid.SetColCount(10);
             grid.SetLeftCol(3);
             ASSERT_EQ(grid.LeftCol(), 3);
             window.Clear();
             // Column 0 shows from 0 to 64, columns 1 and 2 are scrolled out, and 3 and 4 show
             // from 65 to 194. The block becomes one rectangle from 0 to 194 with no gap for the
             // missing ones.
             grid.InvalidateGridRect(TGridRect{0, 1, 4, 2});
         },
         {Rect(0, 25, 194, 74)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        window.Clear();
        c.invalidate();
        EXPECT_EQ(window.invalidated, c.expected);
    }
}

// What follows the changed cell moves as a scroll moves it, the cell is painted at its new size,
// and the scroll bars follow the new extent.
TEST_F(GridWindowRequests, ASizeChangeMovesWhatFollowsAndRepaintsTheCell)
{
    using TScroll = TNotingWindow::TScroll;
    // The moved area starts at the old or the new start of what follows, whichever is smaller.
    // Column 1 going from 64 to 70 moves the pixels from 130 on by 6 and repaints 65 to 136, its
    // line included. Row 2 going from 24 to 10 moves those from 61 on by -14. Column 2 at 80 would
    // push the next one from 195 to 211, past 200, so there is no scroll and both parts are
    // repainted.
    const struct {
        const char* name;
        std::function<void()> change;
        std::vector<TScroll> scrolled;
        std::vector<TRect> invalidated;
        int changes;
    } cases[] = {
        {"a wider column", [&] { grid.SetColWidths(1, 70); }, {{Rect(130, 0, 200, 100), 6, 0}}, {Rect(65, 0, 136, 100)}, 1},
        {"a lower row", [&] { grid.SetRowHeights(2, 10); }, {{Rect(0, 61, 200, 100), 0, -14}}, {Rect(0, 50, 200, 61)}, 1},
        {"a hidden column", [&] { grid.SetColWidths(1, 0); }, {{Rect(65, 0, 200, 100), -65, 0}}, {}, 1},
        {"a move past the client area", [&] { grid.SetColWidths(2, 80); }, {}, {Rect(195, 0, 200, 100), Rect(130, 0, 200, 100)}, 1},
        {"a column right of the client area", [&] { grid.SetColWidths(7, 10); }, {}, {}, 1},
        {"a row scrolled out above", [&] { grid.SetRowHeights(1, 30); }, {}, {}, 1},
        {"the size it already has", [&] { grid.SetRowHeights(5, 24); }, {}, {}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Row 1 has to be scrolled out for one case alone. The name is compared as a std::string,
        // since comparing two char pointers would compare addresses.
        grid.SetTopRow(c.name == std::string("a row scrolled out above") ? 3 : 1);
        // After SetTopRow, whose own scroll is not part of the case.
        window.Clear();
        c.change();
        EXPECT_EQ(window.scrolled, c.scrolled);
        EXPECT_EQ(window.invalidated, c.invalidated);
        EXPECT_EQ(window.changes, c.changes);
        // Setting the defaults replaces the sizes set one by one, so the next case starts from 64
        // x 24 again.
        grid.SetDefaultColWidth(64);
        grid.SetDefaultRowHeight(24);
    }
}

TEST_F(GridWindowRequests, ScrollingMovesWhatShowsAndInvalidatesAJumpPastIt)
{
    using TScroll = TNotingWindow::TScroll;
    // One row of 25 pixels leaves at the top, so the area under the fixed row moves up by that
    // much.
    grid.SetTopRow(2);
    EXPECT_EQ(window.scrolled, (std::vector<TScroll>{{Rect(0, 25, 200, 100), 0, -25}}))
        << "below the fixed row, the fixed column's cells included";
    EXPECT_TRUE(window.invalidated.empty()) << "the window invalidates what the move uncovers";
    EXPECT_GT(window.changes, 0) << "the scroll bars follow";

    window.Clear();
    // Two columns make 130 pixels, still less than the 135 beside the fixed column, so a strip
    // remains worth moving. The area starts at y 0, as the fixed row's cells scroll sideways too.
    grid.SetLeftCol(3);
    EXPECT_EQ(window.scrolled, (std::vector<TScroll>{{Rect(65, 0, 200, 100), -130, 0}}));

    window.Clear();
    // Goes from row 2 to row 7, which is 125 pixels in a space of 75. Nothing on screen stays
    // visible, so the whole area is repainted.
    grid.SetTopRow(grid.MaxTopRow());
    EXPECT_TRUE(window.scrolled.empty()) << "five rows is more than the three rows of room";
    EXPECT_EQ(window.invalidated, std::vector<TRect>{Rect(0, 25, 200, 100)});

    window.Clear();
    grid.SetTopRow(grid.TopRow());
    EXPECT_TRUE(window.scrolled.empty());
    EXPECT_TRUE(window.invalidated.empty()) << "no move, nothing to paint";
}

}
