#include "Grids.h"

#include "ExtCtrls.h"
#include "Handles.h"
#include "WindowSystem.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <vector>

namespace {

constexpr const char* kIndexOutOfRange = "Grid index out of range";
constexpr int kTextInset = 2;
// How near a line the pointer sizes the column or row before it, on either side of the line.
constexpr int kSizingReach = 3;
// The width of the bar that shows where a moved column or row lands.
constexpr int kMoveMarkerWidth = 3;

int Clamp(int value, int low, int high)
{
    return std::max(low, std::min(value, high));
}

// One direction of the grid's layout: its sizes, seen from the scroll position through a client
// area of some size. A cell of size 0 is hidden: it has no pixels and no line after it. Positions
// run in 64 bits, so any sizes and counts a caller can set lay out without overflow; a cell shows
// when it has pixels and starts inside the client area.
struct Axis {
    const TGridAxisSizes& sizes;
    int count;
    int fixed;
    int first;           // First scrollable cell shown.
    std::int64_t line;   // Width of the grid line after every shown cell, never negative.
    std::int64_t client; // Size of the client area.

    std::int64_t Extent(int index) const { return sizes.Size(index); }
    std::int64_t FixedBoundary() const { return sizes.Start(fixed); }

    // Where the cell starts, or -1 when it is scrolled out or does not exist.
    std::int64_t Start(int index) const
    {
        if (index < 0 || index >= count)
            return -1;
        if (index < fixed)
            return sizes.Start(index);
        if (index < first)
            return -1;
        return FixedBoundary() + sizes.Span(first, index);
    }

    bool Shows(int index) const
    {
        const std::int64_t start = Start(index);
        return start >= 0 && start < client && Extent(index) > 0;
    }

    // Calls visit for each cell that shows, in order, from index up to end; false once the cells
    // have left the client area. A run of hidden cells is stepped over at once.
    template <typename Visit>
    bool VisitShown(int index, int end, Visit&& visit) const
    {
        while (index < end) {
            const std::int64_t start = Start(index);
            if (start >= client)
                return false;
            if (Extent(index) > 0) {
                visit(index);
                ++index;
                continue;
            }
            index = sizes.NextShown(index);
        }
        return true;
    }

    // The cell that holds the position, or -1 for none; hidden cells hold none.
    int IndexAt(std::int64_t position) const
    {
        if (position < 0 || position >= client)
            return -1;
        if (position < FixedBoundary())
            return sizes.IndexAt(position);
        const int index = sizes.IndexAt(position - FixedBoundary() + sizes.Start(first));
        return index < count ? index : -1;
    }

    // The first index whose start is at or past the position.
    int FirstStartingAt(std::int64_t position) const
    {
        if (position <= 0)
            return 0;
        return std::min(sizes.IndexAt(position - 1) + 1, count);
    }

    // The last scroll position: as far as it goes while the last cell still shows completely.
    int MaxFirst() const
    {
        const std::int64_t end = sizes.Start(count);
        if (end == FixedBoundary())
            return std::max(fixed, count - 1);
        const std::int64_t space = client - FixedBoundary();
        return Clamp(FirstStartingAt(end - line - space), fixed, count - 1);
    }

    // The scroll position nearest to the current one that shows the cell completely, or as much
    // of it as fits.
    int FirstShowing(int index) const
    {
        if (index < fixed)
            return first;
        if (index < first)
            return index;
        const std::int64_t needed = sizes.Start(index) + Extent(index) - (client - FixedBoundary());
        if (needed <= sizes.Start(first))
            return first;
        return std::min(FirstStartingAt(needed), index);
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
        if (low > high)
            return span;
        const int lowCell = static_cast<int>(low);
        const int highCell = static_cast<int>(high);
        // Hidden cells have no pixels, not even a line, and leave nothing to repaint.
        if (sizes.Span(lowCell, highCell + 1) == 0)
            return span;
        const int fixedHigh = std::min(highCell, fixed - 1);
        if (lowCell <= fixedHigh)
            span = Span{sizes.Start(lowCell), sizes.Start(fixedHigh) + Extent(fixedHigh)};
        const int scrolledLow = std::max(lowCell, first);
        if (scrolledLow <= highCell) {
            span.begin = std::min(span.begin, FixedBoundary() + sizes.Span(first, scrolledLow));
            span.end = std::max(span.end, FixedBoundary() + sizes.Span(first, highCell) + Extent(highCell));
        }
        span.end = std::min(span.end, client);
        return span;
    }

    // Where the cell at index starts or would start, cells scrolled out taken as starting where the
    // scrollable ones do: the stretch from there on is all that a change from index onward moves.
    std::int64_t From(int index) const
    {
        if (index < fixed)
            return sizes.Start(std::max(index, 0));
        if (index < first)
            return FixedBoundary();
        return FixedBoundary() + sizes.Span(first, index);
    }

