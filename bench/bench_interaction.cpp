// What one user interaction costs, from the input to the new frame in the window's backing store,
// for the grid and for a QTableView doing the same, in one run.
//
// Each widget is a top-level window of its own with the keyboard focus, over 1,000,000 rows and 30
// columns, scrolled to the middle row, so that any cost that grows with the size of the data or
// the scroll position shows. Both show 20 x 32 positions of 64 x 24 pixels, each followed by a
// one-pixel grid line: 1300 x 800 pixels of cells, inside the frame and the scroll bars both keep.
// The grid's fixed row and column are the first of its 30 columns and 1,000,000 rows and carry
// labels, as a spreadsheet's do; the view shows the same labels in its headers, sized to one cell
// each, over a model of the other 999,999 x 29 cells. So both windows show the same picture, and
// on scrolling the view repaints its vertical header as the grid repaints its fixed column; hidden
// headers would have spared the view that work. The view draws in the grid's cell font, and with
// word wrap and elision off, as the grid neither wraps nor elides.
//
// Every cell has a text of its own, its column's label and its row ("C500123"). The view's model
// makes them on the fly. The grid keeps a text per cell in a hash map, where 30 million texts
// would take gigabytes and a long setup, so it gets texts only for the rows the benchmarks can bring
// into view. Scrolling goes down, as a user reading through data does, rather than back and forth
// over rows just drawn, and so runs in cycles: down from the middle row a fixed number of steps,
// then back to it, untimed. A cycle brings so many new texts that the grid's canvas device has
// dropped the first ones by the time they come back, so every scrolling step shows rows as new to
// the grid as to the view.
//
// Rows of mixed heights. The grid's sizes per row are meant to cost what uniform ones do at any
// row count, so some scenes give every scrollable row a height of its own: 9 to 39 pixels in a
// pattern that repeats every 31 rows, set once per scene before its window shows. Any 31
// consecutive rows then take exactly the 775 pixels below the fixed row, as 31 rows of the default
// 24 do: a page is 31 rows wherever it starts, so the steps' places are checked as with uniform
// heights, and each such scene starts at the row nearest the middle where the pattern starts, so
// that all of them show the same heights. The grid has 10,000,000 such rows, ten times the view's
// (or 100, below), and texts only near the rows its benchmarks show; its view peer has 1,000,000
// rows of the same heights, one section each, a pixel taller for the grid line it holds. Setting
// them in setup takes the view milliseconds with the header's signals and updates held back; each
// resize would otherwise work out every section's position again and tell the view.
//
// One step is the input, delivered as the system would (a key press and release to the focus
// widget, a wheel event to the viewport) or the call a program makes, then the event loop until
// the viewport has been painted and a further pass paints nothing: the frame is in the backing
// store. An event filter counts the viewport's paint events, and a benchmark fails when any of its
// steps painted nothing. Before timing, one step is checked to do what it should (move, scroll,
// change) and to change the viewport's pixels in the window's backing store; after timing, that
// all the steps together got where they should.
//
// BM_MoveCurrentCell: Right, then Left, on a cell in the middle, so nothing scrolls.
// BM_ScrollOneRow: one wheel notch down, with the wheel set to one line per notch: the grid scrolls
// that many rows a notch, the view's scroll bar as many items.
// BM_ScrollPage: Page Down with the current cell on the last full row, where both move it a page
// and scroll that page, 31 rows, bringing it to the last row again. Page Up in between would move
// it to the first row instead, from where the next Page Down scrolls a single row.
// BM_ScrollOneRow and BM_ScrollPage, GridMixed100 and GridMixed10M: the same steps on grids of 100
// and 10,000,000 rows of mixed heights, the grid alone. A notch scrolls 10 to 40 pixels, 25 on
// average, as a uniform one does. The grid of 100 rows starts at its first scrollable row, and its
// cycles are as long as its rows allow: 68 notches, 2 pages. That would bring back texts its
// device still knows, so before each cycle, untimed, its rows are given new labels, numbered as
// those of the 10,000,000 rows are, as if it showed the next hundred of a longer list. Its scroll
// bar's slider is long, where the others' is at its shortest, and moves at every step: painting it
// is part of each frame, and at 100 rows the style makes it a large part.
// BM_SetCellText: a program changes one visible cell's text, alternating between two: SetCells on
// the grid, setData with the text on the view's model, which signals that one index.
// BM_AssignDefinition: a program changes one visible cell's look, alternating between two: the
// grid is given one of two cell definitions, the view's model one of the same two colourings and
// fonts, signalling that one index's colour and font.
// BM_SetRowHeight: with mixed heights, a program changes the height of the sixteenth row shown
// from its own 24 pixels to 40 and back, alternating, which moves every row below it: SetRowHeights
// on the grid, resizeSection of the vertical header's section on the view.
// BM_JumpToRow: with mixed heights, a program scrolls to a far row, alternating between two a fifth
// of the rows apart around the middle (near 4,000,000 and 6,000,000 of the grid's, 400,000 and
// 600,000 of the view's, where the pattern starts): SetTopRow on the grid, scrollTo with
// PositionAtTop on the view for an index in a column shown. The two screens come back every other
// step, so the grid's device knows their texts, as it does for a user jumping back and forth.
// BM_PixelMoveFloor: the least a one-row scroll can cost in the same window: QWidget::scroll moves
// the viewport's pixels below the fixed row up a row, as the grid's widget has them moved, and
// the paint event draws the row that came into view, its fixed cell's frame and its grid lines
// included, with the raw loop of bench_paint.cpp from looks resolved before the window shows,
// taken from a grid with the same texts by the grid's own rules. No scroll bar moves and no model
// is asked, so no widget can scroll a row for less.
//
// Reading the counters: x_table is the grid's median processor time per step divided by the
// view's for the same interaction, so below 1 means faster. It is this thread's processor time,
// which preemption on a shared machine neither adds to nor skews, as it does the Time column's
// mean wall time; the offscreen platform does all of a step's work on this thread. It is taken
// from the view's last run in this process, or, when a filter left that out, from a measurement
// made once, untimed, when the ratio first needs it. x_floor is BM_ScrollOneRow/Grid's time per step divided by BM_PixelMoveFloor's, taken
// the same way: how far the grid's one-row scroll stays above the least any widget could spend.
// x_set_text is BM_AssignDefinition's grid time divided by BM_SetCellText's, taken the same way:
// giving a cell a look is meant to cost at most twice what changing its text does.
// x_uniform is a grid's time with mixed heights divided by its time for the same interaction with
// uniform ones, and x_100_rows the time at 10,000,000 mixed rows divided by that at 100, both
// taken the same way: sizes per row are meant to cost neither more rows nor mixed heights
// anything. p50_us and p90_us are the median and the 90th percentile of the steps' processor times,
// p90_over_p50 how far the slow steps reach beyond the typical one.

#include "CpuClock.h"
#include "FixedIterations.h"
#include "FramePercentiles.h"
#include "RawPicture.h"
#include "ShownPixels.h"
#include "VxStringGrid.h"
#include "VxStringGridCellDefinition.h"
#include "qt/GridWidget.h"
#include "qt/QtCanvasDevice.h"

