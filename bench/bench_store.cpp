// What the grid's per-cell stores cost, in time and in heap.
//
// The get and set figures are the price of one call on a cell the stores already cover; a set also
// pays for the immediate DrawCell that AssignCellDefinition makes, which draws nothing here (the
// grid has no canvas device) but still runs, so the figure is what a caller really pays.
//
// FillColumnByColumn formats a whole 2000 x 2000 fresh grid in the order that makes the store grow
// most often; FillColumnByColumnExtended does the same writes into a store given its size first.
// The difference is the price of growing: copies, and the kernel's first touch of every new block,
// which is most of it here. Growth is by half as much again each time, so that price per cell stays
// bounded however large the grid becomes.
//
// Reformat formats a square selection of a fresh grid twice, the way the demo does, so the second
// pass replaces and frees every definition of the first. Time per cell must not depend on the side:
// a side of 1000 should take about four times as long as a side of 500. ReformatFormatted times the
// second pass alone; when Reformat's per-cell rate falls with the side and ReformatFormatted's does
// not, the cost lies in growing the stores and the reference count table on the first pass (memory
// first touched, tables beyond the caches), not in a step that scans.
//
// BytesPerCell compares the live heap that formatting one cell costs with the grid (a text and a
// definition with its four fonts) against a table of items with the same text and roles, in the
// same run, so both see the same allocator. Ours counts the growth of the definition store as well;
// the peer's table of item pointers already exists with the empty table and is not counted, which
// errs against us.

#include "VxStringGrid.h"
#include "VxStringGridCellDefinition.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QBrush>
#include <QColor>
#include <QFont>
#include <QString>
#include <QTableWidget>
#include <QTableWidgetItem>

#include <malloc.h>

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>

