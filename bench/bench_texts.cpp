// What a string grid's texts cost, in heap and in time, at 1,000,000 rows x 10 columns of short
// numbers ("123456.7", the digits differing from cell to cell), against a QStandardItemModel of
// the same size measured in the same iteration, so that both see the same allocator and machine.
// Every figure is per cell and counts only the fill or the reading, in the thread's CPU time; the
// grid has no window. The heap is grown to the largest fill's size once before anything is timed,
// so that no figure depends on running first and paying for the kernel's first touch of it. Each is run for the grid's texts as they are kept today (StringGrid, through
// SetCells and Cells) and for TGridTexts alone (GridTexts), called as SetCells and Cells would
// call it: from an AnsiString, and copying the text back into one.
//
// FillCells: a fresh store filled row by row. bytes_per_cell is the growth of the live heap over
// the fill (the goal being at most 40), ns_per_cell the CPU time (the goal at most 600); peer_*
// are the model's, the ratios ours over the model's. The model's table of item pointers exists
// before its fill and is not counted, which errs against us.
// CellsLookup: every cell of a filled store read back row by row, as painting reads them; the peer
// reads each through data() on its index, as a view does.
// FarTextHeap: the heap a text far from any other costs, each in a column of its own from 100,000
// on and a row of its own from 2,000,000,000 on: a small fixed block, not tables up to that place.
// Averaged over 1000 texts, since the allocator's per-thread cache of small blocks, which counts
// as in use, hides single ones.
// MoveRow, MoveColumn: TGridTexts's moves on the filled store, from the first row (column) to one
// the argument further (to the last column) and back: the cost grows with the rows passed, and
// with the columns only, not their rows.

#include "GridTexts.h"
#include "Grids.h"

#include <benchmark/benchmark.h>

#include <QStandardItemModel>
#include <QString>
#include <QVariant>

#include <malloc.h>
#include <time.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

namespace {

constexpr int kRows = 1'000'000;
constexpr int kColumns = 10;
constexpr double kCells = double{kRows} * kColumns;
constexpr int kFarTexts = 1000;

std::size_t LiveHeapBytes()
{
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

std::int64_t ThreadCpuNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return std::int64_t{now.tv_sec} * 1'000'000'000 + now.tv_nsec;
}

// "dddddd.d", from the cell's place scattered by a prime, so that neighbours differ.
std::array<char, 8> CellText(int col, int row)
{
    std::uint64_t value = (std::uint64_t{static_cast<unsigned>(row)} * kColumns + static_cast<unsigned>(col)) * 7919 % 10'000'000;
    std::array<char, 8> text{};
    text[7] = static_cast<char>('0' + value % 10);
    value /= 10;
    text[6] = '.';
    for (int digit = 5; digit >= 0; --digit, value /= 10)
        text[static_cast<std::size_t>(digit)] = static_cast<char>('0' + value % 10);
    return text;
}

std::string_view View(const std::array<char, 8>& text)
{
    return {text.data(), text.size()};
}

struct TStringGridCells {
    TStringGrid grid{nullptr};

    TStringGridCells()
    {
        grid.SetColCount(kColumns);
        grid.SetRowCount(kRows);
    }
    void Set(int col, int row, std::string_view text) { grid.SetCells(col, row, AnsiString(text)); }
    int Read(int col, int row) const { return grid.Cells(col, row).Length(); }
};

struct TGridTextsCells {
    TGridTexts texts;

    void Set(int col, int row, std::string_view text)
    {
        const AnsiString value(text);
        texts.Set(col, row, value.view());
    }
    int Read(int col, int row) const { return AnsiString(texts.Get(col, row)).Length(); }
};

struct TPeerCells {
    QStandardItemModel model{kRows, kColumns};

    void Set(int col, int row, std::string_view text)
    {
        model.setData(model.index(row, col), QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())));
    }
    int Read(int col, int row) const { return static_cast<int>(model.data(model.index(row, col)).toString().size()); }
};

template <class Cells>
void Fill(Cells& cells)
{
    for (int row = 0; row < kRows; ++row) {
        for (int col = 0; col < kColumns; ++col)
            cells.Set(col, row, View(CellText(col, row)));
    }
}

struct TReadFigures {
    double nsPerCell;
    // Every text's length summed, which shows whether all came back whole.
    std::int64_t length;
};

template <class Cells>
TReadFigures ReadAll(const Cells& cells)
{
    const std::int64_t start = ThreadCpuNanoseconds();
    std::int64_t length = 0;
    for (int row = 0; row < kRows; ++row) {
        for (int col = 0; col < kColumns; ++col)
            length += cells.Read(col, row);
    }
    const std::int64_t end = ThreadCpuNanoseconds();
    return {static_cast<double>(end - start) / kCells, length};
}

