// What a full repaint of the grid costs, beside the limit and a peer, in one run.
//
// Every benchmark paints one frame per iteration into a 1920 x 1080 image: 64 x 24 cells of 29 x 44
// pixels, each followed by a one-pixel grid line, the first column and row fixed. The texts mix
// integers, decimals and words, and a few are wider than their cell; every seventh cell carries one
// of three definitions, each with another colour, alignment, and a bold or larger font.
//
// BM_RawLoop is the limit: per cell one fill and one QPainter::drawText with the cell's colours,
// font and alignment, and on each fixed cell the one-pixel raised frame the grid draws over it,
// four fills in the button colours; then the one-pixel grid lines after every column and row,
// black among the fixed cells and silver elsewhere. All of it is plain QPainter calls with
// everything resolved before the loop, the fonts being the very ones the grid's device makes, so
// the limit draws all the grid draws and no more.
//
// BM_QTableView is the peer: a table view over a model answering the same texts, alignments,
// colours and fonts, rendered in full every frame. Its headers are hidden and the fixed column and
// row are ordinary cells of the model in the fixed look, so both draw the same 64 x 24 cells. Word
// wrap and elision are off, as the grid neither wraps nor elides; the view has no selection and no
// focus, the one selected cell's look coming from the model as every other look does.
//
// BM_GridRepaint paints unchanged content through one canvas device kept across frames, as the
// grid's widget keeps its own, so the device's caches are warm. BM_GridFirstPaint gives every cell,
// untimed, a text the device has not met for so many frames that it has certainly let it go, as
// when a grid first shows new data; the fonts stay resolved. BM_GridRepaintTallGrid paints the same
// picture from a grid of 100 rows and from one of 10,000,000 rows, each scrolled to its middle: the
// two figures should agree, as painting must look at the cells shown and at nothing else.
//
// Reading the counters: x_raw is a benchmark's median processor time per frame divided by
// BM_RawLoop's, x_table divided by BM_QTableView's, so below 1 means faster: a ratio of medians
// of this thread's processor time, which preemption on a shared machine neither adds to nor
// skews, as it does the Time column's mean wall time. Each comes from the reference's last run in
// this process; a reference left out by a filter is measured once, untimed, when a ratio first
// needs it. BM_GridFirstPaint and BM_GridRepaint report text_cache_bytes_per_entry, the heap the
// device's text cache holds per text it keeps, and text_cache_entries. BM_GridFirstPaint also
// reports p50_us and p90_us, the median and the 90th percentile of its frames' processor times,
// and p90_over_p50: new content may cost some frames far more than others. The grid is meant to
// repaint unchanged content at x_raw 0.5 or less and to paint new content at x_raw 1.2 or less,
// both at x_table 0.33 or less.

#include "CpuClock.h"
#include "FixedIterations.h"
#include "FramePercentiles.h"
#include "RawPicture.h"
#include "SysUtils.h"
#include "VxStringGrid.h"
#include "VxStringGridCellDefinition.h"
#include "qt/QtCanvasDevice.h"

#include <benchmark/benchmark.h>

#include <QAbstractTableModel>
#include <QApplication>
#include <QBrush>
#include <QColor>
#include <QFont>
#include <QHeaderView>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QSize>
#include <QString>
#include <QTableView>
#include <QVariant>

#include <malloc.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <limits>
#include <memory>
#include <numeric>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr int kImageWidth = 1920;
constexpr int kImageHeight = 1080;
constexpr int kColumns = 64;
constexpr int kRows = 24;
constexpr int kCells = kColumns * kRows;
constexpr int kLineWidth = 1;
constexpr int kColWidth = kImageWidth / kColumns - kLineWidth;
constexpr int kRowHeight = kImageHeight / kRows - kLineWidth;
static_assert(kColumns * (kColWidth + kLineWidth) == kImageWidth && kRows * (kRowHeight + kLineWidth) == kImageHeight,
              "the cells must fill the image exactly, or the frame would paint a margin besides");

// Every seventh cell, counted row by row, has a definition; as 64 is one more than a multiple of 7,
// they run diagonally and every column and row gets some.
constexpr int kDefinedEvery = 7;