#include <benchmark/benchmark.h>

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractTableModel>
#include <QApplication>
#include <QBrush>
#include <QEvent>
#include <QFont>
#include <QHash>
#include <QHeaderView>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QKeyEvent>
#include <QList>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSize>
#include <QString>
#include <QTableView>
#include <QVariant>
#include <QWheelEvent>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kColCount = 30;
constexpr int kRowCount = 1'000'000;
// The grids of mixed heights: ten times the view's rows, and so few that nothing can grow with
// them.
constexpr int kManyRows = 10'000'000;
constexpr int kFewRows = 100;
constexpr int kColWidth = 64;
constexpr int kRowHeight = 24;
constexpr int kLineWidth = 1;
constexpr int kColStep = kColWidth + kLineWidth;
constexpr int kRowStep = kRowHeight + kLineWidth;
// Positions shown, the fixed row and column (the view's headers) included.
constexpr int kShownCols = 20;
constexpr int kShownRows = 32;
constexpr int kCellsWidth = kShownCols * kColStep;
constexpr int kCellsHeight = kShownRows * kRowStep;
// The scrollable rows and columns shown, all completely: a page.
constexpr int kPageRows = kShownRows - 1;
constexpr int kPageCols = kShownCols - 1;

// Grid coordinates throughout: the fixed row and column are 0, the view's model row and column are
// one less. The cells the interactions use are given as a column and a row counted down from the
// scene's starting row.
constexpr TGridCoord kMovingCell{5, 10};
constexpr TGridCoord kPagingCell{5, kPageRows - 1};
constexpr TGridCoord kChangedCell{3, 5};
constexpr int kResizedRow = 15;

// Every 31 rows of mixed heights take what 31 of the default height do, so that a page is 31 rows
// wherever it starts.
constexpr int kHeightPeriod = kPageRows;
constexpr int MixedHeight(int row)
{
    return 9 + (row - 1) % kHeightPeriod;
}
// The row where the pattern of mixed heights starts again, at or above the row.
constexpr int PatternStart(int row)
{
    return 1 + (row - 1) / kHeightPeriod * kHeightPeriod;
}
static_assert(
    [] {
        int extent = 0;
        for (int row = 1; row <= kHeightPeriod; ++row)
            extent += MixedHeight(row) + kLineWidth;
        return extent == kPageRows * kRowStep;
    }(),
    "a page of mixed heights would not fill the rows' part of the window as one of uniform heights");

// The resized row's two heights, its own first.
constexpr std::array<int, 2> kResizedHeights{kRowHeight, 40};
static_assert(MixedHeight(1 + kResizedRow) == kResizedHeights[0], "the resized row's first height is not its own");

constexpr int kStepsPerScrollCycle = 2048;
constexpr int kStepsPerPageCycle = 64;

// The rows of a scene: how many, the fixed row included (the view's model has one less), and
// whether they have mixed heights or the default.
struct Shape {
    int RowCount;
    bool Mixed;
    friend bool operator==(const Shape&, const Shape&) = default;
};
constexpr Shape kUniform{kRowCount, false};
constexpr Shape kMixed{kManyRows, true};
constexpr Shape kFewMixed{kFewRows, true};

// The view's rows in a scene like the grid's: at most 1,000,000.
constexpr Shape TableShape(Shape shape)
{
    return Shape{std::min(shape.RowCount, kRowCount), shape.Mixed};
}

constexpr int RowHeight(Shape shape, int row)
{
    return shape.Mixed && row > 0 ? MixedHeight(row) : kRowHeight;
}

// The last 31 rows fill a page, whatever their heights.
constexpr int MaxTopRow(Shape shape)
{
    return shape.RowCount - kPageRows;
}

// The middle row, or where the pattern of heights starts just above it; the first scrollable row
// where the rows below the middle would not hold a scrolling cycle.
constexpr int StartingRow(Shape shape)
{
    const int middle = PatternStart(shape.RowCount / 2);
    return MaxTopRow(shape) - middle >= kStepsPerScrollCycle ? middle : 1;
}
static_assert(StartingRow(kUniform) == kRowCount / 2, "the uniform scenes no longer start at the middle row");

// Steps down from the starting row before going back to it: a fixed number, or as many as the rows
// allow.
constexpr int ScrollCycle(Shape shape)
{
    return std::min(kStepsPerScrollCycle, MaxTopRow(shape) - StartingRow(shape));
}
constexpr int PageCycle(Shape shape)
{
    return std::min(kStepsPerPageCycle, (MaxTopRow(shape) - StartingRow(shape)) / kPageRows);
}

// Whether a cycle brings so many new texts that the grid's canvas device has dropped the first by
// the time they come back: a row coming into view brings a new text for each position across it,
// and the device drops a text at the latest when twice TextCacheLimit newer ones have come.
constexpr bool CycleOutgrowsTextCache(Shape shape)
{
    constexpr int kept = 2 * static_cast<int>(TQtCanvasDevice::TextCacheLimit);
    return ScrollCycle(shape) * kShownCols > kept && PageCycle(shape) * kPageRows * kShownCols > kept;
}
static_assert(CycleOutgrowsTextCache(kUniform) && CycleOutgrowsTextCache(kMixed),
              "a scrolling cycle would come back to texts the grid's device still knows");
static_assert(ScrollCycle(kFewMixed) > 0 && PageCycle(kFewMixed) > 0, "the few rows leave no room to scroll");

// The two far rows a jump goes between, a fifth of the rows apart around the middle, where the
// pattern of heights starts.
constexpr std::array<int, 2> JumpRows(Shape shape)
{
    return {PatternStart(static_cast<int>(std::int64_t{shape.RowCount} * 2 / 5)),
            PatternStart(static_cast<int>(std::int64_t{shape.RowCount} * 3 / 5))};
}

// Rows from Begin up to End.
struct RowRange {
    int Begin;
    int End;
};

// The rows the grid has texts for: those the benchmarks can bring into view, from the starting row
// as far as the longer cycle reaches with a screen more, and a screen more than shows from each
// jump row.
constexpr std::array<RowRange, 3> TextRows(Shape shape)
{
    const auto from = [shape](int row, int rows) { return RowRange{row, std::min(row + rows, shape.RowCount)}; };
    const std::array<int, 2> jumps = JumpRows(shape);
    return {from(StartingRow(shape), ScrollCycle(shape) + 2 * kShownRows), from(jumps[0], 2 * kShownRows),
            from(jumps[1], 2 * kShownRows)};
}
static_assert(
    [] {
        for (const Shape shape : {kUniform, kMixed, kFewMixed})
            if (PageCycle(shape) * kPageRows + kShownRows > TextRows(shape)[0].End - StartingRow(shape))
                return false;
        return true;
    }(),
    "paging would show rows without texts in the grid");

// Steps before timing, after the checked one: the first frames of a new window resolve fonts and
// rasterise glyphs, which no step should pay for.
constexpr int kWarmUpSteps = 4;
// How long a step may take to paint at all before it counts as having painted nothing.
// VX_BENCH_PAINT_DEADLINE_MS stretches it where everything runs many times slower, as under
// callgrind (bench/instructions.sh sets it).
Clock::duration PaintDeadline()
{
    static const Clock::duration deadline = [] {
        const char* milliseconds = std::getenv("VX_BENCH_PAINT_DEADLINE_MS");
        const bool set = milliseconds != nullptr && *milliseconds != '\0';
        return std::chrono::milliseconds(set ? std::atoll(milliseconds) : 250);
    }();
    return deadline;
}

