#include "Grids.h"

#include "ExtCtrls.h"
#include "qt/GridWidget.h"

#include <algorithm>
#include <limits>

namespace {

constexpr const char* kIndexOutOfRange = "Grid index out of range";
constexpr int kTextInset = 2;

// One direction of the grid's layout. Sums run in 64 bits, so any sizes and counts a caller can
// set lay out without overflow; a cell shows when it has pixels and starts inside the client area.
struct Axis {
    int count;
    int fixed;
    int first;           // First scrollable cell shown.
    std::int64_t extent; // Size of every cell, never negative.
    std::int64_t line;   // Width of the grid line after every cell, never negative.
    std::int64_t client; // Size of the client area.

    std::int64_t Step() const { return extent + line; }
    std::int64_t FixedBoundary() const { return fixed * Step(); }

    // Where the cell starts, or -1 when it is scrolled out or does not exist.
    std::int64_t Start(int index) const
    {
        if (index < 0 || index >= count)
            return -1;
        if (index < fixed)
            return index * Step();
        if (index < first)
            return -1;
        return FixedBoundary() + static_cast<std::int64_t>(index - first) * Step();
    }

    bool Shows(int index) const
    {
        const std::int64_t start = Start(index);
        return extent > 0 && start >= 0 && start < client;
    }

    // The cell that holds the position, or -1 for none.
    int IndexAt(std::int64_t position) const
    {
        if (position < 0 || position >= client || Step() == 0)
            return -1;
        if (position < FixedBoundary())
            return static_cast<int>(position / Step());
        const std::int64_t index = first + (position - FixedBoundary()) / Step();
        return index < count ? static_cast<int>(index) : -1;
    }

    // The last scroll position: as far as it goes while the last cell still shows completely.
    int MaxFirst() const
    {
        const std::int64_t space = client - FixedBoundary();
        std::int64_t fitting = 1;
        if (Step() > 0 && space >= extent)
            fitting = std::max<std::int64_t>((space - extent) / Step() + 1, 1);
        return static_cast<int>(std::max<std::int64_t>(fixed, count - fitting));
    }

    int FullyVisible() const
    {
        const std::int64_t available = count - first;
        const std::int64_t space = client - FixedBoundary();
        if (space < extent || available <= 0)
            return 0;
        if (Step() == 0)
            return static_cast<int>(available);
        return static_cast<int>(std::min<std::int64_t>((space - extent) / Step() + 1, available));
    }
};

int Clamp(int value, int low, int high)
{
    return std::max(low, std::min(value, high));
}

int SaturatedEnd(std::int64_t start, std::int64_t extent)
{
    return static_cast<int>(std::min<std::int64_t>(start + extent, std::numeric_limits<int>::max()));
}

}

TCustomGrid::TCustomGrid(TComponent* AOwner) : TCustomControl(AOwner)
{
    SetTabStop(true);
}

TCustomGrid::~TCustomGrid() = default;

void TCustomGrid::SetColCount(int Value)
{
    Value = std::max(Value, 1);
    if (fixedCols_ >= Value)
        fixedCols_ = Value - 1;
    colCount_ = Value;
    KeepPositionsInRange();
    Invalidate();
}

void TCustomGrid::SetRowCount(int Value)
{
    Value = std::max(Value, 1);
    if (fixedRows_ >= Value)
        fixedRows_ = Value - 1;
    rowCount_ = Value;
    KeepPositionsInRange();
    Invalidate();
}

void TCustomGrid::SetFixedCols(int Value)
{
    if (Value < 0)
        throw EInvalidGridOperation(kIndexOutOfRange);
    if (Value >= colCount_)
        throw EInvalidGridOperation("Fixed column count must be less than column count");
    fixedCols_ = Value;
    KeepPositionsInRange();
    Invalidate();
}

void TCustomGrid::SetFixedRows(int Value)
{
    if (Value < 0)
        throw EInvalidGridOperation(kIndexOutOfRange);
    if (Value >= rowCount_)
        throw EInvalidGridOperation("Fixed row count must be less than row count");
    fixedRows_ = Value;
    KeepPositionsInRange();
    Invalidate();
}

void TCustomGrid::SetDefaultColWidth(int Value)
{
    defaultColWidth_ = Value;
    Invalidate();
}

void TCustomGrid::SetDefaultRowHeight(int Value)
{
    defaultRowHeight_ = Value;
    Invalidate();
}

