#include "Grids.h"

#include "ExtCtrls.h"
#include "Handles.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <vector>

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

    // Pixels from begin to end, cut at the client area, that the shown cells among low..high
    // cover; begin >= end when none shows. Fixed cells end where the scrollable ones start, so the
    // cells of one range always cover one stretch.
    struct Span {
        std::int64_t begin = 0;
        std::int64_t end = 0;
    };
    Span SpanOf(std::int64_t low, std::int64_t high) const
    {
        low = std::max<std::int64_t>(low, 0);
        high = std::min<std::int64_t>(high, count - 1);
        Span span{client, 0};
        if (extent == 0 || low > high)
            return span;
        const std::int64_t fixedHigh = std::min<std::int64_t>(high, fixed - 1);
        if (low <= fixedHigh)
            span = Span{low * Step(), fixedHigh * Step() + extent};
        const std::int64_t scrolledLow = std::max<std::int64_t>(low, first);
        if (scrolledLow <= high) {
            span.begin = std::min(span.begin, FixedBoundary() + (scrolledLow - first) * Step());
            span.end = std::max(span.end, FixedBoundary() + (high - first) * Step() + extent);
        }
        span.end = std::min(span.end, client);
        return span;
    }

    // Where the cell at index starts or would start, cells scrolled out taken as starting where the
    // scrollable ones do: the stretch from there on is all that a change from index onward moves.
    std::int64_t From(int index) const
    {
        if (index < fixed)
            return std::max<std::int64_t>(index, 0) * Step();
        if (index < first)
            return FixedBoundary();
        return FixedBoundary() + static_cast<std::int64_t>(index - first) * Step();
    }

    // Whether a cell's pixels meet the stretch from low to high.
    bool Meets(std::int64_t start, std::int64_t low, std::int64_t high) const
    {
        return start < high && start + extent > low;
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

// Which way a drag at the position asks the axis to scroll: back (-1) when it is over the fixed
// cells or before them and the axis is scrolled on, on (1) when it is past the client area and the
// axis can scroll further, else not (0).
int ScrollDirection(const Axis& axis, std::int64_t position)
{
    if (position < std::min(axis.FixedBoundary(), axis.client) && axis.first > axis.fixed)
        return -1;
    if (position >= axis.client && axis.first < axis.MaxFirst())
        return 1;
    return 0;
}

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

TCustomGrid::~TCustomGrid()
{
    // The window forgets the grid as it goes, which it must do while the grid is still whole.
    DestroyHandle();
}

void TCustomGrid::SetColCount(int Value)
{
    Value = std::max(Value, 1);
    const TPositions before = Positions();
    const int oldCount = colCount_;
    if (fixedCols_ >= Value)
        fixedCols_ = Value - 1;
    colCount_ = Value;
    KeepPositionsInRange();
    InvalidateCountChange(before, true, oldCount);
}

void TCustomGrid::SetRowCount(int Value)
{
    Value = std::max(Value, 1);
    const TPositions before = Positions();
    const int oldCount = rowCount_;
    if (fixedRows_ >= Value)
        fixedRows_ = Value - 1;
    rowCount_ = Value;
    KeepPositionsInRange();
    InvalidateCountChange(before, false, oldCount);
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
    InvalidateSelection();
    anchor_ = {Value.Left, Value.Top};
    current_ = {Value.Right, Value.Bottom};
    InvalidateSelection();
    NotifyWindow();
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
    ScrollTo(Clamp(Value, fixedCols_, MaxLeftCol()), topRow_);
    NotifyWindow();
}

void TCustomGrid::SetTopRow(int Value)
{
    ScrollTo(leftCol_, Clamp(Value, fixedRows_, MaxTopRow()));
    NotifyWindow();
}

void TCustomGrid::ScrollTo(int ALeft, int ATop)
{
    const Axis horizontal = HorizontalAxis(*this);
    const Axis vertical = VerticalAxis(*this);
    const int oldLeft = leftCol_;
    const int oldTop = topRow_;
    leftCol_ = ALeft;
    topRow_ = ATop;
    if (!window_)
        return;
    // Below the fixed rows everything moves with the rows, the fixed columns' cells too, and right
    // of the fixed columns everything moves with the columns. A move as far as the area is tall
    // (wide) keeps nothing in view.
    const auto scroll = [&](const Axis& axis, int from, int to, bool rows) {
        if (from == to)
            return;
        const std::int64_t boundary = std::min(axis.FixedBoundary(), axis.client);
        const TRect area = rows ? TRect{0, static_cast<int>(boundary), ClientWidth(), ClientHeight()}
                                : TRect{static_cast<int>(boundary), 0, ClientWidth(), ClientHeight()};
        if (area.IsEmpty())
            return;
        const std::int64_t distance = (static_cast<std::int64_t>(from) - to) * axis.Step();
        if (distance == 0 || std::abs(distance) >= axis.client - boundary) {
            window_->InvalidateArea(area);
            return;
        }
        const int shift = static_cast<int>(distance);
        window_->ScrollArea(area, rows ? 0 : shift, rows ? shift : 0);
    };
    scroll(vertical, oldTop, ATop, true);
    scroll(horizontal, oldLeft, ALeft, false);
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
    const TRect clip = canvas.ClipRect();
    if (clip.IsEmpty())
        return;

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
    // Only the cells that meet the clip rectangle are painted: a repaint of one cell asks for one.
    auto shownWithin = [&](const Axis& axis, std::int64_t low, std::int64_t high) {
        std::vector<int> indices;
        forEachShown(axis, [&](int index) {
            if (axis.Meets(axis.Start(index), low, high))
                indices.push_back(index);
        });
        return indices;
    };
    const std::vector<int> columns = shownWithin(horizontal, clip.Left, clip.Right);
    const std::vector<int> rows = shownWithin(vertical, clip.Top, clip.Bottom);
    const auto meetsClip = [&](const TRect& rect) { return canvas.RectVisible(rect); };

    // Where the cells end, so the lines and the empty area beyond them can be painted after.
    std::int64_t cellsRight = 0;
    std::int64_t cellsBottom = 0;
    forEachShown(horizontal, [&](int col) { cellsRight = horizontal.Start(col) + horizontal.Step(); });
    forEachShown(vertical, [&](int row) { cellsBottom = vertical.Start(row) + vertical.Step(); });

    for (const int row : rows) {
        const std::int64_t top = vertical.Start(row);
        for (const int col : columns) {
            const std::int64_t left = horizontal.Start(col);
            const TRect rect{static_cast<int>(left), static_cast<int>(top), SaturatedEnd(left, horizontal.extent),
                             SaturatedEnd(top, vertical.extent)};
            if (!meetsClip(rect))
                continue;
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
                continue;
            if (defaultDrawing_) {
                canvas.Brush()->SetColor(fixed ? fixedColor_ : Color());
                canvas.Font()->Assign(Font());
                canvas.FillRect(rect);
            }
            DrawCell(col, row, rect, state);
            if (!defaultDrawing_)
                continue;
            if (fixed) {
                TRect frame = rect;
                Frame3D(canvas, frame, clBtnHighlight, clBtnShadow, 1);
            } else if (state.Contains(gdFocused) && !options_.Contains(goRowSelect)) {
                canvas.DrawFocusRect(rect);
            }
        }
    }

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
            const TRect line{static_cast<int>(x), 0, SaturatedEnd(x, horizontal.line), lastBottom};
            if (!meetsClip(line))
                return;
            canvas.Brush()->SetColor(lineColor(fixedLine));
            canvas.FillRect(line);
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
            const TRect line{0, static_cast<int>(y), lastRight, SaturatedEnd(y, vertical.line)};
            if (!meetsClip(line))
                return;
            canvas.Brush()->SetColor(lineColor(fixedLine));
            canvas.FillRect(line);
        });
    }
    const TRect beyondRight{lastRight, 0, clientRight, clientBottom};
    const TRect beyondBottom{0, lastBottom, lastRight, clientBottom};
    if (lastRight < clientRight && meetsClip(beyondRight)) {
        canvas.Brush()->SetColor(Color());
        canvas.FillRect(beyondRight);
    }
    if (lastBottom < clientBottom && meetsClip(beyondBottom)) {
        canvas.Brush()->SetColor(Color());
        canvas.FillRect(beyondBottom);
    }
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
    InvalidateCell(current_.X, current_.Y);
    NotifyWindow();
}