constexpr int kWheelNotch = 120;

// The label of a column of data, from 1: A to Z, then AA.
std::string ColumnLabel(int col)
{
    std::string label;
    for (int index = col; index > 0; index = (index - 1) / 26)
        label.insert(label.begin(), static_cast<char>('A' + (index - 1) % 26));
    return label;
}

std::string CellText(int col, int row)
{
    if (row == 0)
        return ColumnLabel(col);
    if (col == 0)
        return std::to_string(row);
    return ColumnLabel(col) + std::to_string(row);
}

constexpr const char* kChangedText = "Changed";

// The two looks a cell alternates between, for the grid a definition's default look.
struct Look {
    TColor Background;
    TColor Text;
    bool Bold;
};
constexpr std::array<Look, 2> kLooks{{{clCream, clNavy, true}, {clSkyBlue, clMaroon, false}}};

QFont GridCellFont()
{
    TQtCanvasDevice device;
    const TVXGridCellDefinition standard;
    return device.QtFont(standard.DefaultText->Data());
}

class PaintCounter final : public QObject {
public:
    int Count() const { return count_; }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++count_;
        return false;
    }

private:
    int count_ = 0;
};

// A widget in its window, with its viewport's paints counted: how a step waits for its frame.
class Window {
public:
    Window() = default;
    virtual ~Window() = default;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    QAbstractScrollArea& Widget() const { return *widget_; }
    int Paints() const { return paints_.Count(); }

    // Runs the event loop until the viewport has been painted, so that painting a widget puts off
    // to the loop, or to a timer, is part of the frame, then settles; gives up at the deadline when
    // nothing paints.
    void Frame()
    {
        const int before = Paints();
        const Clock::time_point deadline = Clock::now() + PaintDeadline();
        do {
            QApplication::processEvents();
        } while (Paints() == before && Clock::now() < deadline);
        if (Paints() != before)
            Settle();
    }

    // Runs the event loop until a pass paints the viewport no more: painting may post more of it.
    void Settle()
    {
        int painted = 0;
        do {
            painted = Paints();
            QApplication::processEvents();
        } while (Paints() != painted);
    }

    // The viewport's pixels as the window's backing store holds them, or a null image where that
    // store is not an image.
    QImage ViewportPicture() const { return ShownPixels(widget_->viewport()); }

protected:
    // Counts the viewport's paints from now on.
    void Watch(QAbstractScrollArea& widget)
    {
        widget_ = &widget;
        widget.viewport()->installEventFilter(&paints_);
    }

private:
    PaintCounter paints_;
    QAbstractScrollArea* widget_ = nullptr;
};

// One widget in its window, at the interactions' starting place, and what the steps need of it.
class Scene : public Window {
public:
    explicit Scene(Shape shape) : shape_(shape), startRow_(StartingRow(shape)) {}

    Shape Rows() const { return shape_; }
    int StartRow() const { return startRow_; }
    // A cell given as a column and a row counted from the starting row.
    TGridCoord Below(TGridCoord cell) const { return TGridCoord{cell.X, startRow_ + cell.Y}; }
    // The text a cell has of its own.
    std::string Text(TGridCoord cell) const { return CellText(cell.X, cell.Y + labelOffset_); }

    virtual bool LaidOutAsPlanned() const = 0;
    // The first scrollable row shown.
    virtual int TopRow() const = 0;
    virtual TGridCoord Current() const = 0;
    // Where a scrolling cycle starts again, as a scroll bar would set it.
    virtual void ScrollTo(int topRow) = 0;
    // A jump to a far row, as a program makes it.
    virtual void JumpTo(int topRow) = 0;
    virtual void MakeCurrent(TGridCoord cell) = 0;
    // The changed cell's text: its own for 0, kChangedText for 1.
    virtual void SetChangedCellText(int variant) = 0;
    virtual std::string ChangedCellText() const = 0;
    // The changed cell's look, an index into kLooks; -1 for none.
    virtual void SetChangedCellLook(int look) = 0;
    virtual int ChangedCellLook() const = 0;
    // The resized row's height, without the grid line after it.
    virtual void SetResizedRowHeight(int height) = 0;
    virtual int ResizedRowHeight() const = 0;
    // Between two scrolling cycles, untimed.
    virtual void NextCycle() {}

protected:
    // Added to the row in every text a cell has of its own.
    int labelOffset_ = 0;

private:
    Shape shape_;
    int startRow_;
};

class GridScene final : public Scene {
public:
    explicit GridScene(Shape shape) : Scene(shape)
    {
        for (std::size_t look = 0; look < kLooks.size(); ++look) {
            auto definition = std::make_unique<TVXGridCellDefinition>();
            definition->DefaultColor = kLooks[look].Background;
            definition->DefaultText->SetColor(kLooks[look].Text);
            if (kLooks[look].Bold)
                definition->DefaultText->SetStyle(TFontStyles{fsBold});
            definitions_[look] = std::move(definition);
        }
        // Rows that would come back to texts the device still knows get new labels each cycle,
        // numbered as the many rows' are, so the texts are as long.
        if (!CycleOutgrowsTextCache(shape))
            labelOffset_ = StartingRow(kMixed) - StartingRow(shape);

        grid_ = std::make_unique<VEvEvozevUduv>(nullptr);
        VEvEvozevUduv& grid = *grid_;
        grid.SetColCount(kColCount);
        grid.SetRowCount(shape.RowCount);
        // Before the grid has a window, which every new height would ask to paint again.
        if (shape.Mixed)
            for (int row = 1; row < shape.RowCount; ++row)
                grid.SetRowHeights(row, MixedHeight(row));
        for (int col = 1; col < kColCount; ++col)
            grid.SetCells(col, 0, AnsiString(CellText(col, 0)));
        Label();

        grid.SetBounds(0, 0, kCellsWidth, kCellsHeight);
        grid.Show();
        widget_ = static_cast<TGridWidget*>(QtWidgetOf(&grid));
        Watch(*widget_);
        QApplication::processEvents();
        // The bounds hold the frame and the scroll bars too: grown by what they take, they leave
        // the cells the planned area.
        const QSize cells = widget_->viewport()->size();
        grid.SetBounds(0, 0, 2 * kCellsWidth - cells.width(), 2 * kCellsHeight - cells.height());
        QApplication::setActiveWindow(widget_);
        grid.SetFocus();
        grid.SetTopRow(StartRow());
        Settle();
    }

    bool LaidOutAsPlanned() const override
    {
        const VEvEvozevUduv& grid = *grid_;
        const int top = grid.TopRow();
        const int lastRow = top + kPageRows - 1;
        const int lastHeight = grid.RowHeights(lastRow);
        const TRect last = grid.CellRect(grid.LeftCol() + kPageCols - 1, lastRow);
        return widget_->viewport()->size() == QSize(kCellsWidth, kCellsHeight) &&
               grid.VisibleColCount() == kPageCols && grid.VisibleRowCount() == kPageRows &&
               grid.RowHeights(top) == RowHeight(Rows(), top) && lastHeight == RowHeight(Rows(), lastRow) &&
               last == TRect{kCellsWidth - kColStep, kCellsHeight - kLineWidth - lastHeight, kCellsWidth - kLineWidth,
                             kCellsHeight - kLineWidth};
    }

