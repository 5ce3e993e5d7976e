/*
 * Checks how the grid paints a single cell: which look it takes, where the text lands and when
 * nothing is painted at all. A typical test calls DrawCell directly with a chosen rectangle and
 * state and reads what reached a recording device, where a painted cell gives one fill and then
 * one text call. Two tests go through the grid's own Paint instead, and the last one covers which
 * cells may become current. The fixture owns the definitions and the device that the grid points
 * at, so they must outlive it.
 */
#include "VxStringGrid.h"

#include "RecordingDevice.h"
#include "SysUtils.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

namespace {

class TPaintableGrid : public VEvEvozevUduv {
public:
    using VEvEvozevUduv::VEvEvozevUduv;
    using VEvEvozevUduv::DrawCell;
};

// A 10 x 10 grid of 64 x 24 cells with 1-pixel lines, 200 x 100 pixels: columns 1 and 2 and rows
// 1 to 3 show completely, column 3 and row 4 in part. The default font measures 6 pixels a
// character and 13 pixels high, bold 7 a character.
class Painter : public ::testing::Test {
protected:
    Painter()
    {
        grid.Canvas()->SetDevice(&device);
        grid.SetBounds(0, 0, 200, 100);
        grid.SetColCount(10);
        grid.SetRowCount(10);
    }
    // FormatSettings is shared by the whole program, so a separator changed by one test would
    // reach the next without this.
    ~Painter() override { FormatSettings.DecimalSeparator = savedSeparator_; }

    // Assigning can draw the cell at once, so the device may hold calls afterwards; Paint clears
    // them before it records.
    TVXGridCellDefinition* Define(int col, int row)
    {
        definitions_.push_back(std::make_unique<TVXGridCellDefinition>());
        grid.AssignCellDefinition(col, row, definitions_.back().get());
        return definitions_.back().get();
    }

    // Paints the cell into the rectangle and returns what reached the device, measurements aside.
    std::vector<TRecordedCall> Paint(int col, int row, const TRect& rect, TGridDrawState state = {})
    {
        device.Clear();
        grid.DrawCell(col, row, rect, state);
        return device.DrawCalls();
    }

    // The text call follows the fill, so it is the last one. EXPECT_EQ does not stop the function,
    // hence the guard against back() on an empty list.
    TRecordedCall PaintedText(int col, int row, const TRect& rect, TGridDrawState state = {})
    {
        const auto calls = Paint(col, row, rect, state);
        EXPECT_EQ(calls.size(), 2u);
        return calls.empty() ? TRecordedCall{} : calls.back();
    }