void TCustomGrid::HideEditor()
{
    if (!editorMode_)
        return;
    editorMode_ = false;
    InvalidateCell(current_.X, current_.Y);
    NotifyWindow();
}

void TCustomGrid::CommitEditor(const AnsiString& Text)
{
    if (!editorMode_)
        return;
    // Closed first, so a SetEditText that raises leaves no editor open over a cell it failed on.
    editorMode_ = false;
    InvalidateCell(current_.X, current_.Y);
    NotifyWindow();
    SetEditText(current_.X, current_.Y, Text);
}

void TCustomGrid::SetBordered(bool Value)
{
    bordered_ = Value;
    if (HandleAllocated())
        Handle()->ApplyBorder();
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

void TCustomGrid::InvalidateCell(int ACol, int ARow)
{
    InvalidateGridRect(TGridRect{ACol, ARow, ACol, ARow});
}

void TCustomGrid::InvalidateCol(int ACol)
{
    InvalidateGridRect(TGridRect{ACol, 0, ACol, rowCount_ - 1});
}

void TCustomGrid::InvalidateRow(int ARow)
{
    InvalidateGridRect(TGridRect{0, ARow, colCount_ - 1, ARow});
}

void TCustomGrid::InvalidateGridRect(const TGridRect& ARect)
{
    if (!window_)
        return;
    const Axis::Span across = HorizontalAxis(*this).SpanOf(ARect.Left, ARect.Right);
    const Axis::Span down = VerticalAxis(*this).SpanOf(ARect.Top, ARect.Bottom);
    InvalidatePixels(TRect{static_cast<int>(across.begin), static_cast<int>(down.begin), static_cast<int>(across.end),
                           static_cast<int>(down.end)});
}

void TCustomGrid::InvalidatePixels(const TRect& Area)
{
    if (window_ && !Area.IsEmpty())
        window_->InvalidateArea(Area);
}

void TCustomGrid::InvalidateSelection()
{
    InvalidateGridRect(Selection());
}

void TCustomGrid::Invalidate()
{
    if (!window_) {
        TCustomControl::Invalidate();
        return;
    }
    InvalidatePixels(ClientRect());
    window_->ModelChanged();
}

void TCustomGrid::NotifyWindow()
{
    if (window_)
        window_->ModelChanged();
}

void TCustomGrid::FocusChanged()
{
    InvalidateSelection();
    NotifyWindow();
}

TCustomGrid::TPositions TCustomGrid::Positions() const
{
    return TPositions{current_, anchor_, leftCol_, topRow_, fixedCols_, fixedRows_, editorMode_};
}

void TCustomGrid::InvalidateCountChange(const TPositions& before, bool columns, int oldCount)
{
    if (!(Positions() == before)) {
        Invalidate();
        return;
    }
    const int firstChanged = std::min(oldCount, columns ? colCount_ : rowCount_);
    const Axis axis = columns ? HorizontalAxis(*this) : VerticalAxis(*this);
    const int from = static_cast<int>(std::min(axis.From(firstChanged), axis.client));
    InvalidatePixels(columns ? TRect{from, 0, ClientWidth(), ClientHeight()} : TRect{0, from, ClientWidth(), ClientHeight()});
    NotifyWindow();
}

void TCustomGrid::MoveCurrent(int ACol, int ARow)
{
    if (!IsScrollableCell(ACol, ARow))
        throw EInvalidGridOperation(kIndexOutOfRange);
    if (!SelectCell(ACol, ARow))
        return;
    HideEditor();
    const TGridRect before = Selection();
    current_ = {ACol, ARow};
    anchor_ = current_;
    ScrollInView(current_);
    // Both after any scroll, which has moved the cells that were selected to where they show now.
    InvalidateGridRect(before);
    InvalidateSelection();
    NotifyWindow();
}

void TCustomGrid::MoveAnchor(TGridCoord cell)
{
    if (!RangeSelecting()) {
        MoveCurrent(cell.X, cell.Y);
        return;
    }
    const TGridRect before = Selection();
    anchor_ = cell;
    ScrollInView(anchor_);
    InvalidateGridRect(before);
    InvalidateSelection();
    NotifyWindow();
}

void TCustomGrid::ScrollInView(TGridCoord cell)
{
    // Just far enough that the cell shows completely.
    int left = leftCol_;
    int top = topRow_;
    const int visibleCols = std::max(VisibleColCount(), 1);
    if (cell.X < left)
        left = cell.X;
    else if (std::int64_t{cell.X} >= std::int64_t{left} + visibleCols)
        left = cell.X - visibleCols + 1;
    const int visibleRows = std::max(VisibleRowCount(), 1);
    if (cell.Y < top)
        top = cell.Y;
    else if (std::int64_t{cell.Y} >= std::int64_t{top} + visibleRows)
        top = cell.Y - visibleRows + 1;
    ScrollTo(left, top);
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
    editOnRelease_ = false;
    const TGridCoord cell = MouseCoord(X, Y);
    if (!IsScrollableCell(cell.X, cell.Y))
        return;
    if (Shift.Contains(ssShift) && RangeSelecting()) {
        MoveAnchor(cell);
        return;
    }
    const bool wasCurrent = current_ == cell;
    MoveCurrent(cell.X, cell.Y);
    // A refused cell starts no drag: the selection would grow from a cell the user did not get.
    selecting_ = RangeSelecting() && current_ == cell;
    if (!options_.Contains(goEditing) || editorMode_ || !(current_ == cell))
        return;
    // The first press of a double click made the cell current, so the second one edits it at once.
    // A single press waits for its release, so that a drag from the current cell still selects.
    if (Shift.Contains(ssDouble)) {
        selecting_ = false;
        ShowEditor();
    } else {
        editOnRelease_ = wasCurrent;
    }
}

void TCustomGrid::MouseMove(TShiftState Shift, int X, int Y)
{
    if (selecting_) {
        const TGridCoord cell = EdgeCell(X, Y);
        if (IsScrollableCell(cell.X, cell.Y) && !(cell == anchor_))
            MoveAnchor(cell);
    }
    TCustomControl::MouseMove(Shift, X, Y);
}

TGridCoord TCustomGrid::EdgeCell(int X, int Y) const
{
    // Past an edge that the grid can scroll, the drag keeps to the last cell that shows completely
    // on that side, so that only the window's steady steps scroll; elsewhere, to the nearest cell.
    const auto edge = [](const Axis& axis, int position, int lastWhole) {
        switch (ScrollDirection(axis, position)) {
        case -1:
            return axis.first;
        case 1:
            return std::min(lastWhole, axis.count - 1);
        default:
            return axis.IndexAt(std::clamp<std::int64_t>(position, 0, std::max<std::int64_t>(axis.client - 1, 0)));
        }
    };
    return TGridCoord{edge(HorizontalAxis(*this), X, leftCol_ + std::max(VisibleColCount(), 1) - 1),
                      edge(VerticalAxis(*this), Y, topRow_ + std::max(VisibleRowCount(), 1) - 1)};
}

bool TCustomGrid::BeyondCells(int X, int Y) const
{
    return ScrollDirection(HorizontalAxis(*this), X) != 0 || ScrollDirection(VerticalAxis(*this), Y) != 0;
}

void TCustomGrid::AutoScroll(int X, int Y)
{
    if (!selecting_)
        return;
    const int across = ScrollDirection(HorizontalAxis(*this), X);
    const int down = ScrollDirection(VerticalAxis(*this), Y);
    if (across == 0 && down == 0)
        return;
    ScrollTo(Clamp(leftCol_ + across, fixedCols_, MaxLeftCol()), Clamp(topRow_ + down, fixedRows_, MaxTopRow()));
    const TGridCoord cell = EdgeCell(X, Y);
    if (IsScrollableCell(cell.X, cell.Y) && !(cell == anchor_))
        MoveAnchor(cell);
    else
        NotifyWindow();
}

void TCustomGrid::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    if (Button == mbLeft) {
        selecting_ = false;
        const bool edit = editOnRelease_ && !editorMode_ && anchor_ == current_ && MouseCoord(X, Y) == current_;
        editOnRelease_ = false;
        if (edit)
            ShowEditor();
    }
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
