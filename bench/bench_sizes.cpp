// What sizes per row cost the grid's model, at 100 rows and at 10,000,000, so that a cost that grows
// with the row count shows as a difference between the two. The grids have no window: these are the
// model's share of an interaction, the part that must not depend on the row count; the frames
// painted after it are bench_paint's.
//
// RowHeightsHeap: the heap a grid of 10,000,000 rows takes for its row heights, while every row has
// the default (uniform_bytes, the whole grid's, which must not grow with the rows) and once every
// row has a height of its own (mixed_bytes_per_row, the goal being at most 8).
// SetRowHeight: one row's height changed in a grid whose rows already have mixed heights, with
// what the window then asks of the model: the last scroll position and how many rows show.
// JumpToRow: the scroll position set to a row far from the current one, with the cell rectangles
// and hit test a frame then needs.

#include "Grids.h"

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <cstddef>
#include <memory>
#include <random>

namespace {

constexpr int kManyRows = 10'000'000;

std::size_t LiveHeapBytes()
{
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

// In a window's size, with heights from 10 to 39 pixels in a fixed pattern.
std::unique_ptr<TStringGrid> MixedGrid(int rows)
{
    auto grid = std::make_unique<TStringGrid>(nullptr);
    grid->SetBounds(0, 0, 1300, 800);
    grid->SetColCount(30);
    grid->SetRowCount(rows);
    for (int row = 0; row < rows; ++row)
        grid->SetRowHeights(row, 10 + row % 30);
    return grid;
}

void BM_RowHeightsHeap(benchmark::State& state)
{
    for (auto _ : state) {
        const std::size_t before = LiveHeapBytes();
        auto grid = std::make_unique<TStringGrid>(nullptr);
        grid->SetRowCount(kManyRows);
        const std::size_t uniform = LiveHeapBytes() - before;
        for (int row = 0; row < kManyRows; ++row)
            grid->SetRowHeights(row, 10 + row % 30);
        const std::size_t mixed = LiveHeapBytes() - before;
        state.counters["uniform_bytes"] = static_cast<double>(uniform);
        state.counters["mixed_bytes_per_row"] = static_cast<double>(mixed - uniform) / kManyRows;
    }
}
BENCHMARK(BM_RowHeightsHeap)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_SetRowHeight(benchmark::State& state)
{
    const int rows = static_cast<int>(state.range(0));
    const auto grid = MixedGrid(rows);
    grid->SetTopRow(rows / 2);
    std::mt19937 random(20261218);
    for (auto _ : state) {
        const int row = 1 + static_cast<int>(random() % static_cast<unsigned>(rows - 1));
        grid->SetRowHeights(row, grid->RowHeights(row) == 24 ? 40 : 24);
        benchmark::DoNotOptimize(grid->MaxTopRow());
        benchmark::DoNotOptimize(grid->VisibleRowCount());
    }
}
BENCHMARK(BM_SetRowHeight)->Arg(100)->Arg(kManyRows);

void BM_JumpToRow(benchmark::State& state)
{
    const int rows = static_cast<int>(state.range(0));
    const auto grid = MixedGrid(rows);
    std::mt19937 random(20261218);
    for (auto _ : state) {
        grid->SetTopRow(1 + static_cast<int>(random() % static_cast<unsigned>(rows - 1)));
        const int top = grid->TopRow();
        benchmark::DoNotOptimize(grid->CellRect(5, top));
        benchmark::DoNotOptimize(grid->MouseCoord(400, 400));
        benchmark::DoNotOptimize(grid->VisibleRowCount());
    }
}
BENCHMARK(BM_JumpToRow)->Arg(100)->Arg(kManyRows);

}
