/*
 * Drives a string grid through mouse, key and editor calls and checks what it then holds, draws
 * and reports. The scene fills each cell with its own column and row, so a moved cell can be
 * traced by its text, and keeps a list, heard, that collects scroll and move events in order.
 * Drawing goes to a recording device, whose text metrics also give the sizes expected when a
 * column or row is fitted.
 */
#include "Grids.h"
#include "RecordingDevice.h"

#include "DrawNoting.h"
#include "ExpectThrow.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

// Sizing, moving and tabbing as a user does them, the options that govern them, and the events a
// program hears of them.

namespace {

// A 10 x 10 grid in 200 x 100 pixels: 64 x 24 cells, each followed by a one-pixel line, so that the
// line after column 1 is at x = 129 and the one after row 1 at y = 49.
struct GridScene {
    GridScene()
    {
        grid.Canvas()->SetDevice(&device);
        grid.SetBounds(0, 0, 200, 100);
        grid.SetColCount(10);
        grid.SetRowCount(10);
        for (int col = 0; col < 10; ++col) {
            for (int row = 0; row < 10; ++row)
                grid.SetCells(col, row, AnsiString(std::to_string(col) + ":" + std::to_string(row)));
        }
        // The handlers are set last, so that heard starts empty whatever the setup above raises.
        grid.OnTopLeftChanged = [this](TObject*) { heard.push_back("top left " + std::to_string(grid.LeftCol()) + "," + std::to_string(grid.TopRow())); };
        grid.OnColumnMoved = [this](TObject*, int from, int to) { heard.push_back("column " + std::to_string(from) + ">" + std::to_string(to)); };
        grid.OnRowMoved = [this](TObject*, int from, int to) { heard.push_back("row " + std::to_string(from) + ">" + std::to_string(to)); };
    }

    void Options(std::initializer_list<TGridOption> added)
    {
        // Starts from the options in force, so this adds to them and takes none away; a test that
        // needs one off subtracts it itself.
        TGridOptions options = grid.Options();
        for (const TGridOption option : added)
            options << option;
        grid.SetOptions(options);
    }

    void Drag(int fromX, int fromY, int toX, int toY)
    {
        grid.MouseDown(mbLeft, TShiftState{ssLeft}, fromX, fromY);
        grid.MouseMove(TShiftState{ssLeft}, toX, toY);
        grid.MouseUp(mbLeft, {}, toX, toY);
    }

    // Key left as it was when the grid did not take the key.
    unsigned short Press(unsigned short key, TShiftState shift = {})
    {
        // KeyDown takes the key by reference and sets it to 0 when the grid uses it, so 0 means
        // taken and the same key back means passed on.
        grid.KeyDown(key, shift);
        return key;
    }

    std::string Column(int col) const
    {
        std::string texts;
        for (int row = 0; row < 3; ++row)
            texts += grid.Cells(col, row).str() + " ";
        return texts;
    }

    TGridCoord Current() const { return {grid.Col(), grid.Row()}; }