struct TFillFigures {
    double bytesPerCell;
    double nsPerCell;
};

// Made, filled and freed here: the store's fixed parts are made before the heap is first read.
template <class Cells>
TFillFigures MeasureFill()
{
    auto cells = std::make_unique<Cells>();
    const std::size_t heapBefore = LiveHeapBytes();
    const std::int64_t start = ThreadCpuNanoseconds();
    Fill(*cells);
    const std::int64_t end = ThreadCpuNanoseconds();
    const std::size_t heapAfter = LiveHeapBytes();
    return {static_cast<double>(heapAfter - heapBefore) / kCells, static_cast<double>(end - start) / kCells};
}

// The model takes the most heap of all, so after one fill of it every other fits in what it freed.
void GrowHeapOnce()
{
    static const bool grown = [] {
        MeasureFill<TPeerCells>();
        return true;
    }();
    benchmark::DoNotOptimize(grown);
}

template <class Cells>
void BM_FillCells(benchmark::State& state)
{
    GrowHeapOnce();
    for (auto _ : state) {
        const TFillFigures ours = MeasureFill<Cells>();
        const TFillFigures peer = MeasureFill<TPeerCells>();
        state.counters["bytes_per_cell"] = ours.bytesPerCell;
        state.counters["ns_per_cell"] = ours.nsPerCell;
        state.counters["peer_bytes_per_cell"] = peer.bytesPerCell;
        state.counters["peer_ns_per_cell"] = peer.nsPerCell;
        state.counters["bytes_ratio"] = ours.bytesPerCell / peer.bytesPerCell;
        state.counters["time_ratio"] = ours.nsPerCell / peer.nsPerCell;
    }
}
BENCHMARK_TEMPLATE(BM_FillCells, TStringGridCells)->Name("BM_FillCells/StringGrid")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_FillCells, TGridTextsCells)->Name("BM_FillCells/GridTexts")->Iterations(1)->Unit(benchmark::kMillisecond);

template <class Cells>
void BM_CellsLookup(benchmark::State& state)
{
    GrowHeapOnce();
    auto cells = std::make_unique<Cells>();
    Fill(*cells);
    auto peer = std::make_unique<TPeerCells>();
    Fill(*peer);
    for (auto _ : state) {
        const TReadFigures ours = ReadAll(*cells);
        const TReadFigures theirs = ReadAll(*peer);
        if (ours.length != std::int64_t{8} * kRows * kColumns || theirs.length != ours.length) {
            state.SkipWithError("a text did not come back whole");
            break;
        }
        state.counters["ns_per_cell"] = ours.nsPerCell;
        state.counters["peer_ns_per_cell"] = theirs.nsPerCell;
        state.counters["time_ratio"] = ours.nsPerCell / theirs.nsPerCell;
    }
}
BENCHMARK_TEMPLATE(BM_CellsLookup, TStringGridCells)->Name("BM_CellsLookup/StringGrid")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_CellsLookup, TGridTextsCells)->Name("BM_CellsLookup/GridTexts")->Iterations(1)->Unit(benchmark::kMillisecond);

template <class Cells>
void BM_FarTextHeap(benchmark::State& state)
{
    for (auto _ : state) {
        auto cells = std::make_unique<Cells>();
        const std::size_t heapBefore = LiveHeapBytes();
        for (int text = 0; text < kFarTexts; ++text)
            cells->Set(100'000 + text, 2'000'000'000 + text * 1000, "123456.7");
        state.counters["far_text_bytes"] = static_cast<double>(LiveHeapBytes() - heapBefore) / kFarTexts;
    }
}
BENCHMARK_TEMPLATE(BM_FarTextHeap, TStringGridCells)->Name("BM_FarTextHeap/StringGrid")->Iterations(1);
BENCHMARK_TEMPLATE(BM_FarTextHeap, TGridTextsCells)->Name("BM_FarTextHeap/GridTexts")->Iterations(1);

// Each iteration moves there and back, so every one starts from the same texts.
void BM_MoveRow(benchmark::State& state)
{
    const int distance = static_cast<int>(state.range(0));
    TGridTextsCells cells;
    Fill(cells);
    for (auto _ : state) {
        cells.texts.MoveRow(0, distance);
        cells.texts.MoveRow(distance, 0);
    }
}
BENCHMARK(BM_MoveRow)->Arg(10)->Arg(kRows - 1)->Unit(benchmark::kMicrosecond);

void BM_MoveColumn(benchmark::State& state)
{
    TGridTextsCells cells;
    Fill(cells);
    for (auto _ : state) {
        cells.texts.MoveColumn(0, kColumns - 1);
        cells.texts.MoveColumn(kColumns - 1, 0);
    }
}
BENCHMARK(BM_MoveColumn)->Unit(benchmark::kMicrosecond);

}