    // Whether the cell's pixels meet the stretch from low to high.
    bool Meets(int index, std::int64_t low, std::int64_t high) const
    {
        const std::int64_t start = Start(index);
        return start < high && start + Extent(index) > low;
    }

    // Calls visit for each cell that shows, from the one at or after index on, while visit
    // returns true; the fixed cells come first, then the scrollable ones from the scroll position.
    template <typename Visit>
    void WalkShown(int index, Visit&& visit) const
    {
        index = std::max(index, 0);
        while (index < count) {
            if (index >= fixed && index < first) {
                index = first;
                continue;
            }
            index = sizes.NextShown(index);
            if (index >= count)
                return;
            if (index >= fixed && index < first)
                continue;
            if (Start(index) >= client || !visit(index))
                return;
            ++index;
        }
    }

    int FullyVisible() const
    {
        const std::int64_t space = client - FixedBoundary();
        if (first >= count || space < 0)
            return 0;
        // The cells from first on end within the area while the next one starts, less its line,
        // no further than the area's end.
        const int end = std::min(sizes.IndexAt(sizes.Start(first) + space + line), count);
        return std::max(end - first, 0);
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

// The key moves pass over hidden columns and rows: from `index`, reached by moving the way
// `direction` points, on to the nearest one that shows that way, or back the other way when none
// does up to the edge; `stay` when no scrollable one shows at all.
int ShownNear(const TGridAxisSizes& sizes, int index, int direction, int fixed, int stay)
{
    if (sizes.Size(index) > 0)
        return index;
    const int onward = direction < 0 ? sizes.PreviousShown(index) : sizes.NextShown(index);
    if (onward >= fixed && onward < sizes.Count())
        return onward;
    const int back = direction < 0 ? sizes.NextShown(index) : sizes.PreviousShown(index);
    if (back >= fixed && back < sizes.Count())
        return back;
    return stay;
}

int SaturatedEnd(std::int64_t start, std::int64_t extent)
{
    return static_cast<int>(std::min<std::int64_t>(start + extent, std::numeric_limits<int>::max()));
}

}

TCustomGrid::TCustomGrid(TComponent* AOwner) : TCustomControl(AOwner)
{
    SetTabStop(true);
    UpdateGaps();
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
    colWidths_.SetCount(Value);
    KeepPositionsInRange();
    InvalidateCountChange(before, true, oldCount);
    KeepEditorShown();
}

void TCustomGrid::SetRowCount(int Value)
{
    Value = std::max(Value, 1);
    const TPositions before = Positions();
    const int oldCount = rowCount_;
    if (fixedRows_ >= Value)
        fixedRows_ = Value - 1;
    rowCount_ = Value;
    rowHeights_.SetCount(Value);
    KeepPositionsInRange();
    InvalidateCountChange(before, false, oldCount);
    KeepEditorShown();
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
    KeepEditorShown();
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
    KeepEditorShown();
}

void TCustomGrid::SetDefaultColWidth(int Value)
{
    defaultColWidth_ = Value;
    colWidths_.ResetTo(Value);
    Invalidate();
}

void TCustomGrid::SetDefaultRowHeight(int Value)
{
    defaultRowHeight_ = Value;
    rowHeights_.ResetTo(Value);
    Invalidate();
}

int TCustomGrid::ColWidths(int Index) const
{
    return SizeOf(colWidths_, Index);
}

void TCustomGrid::SetColWidths(int Index, int Value)
{
    ChangeSize(colWidths_, Index, Value, "Column width must not be negative");
}

int TCustomGrid::RowHeights(int Index) const
{
    return SizeOf(rowHeights_, Index);
}

void TCustomGrid::SetRowHeights(int Index, int Value)
{
    ChangeSize(rowHeights_, Index, Value, "Row height must not be negative");
}

int TCustomGrid::SizeOf(const TGridAxisSizes& sizes, int index)
{
    if (index < 0 || index >= sizes.Count())
        throw EInvalidGridOperation(kIndexOutOfRange);
    return sizes.Size(index);
}

void TCustomGrid::ChangeSize(TGridAxisSizes& sizes, int index, int value, const char* negative)
{
    if (SizeOf(sizes, index) == value)
        return;
    if (value < 0)
        throw EInvalidGridOperation(negative);
    const std::int64_t oldExtent = sizes.Span(index, index + 1);
    sizes.SetSize(index, value);
    InvalidateSizeChange(&sizes == &colWidths_, index, oldExtent);
}

void TCustomGrid::SetGridLineWidth(int Value)
{
    gridLineWidth_ = Value;
    UpdateGaps();
    Invalidate();
}

void TCustomGrid::UpdateGaps()
{
    const int width = std::max(gridLineWidth_, 0);
    const bool vertical = !(options_ * TGridOptions{goFixedVertLine, goVertLine}).Empty();
    const bool horizontal = !(options_ * TGridOptions{goFixedHorzLine, goHorzLine}).Empty();
    colWidths_.SetGap(vertical ? width : 0);
    rowHeights_.SetGap(horizontal ? width : 0);
}

void TCustomGrid::SetDefaultDrawing(bool Value)
{
    defaultDrawing_ = Value;
    Invalidate();
}

void TCustomGrid::SetOptions(TGridOptions Value)
{
    options_ = Value;
    if (!options_.Contains(goEditing))
        CloseEditor();
    UpdateGaps();
    Invalidate();
    KeepEditorShown();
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

Axis HorizontalAxis(const TCustomGrid& grid, const TGridAxisSizes& widths)
{
    return Axis{widths, grid.ColCount(), grid.FixedCols(), grid.LeftCol(), widths.Gap(), grid.ClientWidth()};
}

Axis VerticalAxis(const TCustomGrid& grid, const TGridAxisSizes& heights)
{
    return Axis{heights, grid.RowCount(), grid.FixedRows(), grid.TopRow(), heights.Gap(), grid.ClientHeight()};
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
    const Axis horizontal = HorizontalAxis(*this, colWidths_);
    const Axis vertical = VerticalAxis(*this, rowHeights_);
    const int oldLeft = leftCol_;
    const int oldTop = topRow_;
    leftCol_ = ALeft;
    topRow_ = ATop;
    if (ALeft != oldLeft || ATop != oldTop)
        topLeftMoved_ = true;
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
        const std::int64_t distance = axis.sizes.Start(from) - axis.sizes.Start(to);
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
    return HorizontalAxis(*this, colWidths_).MaxFirst();
}

int TCustomGrid::MaxTopRow() const
{
    return VerticalAxis(*this, rowHeights_).MaxFirst();
}

TGridCoord TCustomGrid::MouseCoord(int X, int Y) const
{
    const int col = HorizontalAxis(*this, colWidths_).IndexAt(X);
    const int row = VerticalAxis(*this, rowHeights_).IndexAt(Y);
    if (col < 0 || row < 0)
        return TGridCoord{-1, -1};
    return TGridCoord{col, row};
}

void TCustomGrid::MouseToCell(int X, int Y, int& ACol, int& ARow) const
{
    const TGridCoord cell = MouseCoord(X, Y);
    ACol = cell.X;
    ARow = cell.Y;
}

int TCustomGrid::VisibleColCount() const
{
    return HorizontalAxis(*this, colWidths_).FullyVisible();
}

int TCustomGrid::VisibleRowCount() const
{
    return VerticalAxis(*this, rowHeights_).FullyVisible();
}

TRect TCustomGrid::CellRect(int ACol, int ARow) const
{
    const Axis horizontal = HorizontalAxis(*this, colWidths_);
    const Axis vertical = VerticalAxis(*this, rowHeights_);
    if (!horizontal.Shows(ACol) || !vertical.Shows(ARow))
        return TRect{};
    const std::int64_t left = horizontal.Start(ACol);
    const std::int64_t top = vertical.Start(ARow);
    return TRect{static_cast<int>(left), static_cast<int>(top),
                 static_cast<int>(std::min(left + horizontal.Extent(ACol), horizontal.client)),
                 static_cast<int>(std::min(top + vertical.Extent(ARow), vertical.client))};
}

void TCustomGrid::Paint()
{
    const Axis horizontal = HorizontalAxis(*this, colWidths_);
    const Axis vertical = VerticalAxis(*this, rowHeights_);
    TCanvas& canvas = *Canvas();
    const TGridRect selection = Selection();
    const bool focused = Focused();
    const TRect clip = canvas.ClipRect();
    if (clip.IsEmpty())
        return;

    // Fixed cells first in each direction, then the scrollable ones from the scroll position, until
    // the client area ends; the loops step over hidden cells a run at a time.
    auto forEachShown = [](const Axis& axis, auto&& visit) {
        if (axis.VisitShown(0, axis.fixed, visit))
            axis.VisitShown(axis.first, axis.count, visit);
    };
    // Only the cells that meet the clip rectangle are painted: a repaint of one cell asks for one.
    auto shownWithin = [&](const Axis& axis, std::int64_t low, std::int64_t high) {
        std::vector<int> indices;
        forEachShown(axis, [&](int index) {
            if (axis.Meets(index, low, high))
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
    forEachShown(horizontal, [&](int col) { cellsRight = horizontal.Start(col) + horizontal.Extent(col) + horizontal.line; });
    forEachShown(vertical, [&](int row) { cellsBottom = vertical.Start(row) + vertical.Extent(row) + vertical.line; });

    for (const int row : rows) {
        const std::int64_t top = vertical.Start(row);
        for (const int col : columns) {
            const std::int64_t left = horizontal.Start(col);
            const TRect rect{static_cast<int>(left), static_cast<int>(top), SaturatedEnd(left, horizontal.Extent(col)),
                             SaturatedEnd(top, vertical.Extent(row))};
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
                if (focused && current && !options_.Contains(goDrawFocusSelected))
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
            } else if (focused && current && !options_.Contains(goRowSelect)) {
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
            const std::int64_t x = horizontal.Start(col) + horizontal.Extent(col);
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
            const std::int64_t y = vertical.Start(row) + vertical.Extent(row);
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
    const TRect marker = MoveMarker();
    if (!marker.IsEmpty() && meetsClip(marker)) {
        canvas.Brush()->SetColor(clHighlight);
        canvas.FillRect(marker);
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
    CloseEditor();
    KeepEditorShown();
}

void TCustomGrid::CloseEditor()
{
    if (!editorMode_)
        return;
    editorMode_ = false;
    InvalidateCell(current_.X, current_.Y);
    NotifyWindow();
}

void TCustomGrid::KeepEditorShown()
{
    if (!editorMode_ && !committing_ && options_.Contains(goAlwaysShowEditor) && options_.Contains(goEditing) && Focused())
        ShowEditor();
}

void TCustomGrid::CommitEditor(const AnsiString& Text, bool Reopen)
{
    if (!editorMode_)
        return;
    // Closed first, so a SetEditText that raises leaves no editor open over a cell it failed on; and
    // not opened again before the text is stored, though closing it moves the focus.
    committing_ = true;
    try {
        CloseEditor();
        if (!(Text == editorStartText_))
            SetEditText(current_.X, current_.Y, Text);
    } catch (...) {
        committing_ = false;
        throw;
    }
    committing_ = false;
    if (Reopen)
        KeepEditorShown();
}

void TCustomGrid::SetBordered(bool Value)
{
    bordered_ = Value;
    if (HandleAllocated())
        Handle()->ApplyBorder();
}

std::unique_ptr<TWidgetHandle> TCustomGrid::CreateHandle()
{
    return WindowSystem().NewGridHandle(this);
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

void TCustomGrid::ColumnMoved(int, int) {}

void TCustomGrid::RowMoved(int, int) {}

void TCustomGrid::TopLeftChanged() {}

TSize TCustomGrid::CellExtent(int, int)
{
    return TSize{};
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
    const Axis::Span across = HorizontalAxis(*this, colWidths_).SpanOf(ARect.Left, ARect.Right);
    const Axis::Span down = VerticalAxis(*this, rowHeights_).SpanOf(ARect.Top, ARect.Bottom);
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
    if (window_)
        InvalidatePixels(ClientRect());
    else
        TCustomControl::Invalidate();
    NotifyWindow();
}

void TCustomGrid::NotifyWindow()
{
    if (window_)
        window_->ModelChanged();
    if (topLeftMoved_) {
        topLeftMoved_ = false;
        TopLeftChanged();
    }
}

void TCustomGrid::FocusChanged()
{
    InvalidateSelection();
    NotifyWindow();
    KeepEditorShown();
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
    const Axis axis = columns ? HorizontalAxis(*this, colWidths_) : VerticalAxis(*this, rowHeights_);
    const int from = static_cast<int>(std::min(axis.From(firstChanged), axis.client));
    InvalidatePixels(columns ? TRect{from, 0, ClientWidth(), ClientHeight()} : TRect{0, from, ClientWidth(), ClientHeight()});
    NotifyWindow();
}

void TCustomGrid::InvalidateSizeChange(bool columns, int index, std::int64_t oldExtent)
{
    const Axis axis = columns ? HorizontalAxis(*this, colWidths_) : VerticalAxis(*this, rowHeights_);
    // A cell scrolled out above (left of) the view moves nothing that shows: only the scroll bar
    // changes.
    if (window_ && (index < axis.fixed || index >= axis.first)) {
        const std::int64_t start = axis.From(index);
        const std::int64_t newEnd = start + axis.sizes.Span(index, index + 1);
        const std::int64_t oldEnd = start + oldExtent;
        const auto stretch = [&](std::int64_t from, std::int64_t to) {
            from = std::min(from, axis.client);
            to = std::min(to, axis.client);
            return columns ? TRect{static_cast<int>(from), 0, static_cast<int>(to), ClientHeight()}
                           : TRect{0, static_cast<int>(from), ClientWidth(), static_cast<int>(to)};
        };
        // What follows the cell moves as far as the cell grew or shrank, as a scroll moves it; the
        // cell itself, at its new size, and what the move uncovers are painted.
        const std::int64_t shift = newEnd - oldEnd;
        const std::int64_t movedFrom = std::min(oldEnd, newEnd);
        if (movedFrom < axis.client && std::abs(shift) < axis.client - movedFrom) {
            const int distance = static_cast<int>(shift);
            window_->ScrollArea(stretch(movedFrom, axis.client), columns ? distance : 0, columns ? 0 : distance);
        } else {
            InvalidatePixels(stretch(movedFrom, axis.client));
        }
        InvalidatePixels(stretch(start, newEnd));
    }
    NotifyWindow();
}

void TCustomGrid::MoveCurrent(int ACol, int ARow, bool ask)
{
    if (!IsScrollableCell(ACol, ARow))
        throw EInvalidGridOperation(kIndexOutOfRange);
    if (ask && !SelectCell(ACol, ARow))
        return;
    CloseEditor();
    const TGridRect before = Selection();
    current_ = {ACol, ARow};
    anchor_ = current_;
    ScrollInView(current_);
    // Both after any scroll, which has moved the cells that were selected to where they show now.
    InvalidateGridRect(before);
    InvalidateSelection();
    NotifyWindow();
    KeepEditorShown();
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
    ScrollTo(HorizontalAxis(*this, colWidths_).FirstShowing(cell.X), VerticalAxis(*this, rowHeights_).FirstShowing(cell.Y));
}

bool TCustomGrid::RangeSelecting() const
{
    return options_.Contains(goRangeSelect);
}

void TCustomGrid::KeyDown(unsigned short& Key, TShiftState Shift)
{
    HandleKey(Key, Shift);
    // A key that moved nothing after an edit was committed for it leaves the editor where it was.
    KeepEditorShown();
}

void TCustomGrid::HandleKey(unsigned short& Key, TShiftState Shift)
{
    if (Key == VK_ESCAPE && Dragging()) {
        Key = 0;
        EndDrag(false);
        return;
    }
    if (Key == VK_TAB && options_.Contains(goTabs) && !Shift.Contains(ssAlt) && !Shift.Contains(ssCtrl)) {
        const TGridCoord next = TabTarget(Shift.Contains(ssShift));
        if (next.X < 0)
            return;
        Key = 0;
        MoveCurrent(next.X, next.Y, false);
        return;
    }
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
    const int toCol = static_cast<int>(std::clamp<std::int64_t>(col, fixedCols_, colCount_ - 1));
    const int toRow = static_cast<int>(std::clamp<std::int64_t>(row, fixedRows_, rowCount_ - 1));
    // Only the direction that moved looks for a shown cell: a hidden current cell set from code
    // stays where it is across.
    const TGridCoord to{toCol == from.X ? toCol : ShownNear(colWidths_, toCol, toCol - from.X, fixedCols_, from.X),
                        toRow == from.Y ? toRow : ShownNear(rowHeights_, toRow, toRow - from.Y, fixedRows_, from.Y)};
    if (to == from)
        return;
    if (extend)
        MoveAnchor(to);
    else
        MoveCurrent(to.X, to.Y);
}

TGridCoord TCustomGrid::TabTarget(bool backwards)
{
    // Row by row over the cells that show, asking SelectCell of each until one accepts; a refused
    // cell is passed over as a hidden one is.
    const int step = backwards ? -1 : 1;
    const auto shownFrom = [&](const TGridAxisSizes& sizes, int index, int fixed) {
        if (index < fixed || index >= sizes.Count())
            return -1;
        const int shown = backwards ? sizes.PreviousShown(index) : sizes.NextShown(index);
        return shown >= fixed && shown < sizes.Count() ? shown : -1;
    };
    int col = current_.X;
    int row = current_.Y;
    while (true) {
        col = shownFrom(colWidths_, col + step, fixedCols_);
        if (col < 0) {
            row = shownFrom(rowHeights_, row + step, fixedRows_);
            if (row < 0)
                return TGridCoord{-1, -1};
            col = shownFrom(colWidths_, backwards ? colCount_ - 1 : fixedCols_, fixedCols_);
            if (col < 0)
                return TGridCoord{-1, -1};
        }
        if (SelectCell(col, row))
            return TGridCoord{col, row};
    }
}

void TCustomGrid::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    if (Button == mbLeft && !StartDrag(Shift, X, Y))
        PressCell(Shift, X, Y);
    KeepEditorShown();
    TCustomControl::MouseDown(Button, Shift, X, Y);
}

int TCustomGrid::SizingLineAt(bool columns, int X, int Y) const
{
    const Axis axis = columns ? HorizontalAxis(*this, colWidths_) : VerticalAxis(*this, rowHeights_);
    const Axis across = columns ? VerticalAxis(*this, rowHeights_) : HorizontalAxis(*this, colWidths_);
    const std::int64_t position = columns ? X : Y;
    const std::int64_t other = columns ? Y : X;
    // Only the headings size: the fixed rows for columns, the fixed columns for rows.
    if (!options_.Contains(columns ? goColSizing : goRowSizing) || other < 0 ||
        other >= std::min(across.FixedBoundary(), across.client) || position < 0 || position >= axis.client)
        return -1;
    // Each shown cell whose line lies within reach, nearest first; there are only a few, as every
    // shown cell is at least a pixel wide.
    int found = -1;
    std::int64_t nearest = kSizingReach + 1;
    const auto check = [&](int index) {
        const std::int64_t start = axis.Start(index);
        if (start > position + kSizingReach)
            return false;
        const std::int64_t lineBegin = start + axis.Extent(index) - axis.line;
        const std::int64_t lineEnd = lineBegin + std::max<std::int64_t>(axis.line, 1);
        const std::int64_t distance = position < lineBegin ? lineBegin - position : position >= lineEnd ? position - lineEnd + 1 : 0;
        if (distance <= nearest) {
            found = index;
            nearest = distance;
        }
        return true;
    };
    const std::int64_t from = std::max<std::int64_t>(position - kSizingReach - axis.line, 0);
    const int index = axis.IndexAt(from);
    if (index >= 0) {
        axis.WalkShown(index, check);
    } else {
        // Past the last cell: only the last one's line can be near.
        const int last = axis.sizes.PreviousShown(axis.count - 1);
        if (last >= 0 && axis.Shows(last))
            check(last);
    }
    return found;
}

TCursor TCustomGrid::CursorAt(int X, int Y) const
{
    switch (drag_.kind) {
    case TDrag::SizingColumn:
        return crHSplit;
    case TDrag::SizingRow:
        return crVSplit;
    default:
        break;
    }
    if (SizingLineAt(true, X, Y) >= 0)
        return crHSplit;
    if (SizingLineAt(false, X, Y) >= 0)
        return crVSplit;
    return Cursor();
}

bool TCustomGrid::StartDrag(TShiftState Shift, int X, int Y)
{
    for (const bool columns : {true, false}) {
        const int line = SizingLineAt(columns, X, Y);
        if (line < 0)
            continue;
        if (Shift.Contains(ssDouble)) {
            AutoSize(columns, line);
            return true;
        }
        const TGridAxisSizes& sizes = columns ? colWidths_ : rowHeights_;
        drag_ = TDrag{columns ? TDrag::SizingColumn : TDrag::SizingRow, line, columns ? X : Y, sizes.Size(line), line};
        NotifyWindow();
        return true;
    }
    // A heading of a scrollable column (row) moves it.
    const TGridCoord cell = MouseCoord(X, Y);
    if (cell.X < 0)
        return false;
    if (options_.Contains(goColMoving) && cell.Y < fixedRows_ && cell.X >= fixedCols_)
        drag_ = TDrag{TDrag::MovingColumn, cell.X, X, 0, cell.X};
    else if (options_.Contains(goRowMoving) && cell.X < fixedCols_ && cell.Y >= fixedRows_)
        drag_ = TDrag{TDrag::MovingRow, cell.Y, Y, 0, cell.Y};
    else
        return false;
    NotifyWindow();
    return true;
}

void TCustomGrid::DragTo(int X, int Y)
{
    switch (drag_.kind) {
    case TDrag::SizingColumn:
    case TDrag::SizingRow: {
        const bool columns = drag_.kind == TDrag::SizingColumn;
        const std::int64_t size = std::int64_t{drag_.startSize} + (columns ? X : Y) - drag_.origin;
        const int clamped = static_cast<int>(std::clamp<std::int64_t>(size, 0, std::numeric_limits<int>::max()));
        ChangeSize(columns ? colWidths_ : rowHeights_, drag_.index, clamped, "");
        return;
    }
    case TDrag::MovingColumn:
    case TDrag::MovingRow: {
        const bool columns = drag_.kind == TDrag::MovingColumn;
        const Axis axis = columns ? HorizontalAxis(*this, colWidths_) : VerticalAxis(*this, rowHeights_);
        const std::int64_t position = columns ? X : Y;
        // Over the fixed cells the column lands first; past the cells, last among those in view.
        int target = axis.IndexAt(std::clamp<std::int64_t>(position, 0, std::max<std::int64_t>(axis.client - 1, 0)));
        if (position < axis.FixedBoundary())
            target = axis.first;
        else if (target < 0)
            target = axis.sizes.PreviousShown(axis.count - 1);
        target = Clamp(target, axis.fixed, axis.count - 1);
        if (target == drag_.target)
            return;
        InvalidatePixels(MoveMarker());
        drag_.target = target;
        InvalidatePixels(MoveMarker());
        return;
    }
    case TDrag::None:
        return;
    }
}

void TCustomGrid::EndDrag(bool keep)
{
    const TDrag drag = drag_;
    InvalidatePixels(MoveMarker());
    drag_ = TDrag{};
    switch (drag.kind) {
    case TDrag::SizingColumn:
        if (!keep)
            ChangeSize(colWidths_, drag.index, drag.startSize, "");
        break;
    case TDrag::SizingRow:
        if (!keep)
            ChangeSize(rowHeights_, drag.index, drag.startSize, "");
        break;
    case TDrag::MovingColumn:
    case TDrag::MovingRow:
        if (keep && drag.target != drag.index)
            MoveLine(drag.kind == TDrag::MovingColumn, drag.index, drag.target);
        break;
    case TDrag::None:
        return;
    }
    NotifyWindow();
}

TRect TCustomGrid::MoveMarker() const
{
    if ((drag_.kind != TDrag::MovingColumn && drag_.kind != TDrag::MovingRow) || drag_.target == drag_.index)
        return TRect{};
    const bool columns = drag_.kind == TDrag::MovingColumn;
    const Axis axis = columns ? HorizontalAxis(*this, colWidths_) : VerticalAxis(*this, rowHeights_);
    // Before the target when the column goes back, after it when it goes on: where it will be.
    const std::int64_t start = axis.From(drag_.target);
    const std::int64_t edge = drag_.target < drag_.index ? start : start + axis.Extent(drag_.target) - 1;
    const int begin = static_cast<int>(std::clamp<std::int64_t>(edge - kMoveMarkerWidth / 2, 0, axis.client));
    const int end = static_cast<int>(std::clamp<std::int64_t>(edge - kMoveMarkerWidth / 2 + kMoveMarkerWidth, 0, axis.client));
    return columns ? TRect{begin, 0, end, ClientHeight()} : TRect{0, begin, ClientWidth(), end};
}

void TCustomGrid::MoveColumn(int FromIndex, int ToIndex)
{
    MoveLine(true, FromIndex, ToIndex);
}

void TCustomGrid::MoveRow(int FromIndex, int ToIndex)
{
    MoveLine(false, FromIndex, ToIndex);
}

void TCustomGrid::MoveLine(bool columns, int from, int to)
{
    const int fixed = columns ? fixedCols_ : fixedRows_;
    const int count = columns ? colCount_ : rowCount_;
    if (from < fixed || from >= count || to < fixed || to >= count)
        throw EInvalidGridOperation(kIndexOutOfRange);
    if (from == to)
        return;
    CloseEditor();
    (columns ? colWidths_ : rowHeights_).Move(from, to);
    // What was on the moved column stays on it; what was between shifts with its own.
    const auto follow = [&](int& index) {
        if (index == from)
            index = to;
        else if (from < to && index > from && index <= to)
            --index;
        else if (from > to && index >= to && index < from)
            ++index;
    };
    follow(columns ? current_.X : current_.Y);
    follow(columns ? anchor_.X : anchor_.Y);
    const int low = std::min(from, to);
    const int high = std::max(from, to);
    // The moved range keeps its extent, so only its own cells change; unless part of it is scrolled
    // out, when what shows from the scroll position on is other cells of other sizes.
    const Axis axis = columns ? HorizontalAxis(*this, colWidths_) : VerticalAxis(*this, rowHeights_);
    if (low < axis.first) {
        const int boundary = static_cast<int>(std::min(axis.FixedBoundary(), axis.client));
        InvalidatePixels(columns ? TRect{boundary, 0, ClientWidth(), ClientHeight()} : TRect{0, boundary, ClientWidth(), ClientHeight()});
    } else {
        InvalidateGridRect(columns ? TGridRect{low, 0, high, rowCount_ - 1} : TGridRect{0, low, colCount_ - 1, high});
    }
    NotifyWindow();
    if (columns)
        ColumnMoved(from, to);
    else
        RowMoved(from, to);
    KeepEditorShown();
}

void TCustomGrid::AutoSizeColumn(int ACol)
{
    SizeOf(colWidths_, ACol);
    AutoSize(true, ACol);
}

void TCustomGrid::AutoSizeRow(int ARow)
{
    SizeOf(rowHeights_, ARow);
    AutoSize(false, ARow);
}

void TCustomGrid::AutoSize(bool columns, int index)
{
    // The cells across it that a user can see: the headings and those in view, never the count.
    const Axis across = columns ? VerticalAxis(*this, rowHeights_) : HorizontalAxis(*this, colWidths_);
    int fit = 0;
    const auto measure = [&](int other) {
        const TSize extent = columns ? CellExtent(index, other) : CellExtent(other, index);
        fit = std::max(fit, columns ? extent.cx : extent.cy);
        return true;
    };
    across.WalkShown(0, measure);
    if (fit == 0)
        fit = columns ? defaultColWidth_ : defaultRowHeight_;
    ChangeSize(columns ? colWidths_ : rowHeights_, index, std::max(fit, 0), "");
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
    if (Dragging())
        DragTo(X, Y);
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
    return TGridCoord{edge(HorizontalAxis(*this, colWidths_), X, leftCol_ + std::max(VisibleColCount(), 1) - 1),
                      edge(VerticalAxis(*this, rowHeights_), Y, topRow_ + std::max(VisibleRowCount(), 1) - 1)};
}

bool TCustomGrid::BeyondCells(int X, int Y) const
{
    return ScrollDirection(HorizontalAxis(*this, colWidths_), X) != 0 || ScrollDirection(VerticalAxis(*this, rowHeights_), Y) != 0;
}

void TCustomGrid::AutoScroll(int X, int Y)
{
    if (!selecting_)
        return;
    const int across = ScrollDirection(HorizontalAxis(*this, colWidths_), X);
    const int down = ScrollDirection(VerticalAxis(*this, rowHeights_), Y);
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
    if (Button == mbLeft && Dragging())
        EndDrag(true);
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
    // The cell under an open editor may be gone or moved, and so may the one a drag holds.
    editorMode_ = false;
    drag_ = TDrag{};
    current_ = {Clamp(current_.X, fixedCols_, colCount_ - 1), Clamp(current_.Y, fixedRows_, rowCount_ - 1)};
    anchor_ = {Clamp(anchor_.X, fixedCols_, colCount_ - 1), Clamp(anchor_.Y, fixedRows_, rowCount_ - 1)};
    const int left = Clamp(leftCol_, fixedCols_, colCount_ - 1);
    const int top = Clamp(topRow_, fixedRows_, rowCount_ - 1);
    if (left != leftCol_ || top != topRow_)
        topLeftMoved_ = true;
    leftCol_ = left;
    topRow_ = top;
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

AnsiString TCustomDrawGrid::GetEditText(int ACol, int ARow)
{
    AnsiString text;
    if (OnGetEditText)
        OnGetEditText(this, ACol, ARow, text);
    return text;
}

void TCustomDrawGrid::SetEditText(int ACol, int ARow, const AnsiString& Value)
{
    if (OnSetEditText)
        OnSetEditText(this, ACol, ARow, Value);
}

void TCustomDrawGrid::ColumnMoved(int FromIndex, int ToIndex)
{
    if (OnColumnMoved)
        OnColumnMoved(this, FromIndex, ToIndex);
}

void TCustomDrawGrid::RowMoved(int FromIndex, int ToIndex)
{
    if (OnRowMoved)
        OnRowMoved(this, FromIndex, ToIndex);
}

void TCustomDrawGrid::TopLeftChanged()
{
    if (OnTopLeftChanged)
        OnTopLeftChanged(this);
}

AnsiString TStringGrid::Cells(int ACol, int ARow) const
{
    return AnsiString(texts_.Get(ACol, ARow));
}

void TStringGrid::SetCells(int ACol, int ARow, const AnsiString& Value)
{
    texts_.Set(ACol, ARow, Value.view());
    InvalidateCell(ACol, ARow);
}

AnsiString TStringGrid::GetEditText(int ACol, int ARow)
{
    AnsiString text = Cells(ACol, ARow);
    if (OnGetEditText)
        OnGetEditText(this, ACol, ARow, text);
    return text;
}

void TStringGrid::SetEditText(int ACol, int ARow, const AnsiString& Value)
{
    SetCells(ACol, ARow, Value);
    TCustomDrawGrid::SetEditText(ACol, ARow, Value);
}

void TStringGrid::ColumnMoved(int FromIndex, int ToIndex)
{
    texts_.MoveColumn(FromIndex, ToIndex);
    TCustomDrawGrid::ColumnMoved(FromIndex, ToIndex);
}

void TStringGrid::RowMoved(int FromIndex, int ToIndex)
{
    texts_.MoveRow(FromIndex, ToIndex);
    TCustomDrawGrid::RowMoved(FromIndex, ToIndex);
}

TSize TStringGrid::CellExtent(int ACol, int ARow)
{
    const AnsiString text = Cells(ACol, ARow);
    if (text.IsEmpty())
        return TSize{};
    Canvas()->Font()->Assign(Font());
    const TSize extent = Canvas()->TextExtent(text);
    return TSize{extent.cx + 2 * kTextInset, extent.cy + 2 * kTextInset};
}

void TStringGrid::DrawCell(int ACol, int ARow, const TRect& ARect, TGridDrawState AState)
{
    if (DefaultDrawing())
        Canvas()->TextRect(ARect, ARect.Left + kTextInset, ARect.Top + kTextInset, Cells(ACol, ARow));
    TCustomDrawGrid::DrawCell(ACol, ARow, ARect, AState);
}