enum class Kind { Number, Word, Wide };

// By screen position, so that a scrolled grid shows the same picture as one that is not.
constexpr Kind KindOf(int col, int row)
{
    const int slot = (col * 7 + row * 13) % 24;
    if (slot < 8)
        return Kind::Number;
    if (slot == 8)
        return Kind::Wide;
    return Kind::Word;
}

constexpr int CountOf(Kind kind)
{
    int count = 0;
    for (int row = 0; row < kRows; ++row)
        for (int col = 0; col < kColumns; ++col)
            count += KindOf(col, row) == kind ? 1 : 0;
    return count;
}

// Numbers of at most three digits with an optional sign or separator: all fit a 29-pixel cell in
// the grid's default font, so besides the wide texts only some in the definitions' bolder or
// larger fonts cross their cell.
constexpr int kNumberPool = 1000 + 999 + 1000 + 900 + 99;

std::string NumberText(int index)
{
    const std::string separator(1, FormatSettings.DecimalSeparator);
    if (index < 1000)
        return std::to_string(index);
    if ((index -= 1000) < 999)
        return "-" + std::to_string(index + 1);
    if ((index -= 999) < 1000)
        return std::to_string(index / 100) + separator + std::to_string(index / 10 % 10) + std::to_string(index % 10);
    if ((index -= 1000) < 900)
        return std::to_string((index + 100) / 10) + separator + std::to_string(index % 10);
    index -= 900;
    return "-" + std::to_string((index + 1) / 10) + separator + std::to_string((index + 1) % 10);
}

// Three letters, the first a capital; m and w are left out, as three of them would not fit a cell.
constexpr std::string_view kLetters = "abcdefghijknoprstuvy";
constexpr int kWordPool = static_cast<int>(kLetters.size() * kLetters.size() * kLetters.size());

std::string WordText(int index)
{
    const auto letter = [](int at) { return kLetters[static_cast<std::size_t>(at) % kLetters.size()]; };
    const int size = static_cast<int>(kLetters.size());
    std::string word{letter(index / (size * size)), letter(index / size), letter(index)};
    word[0] = static_cast<char>(word[0] - 'a' + 'A');
    return word;
}

// The device drops a text at the latest when twice TextCacheLimit newer ones have come (its clock
// spares a text looked up again once), and every frame of new content brings kCells of them, so a
// text not used for this many frames has been dropped for sure.
constexpr int kFramesRemembered = 2 * static_cast<int>(TQtCanvasDevice::TextCacheLimit) / kCells + 2;
static_assert(kNumberPool >= kFramesRemembered * CountOf(Kind::Number) &&
                  kWordPool >= kFramesRemembered * CountOf(Kind::Word),
              "new content would bring back texts the device still knows");

// Steps through a pool in an order that mixes short and long texts, visiting every entry once.
constexpr std::uint64_t kStride = 7919;
static_assert(std::gcd(kStride, std::uint64_t{kNumberPool}) == 1 && std::gcd(kStride, std::uint64_t{kWordPool}) == 1);

int PoolIndex(std::uint64_t serial, int pool)
{
    return static_cast<int>(serial * kStride % static_cast<std::uint64_t>(pool));
}

// The texts of a frame, row by row. Each kind draws its texts from its pool in turn, continuing
// where the previous generation stopped, so a number or a word comes back only after
// kFramesRemembered generations; wide texts carry their serial and never come back.
std::vector<std::string> FrameTexts(std::uint64_t generation)
{
    std::uint64_t numbers = generation * CountOf(Kind::Number);
    std::uint64_t words = generation * CountOf(Kind::Word);
    std::uint64_t wides = generation * CountOf(Kind::Wide);
    std::vector<std::string> texts;
    texts.reserve(kCells);
    for (int row = 0; row < kRows; ++row) {
        for (int col = 0; col < kColumns; ++col) {
            switch (KindOf(col, row)) {
            case Kind::Number:
                texts.push_back(NumberText(PoolIndex(numbers++, kNumberPool)));
                break;
            case Kind::Word:
                texts.push_back(WordText(PoolIndex(words++, kWordPool)));
                break;
            case Kind::Wide: {
                const std::uint64_t serial = wides++;
                texts.push_back(serial % 2 == 0 ? "Carried forward " + std::to_string(serial)
                                                : std::to_string(1000000 + serial));
                break;
            }
            }
        }
    }
    return texts;
}