namespace {

// Big enough that per-cell figures are not swayed by the few fixed allocations of a container,
// small enough to stay well inside the caches of the allocator.
constexpr int kBytesSide = 100;

// Live heap as glibc sees it; large blocks are mapped separately, so they are added.
std::size_t LiveHeapBytes()
{
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

// A fresh grid of the given counts; its stores cover only the constructor's 5 x 5 cells.
VEvEvozevUduv* NewGrid(int columns, int rows)
{
    auto* grid = new VEvEvozevUduv(nullptr);
    grid->SetColCount(columns);
    grid->SetRowCount(rows);
    return grid;
}

// The demo's way of clearing a grid: every definition it made is held by one cell only.
void FreeDefinitions(VEvEvozevUduv& grid)
{
    for (int row = 0; row < grid.RowCount(); ++row) {
        for (int col = 0; col < grid.ColCount(); ++col) {
            if (TVXGridCellDefinition* definition = grid.GetCellDefinition(col, row)) {
                grid.UnlinkCellDefinition(definition);
                delete definition;
            }
        }
    }
}

void BM_GetCellDefinition(benchmark::State& state)
{
    VEvEvozevUduv* grid = NewGrid(10, 10);
    grid->ExtendCellDrawingOptions(10, 10);
    auto* definition = new TVXGridCellDefinition;
    grid->AssignCellDefinition(5, 5, definition);

    for (auto _ : state)
        benchmark::DoNotOptimize(grid->GetCellDefinition(5, 5));

    grid->UnlinkCellDefinition(definition);
    delete definition;
    delete grid;
}
BENCHMARK(BM_GetCellDefinition);

void BM_AssignCellDefinition(benchmark::State& state)
{
    VEvEvozevUduv* grid = NewGrid(10, 10);
    grid->ExtendCellDrawingOptions(10, 10);
    // Two definitions in turn, so every set really replaces the entry and its reference count.
    TVXGridCellDefinition* definitions[2] = {new TVXGridCellDefinition, new TVXGridCellDefinition};
    grid->AssignCellDefinition(5, 5, definitions[0]);

    unsigned next = 1;
    for (auto _ : state) {
        grid->AssignCellDefinition(5, 5, definitions[next]);
        next ^= 1;
        benchmark::ClobberMemory();
    }

    for (TVXGridCellDefinition* definition : definitions) {
        grid->UnlinkCellDefinition(definition);
        delete definition;
    }
    delete grid;
}
BENCHMARK(BM_AssignCellDefinition);

void BM_GetCellData(benchmark::State& state)
{
    VEvEvozevUduv* grid = NewGrid(10, 10);
    int payload = 0;
    grid->SetCellData(5, 5, &payload);

    for (auto _ : state)
        benchmark::DoNotOptimize(grid->GetCellData(5, 5));

    delete grid;
}
BENCHMARK(BM_GetCellData);

void BM_SetCellData(benchmark::State& state)
{
    VEvEvozevUduv* grid = NewGrid(10, 10);
    int payloads[2] = {0, 0};
    grid->SetCellData(5, 5, &payloads[0]);

    unsigned next = 1;
    for (auto _ : state) {
        grid->SetCellData(5, 5, &payloads[next]);
        next ^= 1;
        benchmark::ClobberMemory();
    }

    delete grid;
}
BENCHMARK(BM_SetCellData);

// Every cell of a 2000 x 2000 grid, column by column, so the row-major store is written across
// its rows; extendFirst gives the store its full size before the timing, leaving only the writes.
void FillColumnByColumn(benchmark::State& state, bool extendFirst)
{
    constexpr int kSide = 2000;
    // Shared, as a caller formatting a whole grid alike would do; only the store is measured.
    auto* shared = new TVXGridCellDefinition;

    for (auto _ : state) {
        state.PauseTiming();
        VEvEvozevUduv* grid = NewGrid(kSide, kSide);
        if (extendFirst)
            grid->ExtendCellDrawingOptions(kSide, kSide);
        state.ResumeTiming();

        for (int col = 0; col < kSide; ++col)
            for (int row = 0; row < kSide; ++row)
                grid->AssignCellDefinition(col, row, shared);
        benchmark::ClobberMemory();

        state.PauseTiming();
        grid->UnlinkCellDefinition(shared);
        delete grid;
        state.ResumeTiming();
    }

    delete shared;
    state.SetItemsProcessed(state.iterations() * std::int64_t{kSide} * kSide);
}

void BM_FillColumnByColumn(benchmark::State& state)
{
    FillColumnByColumn(state, false);
}
BENCHMARK(BM_FillColumnByColumn)->Unit(benchmark::kMillisecond);

void BM_FillColumnByColumnExtended(benchmark::State& state)
{
    FillColumnByColumn(state, true);
}
BENCHMARK(BM_FillColumnByColumnExtended)->Unit(benchmark::kMillisecond);

// One pass of the demo's formatting over the square from (1, 1), row by row: a new definition per
// cell, and the one it replaces freed once no cell holds it any more.
void FormatSelection(VEvEvozevUduv& grid, int side)
{
    for (int row = 1; row <= side; ++row) {
        for (int col = 1; col <= side; ++col) {
            auto* definition = new TVXGridCellDefinition;
            TVXGridCellDefinition* old = grid.GetCellDefinition(col, row);
            definition->Align = 2;
            definition->DefaultColor = clCream;
            definition->DefaultText->SetColor(clNavy);
            definition->DefaultText->SetStyle(TFontStyles{fsBold});
            grid.AssignCellDefinition(col, row, definition);
            if (old != nullptr && grid.CellDefinitionReferences(old) == 0)
                delete old;
        }
    }
}

// The demo's grid for a selection of the given side: the fixed first column and row stay out of it.
VEvEvozevUduv* NewSelectionGrid(int side)
{
    return NewGrid(side + 1, side + 1);
}

void BM_Reformat(benchmark::State& state)
{
    const int side = static_cast<int>(state.range(0));
    // Once untimed, so that every side is timed on a heap that already has the room; otherwise the
    // largest side, timed in one iteration, would be the only one to pay for the kernel's first
    // touch of its pages.
    {
        VEvEvozevUduv* grid = NewSelectionGrid(side);
        FormatSelection(*grid, side);
        FreeDefinitions(*grid);
        delete grid;
    }

    for (auto _ : state) {
        state.PauseTiming();
        VEvEvozevUduv* grid = NewSelectionGrid(side);
        state.ResumeTiming();

        FormatSelection(*grid, side);
        FormatSelection(*grid, side);
        benchmark::ClobberMemory();

        state.PauseTiming();
        FreeDefinitions(*grid);
        delete grid;
        state.ResumeTiming();
    }

    // Both passes count: each formats every cell of the selection once.
    state.SetItemsProcessed(state.iterations() * 2 * std::int64_t{side} * side);
}
BENCHMARK(BM_Reformat)->Arg(250)->Arg(500)->Arg(1000)->Unit(benchmark::kMillisecond);

// The second pass of BM_Reformat alone: the stores and the reference count table already have
// their size, so only the replacing is timed. Set against BM_Reformat, it tells a per-cell rate
// that falls with the side apart into growing the stores and replacing in them.
void BM_ReformatFormatted(benchmark::State& state)
{
    const int side = static_cast<int>(state.range(0));

    for (auto _ : state) {
        state.PauseTiming();
        VEvEvozevUduv* grid = NewSelectionGrid(side);
        FormatSelection(*grid, side);
        state.ResumeTiming();

        FormatSelection(*grid, side);
        benchmark::ClobberMemory();

        state.PauseTiming();
        FreeDefinitions(*grid);
        delete grid;
        state.ResumeTiming();
    }

    state.SetItemsProcessed(state.iterations() * std::int64_t{side} * side);
}
BENCHMARK(BM_ReformatFormatted)->Arg(250)->Arg(500)->Arg(1000)->Unit(benchmark::kMillisecond);

// The texts a demo grid shows: short numbers, short enough that no string allocates for them.
std::string CellText(int col, int row)
{
    return std::to_string(row * kBytesSide + col);
}

void FormatCellsOurs(VEvEvozevUduv& grid)
{
    for (int row = 0; row < kBytesSide; ++row) {
        for (int col = 0; col < kBytesSide; ++col) {
            grid.SetCells(col, row, AnsiString(CellText(col, row)));
            auto* definition = new TVXGridCellDefinition;
            definition->Align = 1;
            definition->DefaultColor = clCream;
            definition->DefaultText->SetColor(clNavy);
            grid.AssignCellDefinition(col, row, definition);
        }
    }
}

void BM_BytesPerCell_Definitions(benchmark::State& state)
{
    // Once untimed and unmeasured, so that first-use costs (interned font names) stay out.
    {
        VEvEvozevUduv* grid = NewGrid(kBytesSide, kBytesSide);
        FormatCellsOurs(*grid);
        FreeDefinitions(*grid);
        delete grid;
    }

    double bytesPerCell = 0;
    for (auto _ : state) {
        state.PauseTiming();
        VEvEvozevUduv* grid = NewGrid(kBytesSide, kBytesSide);
        const std::size_t before = LiveHeapBytes();
        state.ResumeTiming();

        FormatCellsOurs(*grid);

        state.PauseTiming();
        const std::size_t after = LiveHeapBytes();
        bytesPerCell += static_cast<double>(after - before) / (kBytesSide * kBytesSide);
        FreeDefinitions(*grid);
        delete grid;
        state.ResumeTiming();
    }

    state.counters["bytes_per_cell"] = benchmark::Counter(bytesPerCell, benchmark::Counter::kAvgIterations);
    state.SetItemsProcessed(state.iterations() * kBytesSide * kBytesSide);
}
BENCHMARK(BM_BytesPerCell_Definitions)->Unit(benchmark::kMillisecond);

// The peer formats each cell as plain code for it would: its own item with the text, the alignment,
// a background and a foreground brush made from a colour, and one font shared by every item.
void FormatCellsPeer(QTableWidget& table, const QFont& font)
{
    for (int row = 0; row < kBytesSide; ++row) {
        for (int col = 0; col < kBytesSide; ++col) {
            auto* item = new QTableWidgetItem(QString::fromStdString(CellText(col, row)));
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);  // Qt::TextAlignmentRole.
            item->setBackground(QBrush(QColor(0xFF, 0xFB, 0xF0)));     // Qt::BackgroundRole.
            item->setForeground(QBrush(QColor(0x00, 0x00, 0x80)));     // Qt::ForegroundRole.
            item->setFont(font);                                        // Qt::FontRole.
            table.setItem(row, col, item);
        }
    }
}

void BM_BytesPerCell_QTableWidgetItem(benchmark::State& state)
{
    const QFont font(QStringLiteral("Sans Serif"), 8);
    // Once untimed and unmeasured, so that first-use costs (font and style set-up) stay out.
    {
        QTableWidget table(kBytesSide, kBytesSide);
        FormatCellsPeer(table, font);
    }

    double bytesPerCell = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto* table = new QTableWidget(kBytesSide, kBytesSide);
        const std::size_t before = LiveHeapBytes();
        state.ResumeTiming();

        FormatCellsPeer(*table, font);

        state.PauseTiming();
        const std::size_t after = LiveHeapBytes();
        bytesPerCell += static_cast<double>(after - before) / (kBytesSide * kBytesSide);
        delete table;  // Frees its items.
        state.ResumeTiming();
    }

    state.counters["bytes_per_cell"] = benchmark::Counter(bytesPerCell, benchmark::Counter::kAvgIterations);
    state.SetItemsProcessed(state.iterations() * kBytesSide * kBytesSide);
}
BENCHMARK(BM_BytesPerCell_QTableWidgetItem)->Unit(benchmark::kMillisecond);

}