    // Members are destroyed in reverse order: the grid goes first, while the definitions and the
    // device it points at still exist. Keep it declared after them.
    std::vector<std::unique_ptr<TVXGridCellDefinition>> definitions_;
    TRecordingDevice device;
    TPaintableGrid grid{nullptr};

private:
    char savedSeparator_ = FormatSettings.DecimalSeparator;
};

const TRect kCell = Rect(65, 25, 129, 49);

// The state is compared as a whole set and not flag by flag. Only selected, fixed, and selected
// with focused have looks of their own; focused alone, or fixed together with another flag, falls
// back to the default look.
TEST_F(Painter, TheExactDrawStatePicksTheLook)
{
    TVXGridCellDefinition* definition = Define(1, 1);
    definition->DefaultColor = TColor(0x000001);
    definition->SelectedColor = TColor(0x000002);
    definition->FixedColor = TColor(0x000003);
    definition->FocusedColor = TColor(0x000004);
    definition->FixedText->SetColor(clRed);
    grid.SetCells(1, 1, "x");
    const struct {
        const char* name;
        TGridDrawState state;
        TColor fill;
        TColor textColor;
        bool bold;
    } cases[] = {
        {"empty", {}, TColor(1), clBlack, false},
        {"selected", {gdSelected}, TColor(2), clNavy, true},
        {"fixed", {gdFixed}, TColor(3), clRed, false},
        {"selected and focused", {gdSelected, gdFocused}, TColor(4), clNavy, true},
        {"focused alone", {gdFocused}, TColor(1), clBlack, false},
        {"selected and fixed", {gdSelected, gdFixed}, TColor(1), clBlack, false},
        {"focused and fixed", {gdFocused, gdFixed}, TColor(1), clBlack, false},
        {"all three", {gdSelected, gdFocused, gdFixed}, TColor(1), clBlack, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto calls = Paint(1, 1, kCell, c.state);
        ASSERT_EQ(calls.size(), 2u);
        EXPECT_EQ(calls[0].Kind, TRecordedCall::Kind::FillRect);
        EXPECT_EQ(calls[0].Rect, kCell);
        EXPECT_EQ(calls[0].Brush, (TBrushData{c.fill, bsSolid}));
        EXPECT_EQ(calls[1].Font.Color, c.textColor);
        EXPECT_EQ(calls[1].Font.Style.Contains(fsBold), c.bold);
        EXPECT_EQ(calls[1].Brush.Color, c.fill) << "the text background is the look's colour";
    }
}

// A clear brush turns solid when its colour is set afterwards, which is why bsClear is recorded as
// bsSolid here. With the two steps swapped the style would win and the cell would not be filled. A
// hatch such as bsDiagCross survives the colour.
TEST_F(Painter, BrushStyleIsSetBeforeTheColour)
{
    TVXGridCellDefinition* definition = Define(1, 1);
    definition->DefaultBrushStyle = bsClear;
    definition->SelectedBrushStyle = bsDiagCross;
    EXPECT_EQ(Paint(1, 1, kCell)[0].Brush, (TBrushData{clWhite, bsSolid})) << "a clear look still fills";
    EXPECT_EQ(Paint(1, 1, kCell, {gdSelected})[0].Brush.Style, bsDiagCross);
}

TEST_F(Painter, CellWithoutADefinitionIsPaintedWithTheDefaultsAndStillHasNone)
{
    grid.SetCells(2, 1, "42");
    grid.SetCells(1, 1, "abc");
    // Two characters of 6 pixels make 12, so x is 194 - 12 - 2 = 180; y is 25 + 5 = 30, the odd
    // one of the 11 spare pixels going below the text.
    const TRecordedCall number = PaintedText(2, 1, Rect(130, 25, 194, 49));
    EXPECT_EQ(number.X, 194 - 12 - 2) << "right-aligned, 2 pixels from the right edge";
    EXPECT_EQ(number.Y, 25 + (24 - 13) / 2);
    const TRecordedCall text = PaintedText(1, 1, kCell);
    EXPECT_EQ(text.X, 65 + 2);
    EXPECT_EQ(text.Brush, (TBrushData{clWhite, bsSolid}));
    EXPECT_EQ(*text.Font.Name, AnsiString("MS Sans Serif"));
    EXPECT_EQ(grid.GetCellDefinition(2, 1), nullptr);
    EXPECT_EQ(grid.GetCellDefinition(1, 1), nullptr);
    EXPECT_EQ(grid.CellDefinitionReferences(nullptr), 25);
}

// For text, codes 0, 1 and 2 mean left, right and centred; 3 counts as left, and -1 passes the
// choice on to Align, then to left. Left or centred text that does not fit is set flush with the
// right edge instead: 60 pixels in a cell from 10 to 50 start at -10. Right-aligned text keeps its
// 2-pixel gap and has no such fallback.
TEST_F(Painter, HorizontalPositionFollowsTheCodesAndFallbacks)
{
    // Rectangles start at x = 10; "abc" and "123" are 18 pixels wide, ten characters 60.
    const struct {
        // Centring divides in integers, rounding toward zero: a cell 59 wide gives 10 + (59 - 60)
        // / 2 = 10 and stays centred, while 58 wide gives 9, left of the cell, and takes the
        // fallback 68 - 60 = 8. The left gap is kept even if the text then overruns: 54 pixels
        // from 20 end at 74, beyond 70.
        const char* name;
        const char* text;
        int align, alignNumber, alignText;
        int left, right;  // Of the cell.
        int leftSpacing;
        int expectedX;
    } cases[] = {
        {"text left", "abc", 0, 1, 0, 10, 74, 2, 12},
        {"text right", "abc", 0, 1, 1, 10, 74, 2, 74 - 18 - 2},
        {"text centred", "abc", 0, 1, 2, 10, 74, 2, 10 + (64 - 18) / 2},
        {"text code 3 is left", "abc", 0, 1, 3, 10, 74, 2, 12},
        {"text -1 takes Align", "abc", 2, 1, -1, 10, 74, 2, 33},
        {"text -1 with Align -1 is left", "abc", -1, 1, -1, 10, 74, 2, 12},
        {"number right", "123", 0, 1, 0, 10, 74, 2, 54},
        {"number -1 with Align 2 centres", "123", 2, -1, 0, 10, 74, 2, 33},
        {"left, text exactly as wide", "abcdefghij", 0, 1, 0, 10, 70, 2, 10},
        {"left, narrower by less than the gap", "abcdefghi", 0, 1, 0, 10, 70, 10, 20},
        {"left, negative gap as stored", "abc", 0, 1, 0, 10, 74, -3, 7},
        {"left, wider than the cell", "abcdefghij", 0, 1, 0, 10, 50, 2, 50 - 60},
        {"centre, one pixel wider", "abcdefghij", 0, 1, 2, 10, 69, 2, 10},
        {"centre, two pixels wider", "abcdefghij", 0, 1, 2, 10, 68, 2, 68 - 60},
        {"right, wider: no fallback", "abcdefghij", 0, 1, 1, 10, 50, 2, 50 - 60 - 2},
    };
    // One definition serves the whole table, so the loop sets every field that the cases vary; a
    // field left out would carry over from the case before.
    TVXGridCellDefinition* definition = Define(1, 1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        grid.SetCells(1, 1, c.text);
        definition->Align = c.align;
        definition->AlignNumber = c.alignNumber;
        definition->AlignText = c.alignText;
        definition->LeftAlignSpacing = c.leftSpacing;
        const TRect rect = Rect(c.left, 25, c.right, 49);
        const TRecordedCall text = PaintedText(1, 1, rect);
        EXPECT_EQ(text.X, c.expectedX);
        EXPECT_EQ(text.Rect, rect) << "clipped to the cell";
    }
}

// Codes 0, 1 and 2 mean top, middle and bottom, with 1 pixel kept at the top or bottom edge; 3
// counts as middle, and -1 takes VAlign, then middle. Unlike the horizontal rule, text that is too
// high stays centred: in 11 pixels it starts at 20 + (11 - 13) / 2 = 19, above the cell.
TEST_F(Painter, VerticalPositionFollowsTheCodesAndFallbacks)
{
    // The text is 13 pixels high; rectangles start at y = 20.
    const struct {
        const char* name;
        int valign, alignVText;
        int bottom;
        int expectedY;
    } cases[] = {
        {"top", 1, 0, 44, 21},
        {"middle", 1, 1, 44, 20 + (24 - 13) / 2},
        {"bottom", 1, 2, 44, 44 - 13 - 1},
        {"code 3 is middle", 1, 3, 44, 25},
        {"-1 takes VAlign", 2, -1, 44, 30},
        {"-1 with VAlign -1 is middle", -1, -1, 44, 25},
        {"middle, one pixel too short", 1, 1, 32, 20},
        {"middle, two pixels too short", 1, 1, 31, 19},
    };
    TVXGridCellDefinition* definition = Define(1, 1);
    grid.SetCells(1, 1, "abc");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        definition->VAlign = c.valign;
        definition->AlignVText = c.alignVText;
        EXPECT_EQ(PaintedText(1, 1, Rect(65, 20, 129, c.bottom)).Y, c.expectedY);
    }
}

TEST_F(Painter, NumbersFollowTheLocalesSeparatorAndMayHaveBlanks)
{
    const struct {
        char separator;
        const char* text;
        bool number;
    } cases[] = {
        {'.', " 12 ", true}, {'.', "1.5", true},  {'.', "1,5", false}, {',', "1,5", true},
        {',', "1.5", false}, {'.', "-3e2", true}, {'.', "", false},    {'.', "12a", false},
    };
    TVXGridCellDefinition* definition = Define(1, 1);
    // Numbers go right and other text to the centre, so the x position shows how the text was
    // classified.
    definition->AlignNumber = 1;
    definition->AlignText = 2;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(1, c.separator) + " \"" + c.text + "\"");
        FormatSettings.DecimalSeparator = c.separator;
        grid.SetCells(1, 1, c.text);
        // Blanks count toward the width although the number check ignores them: " 12 " is 24
        // pixels wide and starts at 129 - 24 - 2 = 103, against 65 + 20 = 85 if it were centred.
        const int width = 6 * static_cast<int>(std::string(c.text).size());
        const int rightAligned = 129 - width - 2;
        const int centred = 65 + (64 - width) / 2;
        EXPECT_EQ(PaintedText(1, 1, kCell).X, c.number ? rightAligned : centred);
    }
}