// Grid coordinates of a screen position: the fixed ones stay put, the rest follow the scrolling.
int GridCol(const TCustomGrid& grid, int screenCol)
{
    return screenCol < grid.FixedCols() ? screenCol : grid.LeftCol() + screenCol - grid.FixedCols();
}

int GridRow(const TCustomGrid& grid, int screenRow)
{
    return screenRow < grid.FixedRows() ? screenRow : grid.TopRow() + screenRow - grid.FixedRows();
}

void SetTexts(VEvEvozevUduv& grid, const std::vector<std::string>& texts)
{
    for (int row = 0; row < kRows; ++row)
        for (int col = 0; col < kColumns; ++col)
            grid.SetCells(GridCol(grid, col), GridRow(grid, row), AnsiString(texts[row * kColumns + col]));
}

// A grid without a window, scrolled to topRow and showing the frame's picture, with the
// definitions it borrows.
class GridScene {
public:
    GridScene(int rowCount, int topRow)
    {
        auto* centred = new TVXGridCellDefinition;
        centred->DefaultColor = clCream;
        centred->DefaultText->SetColor(clNavy);
        centred->DefaultText->SetStyle(TFontStyles{fsBold});
        centred->AlignNumber = 2;
        centred->AlignText = 2;
        definitions_[0].reset(centred);

        auto* larger = new TVXGridCellDefinition;
        larger->DefaultColor = clSkyBlue;
        larger->DefaultText->SetColor(clMaroon);
        larger->DefaultText->SetSize(10);
        larger->AlignNumber = 0;
        larger->AlignText = 1;
        definitions_[1].reset(larger);

        auto* top = new TVXGridCellDefinition;
        top->DefaultColor = clMoneyGreen;
        top->DefaultText->SetColor(clPurple);
        top->DefaultText->SetSize(9);
        top->DefaultText->SetStyle(TFontStyles{fsBold});
        top->AlignVNumber = 0;
        top->AlignVText = 0;
        definitions_[2].reset(top);

        grid_ = std::make_unique<VEvEvozevUduv>(nullptr);
        VEvEvozevUduv& grid = *grid_;
        grid.SetColCount(kColumns);
        grid.SetRowCount(rowCount);
        grid.SetDefaultColWidth(kColWidth);
        grid.SetDefaultRowHeight(kRowHeight);
        grid.SetGridLineWidth(kLineWidth);
        grid.SetBounds(0, 0, kImageWidth, kImageHeight);
        grid.SetTopRow(topRow);

        // The store in one block down to the last row shown: grown a row at a time, it would copy
        // every row above again, millions of them in the tall grid. Its untouched pages cost only
        // address space.
        grid.ExtendCellDrawingOptions(kColumns, GridRow(grid, kRows - 1) + 1);
        for (int index = 0; index < kCells; index += kDefinedEvery) {
            const std::size_t variant = static_cast<std::size_t>(index / kDefinedEvery) % definitions_.size();
            grid.AssignCellDefinition(GridCol(grid, index % kColumns), GridRow(grid, index / kColumns),
                                      definitions_[variant].get());
        }
        SetTexts(grid, FrameTexts(0));
    }

    VEvEvozevUduv& Grid() { return *grid_; }

    // Whether the last cell shown ends exactly at the image's corner, the grid scrolled as asked.
    bool LaidOutAsPlanned(int topRow) const
    {
        const TRect last = grid_->CellRect(GridCol(*grid_, kColumns - 1), GridRow(*grid_, kRows - 1));
        return grid_->TopRow() == topRow && last == TRect{kImageWidth - kLineWidth - kColWidth,
                                                           kImageHeight - kLineWidth - kRowHeight,
                                                           kImageWidth - kLineWidth, kImageHeight - kLineWidth};
    }

private:
    // Declared first, so they outlive the grid that borrows them.
    std::array<std::unique_ptr<TVXGridCellDefinition>, 3> definitions_;
    std::unique_ptr<VEvEvozevUduv> grid_;
};