void TCustomGrid::SetGridLineWidth(int Value)
{
    gridLineWidth_ = Value;
    Invalidate();
}

void TCustomGrid::SetDefaultDrawing(bool Value)
{
    defaultDrawing_ = Value;
    Invalidate();
}

void TCustomGrid::SetOptions(TGridOptions Value)
{
    options_ = Value;
    Invalidate();
}

void TCustomGrid::SetFixedColor(TColor Value)
{
    fixedColor_ = Value;
    Invalidate();
}

void TCustomGrid::SetCol(int Value)
{
    MoveCurrent(Value, current_.Y);
}

void TCustomGrid::SetRow(int Value)
{
    MoveCurrent(current_.X, Value);
}

TGridRect TCustomGrid::Selection() const
{
    TGridRect selection{std::min(anchor_.X, current_.X), std::min(anchor_.Y, current_.Y),
                        std::max(anchor_.X, current_.X), std::max(anchor_.Y, current_.Y)};
    if (options_.Contains(goRowSelect)) {
        selection.Left = fixedCols_;
        selection.Right = colCount_ - 1;
    }
    return selection;
}

void TCustomGrid::SetSelection(const TGridRect& Value)
{
    if (!IsScrollableCell(Value.Left, Value.Top) || !IsScrollableCell(Value.Right, Value.Bottom))
        throw EInvalidGridOperation(kIndexOutOfRange);
    anchor_ = {Value.Left, Value.Top};
    current_ = {Value.Right, Value.Bottom};
    Invalidate();
}


namespace {

Axis HorizontalAxis(const TCustomGrid& grid)
{
    const bool lines = !(grid.Options() * TGridOptions{goFixedVertLine, goVertLine}).Empty();
    return Axis{grid.ColCount(),
                grid.FixedCols(),
                grid.LeftCol(),
                std::max<std::int64_t>(grid.DefaultColWidth(), 0),
                lines ? std::max<std::int64_t>(grid.GridLineWidth(), 0) : 0,
                grid.ClientWidth()};
}

Axis VerticalAxis(const TCustomGrid& grid)
{
    const bool lines = !(grid.Options() * TGridOptions{goFixedHorzLine, goHorzLine}).Empty();
    return Axis{grid.RowCount(),
                grid.FixedRows(),
                grid.TopRow(),
                std::max<std::int64_t>(grid.DefaultRowHeight(), 0),
                lines ? std::max<std::int64_t>(grid.GridLineWidth(), 0) : 0,
                grid.ClientHeight()};
}

}

void TCustomGrid::SetLeftCol(int Value)
{
    leftCol_ = Clamp(Value, fixedCols_, MaxLeftCol());
    Invalidate();
}

void TCustomGrid::SetTopRow(int Value)
{
    topRow_ = Clamp(Value, fixedRows_, MaxTopRow());
    Invalidate();
}

int TCustomGrid::MaxLeftCol() const
{
    return HorizontalAxis(*this).MaxFirst();
}

int TCustomGrid::MaxTopRow() const
{
    return VerticalAxis(*this).MaxFirst();
}

TGridCoord TCustomGrid::MouseCoord(int X, int Y) const
{
    const int col = HorizontalAxis(*this).IndexAt(X);
    const int row = VerticalAxis(*this).IndexAt(Y);
    if (col < 0 || row < 0)
        return TGridCoord{-1, -1};
    return TGridCoord{col, row};
}

int TCustomGrid::VisibleColCount() const
{
    return HorizontalAxis(*this).FullyVisible();
}

int TCustomGrid::VisibleRowCount() const
{
    return VerticalAxis(*this).FullyVisible();
}

TRect TCustomGrid::CellRect(int ACol, int ARow) const
{
    const Axis horizontal = HorizontalAxis(*this);
    const Axis vertical = VerticalAxis(*this);
    if (!horizontal.Shows(ACol) || !vertical.Shows(ARow))
        return TRect{};
    const std::int64_t left = horizontal.Start(ACol);
    const std::int64_t top = vertical.Start(ARow);
    return TRect{static_cast<int>(left), static_cast<int>(top),
                 static_cast<int>(std::min(left + horizontal.extent, horizontal.client)),
                 static_cast<int>(std::min(top + vertical.extent, vertical.client))};
}