TEST_F(Painter, EmptyCellIsTextAndStillFilled)
{
    TVXGridCellDefinition* definition = Define(1, 1);
    definition->DefaultColor = clCream;
    definition->AlignVText = 0;
    const auto calls = Paint(1, 1, kCell);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].Brush.Color, clCream);
    EXPECT_EQ(calls[1].Text, "");
    EXPECT_EQ(calls[1].Y, 26) << "AlignVText applies";
}

// The bound is the first column or row plus the count of fully visible ones, inclusive, which lets
// the partly visible one through: 1 + 2 = column 3 and 1 + 3 = row 4.
TEST_F(Painter, OnlyCellsOnScreenArePaintedWithInclusiveBounds)
{
    // Columns 1..3 and rows 1..4 pass from the left column and top row; fixed ones always.
    const struct {
        const char* name;
        int leftCol, topRow, col, row;
        bool painted;
    } cases[] = {
        {"inside", 1, 1, 2, 2, true},
        {"column at left + visible", 1, 1, 3, 1, true},
        {"column one beyond", 1, 1, 4, 1, false},
        {"row at top + visible", 1, 1, 1, 4, true},
        {"row one beyond", 1, 1, 1, 5, false},
        {"column scrolled out to the left", 3, 1, 2, 1, false},
        {"fixed column while scrolled", 3, 1, 0, 1, true},
        {"fixed row while scrolled", 1, 6, 1, 0, true},
        {"row scrolled out above", 1, 6, 1, 5, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        grid.SetLeftCol(c.leftCol);
        grid.SetTopRow(c.topRow);
        // The rectangle is the same for every case, so the decision rests on the indices and not
        // on where the caller asks to paint.
        EXPECT_EQ(Paint(c.col, c.row, kCell).empty(), !c.painted);
        EXPECT_EQ(device.Calls().empty(), !c.painted) << "not even measured";
    }
}

TEST_F(Painter, AssignmentDrawsTheDefaultLookEvenOnTheFocusedCell)
{
    grid.SetSelection(TGridRect{1, 1, 1, 1});
    grid.SetFocus();
    // Drops what selecting and focusing drew, so that the calls below come from the assignment
    // alone.
    device.Clear();
    TVXGridCellDefinition* definition = Define(1, 1);
    const auto calls = device.DrawCalls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].Brush.Color, definition->DefaultColor);
    EXPECT_EQ(calls[0].Rect, kCell);

    // The grid's own repaint shows the focused look again.
    device.Clear();
    grid.Paint();
    bool focusedLook = false;
    for (const TRecordedCall& call : device.DrawCalls())
        focusedLook |= call.Kind == TRecordedCall::Kind::FillRect && call.Rect == kCell &&
                       call.Brush.Color == definition->FocusedColor;
    EXPECT_TRUE(focusedLook);
}

