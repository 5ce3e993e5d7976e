#include "Grids.h"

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

TCustomGrid::TCustomGrid(TComponent* AOwner) : TCustomControl(AOwner) {}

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

void TCustomGrid::SetColor(TColor Value)
{
    color_ = Value;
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

void TCustomGrid::SetLeftCol(int Value)
{
    leftCol_ = Clamp(Value, fixedCols_, colCount_ - 1);
    Invalidate();
}

void TCustomGrid::SetTopRow(int Value)
{
    topRow_ = Clamp(Value, fixedRows_, rowCount_ - 1);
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
    if (horizontal.extent == 0 || vertical.extent == 0)
        return;
    const TGridRect selection = Selection();
    const bool focused = Focused();

    // Fixed cells first in each direction, then the scrollable ones from the scroll position, until
    // the client area ends; the loops never look at a cell that does not show.
    auto forEachShown = [](const Axis& axis, auto&& visit) {
        for (int index = 0; index < axis.fixed && axis.Shows(index); ++index)
            visit(index);
        for (int index = axis.first; index < axis.count && axis.Shows(index); ++index)
            visit(index);
    };

    forEachShown(vertical, [&](int row) {
        const std::int64_t top = vertical.Start(row);
        forEachShown(horizontal, [&](int col) {
            const std::int64_t left = horizontal.Start(col);
            const TRect rect{static_cast<int>(left), static_cast<int>(top), SaturatedEnd(left, horizontal.extent),
                             SaturatedEnd(top, vertical.extent)};
            TGridDrawState state;
            if (col < fixedCols_ || row < fixedRows_) {
                state << gdFixed;
            } else {
                if (col >= selection.Left && col <= selection.Right && row >= selection.Top && row <= selection.Bottom)
                    state << gdSelected;
                if (focused && col == current_.X && row == current_.Y)
                    state << gdFocused;
            }
            DrawCell(col, row, rect, state);
        });
    });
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
    current_ = {ACol, ARow};
    anchor_ = current_;

    // Scroll just far enough that the new current cell shows completely.
    const int visibleCols = std::max(VisibleColCount(), 1);
    if (ACol < leftCol_)
        leftCol_ = ACol;
    else if (static_cast<std::int64_t>(ACol) >= static_cast<std::int64_t>(leftCol_) + visibleCols)
        leftCol_ = ACol - visibleCols + 1;
    const int visibleRows = std::max(VisibleRowCount(), 1);
    if (ARow < topRow_)
        topRow_ = ARow;
    else if (static_cast<std::int64_t>(ARow) >= static_cast<std::int64_t>(topRow_) + visibleRows)
        topRow_ = ARow - visibleRows + 1;
    Invalidate();
}

void TCustomGrid::KeepPositionsInRange()
{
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

void TStringGrid::DrawCell(int ACol, int ARow, const TRect& ARect, TGridDrawState AState)
{
    if (DefaultDrawing())
        Canvas()->TextRect(ARect, ARect.Left + kTextInset, ARect.Top + kTextInset, Cells(ACol, ARow));
    TCustomDrawGrid::DrawCell(ACol, ARow, ARect, AState);
}