void TCustomGrid::Paint()
{
    const Axis horizontal = HorizontalAxis(*this);
    const Axis vertical = VerticalAxis(*this);
    TCanvas& canvas = *Canvas();
    const TGridRect selection = Selection();
    const bool focused = Focused();

    // Fixed cells first in each direction, then the scrollable ones from the scroll position, until
    // the client area ends; the loops never look at a cell that does not show.
    auto forEachShown = [](const Axis& axis, auto&& visit) {
        if (axis.extent == 0)
            return;
        for (int index = 0; index < axis.fixed && axis.Shows(index); ++index)
            visit(index);
        for (int index = axis.first; index < axis.count && axis.Shows(index); ++index)
            visit(index);
    };

    // Where the cells end, so the lines and the empty area beyond them can be painted after.
    std::int64_t cellsRight = 0;
    std::int64_t cellsBottom = 0;
    forEachShown(horizontal, [&](int col) { cellsRight = horizontal.Start(col) + horizontal.Step(); });
    forEachShown(vertical, [&](int row) { cellsBottom = vertical.Start(row) + vertical.Step(); });

    forEachShown(vertical, [&](int row) {
        const std::int64_t top = vertical.Start(row);
        forEachShown(horizontal, [&](int col) {
            const std::int64_t left = horizontal.Start(col);
            const TRect rect{static_cast<int>(left), static_cast<int>(top), SaturatedEnd(left, horizontal.extent),
                             SaturatedEnd(top, vertical.extent)};
            TGridDrawState state;
            const bool fixed = col < fixedCols_ || row < fixedRows_;
            const bool current = col == current_.X && row == current_.Y;
            if (fixed) {
                state << gdFixed;
            } else {
                if (col >= selection.Left && col <= selection.Right && row >= selection.Top && row <= selection.Bottom)
                    state << gdSelected;
                if (focused && current)
                    state << gdFocused;
            }
            if (!fixed && current && editorMode_)
                return;
            if (defaultDrawing_) {
                canvas.Brush()->SetColor(fixed ? fixedColor_ : Color());
                canvas.Font()->Assign(Font());
                canvas.FillRect(rect);
            }
            DrawCell(col, row, rect, state);
            if (!defaultDrawing_)
                return;
            if (fixed) {
                TRect frame = rect;
                Frame3D(canvas, frame, clBtnHighlight, clBtnShadow, 1);
            } else if (state.Contains(gdFocused) && !options_.Contains(goRowSelect)) {
                canvas.DrawFocusRect(rect);
            }
        });
    });

    // The lines in the gaps after each cell, dark among the fixed cells, light among the rest.
    const int clientRight = ClientWidth();
    const int clientBottom = ClientHeight();
    const int lastRight = static_cast<int>(std::min<std::int64_t>(cellsRight, clientRight));
    const int lastBottom = static_cast<int>(std::min<std::int64_t>(cellsBottom, clientBottom));
    auto lineColor = [&](bool fixedLine) { return fixedLine ? clBlack : clSilver; };
    if (horizontal.line > 0) {
        forEachShown(horizontal, [&](int col) {
            const bool fixedLine = col < fixedCols_;
            if (!options_.Contains(fixedLine ? goFixedVertLine : goVertLine))
                return;
            const std::int64_t x = horizontal.Start(col) + horizontal.extent;
            if (x >= clientRight)
                return;
            canvas.Brush()->SetColor(lineColor(fixedLine));
            canvas.FillRect(TRect{static_cast<int>(x), 0, SaturatedEnd(x, horizontal.line), lastBottom});
        });
    }
    if (vertical.line > 0) {
        forEachShown(vertical, [&](int row) {
            const bool fixedLine = row < fixedRows_;
            if (!options_.Contains(fixedLine ? goFixedHorzLine : goHorzLine))
                return;
            const std::int64_t y = vertical.Start(row) + vertical.extent;
            if (y >= clientBottom)
                return;
            canvas.Brush()->SetColor(lineColor(fixedLine));
            canvas.FillRect(TRect{0, static_cast<int>(y), lastRight, SaturatedEnd(y, vertical.line)});
        });
    }
    canvas.Brush()->SetColor(Color());
    if (lastRight < clientRight)
        canvas.FillRect(TRect{lastRight, 0, clientRight, clientBottom});
    if (lastBottom < clientBottom)
        canvas.FillRect(TRect{0, lastBottom, lastRight, clientBottom});
}