TEST_F(Painter, FixedCellsArePaintedInTheFixedLookByTheGridsPaint)
{
    grid.SetCells(0, 0, "7");
    grid.Paint();
    std::vector<TRecordedCall> corner;
    for (const TRecordedCall& call : device.DrawCalls()) {
        if (call.Rect.Left < 64 && call.Rect.Top < 24 && call.Rect.Right <= 64 && call.Rect.Bottom <= 24)
            corner.push_back(call);
    }
    // The grid's own fill, the cell painted from its look, then the grid's raised frame.
    ASSERT_GE(corner.size(), 3u);
    EXPECT_EQ(corner[0].Rect, Rect(0, 0, 64, 24));
    EXPECT_EQ(corner[0].Brush.Color, clBtnFace);
    EXPECT_EQ(corner[1].Rect, Rect(0, 0, 64, 24));
    EXPECT_EQ(corner[1].Brush.Color, TColor(0xB1B1B1));
    EXPECT_EQ(corner[2].Kind, TRecordedCall::Kind::TextRect);
    EXPECT_EQ(corner[2].X, 64 - 6 - 2) << "a number in a fixed cell is right-aligned too";
    EXPECT_EQ(corner.back().Brush.Color, clBtnShadow);
}

// A device whose text drawing fails, as a platform call may.
class TFailingDevice : public TRecordingDevice {
public:
    // Only the text call fails, so the fill has already been made and the exception leaves
    // DrawCell halfway through.
    void TextRect(const TRect&, int, int, std::string_view, const TFontData&, const TBrushData&) override
    {
        throw std::runtime_error("device lost");
    }
};