    int TopRow() const override { return grid_->TopRow(); }
    TGridCoord Current() const override { return TGridCoord{grid_->Col(), grid_->Row()}; }
    void ScrollTo(int topRow) override { grid_->SetTopRow(topRow); }
    void JumpTo(int topRow) override { grid_->SetTopRow(topRow); }

    void MakeCurrent(TGridCoord cell) override
    {
        // The row first: the column alone would move to the old row, scrolling to it.
        grid_->SetRow(cell.Y);
        grid_->SetCol(cell.X);
    }

    void SetChangedCellText(int variant) override
    {
        const TGridCoord cell = Below(kChangedCell);
        grid_->SetCells(cell.X, cell.Y, texts_[static_cast<std::size_t>(variant)]);
    }

    std::string ChangedCellText() const override
    {
        const TGridCoord cell = Below(kChangedCell);
        const AnsiString text = grid_->Cells(cell.X, cell.Y);
        return std::string(text.c_str(), static_cast<std::size_t>(text.Length()));
    }

    void SetChangedCellLook(int look) override
    {
        const TGridCoord cell = Below(kChangedCell);
        grid_->AssignCellDefinition(cell.X, cell.Y, definitions_[static_cast<std::size_t>(look)].get());
    }

    int ChangedCellLook() const override
    {
        const TGridCoord cell = Below(kChangedCell);
        const TVXGridCellDefinition* definition = grid_->GetCellDefinition(cell.X, cell.Y);
        for (std::size_t look = 0; look < definitions_.size(); ++look)
            if (definition == definitions_[look].get())
                return static_cast<int>(look);
        return -1;
    }

    void SetResizedRowHeight(int height) override { grid_->SetRowHeights(StartRow() + kResizedRow, height); }
    int ResizedRowHeight() const override { return grid_->RowHeights(StartRow() + kResizedRow); }

    void NextCycle() override
    {
        if (CycleOutgrowsTextCache(Rows()))
            return;
        labelOffset_ += Rows().RowCount;
        Label();
    }

private:
    // Gives the rows that can come into view the texts they have of their own.
    void Label()
    {
        VEvEvozevUduv& grid = *grid_;
        for (const RowRange rows : TextRows(Rows()))
            for (int row = rows.Begin; row < rows.End; ++row)
                for (int col = 0; col < kColCount; ++col)
                    grid.SetCells(col, row, AnsiString(Text(TGridCoord{col, row})));
        texts_ = {AnsiString(Text(Below(kChangedCell))), AnsiString(kChangedText)};
    }

    // Declared first, so they outlive the grid that borrows them.
    std::array<std::unique_ptr<TVXGridCellDefinition>, kLooks.size()> definitions_;
    std::array<AnsiString, 2> texts_;
    std::unique_ptr<VEvEvozevUduv> grid_;
    TGridWidget* widget_ = nullptr;
};
// The cells' texts made from row and column when asked; the few a benchmark changes, texts and
// looks, in maps looked at only while they hold anything.
class CellModel final : public QAbstractTableModel {
public:
    static constexpr int kLookRole = Qt::UserRole;

    // Rows as the grid counts them, the fixed row included.
    explicit CellModel(int rows) : rows_(rows)
    {
        for (int col = 1; col < kColCount; ++col)
            labels_.push_back(QString::fromStdString(ColumnLabel(col)));
        const QFont font = GridCellFont();
        for (const Look& look : kLooks) {
            QFont lookFont = font;
            lookFont.setBold(look.Bold);
            looks_.push_back(Roles{QBrush(ToQColor(look.Background)), QBrush(ToQColor(look.Text)), lookFont});
        }
    }

    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : rows_ - 1; }
    int columnCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : kColCount - 1; }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid())
            return {};
        switch (role) {
        case Qt::DisplayRole:
        case Qt::EditRole:
            if (!changedTexts_.isEmpty()) {
                const auto changed = changedTexts_.constFind(Key(index));
                if (changed != changedTexts_.cend())
                    return *changed;
            }
            return labels_[index.column()] + QString::number(index.row() + 1);
        case Qt::BackgroundRole:
        case Qt::ForegroundRole:
        case Qt::FontRole: {
            const int look = LookOf(index);
            if (look < 0)
                return {};
            const Roles& roles = looks_[static_cast<std::size_t>(look)];
            return role == Qt::BackgroundRole ? roles.Background : role == Qt::ForegroundRole ? roles.Foreground : roles.Font;
        }
        case kLookRole:
            return LookOf(index);
        default:
            return {};
        }
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (role != Qt::DisplayRole)
            return QAbstractTableModel::headerData(section, orientation, role);
        return orientation == Qt::Horizontal ? QVariant(labels_.value(section)) : QVariant(QString::number(section + 1));
    }

    bool setData(const QModelIndex& index, const QVariant& value, int role) override
    {
        if (!index.isValid())
            return false;
        if (role == Qt::EditRole) {
            changedTexts_.insert(Key(index), value.toString());
            emit dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
            return true;
        }
        if (role == kLookRole) {
            changedLooks_.insert(Key(index), value.toInt());
            emit dataChanged(index, index, {Qt::BackgroundRole, Qt::ForegroundRole, Qt::FontRole});
            return true;
        }
        return false;
    }

private:
    struct Roles {
        QVariant Background;
        QVariant Foreground;
        QVariant Font;
    };

    static quint64 Key(const QModelIndex& index)
    {
        return (quint64(quint32(index.row())) << 32) | quint32(index.column());
    }

    int LookOf(const QModelIndex& index) const
    {
        if (changedLooks_.isEmpty())
            return -1;
        return changedLooks_.value(Key(index), -1);
    }

    int rows_;
    QList<QString> labels_;
    std::vector<Roles> looks_;
    QHash<quint64, QString> changedTexts_;
    QHash<quint64, int> changedLooks_;
};


class TableScene final : public Scene {
public:
    explicit TableScene(Shape shape) : Scene(shape), model_(shape.RowCount)
    {
        texts_ = {QString::fromStdString(Text(Below(kChangedCell))), QString(kChangedText)};
        view_.setModel(&model_);
        for (QHeaderView* header : {view_.horizontalHeader(), view_.verticalHeader()}) {
            header->setMinimumSectionSize(1);
            header->setSectionResizeMode(QHeaderView::Fixed);
        }
        // A section holds the cell and the grid line after it, as the grid's step does; a header is
        // one section thick, as the grid's fixed row and column are.
        view_.horizontalHeader()->setDefaultSectionSize(kColStep);
        view_.verticalHeader()->setDefaultSectionSize(kRowStep);
        view_.horizontalHeader()->setFixedHeight(kRowStep);
        view_.verticalHeader()->setFixedWidth(kColStep);
        if (shape.Mixed) {
            // Each resize would otherwise work out every section's position again and tell the
            // view.
            QHeaderView& rows = *view_.verticalHeader();
            const QSignalBlocker quiet(&rows);
            rows.setUpdatesEnabled(false);
            for (int row = 1; row < shape.RowCount; ++row)
                rows.resizeSection(row - 1, MixedHeight(row) + kLineWidth);
            rows.setUpdatesEnabled(true);
        }
        view_.setWordWrap(false);
        view_.setTextElideMode(Qt::ElideNone);
        view_.setFont(GridCellFont());
        view_.resize(kCellsWidth, kCellsHeight);
        Watch(view_);
        view_.show();
        // Layout is deferred to the event loop, and its first pass posts more of it.
        QApplication::processEvents();
        QApplication::processEvents();
        const QSize cells = CellArea();
        view_.resize(2 * kCellsWidth - cells.width(), 2 * kCellsHeight - cells.height());
        QApplication::processEvents();
        QApplication::setActiveWindow(&view_);
        view_.setFocus();
        ScrollTo(StartRow());
        Settle();
    }