    // Declared before the grid, whose canvas is given its address, so it is destroyed after the
    // grid.
    TRecordingDevice device;
    TDrawNoting<TStringGrid> grid{nullptr};
    std::vector<std::string> heard;
};

class Rearranging : public ::testing::Test, public GridScene {};

TEST_F(Rearranging, MovesTakeTextsSizesAndTheCurrentCellAlong)
{
    const struct {
        const char* name;
        bool columns;
        int from, to;
        std::vector<int> order;  // Which old index is at 0..5 after the move.
    } cases[] = {
        {"a column to the right", true, 1, 4, {0, 2, 3, 4, 1, 5}},
        {"a column to the left", true, 4, 2, {0, 1, 4, 2, 3, 5}},
        {"a row down", false, 2, 5, {0, 1, 3, 4, 5, 2}},
        {"onto itself", true, 3, 3, {0, 1, 2, 3, 4, 5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new scene for each case, since moves, sizes and heard would otherwise carry over; the
        // fixture's own grid is not used here.
        GridScene fresh;
        auto& g = fresh.grid;
        // Each index gets a size that names it, 10 + index, so a width of 14 after the move is old
        // index 4. Sizes this small also keep the six in view, so no scroll event gets into heard.
        for (int index = 0; index < 6; ++index)
            c.columns ? g.SetColWidths(index, 10 + index) : g.SetRowHeights(index, 10 + index);
        g.SetCol(c.columns ? c.from : 1);
        g.SetRow(c.columns ? 1 : c.from);
        c.columns ? g.MoveColumn(c.from, c.to) : g.MoveRow(c.from, c.to);
        for (int index = 0; index < 6; ++index) {
            // Moving 1 to 4 shifts what lies between: old 2, 3 and 4 each step down by one, and
            // old 1 takes index 4.
            const int old = c.order[static_cast<std::size_t>(index)];
            EXPECT_EQ(c.columns ? g.ColWidths(index) : g.RowHeights(index), 10 + old) << index;
            const std::string text = c.columns ? std::to_string(old) + ":1" : "1:" + std::to_string(old);
            EXPECT_EQ((c.columns ? g.Cells(index, 1) : g.Cells(1, index)).str(), text) << index;
        }
        EXPECT_EQ(c.columns ? g.Col() : g.Row(), c.to) << "the current cell goes with its column";
        const std::vector<std::string> expected =
            c.from == c.to ? std::vector<std::string>{}
                           : std::vector<std::string>{(c.columns ? "column " : "row ") + std::to_string(c.from) + ">" + std::to_string(c.to)};
        EXPECT_EQ(fresh.heard, expected);
    }
}

TEST_F(Rearranging, MovesOfFixedOrMissingIndicesAreRefused)
{
    // Index 0 is fixed, and the columns show it refused both as source and as target; 10 is one
    // past the last index, -1 one before the first.
    const std::function<void()> refused[] = {
        [&] { grid.MoveColumn(0, 3); }, [&] { grid.MoveColumn(3, 0); }, [&] { grid.MoveColumn(3, 10); },
        [&] { grid.MoveRow(-1, 3); },   [&] { grid.MoveRow(0, 2); },    [&] { grid.MoveRow(2, 10); },
    };
    for (const auto& move : refused)
        EXPECT_THROW_MESSAGE(move(), EInvalidGridOperation, "Grid index out of range");
    EXPECT_EQ(Column(0), "0:0 0:1 0:2 ");
    EXPECT_EQ(Column(3), "3:0 3:1 3:2 ");
    EXPECT_TRUE(heard.empty());
}

TEST_F(Rearranging, DraggingALineInTheHeadingsSizesLiveAndEscapePutsTheSizeBack)
{
    Options({goColSizing, goRowSizing});
    EXPECT_EQ(grid.CursorAt(129, 10), crHSplit) << "on the line after column 1, in the fixed row";
    EXPECT_EQ(grid.CursorAt(127, 10), crHSplit) << "within reach of it";
    EXPECT_EQ(grid.CursorAt(100, 10), crDefault) << "inside the heading";
    EXPECT_EQ(grid.CursorAt(129, 60), crDefault) << "below the headings";
    EXPECT_EQ(grid.CursorAt(10, 49), crVSplit) << "on the line after row 1, in the fixed column";

    grid.MouseDown(mbLeft, TShiftState{ssLeft}, 129, 10);
    // 21 pixels to the right of where the drag began: 64 + 21 = 85.
    grid.MouseMove(TShiftState{ssLeft}, 150, 10);
    EXPECT_EQ(grid.ColWidths(1), 85) << "live, as the pointer moves";
    EXPECT_EQ(grid.CursorAt(20, 80), crHSplit) << "the shape holds all through the drag";
    // 119 pixels to the left would make 64 - 119 = -55, which is held at 0.
    grid.MouseMove(TShiftState{ssLeft}, 10, 10);
    EXPECT_EQ(grid.ColWidths(1), 0) << "never below 0";
    EXPECT_EQ(Press(VK_ESCAPE), 0);
    EXPECT_EQ(grid.ColWidths(1), 64) << "Escape puts back the size it had";
    // The button is still down after Escape, but the drag is over, so this move must not size
    // again.
    grid.MouseMove(TShiftState{ssLeft}, 160, 10);
    grid.MouseUp(mbLeft, {}, 160, 10);
    EXPECT_EQ(grid.ColWidths(1), 64) << "and ends the drag";

    // From 49 to 60 is 11 pixels: 24 + 11 = 35.
    Drag(10, 49, 10, 60);
    EXPECT_EQ(grid.RowHeights(1), 35);
    EXPECT_EQ(Current(), (TGridCoord{1, 1})) << "sizing selects nothing";
}

TEST_F(Rearranging, WithoutTheOptionsTheLinesNeitherSizeNorMove)
{
    EXPECT_EQ(grid.CursorAt(129, 10), crDefault);
    // The first drag is on the line and would size, the second starts inside the heading and would
    // move.
    Drag(129, 10, 160, 10);
    Drag(100, 10, 190, 10);
    EXPECT_EQ(grid.ColWidths(1), 64);
    EXPECT_EQ(Column(1), "1:0 1:1 1:2 ");
}

TEST_F(Rearranging, ADoubleClickOnALineFitsTheColumnToItsTextsInView)
{
    Options({goColSizing, goRowSizing});
    grid.SetCells(1, 2, "a much longer text");
    // Rows take 25 pixels, so 100 pixels show rows 0 to 3 and row 9 has no say.
    grid.SetCells(1, 9, "longer still, but out of view below");
    const auto fitted = [&](const char* text) {
        // The expected width is one character's width times the length, plus 4 pixels. The text is
        // ASCII, so bytes and characters count the same.
        return TRecordingDevice::CharacterWidth(grid.Font()->Data()) * static_cast<int>(std::string(text).size()) + 4;
    };
    grid.MouseDown(mbLeft, TShiftState{ssLeft, ssDouble}, 129, 10);
    grid.MouseUp(mbLeft, {}, 129, 10);
    EXPECT_EQ(grid.ColWidths(1), fitted("a much longer text"));

    grid.SetCells(2, 0, "");
    grid.SetCells(2, 1, "");
    grid.SetCells(2, 2, "");
    grid.SetCells(2, 3, "");
    // Set away from 64 first, so that finding 64 afterwards shows that the fitting set it.
    grid.SetColWidths(2, 5);
    grid.AutoSizeColumn(2);
    EXPECT_EQ(grid.ColWidths(2), 64) << "nothing to fit in view: the default width";
    grid.AutoSizeRow(1);
    EXPECT_EQ(grid.RowHeights(1), TRecordingDevice::LineHeight(grid.Font()->Data()) + 4);
    EXPECT_THROW_MESSAGE(grid.AutoSizeColumn(10), EInvalidGridOperation, "Grid index out of range");
}

TEST_F(Rearranging, DraggingAHeadingMovesItsColumnWhereItIsReleased)
{
    Options({goColMoving, goRowMoving});
    // Column 1 spans x 65 to 128 and column 2 spans 130 to 193, so the drag goes from 1 to 2.
    grid.MouseDown(mbLeft, TShiftState{ssLeft}, 100, 10);
    grid.MouseMove(TShiftState{ssLeft}, 170, 10);
    grid.Paint();
    bool marked = false;
    for (const TRecordedCall& call : device.Calls())
        marked = marked || (call.Kind == TRecordedCall::Kind::FillRect && call.Brush.Color == clHighlight);
    EXPECT_TRUE(marked) << "a bar shows where it lands";
    grid.MouseUp(mbLeft, {}, 170, 10);
    EXPECT_EQ(Column(2), "1:0 1:1 1:2 ");
    EXPECT_EQ(Column(1), "2:0 2:1 2:2 ");

    // Row 1 spans y 25 to 48 and row 3 spans 75 to 98.
    Drag(10, 40, 10, 90);
    EXPECT_EQ(grid.Cells(0, 3).str(), "0:1") << "row 1 landed on row 3";
    EXPECT_EQ(heard, (std::vector<std::string>{"column 1>2", "row 1>3"}));

    const std::string before = Column(1);
    grid.MouseDown(mbLeft, TShiftState{ssLeft}, 100, 10);
    grid.MouseMove(TShiftState{ssLeft}, 170, 10);
    EXPECT_EQ(Press(VK_ESCAPE), 0);
    grid.MouseUp(mbLeft, {}, 170, 10);
    EXPECT_EQ(Column(1), before) << "Escape cancels the move";
    EXPECT_EQ(heard.size(), 2u);
}

TEST_F(Rearranging, TabWalksTheCellsRowByRowPastRefusedAndHiddenOnes)
{
    Options({goTabs});
    grid.SetColCount(4);
    grid.SetRowCount(4);
    grid.SetColWidths(2, 0);
    // With column 0 and row 0 fixed and column 2 hidden, this leaves columns 1 and 3 to walk, less
    // the cell (3, 1).
    grid.OnSelectCell = [](TObject*, int col, int row, bool& can) { can = !(col == 3 && row == 1); };
    const struct {
        TShiftState shift;
        TGridCoord expected;
    } steps[] = {
        {{}, {1, 2}},        // (2, 1) is hidden, (3, 1) refused: on to the next row
        {{}, {3, 2}},        // past the hidden column
        {{}, {1, 3}},
        {{ssShift}, {3, 2}}, // back, wrapping to the end of the row before
        {{ssShift}, {1, 2}},
        {{ssShift}, {1, 1}}, // past the refused cell
    };
    for (const auto& step : steps) {
        EXPECT_EQ(Press(VK_TAB, step.shift), 0);
        EXPECT_EQ(Current(), step.expected);
    }
    EXPECT_EQ(Press(VK_TAB, TShiftState{ssShift}), VK_TAB) << "from the first cell the focus moves on";
    // The row goes first: setting column 3 while still in row 1 would be refused by OnSelectCell.
    grid.SetRow(3);
    grid.SetCol(3);
    EXPECT_EQ(Press(VK_TAB), VK_TAB) << "and from the last";
    grid.SetOptions(grid.Options() - TGridOptions{goTabs});
    // Off the last cell, so that it is the missing option and not the end of the grid that passes
    // Tab on.
    grid.SetCol(1);
    EXPECT_EQ(Press(VK_TAB), VK_TAB) << "without goTabs, Tab leaves the grid";
    EXPECT_EQ(Current(), (TGridCoord{1, 3}));
}

TEST_F(Rearranging, TheScrollPositionIsHeardAfterEveryChangeByAnyMeans)
{
    // The cases run in order on one grid, each from where the one before left it. End goes to
    // column 9 in row 1, which undoes the scroll to row 4; beside the fixed column 135 pixels hold
    // two whole columns, so column 8 is leftmost. Cutting to 3 columns leaves 2 as the last one.
    const struct {
        const char* name;
        std::function<void()> change;
        std::vector<std::string> expected;
    } cases[] = {
        {"code", [&] { grid.SetTopRow(4); }, {"top left 1,4"}},
        {"a key", [&] { Press(VK_END); }, {"top left 8,1"}},
        {"the same place", [&] { grid.SetLeftCol(8); }, {}},
        {"a smaller count", [&] { grid.SetColCount(3); }, {"top left 2,1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        heard.clear();
        c.change();
        EXPECT_EQ(heard, c.expected);
    }
}

TEST_F(Rearranging, EditTextEventsShapeTheEditorAndHearTheCommit)
{
    Options({goEditing});
    // For cell (1, 1) this adds "!" and 1 * 10 + 1, so "1:1" opens as "1:1!11".
    grid.OnGetEditText = [](TObject*, int col, int row, AnsiString& text) { text = text + AnsiString("!") + AnsiString(std::to_string(col * 10 + row)); };
    std::vector<std::string> committed;
    // The handler reads the cell back to show that the text is stored before it is called.
    grid.OnSetEditText = [&](TObject*, int col, int row, const AnsiString& text) {
        committed.push_back(std::to_string(col) + "," + std::to_string(row) + "=" + text.str() + " stored " + grid.Cells(col, row).str());
    };
    grid.ShowEditor();
    EXPECT_EQ(grid.EditorStartText().str(), "1:1!11");
    grid.CommitEditor("new");
    EXPECT_EQ(committed, std::vector<std::string>{"1,1=new stored new"});
    grid.ShowEditor();
    // This is the text the editor opened with, so it must not be stored; otherwise "new!11" would
    // land in the cell.
    grid.CommitEditor(grid.EditorStartText());
    EXPECT_EQ(committed.size(), 1u) << "an editor left as it opened edits nothing";
    EXPECT_EQ(grid.Cells(1, 1).str(), "new") << "not even with the text OnGetEditText made";

    grid.OnSetEditText = [](TObject*, int, int, const AnsiString&) { throw std::runtime_error("refused"); };
    grid.ShowEditor();
    // The error reaches the caller, yet the text was stored beforehand, so the cell keeps "other".
    EXPECT_THROW(grid.CommitEditor("other"), std::runtime_error);
    EXPECT_FALSE(grid.EditorMode()) << "a handler that raises leaves no editor over the cell";
    EXPECT_EQ(grid.Cells(1, 1).str(), "other");
}

TEST_F(Rearranging, AnAlwaysShownEditorFollowsTheCurrentCellWhileTheGridHasTheFocus)
{
    Options({goEditing, goAlwaysShowEditor});
    EXPECT_FALSE(grid.EditorMode()) << "not before the grid has the focus";
    grid.SetFocus();
    grid.FocusChanged();
    EXPECT_TRUE(grid.EditorMode());
    EXPECT_EQ(grid.EditorStartText().str(), "1:1");
    grid.SetCol(2);
    EXPECT_TRUE(grid.EditorMode());
    EXPECT_EQ(grid.EditorStartText().str(), "2:1") << "it follows the current cell";
    grid.CommitEditor("kept");
    EXPECT_TRUE(grid.EditorMode()) << "open again after a commit";
    EXPECT_EQ(grid.EditorStartText().str(), "kept");
    grid.HideEditor();
    EXPECT_TRUE(grid.EditorMode()) << "and after Escape, on the cell's own text";
    grid.SetOptions(grid.Options() - TGridOptions{goEditing});
    EXPECT_FALSE(grid.EditorMode()) << "without goEditing there is no editor at all";
}

TEST_F(Rearranging, DrawFocusSelectedDrawsTheFocusedCellSelected)
{
    grid.SetFocus();
    // Off comes first because Options only adds; the other way round both passes would run with
    // the option set.
    for (const bool option : {false, true}) {
        SCOPED_TRACE(option);
        if (option)
            Options({goDrawFocusSelected});
        // Both records are emptied so that each pass sees only its own painting.
        grid.drawn.clear();
        device.Clear();
        grid.Paint();
        for (const DrawnCell& cell : grid.drawn) {
            if (cell.col == 1 && cell.row == 1) {
                EXPECT_EQ(cell.state, option ? TGridDrawState{gdSelected} : (TGridDrawState{gdSelected, gdFocused}));
            }
        }
        int focusRects = 0;
        for (const TRecordedCall& call : device.Calls())
            focusRects += call.Kind == TRecordedCall::Kind::FocusRect;
        EXPECT_EQ(focusRects, 1) << "the focus rectangle stays";
    }
}

}