TEST_F(Painter, AFailingDrawLeavesNoStandInBehind)
{
    // Under LeakSanitizer a stand-in definition left behind is reported.
    TFailingDevice failing;
    grid.Canvas()->SetDevice(&failing);
    // EXPECT_THROW lets the test go on after a failure, so the line that restores the device is
    // still reached; the local device dies before the grid does.
    EXPECT_THROW(grid.DrawCell(1, 1, kCell, {}), std::runtime_error);
    EXPECT_EQ(grid.GetCellDefinition(1, 1), nullptr);
    grid.Canvas()->SetDevice(&device);
}

TEST_F(Painter, DisabledCellRefusesToBecomeCurrentWithoutAskingTheHandler)
{
    std::vector<std::pair<int, int>> asked;
    bool answer = true;
    grid.OnSelectCell = [&](TObject*, int col, int row, bool& canSelect) {
        asked.emplace_back(col, row);
        canSelect = answer;
    };
    // Values other than 1 are tried as well, since any but 0 disables the cell.
    const int disableValues[] = {1, 7, -1};
    for (int value : disableValues) {
        SCOPED_TRACE(value);
        Define(3, 1)->Disable = value;
        asked.clear();
        grid.SetCol(3);
        EXPECT_EQ(grid.Col(), 1);
        EXPECT_TRUE(asked.empty());
    }

    Define(2, 1)->Disable = 0;
    answer = false;
    grid.SetCol(2);
    EXPECT_EQ(grid.Col(), 1) << "the handler's answer holds for an enabled cell";
    answer = true;
    grid.SetCol(4);
    EXPECT_EQ(grid.Col(), 4) << "no definition: the handler decides";
    EXPECT_EQ(asked, (std::vector<std::pair<int, int>>{{2, 1}, {4, 1}}));

    // A range selection may still cover a disabled cell.
    grid.SetSelection(TGridRect{2, 1, 4, 1});
    EXPECT_EQ(grid.Selection(), (TGridRect{2, 1, 4, 1}));
}

}