    bool LaidOutAsPlanned() const override
    {
        const int top = view_.rowAt(0);
        const int last = top + kPageRows - 1;
        const int left = view_.columnAt(0);
        return CellArea() == QSize(kCellsWidth, kCellsHeight) && view_.verticalHeader()->width() == kColStep &&
               view_.horizontalHeader()->height() == kRowStep &&
               view_.rowHeight(top) == RowHeight(Rows(), top + 1) + kLineWidth &&
               view_.rowHeight(last) == RowHeight(Rows(), last + 1) + kLineWidth &&
               view_.columnWidth(left) == kColStep &&
               view_.rowViewportPosition(last) + view_.rowHeight(last) == kCellsHeight - kRowStep &&
               view_.columnViewportPosition(left + kPageCols - 1) == kCellsWidth - 2 * kColStep;
    }

    int TopRow() const override { return view_.rowAt(0) + 1; }

    TGridCoord Current() const override
    {
        const QModelIndex current = view_.currentIndex();
        return TGridCoord{current.column() + 1, current.row() + 1};
    }

    void ScrollTo(int topRow) override { view_.verticalScrollBar()->setValue(topRow - 1); }

    void JumpTo(int topRow) override
    {
        view_.scrollTo(ModelIndex(TGridCoord{kMovingCell.X, topRow}), QAbstractItemView::PositionAtTop);
    }

    void MakeCurrent(TGridCoord cell) override { view_.setCurrentIndex(ModelIndex(cell)); }

    void SetChangedCellText(int variant) override
    {
        model_.setData(ModelIndex(Below(kChangedCell)), texts_[static_cast<std::size_t>(variant)], Qt::EditRole);
    }

    std::string ChangedCellText() const override
    {
        return ModelIndex(Below(kChangedCell)).data(Qt::DisplayRole).toString().toStdString();
    }

    void SetChangedCellLook(int look) override
    {
        model_.setData(ModelIndex(Below(kChangedCell)), look, CellModel::kLookRole);
    }

    int ChangedCellLook() const override { return ModelIndex(Below(kChangedCell)).data(CellModel::kLookRole).toInt(); }

    void SetResizedRowHeight(int height) override
    {
        view_.verticalHeader()->resizeSection(StartRow() + kResizedRow - 1, height + kLineWidth);
    }

    int ResizedRowHeight() const override { return view_.rowHeight(StartRow() + kResizedRow - 1) - kLineWidth; }

private:
    QModelIndex ModelIndex(TGridCoord cell) const { return model_.index(cell.Y - 1, cell.X - 1); }

    // The viewport with the headers beside and above it.
    QSize CellArea() const
    {
        return view_.viewport()->size() + QSize(view_.verticalHeader()->width(), view_.horizontalHeader()->height());
    }

    std::array<QVariant, 2> texts_;
    // Declared before the view, so it outlives the view that shows it.
    CellModel model_;
    QTableView view_;
};

// The least a one-row scroll can cost in the scenes' window: the viewport's pixels moved up a
// row, as QWidget::scroll moves them for the grid's widget, and the row that came into view drawn
// the raw loop's way, its fixed cell's frame and its grid lines included; no scroll bar moves and
// no model is asked. Its rows are those the uniform grid scrolls through, resolved before the
// window shows.
class FloorWidget final : public QAbstractScrollArea {
public:
    // The fixed row at the top; the scrollable rows in the order they come into view, each at the
    // bottom of the viewport, the first kPageRows of them shown at the start.
    FloorWidget(Picture header, std::vector<Picture> rows) : header_(std::move(header)), rows_(std::move(rows))
    {
        // The frame and the scroll bars the scenes' windows keep, so the window is as large.
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    }

    void ScrollOneRow()
    {
        newest_ = (newest_ + 1) % rows_.size();
        viewport()->scroll(0, -kRowStep, QRect(0, kRowStep, kCellsWidth, kCellsHeight - kRowStep));
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QPainter painter(viewport());
        const QRect exposed = event->rect();
        // A scroll exposes the bottom row alone; only the first paint reaches the rows above,
        // each drawn moved up from the bottom.
        for (int position = kShownRows - 1; position > 0; --position) {
            const int shift = (position - (kShownRows - 1)) * kRowStep;
            if (!exposed.intersects(QRect(0, (kShownRows - 1) * kRowStep + shift, kCellsWidth, kRowStep)))
                continue;
            const std::size_t back = static_cast<std::size_t>(kShownRows - 1 - position) % rows_.size();
            const Picture& row = rows_[(newest_ + rows_.size() - back) % rows_.size()];
            if (shift == 0) {
                DrawPicture(painter, row);
            } else {
                painter.save();
                painter.translate(0, shift);
                DrawPicture(painter, row);
                painter.restore();
            }
        }
        if (exposed.top() < kRowStep)
            DrawPicture(painter, header_);
    }

private:
    Picture header_;
    std::vector<Picture> rows_;
    std::size_t newest_ = kPageRows - 1;
};

class FloorScene final : public Window {
public:
    FloorScene() : widget_(Header(), Rows())
    {
        widget_.resize(kCellsWidth, kCellsHeight);
        Watch(widget_);
        widget_.show();
        QApplication::processEvents();
        // Grown by what the frame and the scroll bars take, as the scenes' windows are.
        const QSize cells = widget_.viewport()->size();
        widget_.resize(2 * kCellsWidth - cells.width(), 2 * kCellsHeight - cells.height());
        QApplication::processEvents();
        Settle();
    }

    bool LaidOutAsPlanned() const { return widget_.viewport()->size() == QSize(kCellsWidth, kCellsHeight); }

    void Step()
    {
        widget_.ScrollOneRow();
        Frame();
    }

private:
    // A grid without a window holding the texts, so that the looks come from the grid's own
    // rules as the whole frames' limit takes them.
    static const VEvEvozevUduv& Source()
    {
        static const std::unique_ptr<VEvEvozevUduv> grid = [] {
            auto made = std::make_unique<VEvEvozevUduv>(nullptr);
            made->SetColCount(kColCount);
            made->SetRowCount(kRowCount);
            made->SetDefaultColWidth(kColWidth);
            made->SetDefaultRowHeight(kRowHeight);
            made->SetGridLineWidth(kLineWidth);
            const int first = StartingRow(kUniform);
            for (int col = 1; col < kShownCols; ++col)
                made->SetCells(col, 0, AnsiString(CellText(col, 0)));
            for (int row = first; row < first + ScrollCycle(kUniform) + kPageRows; ++row)
                for (int col = 0; col < kShownCols; ++col)
                    made->SetCells(col, row, AnsiString(CellText(col, row)));
            return made;
        }();
        return *grid;
    }