void TCustomGrid::ShowEditor()
{
    ShowEditorWithText(GetEditText(current_.X, current_.Y));
}

void TCustomGrid::ShowEditorWithText(const AnsiString& Text)
{
    if (!options_.Contains(goEditing))
        return;
    editorStartText_ = Text;
    editorMode_ = true;
    Invalidate();
}

void TCustomGrid::HideEditor()
{
    if (!editorMode_)
        return;
    editorMode_ = false;
    Invalidate();
}

void TCustomGrid::CommitEditor(const AnsiString& Text)
{
    if (!editorMode_)
        return;
    // Closed first, so a SetEditText that raises leaves no editor open over a cell it failed on.
    editorMode_ = false;
    Invalidate();
    SetEditText(current_.X, current_.Y, Text);
}

void TCustomGrid::SetBordered(bool Value)
{
    bordered_ = Value;
    if (HandleAllocated())
        static_cast<TGridWidget*>(Handle()->Widget())->ApplyBorder();
}

std::unique_ptr<TWidgetHandle> TCustomGrid::CreateHandle()
{
    return NewGridHandle(this);
}

AnsiString TCustomGrid::GetEditText(int, int)
{
    return AnsiString();
}

void TCustomGrid::SetEditText(int, int, const AnsiString&) {}

bool TCustomGrid::CellEnabled(int, int) const
{
    return true;
}

bool TCustomGrid::SelectCell(int, int)
{
    return true;
}

void TCustomGrid::InvalidateCell(int, int) {}

void TCustomGrid::MoveCurrent(int ACol, int ARow)
{
    if (!IsScrollableCell(ACol, ARow))
        throw EInvalidGridOperation(kIndexOutOfRange);
    if (!SelectCell(ACol, ARow))
        return;
    HideEditor();
    current_ = {ACol, ARow};
    anchor_ = current_;
    ScrollInView(current_);
    Invalidate();
}

void TCustomGrid::MoveAnchor(TGridCoord cell)
{
    if (!RangeSelecting()) {
        MoveCurrent(cell.X, cell.Y);
        return;
    }
    anchor_ = cell;
    ScrollInView(anchor_);
    Invalidate();
}

void TCustomGrid::ScrollInView(TGridCoord cell)
{
    // Just far enough that the cell shows completely.
    const int visibleCols = std::max(VisibleColCount(), 1);
    if (cell.X < leftCol_)
        leftCol_ = cell.X;
    else if (std::int64_t{cell.X} >= std::int64_t{leftCol_} + visibleCols)
        leftCol_ = cell.X - visibleCols + 1;
    const int visibleRows = std::max(VisibleRowCount(), 1);
    if (cell.Y < topRow_)
        topRow_ = cell.Y;
    else if (std::int64_t{cell.Y} >= std::int64_t{topRow_} + visibleRows)
        topRow_ = cell.Y - visibleRows + 1;
}

bool TCustomGrid::RangeSelecting() const
{
    return options_.Contains(goRangeSelect);
}

void TCustomGrid::KeyDown(unsigned short& Key, TShiftState Shift)
{
    if ((Key == VK_F2 || Key == VK_RETURN) && options_.Contains(goEditing) && !editorMode_) {
        Key = 0;
        ShowEditor();
        return;
    }
    const bool extend = Shift.Contains(ssShift) && RangeSelecting();
    const TGridCoord from = extend ? anchor_ : current_;
    std::int64_t col = from.X;
    std::int64_t row = from.Y;
    const int page = std::max(VisibleRowCount(), 1);
    switch (Key) {
    case VK_UP:
        --row;
        break;
    case VK_DOWN:
        ++row;
        break;
    case VK_LEFT:
        --col;
        break;
    case VK_RIGHT:
        ++col;
        break;
    case VK_PRIOR:
        row -= page;
        break;
    case VK_NEXT:
        row += page;
        break;
    case VK_HOME:
        col = fixedCols_;
        if (Shift.Contains(ssCtrl))
            row = fixedRows_;
        break;
    case VK_END:
        col = colCount_ - 1;
        if (Shift.Contains(ssCtrl))
            row = rowCount_ - 1;
        break;
    default:
        return;
    }
    Key = 0;
    const TGridCoord to{static_cast<int>(std::clamp<std::int64_t>(col, fixedCols_, colCount_ - 1)),
                        static_cast<int>(std::clamp<std::int64_t>(row, fixedRows_, rowCount_ - 1))};
    if (to == from)
        return;
    if (extend)
        MoveAnchor(to);
    else
        MoveCurrent(to.X, to.Y);
}