// What the grid shows, cell by cell and line by line, decided by the grid's own rules (see
// LookOfCell), the cells filling the image exactly.
Picture PictureOf(const VEvEvozevUduv& grid)
{
    TQtCanvasDevice device;
    Picture picture;
    picture.Cells.reserve(kCells);
    std::vector<Gap> columns;
    std::vector<Gap> rows;
    for (int screenRow = 0; screenRow < kRows; ++screenRow) {
        const int row = GridRow(grid, screenRow);
        for (int screenCol = 0; screenCol < kColumns; ++screenCol) {
            const int col = GridCol(grid, screenCol);
            const TRect rect = grid.CellRect(col, row);
            picture.Cells.push_back(LookOfCell(grid, col, row, rect, device, picture.Fonts));
            if (screenRow == 0)
                columns.push_back({rect.Right, col < grid.FixedCols()});
            if (screenCol == 0)
                rows.push_back({rect.Bottom, row < grid.FixedRows()});
        }
    }
    AddGridLines(picture, grid, QRect(0, 0, kImageWidth, kImageHeight), columns, rows);
    return picture;
}

QImage NewImage()
{
    return QImage(kImageWidth, kImageHeight, QImage::Format_ARGB32_Premultiplied);
}

// Out of line, as are the other frames below, so that bench/instructions.sh can count it alone.
[[gnu::noinline]] void PaintRaw(QImage& image, const Picture& picture)
{
    QPainter painter(&image);
    DrawPicture(painter, picture);
}

// Every role the view's delegate asks for, answered from values made once: the model's own cost
// stays out of the peer's figure as far as it can.
class PictureModel final : public QAbstractTableModel {
public:
    explicit PictureModel(const Picture& picture)
    {
        cells_.reserve(picture.Cells.size());
        for (const CellLook& cell : picture.Cells) {
            cells_.push_back(Roles{cell.Text, cell.Flags, QBrush(cell.Background), QBrush(cell.TextColor),
                                   picture.Fonts[static_cast<std::size_t>(cell.Font)]});
        }
    }

    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : kRows; }
    int columnCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : kColumns; }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid())
            return {};
        const Roles& cell = cells_[static_cast<std::size_t>(index.row() * kColumns + index.column())];
        switch (role) {
        case Qt::DisplayRole:
            return cell.Display;
        case Qt::TextAlignmentRole:
            return cell.Alignment;
        case Qt::BackgroundRole:
            return cell.Background;
        case Qt::ForegroundRole:
            return cell.Foreground;
        case Qt::FontRole:
            return cell.Font;
        default:
            return {};
        }
    }

private:
    struct Roles {
        QVariant Display;
        QVariant Alignment;
        QVariant Background;
        QVariant Foreground;
        QVariant Font;
    };
    std::vector<Roles> cells_;
};

class TableScene {
public:
    explicit TableScene(const Picture& picture) : model_(picture)
    {
        view_.setModel(&model_);
        view_.horizontalHeader()->hide();
        view_.verticalHeader()->hide();
        for (QHeaderView* header : {view_.horizontalHeader(), view_.verticalHeader()}) {
            header->setMinimumSectionSize(1);
            header->setSectionResizeMode(QHeaderView::Fixed);
        }
        // A section holds the cell and the grid line after it, as the grid's step does.
        view_.horizontalHeader()->setDefaultSectionSize(kColWidth + kLineWidth);
        view_.verticalHeader()->setDefaultSectionSize(kRowHeight + kLineWidth);
        view_.setFrameShape(QFrame::NoFrame);
        view_.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view_.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view_.setWordWrap(false);
        view_.setTextElideMode(Qt::ElideNone);
        view_.setSelectionMode(QAbstractItemView::NoSelection);
        view_.setFocusPolicy(Qt::NoFocus);
        view_.resize(kImageWidth, kImageHeight);
        view_.show();
        // Layout is deferred to the event loop, and its first pass posts more of it.
        QApplication::processEvents();
        QApplication::processEvents();
    }