    // One row of the first kShownCols positions, its top at y.
    static Picture RowPicture(int row, int y)
    {
        const VEvEvozevUduv& grid = Source();
        TQtCanvasDevice device;
        Picture picture;
        std::vector<Gap> columns;
        for (int col = 0; col < kShownCols; ++col) {
            const TRect rect{col * kColStep, y, col * kColStep + kColWidth, y + kRowHeight};
            picture.Cells.push_back(LookOfCell(grid, col, row, rect, device, picture.Fonts));
            columns.push_back({rect.Right, col < grid.FixedCols()});
        }
        AddGridLines(picture, grid, QRect(0, y, kCellsWidth, kRowStep), columns,
                     {{y + kRowHeight, row < grid.FixedRows()}});
        return picture;
    }

    static Picture Header() { return RowPicture(0, 0); }

    static std::vector<Picture> Rows()
    {
        const int first = StartingRow(kUniform);
        std::vector<Picture> rows;
        for (int row = first; row < first + ScrollCycle(kUniform) + kPageRows; ++row)
            rows.push_back(RowPicture(row, kCellsHeight - kRowStep));
        return rows;
    }

    FloorWidget widget_;
};

enum class Peer { Grid, Table };
enum class Interaction {
    MoveCurrentCell,
    ScrollOneRow,
    ScrollPage,
    SetCellText,
    AssignDefinition,
    SetRowHeight,
    JumpToRow
};

std::unique_ptr<Scene> NewScene(Peer peer, Shape shape)
{
    if (peer == Peer::Grid)
        return std::make_unique<GridScene>(shape);
    return std::make_unique<TableScene>(shape);
}

void PressKey(Qt::Key key)
{
    QWidget* target = QApplication::focusWidget();
    if (target == nullptr)
        return;
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(target, &release);
}

void TurnWheelDown(QAbstractScrollArea& widget)
{
    QWidget* viewport = widget.viewport();
    const QPointF at = QRectF(viewport->rect()).center();
    QWheelEvent wheel(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, -kWheelNotch), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(viewport, &wheel);
}

// One line per wheel notch while it lives: the grid scrolls a row per line, the view's scroll bar
// an item.
class OneLinePerNotch {
public:
    OneLinePerNotch() : previous_(QApplication::wheelScrollLines()) { QApplication::setWheelScrollLines(1); }
    ~OneLinePerNotch() { QApplication::setWheelScrollLines(previous_); }
    OneLinePerNotch(const OneLinePerNotch&) = delete;
    OneLinePerNotch& operator=(const OneLinePerNotch&) = delete;

private:
    int previous_;
};

// Plays one interaction on a scene, step by step, each step timed from the input to the frame.
class Player {
public:
    Player(Scene& scene, Interaction interaction) : scene_(scene), interaction_(interaction) {}

    // Brings the scene to the starting place, checks that one step does what it should and warms up;
    // says what went wrong, or nothing.
    std::string Start()
    {
        Arrange();
        if (QApplication::focusWidget() != &scene_.Widget())
            return "the widget does not have the keyboard focus";
        const TGridCoord start = StartCell();
        if (scene_.TopRow() != scene_.StartRow() || scene_.Current() != start)
            return "the widget is not at the starting row and cell";
        const QImage before = scene_.ViewportPicture();
        if (before.isNull())
            return "the window's backing store is not an image that can be read";
        const int paints = scene_.Paints();
        Input();
        scene_.Frame();
        if (scene_.Paints() == paints)
            return "the interaction painted nothing into the viewport";
        if (scene_.ViewportPicture() == before)
            return "the interaction left the viewport's pixels in the backing store as they were";
        if (std::string wrong = CheckPlace(); !wrong.empty())
            return wrong;
        for (int warmUp = 0; warmUp < kWarmUpSteps; ++warmUp) {
            // Cycles of a few rows end within the warm-up.
            if (ReturnDue())
                Return();
            Input();
            scene_.Frame();
        }
        return {};
    }

    // Scrolling goes back to the start after a cycle; not a step, so not to be timed.
    bool ReturnDue() const
    {
        const int cycle = Cycle();
        return cycle > 0 && step_ % cycle == 0;
    }

    void Return()
    {
        scene_.NextCycle();
        Arrange();
    }

    void Reserve(std::size_t steps) { stepSeconds_.reserve(steps); }

    void Step()
    {
        const int paints = scene_.Paints();
        const CpuClock::time_point start = CpuClock::now();
        Input();
        scene_.Frame();
        const CpuClock::time_point end = CpuClock::now();
        stepSeconds_.push_back(std::chrono::duration<double>(end - start).count());
        totalSeconds_ += stepSeconds_.back();
        if (scene_.Paints() == paints)
            ++unpainted_;
    }

    std::size_t Steps() const { return stepSeconds_.size(); }
    double TotalSeconds() const { return totalSeconds_; }
    double SecondsPerStep() const { return MedianSeconds(stepSeconds_); }
    const std::vector<double>& StepSeconds() const { return stepSeconds_; }
    int Unpainted() const { return unpainted_; }

    // Where the steps so far should have brought the scene: each must have done its part, or the
    // times are not those of the interaction.
    std::string CheckPlace() const
    {
        const TGridCoord start = StartCell();
        const int startRow = scene_.StartRow();
        const bool odd = step_ % 2 == 1;
        const int stepsIntoCycle = Cycle() > 0 ? static_cast<int>((step_ - 1) % Cycle()) + 1 : 0;
        switch (interaction_) {
        case Interaction::MoveCurrentCell:
            if (scene_.Current() != TGridCoord{start.X + (odd ? 1 : 0), start.Y} || scene_.TopRow() != startRow)
                return "Right and Left did not move the current cell a column each without scrolling";
            break;
        case Interaction::ScrollOneRow:
            if (scene_.TopRow() != startRow + stepsIntoCycle)
                return "a wheel notch did not scroll one row";
            break;
        case Interaction::ScrollPage: {
            const int rows = stepsIntoCycle * kPageRows;
            if (scene_.TopRow() != startRow + rows || scene_.Current() != TGridCoord{start.X, start.Y + rows})
                return "Page Down did not move the current cell and scroll by a page of 31 rows";
            break;
        }
        case Interaction::SetCellText:
            if (scene_.ChangedCellText() != (odd ? std::string(kChangedText) : scene_.Text(scene_.Below(kChangedCell))))
                return "the cell does not hold the text last given";
            break;
        case Interaction::AssignDefinition:
            if (scene_.ChangedCellLook() != (odd ? 0 : 1))
                return "the cell does not have the look last given";
            break;
        case Interaction::SetRowHeight:
            if (scene_.ResizedRowHeight() != kResizedHeights[odd ? 1 : 0])
                return "the row does not have the height last given";
            break;
        case Interaction::JumpToRow:
            if (scene_.TopRow() != JumpRows(scene_.Rows())[odd ? 0 : 1])
                return "the jump did not bring the row it went to to the top";
            break;
        }
        return {};
    }

private:
    TGridCoord StartCell() const
    {
        return scene_.Below(interaction_ == Interaction::ScrollPage ? kPagingCell : kMovingCell);
    }