void TCustomGrid::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    if (Button == mbLeft)
        PressCell(Shift, X, Y);
    TCustomControl::MouseDown(Button, Shift, X, Y);
}

void TCustomGrid::PressCell(TShiftState Shift, int X, int Y)
{
    const TGridCoord cell = MouseCoord(X, Y);
    if (!IsScrollableCell(cell.X, cell.Y))
        return;
    if (Shift.Contains(ssShift) && RangeSelecting()) {
        MoveAnchor(cell);
        return;
    }
    MoveCurrent(cell.X, cell.Y);
    // A refused cell starts no drag: the selection would grow from a cell the user did not get.
    selecting_ = RangeSelecting() && current_ == cell;
}

void TCustomGrid::MouseMove(TShiftState Shift, int X, int Y)
{
    if (selecting_) {
        // Past the edges the drag keeps to the nearest cell that shows.
        const int x = Clamp(X, 0, std::max(ClientWidth() - 1, 0));
        const int y = Clamp(Y, 0, std::max(ClientHeight() - 1, 0));
        const TGridCoord cell = MouseCoord(x, y);
        if (IsScrollableCell(cell.X, cell.Y) && !(cell == anchor_))
            MoveAnchor(cell);
    }
    TCustomControl::MouseMove(Shift, X, Y);
}

void TCustomGrid::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    if (Button == mbLeft)
        selecting_ = false;
    TCustomControl::MouseUp(Button, Shift, X, Y);
}

void TCustomGrid::KeepPositionsInRange()
{
    // The cell under an open editor may be gone or moved.
    editorMode_ = false;
    current_ = {Clamp(current_.X, fixedCols_, colCount_ - 1), Clamp(current_.Y, fixedRows_, rowCount_ - 1)};
    anchor_ = {Clamp(anchor_.X, fixedCols_, colCount_ - 1), Clamp(anchor_.Y, fixedRows_, rowCount_ - 1)};
    leftCol_ = Clamp(leftCol_, fixedCols_, colCount_ - 1);
    topRow_ = Clamp(topRow_, fixedRows_, rowCount_ - 1);
}

bool TCustomGrid::IsScrollableCell(int ACol, int ARow) const
{
    return ACol >= fixedCols_ && ACol < colCount_ && ARow >= fixedRows_ && ARow < rowCount_;
}

void TCustomDrawGrid::DrawCell(int ACol, int ARow, const TRect& ARect, TGridDrawState AState)
{
    if (OnDrawCell)
        OnDrawCell(this, ACol, ARow, ARect, AState);
}

bool TCustomDrawGrid::SelectCell(int ACol, int ARow)
{
    bool canSelect = true;
    if (OnSelectCell)
        OnSelectCell(this, ACol, ARow, canSelect);
    return canSelect;
}

std::uint64_t TStringGrid::CellKey(int ACol, int ARow)
{
    return (std::uint64_t{static_cast<std::uint32_t>(ACol)} << 32) | static_cast<std::uint32_t>(ARow);
}

AnsiString TStringGrid::Cells(int ACol, int ARow) const
{
    const auto found = cells_.find(CellKey(ACol, ARow));
    return found == cells_.end() ? AnsiString() : found->second;
}

void TStringGrid::SetCells(int ACol, int ARow, const AnsiString& Value)
{
    if (Value.IsEmpty())
        cells_.erase(CellKey(ACol, ARow));
    else
        cells_[CellKey(ACol, ARow)] = Value;
    InvalidateCell(ACol, ARow);
}

AnsiString TStringGrid::GetEditText(int ACol, int ARow)
{
    return Cells(ACol, ARow);
}

void TStringGrid::SetEditText(int ACol, int ARow, const AnsiString& Value)
{
    SetCells(ACol, ARow, Value);
}

void TStringGrid::DrawCell(int ACol, int ARow, const TRect& ARect, TGridDrawState AState)
{
    if (DefaultDrawing())
        Canvas()->TextRect(ARect, ARect.Left + kTextInset, ARect.Top + kTextInset, Cells(ACol, ARow));
    TCustomDrawGrid::DrawCell(ACol, ARow, ARect, AState);
}