    bool LaidOutAsPlanned() const
    {
        return view_.viewport()->size() == QSize(kImageWidth, kImageHeight) &&
               view_.columnViewportPosition(kColumns - 1) == kImageWidth - kColWidth - kLineWidth &&
               view_.rowViewportPosition(kRows - 1) == kImageHeight - kRowHeight - kLineWidth &&
               view_.columnWidth(kColumns - 1) == kColWidth + kLineWidth &&
               view_.rowHeight(kRows - 1) == kRowHeight + kLineWidth;
    }

    // Rendering sends the viewport a paint event for the whole of it, whatever was painted before.
    [[gnu::noinline]] void Render(QImage& image) { view_.viewport()->render(&image); }

private:
    // Declared first, so it outlives the view that shows it.
    PictureModel model_;
    QTableView view_;
};

[[gnu::noinline]] void PaintGrid(VEvEvozevUduv& grid, TQtCanvasDevice& device, QImage& image)
{
    QPainter painter(&image);
    device.SetPainter(&painter);
    grid.Paint();
    device.SetPainter(nullptr);
}

// Processor time of the frames' timed parts, kept beside the library's own so ratios can be formed.
class FrameTimer {
public:
    void Start() { start_ = CpuClock::now(); }
    void Stop() { frameSeconds_.push_back(std::chrono::duration<double>(CpuClock::now() - start_).count()); }
    double SecondsPerFrame() const { return MedianSeconds(frameSeconds_); }
    const std::vector<double>& FrameSeconds() const { return frameSeconds_; }

private:
    CpuClock::time_point start_;
    std::vector<double> frameSeconds_;
};

// Median processor seconds per frame, after one frame to warm up; for a reference that did not
// run as a benchmark.
template <typename Frame>
double MeasureFrames(Frame&& frame)
{
    using Clock = std::chrono::steady_clock;
    frame();
    FrameTimer timer;
    const Clock::time_point start = Clock::now();
    do {
        timer.Start();
        frame();
        timer.Stop();
    } while (timer.FrameSeconds().size() < 20 || Clock::now() - start < std::chrono::milliseconds(500));
    return timer.SecondsPerFrame();
}

// The references' seconds per frame, from their latest run in this process.
double rawSecondsPerFrame = 0;
double tableSecondsPerFrame = 0;

double RawSecondsPerFrame()
{
    if (rawSecondsPerFrame == 0) {
        GridScene scene(kRows, 1);
        const Picture picture = PictureOf(scene.Grid());
        QImage image = NewImage();
        rawSecondsPerFrame = MeasureFrames([&] { PaintRaw(image, picture); });
    }
    return rawSecondsPerFrame;
}

double TableSecondsPerFrame()
{
    if (tableSecondsPerFrame == 0) {
        GridScene scene(kRows, 1);
        TableScene table(PictureOf(scene.Grid()));
        QImage image = NewImage();
        tableSecondsPerFrame = MeasureFrames([&] { table.Render(image); });
    }
    return tableSecondsPerFrame;
}

// What the device's text cache holds once the frames are painted.
void ReportTextCache(benchmark::State& state, const TQtCanvasDevice& device)
{
    state.counters["text_cache_entries"] = static_cast<double>(device.CachedTexts());
    if (device.CachedTexts() > 0)
        state.counters["text_cache_bytes_per_entry"] =
            static_cast<double>(device.TextCacheBytes()) / static_cast<double>(device.CachedTexts());
}

void ReportRatios(benchmark::State& state, double secondsPerFrame)
{
    if (secondsPerFrame <= 0)
        return;
    state.counters["x_raw"] = secondsPerFrame / RawSecondsPerFrame();
    state.counters["x_table"] = secondsPerFrame / TableSecondsPerFrame();
}