    // The steps of a scrolling cycle, 0 for an interaction that does not scroll down.
    int Cycle() const
    {
        return interaction_ == Interaction::ScrollOneRow ? ScrollCycle(scene_.Rows())
               : interaction_ == Interaction::ScrollPage ? PageCycle(scene_.Rows())
                                                         : 0;
    }

    void Arrange()
    {
        scene_.MakeCurrent(StartCell());
        scene_.ScrollTo(scene_.StartRow());
        scene_.Settle();
    }

    // Alternates where an interaction goes back and forth, so each step changes what shows.
    void Input()
    {
        const bool even = step_++ % 2 == 0;
        switch (interaction_) {
        case Interaction::MoveCurrentCell:
            PressKey(even ? Qt::Key_Right : Qt::Key_Left);
            break;
        case Interaction::ScrollOneRow:
            TurnWheelDown(scene_.Widget());
            break;
        case Interaction::ScrollPage:
            PressKey(Qt::Key_PageDown);
            break;
        case Interaction::SetCellText:
            scene_.SetChangedCellText(even ? 1 : 0);
            break;
        case Interaction::AssignDefinition:
            scene_.SetChangedCellLook(even ? 0 : 1);
            break;
        case Interaction::SetRowHeight:
            scene_.SetResizedRowHeight(kResizedHeights[even ? 1 : 0]);
            break;
        case Interaction::JumpToRow:
            scene_.JumpTo(JumpRows(scene_.Rows())[even ? 0 : 1]);
            break;
        }
    }

    OneLinePerNotch wheel_;
    Scene& scene_;
    Interaction interaction_;
    std::int64_t step_ = 0;
    std::vector<double> stepSeconds_;
    double totalSeconds_ = 0;
    int unpainted_ = 0;
};

// What a benchmark plays: the interaction, on which peer, over which rows.
struct Run {
    Peer peer;
    Interaction interaction;
    Shape rows;
};

// Seconds per step of each run from its latest benchmark in this process; none where none ran
// yet, kFailed where one could not run.
constexpr double kFailed = -1;
std::map<std::tuple<Peer, Interaction, int, bool>, double> secondsPerStep;

double& SecondsPerStep(const Run& run)
{
    return secondsPerStep[{run.peer, run.interaction, run.rows.RowCount, run.rows.Mixed}];
}

// For a ratio whose reference did not run as a benchmark: measured once, untimed.
double ReferenceSecondsPerStep(const Run& run)
{
    double& seconds = SecondsPerStep(run);
    if (seconds != 0)
        return seconds;
    seconds = kFailed;
    const std::unique_ptr<Scene> scene = NewScene(run.peer, run.rows);
    Player player(*scene, run.interaction);
    if (!scene->LaidOutAsPlanned() || !player.Start().empty())
        return seconds;
    do {
        if (player.ReturnDue())
            player.Return();
        player.Step();
    } while (player.Steps() < 20 || player.TotalSeconds() < 0.3);
    if (player.Unpainted() == 0 && player.CheckPlace().empty())
        seconds = player.SecondsPerStep();
    return seconds;
}

// The steps a benchmark times, and only those: out of line, so that bench/instructions.sh can
// count their instructions apart from the checked and warm-up steps and from the references'.
[[gnu::noinline]] void TimedStep(Player& player)
{
    player.Step();
}

[[gnu::noinline]] void TimedStep(FloorScene& scene)
{
    scene.Step();
}

// A counter: the benchmark's time per step divided by the reference's.
struct Ratio {
    const char* Counter;
    Run Reference;
};

void Play(benchmark::State& state, const Run& run, const std::vector<Ratio>& ratios)
{
    // The references come first, measured now if they must be, before this benchmark's window
    // exists to compete for the focus.
    std::vector<double> references;
    for (const Ratio& ratio : ratios)
        references.push_back(ReferenceSecondsPerStep(ratio.Reference));

    double& seconds = SecondsPerStep(run);
    seconds = kFailed;
    const std::unique_ptr<Scene> scene = NewScene(run.peer, run.rows);
    if (!scene->LaidOutAsPlanned()) {
        state.SkipWithError(
            "the widget does not show 20 x 32 positions, 65 pixels wide and as tall as planned, in 1300 x 800");
        return;
    }
    Player player(*scene, run.interaction);
    if (const std::string wrong = player.Start(); !wrong.empty()) {
        state.SkipWithError(wrong.c_str());
        return;
    }
    player.Reserve(static_cast<std::size_t>(state.max_iterations));
    for (auto _ : state) {
        if (player.ReturnDue()) {
            state.PauseTiming();
            player.Return();
            state.ResumeTiming();
        }
        TimedStep(player);
    }
    if (player.Unpainted() > 0) {
        state.SkipWithError("a step painted nothing into the viewport");
        return;
    }
    if (const std::string wrong = player.CheckPlace(); !wrong.empty()) {
        state.SkipWithError(wrong.c_str());
        return;
    }
    if (player.Steps() == 0)
        return;
    seconds = player.SecondsPerStep();
    ReportFramePercentiles(state, player.StepSeconds());
    for (std::size_t index = 0; index < ratios.size(); ++index)
        if (references[index] > 0)
            state.counters[ratios[index].Counter] = seconds / references[index];
}

// The grid's time over the view's, at the view's rows.
std::vector<Ratio> VersusTable(const Run& run)
{
    if (run.peer != Peer::Grid)
        return {};
    return {{"x_table", Run{Peer::Table, run.interaction, TableShape(run.rows)}}};
}

// Scrolling with mixed heights, the grid alone: its time over the uniform grid's, and the many
// rows' over the few.
std::vector<Ratio> VersusUniform(const Run& run)
{
    std::vector<Ratio> ratios{{"x_uniform", Run{Peer::Grid, run.interaction, kUniform}}};
    if (run.rows != kFewMixed)
        ratios.push_back({"x_100_rows", Run{Peer::Grid, run.interaction, kFewMixed}});
    return ratios;
}

// The floor's seconds per step from its latest benchmark in this process; none where none ran yet,
// kFailed where it could not run.
double floorSecondsPerStep = 0;

// Checks that a step moves the pixels and paints, then warms up; says what went wrong, or nothing.
std::string StartFloor(FloorScene& scene)
{
    if (!scene.LaidOutAsPlanned())
        return "the floor's viewport is not 1300 x 800";
    const QImage before = scene.ViewportPicture();
    if (before.isNull())
        return "the window's backing store is not an image that can be read";
    const int paints = scene.Paints();
    scene.Step();
    if (scene.Paints() == paints)
        return "moving the pixels painted nothing into the viewport";
    if (scene.ViewportPicture() == before)
        return "moving the pixels left the viewport in the backing store as it was";
    for (int warmUp = 0; warmUp < kWarmUpSteps; ++warmUp)
        scene.Step();
    return {};
}