void BM_RawLoop(benchmark::State& state)
{
    GridScene scene(kRows, 1);
    const Picture picture = PictureOf(scene.Grid());
    QImage image = NewImage();
    // Glyphs are rasterised once per process and font; no frame below should pay for that.
    PaintRaw(image, picture);

    FrameTimer timer;
    for (auto _ : state) {
        timer.Start();
        PaintRaw(image, picture);
        timer.Stop();
    }
    if (state.iterations() > 0)
        rawSecondsPerFrame = timer.SecondsPerFrame();
}
BENCHMARK(BM_RawLoop)->Unit(benchmark::kMillisecond)->Apply(FixedIterations);

void BM_QTableView(benchmark::State& state)
{
    GridScene scene(kRows, 1);
    TableScene table(PictureOf(scene.Grid()));
    if (!table.LaidOutAsPlanned()) {
        state.SkipWithError("the view's viewport is not laid out as 64 x 24 cells filling 1920 x 1080");
        return;
    }
    QImage image = NewImage();
    table.Render(image);

    FrameTimer timer;
    for (auto _ : state) {
        timer.Start();
        table.Render(image);
        timer.Stop();
    }
    if (state.iterations() > 0) {
        tableSecondsPerFrame = timer.SecondsPerFrame();
        state.counters["x_raw"] = tableSecondsPerFrame / RawSecondsPerFrame();
    }
}
BENCHMARK(BM_QTableView)->Unit(benchmark::kMillisecond)->Apply(FixedIterations);

// Paints unchanged content through a device whose caches the first frame filled.
void RepaintUnchanged(benchmark::State& state, int rowCount, int topRow)
{
    GridScene scene(rowCount, topRow);
    VEvEvozevUduv& grid = scene.Grid();
    if (!scene.LaidOutAsPlanned(topRow)) {
        state.SkipWithError("the grid is not laid out as 64 x 24 cells filling 1920 x 1080");
        return;
    }
    QImage image = NewImage();
    TQtCanvasDevice device;
    grid.Canvas()->SetDevice(&device);
    PaintGrid(grid, device, image);

    FrameTimer timer;
    for (auto _ : state) {
        timer.Start();
        PaintGrid(grid, device, image);
        timer.Stop();
    }
    grid.Canvas()->SetDevice(nullptr);
    ReportRatios(state, timer.SecondsPerFrame());
    ReportTextCache(state, device);
}

void BM_GridRepaint(benchmark::State& state)
{
    RepaintUnchanged(state, kRows, 1);
}
BENCHMARK(BM_GridRepaint)->Unit(benchmark::kMillisecond)->Apply(FixedIterations);

void BM_GridFirstPaint(benchmark::State& state)
{
    GridScene scene(kRows, 1);
    VEvEvozevUduv& grid = scene.Grid();
    if (!scene.LaidOutAsPlanned(1)) {
        state.SkipWithError("the grid is not laid out as 64 x 24 cells filling 1920 x 1080");
        return;
    }
    QImage image = NewImage();
    TQtCanvasDevice device;
    grid.Canvas()->SetDevice(&device);
    // A grid that has shown data before: its fonts are resolved, its glyphs rasterised.
    PaintGrid(grid, device, image);

    std::uint64_t generation = 1;
    FrameTimer timer;
    for (auto _ : state) {
        state.PauseTiming();
        SetTexts(grid, FrameTexts(generation++));
        state.ResumeTiming();
        timer.Start();
        PaintGrid(grid, device, image);
        timer.Stop();
    }
    grid.Canvas()->SetDevice(nullptr);
    ReportRatios(state, timer.SecondsPerFrame());
    ReportFramePercentiles(state, timer.FrameSeconds());
    ReportTextCache(state, device);
}
BENCHMARK(BM_GridFirstPaint)->Unit(benchmark::kMillisecond)->Apply(FixedIterations);

// The argument is the row count; the grid is scrolled to its middle row.
void BM_GridRepaintTallGrid(benchmark::State& state)
{
    const int rowCount = static_cast<int>(state.range(0));
    RepaintUnchanged(state, rowCount, rowCount / 2);
}
BENCHMARK(BM_GridRepaintTallGrid)->Arg(100)->Arg(10'000'000)->Unit(benchmark::kMillisecond)->Apply(FixedIterations);

}