// For the ratio when the floor did not run as a benchmark: measured once, untimed.
double FloorSecondsPerStep()
{
    if (floorSecondsPerStep != 0)
        return floorSecondsPerStep;
    floorSecondsPerStep = kFailed;
    FloorScene scene;
    if (!StartFloor(scene).empty())
        return floorSecondsPerStep;
    std::vector<double> stepSeconds;
    int unpainted = 0;
    const Clock::time_point start = Clock::now();
    do {
        const int paints = scene.Paints();
        const CpuClock::time_point stepStart = CpuClock::now();
        scene.Step();
        stepSeconds.push_back(std::chrono::duration<double>(CpuClock::now() - stepStart).count());
        unpainted += scene.Paints() == paints ? 1 : 0;
    } while (stepSeconds.size() < 20 || Clock::now() - start < std::chrono::milliseconds(300));
    if (unpainted == 0)
        floorSecondsPerStep = MedianSeconds(stepSeconds);
    return floorSecondsPerStep;
}

void BM_PixelMoveFloor(benchmark::State& state)
{
    floorSecondsPerStep = kFailed;
    FloorScene scene;
    if (const std::string wrong = StartFloor(scene); !wrong.empty()) {
        state.SkipWithError(wrong.c_str());
        return;
    }
    std::vector<double> stepSeconds;
    stepSeconds.reserve(static_cast<std::size_t>(state.max_iterations));
    int unpainted = 0;
    for (auto _ : state) {
        const int paints = scene.Paints();
        const CpuClock::time_point start = CpuClock::now();
        TimedStep(scene);
        stepSeconds.push_back(std::chrono::duration<double>(CpuClock::now() - start).count());
        unpainted += scene.Paints() == paints ? 1 : 0;
    }
    if (unpainted > 0) {
        state.SkipWithError("a step painted nothing into the viewport");
        return;
    }
    if (stepSeconds.empty())
        return;
    floorSecondsPerStep = MedianSeconds(stepSeconds);
    ReportFramePercentiles(state, stepSeconds);
}
// Before BM_ScrollOneRow/Grid, so that its x_floor comes from this run.
BENCHMARK(BM_PixelMoveFloor)->Unit(benchmark::kMicrosecond)->Apply(FixedIterations);

// Each view's benchmark is registered before the grid's, and the uniform grid's and the few rows'
// before the many rows', so each ratio comes from this run.
void BM_MoveCurrentCell(benchmark::State& state, Peer peer)
{
    const Run run{peer, Interaction::MoveCurrentCell, kUniform};
    Play(state, run, VersusTable(run));
}
BENCHMARK_CAPTURE(BM_MoveCurrentCell, QTableView, Peer::Table)->Unit(benchmark::kMicrosecond)->Apply(FixedIterations);
BENCHMARK_CAPTURE(BM_MoveCurrentCell, Grid, Peer::Grid)->Unit(benchmark::kMicrosecond)->Apply(FixedIterations);

void BM_ScrollOneRow(benchmark::State& state, Peer peer, Shape rows)
{
    const Run run{peer, Interaction::ScrollOneRow, rows};
    // Measured before the benchmark's window exists, as the other references are.
    const double floor = peer == Peer::Grid && rows == kUniform ? FloorSecondsPerStep() : 0;
    Play(state, run, rows.Mixed ? VersusUniform(run) : VersusTable(run));
    const double seconds = SecondsPerStep(run);
    if (floor > 0 && seconds > 0)
        state.counters["x_floor"] = seconds / floor;
}
BENCHMARK_CAPTURE(BM_ScrollOneRow, QTableView, Peer::Table, kUniform)->Unit(benchmark::kMicrosecond)->Apply(FixedIterations);
BENCHMARK_CAPTURE(BM_ScrollOneRow, Grid, Peer::Grid, kUniform)->Unit(benchmark::kMicrosecond)->Apply(FixedIterations);
BENCHMARK_CAPTURE(BM_ScrollOneRow, GridMixed100, Peer::Grid, kFewMixed)->Unit(benchmark::kMicrosecond)->Apply(FixedIterations);
BENCHMARK_CAPTURE(BM_ScrollOneRow, GridMixed10M, Peer::Grid, kMixed)->Unit(benchmark::kMicrosecond)->Apply(FixedIterations);

void BM_ScrollPage(benchmark::State& state, Peer peer, Shape rows)
{
    const Run run{peer, Interaction::ScrollPage, rows};
    Play(state, run, rows.Mixed ? VersusUniform(run) : VersusTable(run));
}
BENCHMARK_CAPTURE(BM_ScrollPage, QTableView, Peer::Table, kUniform)->Unit(benchmark::kMicrosecond)->Apply(FixedIterations);
BENCHMARK_CAPTURE(BM_ScrollPage, Grid, Peer::Grid, kUniform)->Unit(benchmark::kMicrosecond)->Apply(FixedIterations);
BENCHMARK_CAPTURE(BM_ScrollPage, GridMixed100, Peer::Grid, kFewMixed)->Unit(benchmark::kMicrosecond)->Apply(FixedIterations);
BENCHMARK_CAPTURE(BM_ScrollPage, GridMixed10M, Peer::Grid, kMixed)->Unit(benchmark::kMicrosecond)->Apply(FixedIterations);

void BM_SetCellText(benchmark::State& state, Peer peer)
{
    const Run run{peer, Interaction::SetCellText, kUniform};
    Play(state, run, VersusTable(run));
}
BENCHMARK_CAPTURE(BM_SetCellText, QTableView, Peer::Table)->Unit(benchmark::kMicrosecond)->Apply(FixedIterations);
BENCHMARK_CAPTURE(BM_SetCellText, Grid, Peer::Grid)->Unit(benchmark::kMicrosecond)->Apply(FixedIterations);

void BM_AssignDefinition(benchmark::State& state, Peer peer)
{
    const Run run{peer, Interaction::AssignDefinition, kUniform};
    std::vector<Ratio> ratios = VersusTable(run);
    if (peer == Peer::Grid)
        ratios.push_back({"x_set_text", Run{Peer::Grid, Interaction::SetCellText, kUniform}});
    Play(state, run, ratios);
}
BENCHMARK_CAPTURE(BM_AssignDefinition, QTableView, Peer::Table)->Unit(benchmark::kMicrosecond)->Apply(FixedIterations);
BENCHMARK_CAPTURE(BM_AssignDefinition, Grid, Peer::Grid)->Unit(benchmark::kMicrosecond)->Apply(FixedIterations);

// The grid at its many rows of mixed heights, the view at its 1,000,000 of the same.
void BM_SetRowHeight(benchmark::State& state, Peer peer)
{
    const Run run{peer, Interaction::SetRowHeight, peer == Peer::Grid ? kMixed : TableShape(kMixed)};
    Play(state, run, VersusTable(run));
}
BENCHMARK_CAPTURE(BM_SetRowHeight, QTableView, Peer::Table)->Unit(benchmark::kMicrosecond)->Apply(FixedIterations);
BENCHMARK_CAPTURE(BM_SetRowHeight, Grid, Peer::Grid)->Unit(benchmark::kMicrosecond)->Apply(FixedIterations);

void BM_JumpToRow(benchmark::State& state, Peer peer)
{
    const Run run{peer, Interaction::JumpToRow, peer == Peer::Grid ? kMixed : TableShape(kMixed)};
    Play(state, run, VersusTable(run));
}
BENCHMARK_CAPTURE(BM_JumpToRow, QTableView, Peer::Table)->Unit(benchmark::kMicrosecond)->Apply(FixedIterations);
BENCHMARK_CAPTURE(BM_JumpToRow, Grid, Peer::Grid)->Unit(benchmark::kMicrosecond)->Apply(FixedIterations);

}
