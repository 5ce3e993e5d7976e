// Drives the grid's two stores with a random sequence of operations and checks each step against
// a plain model: a map from cell to definition and one from cell to data, the stores' width and
// height, and the grid's counts. The model says what every operation must do, including the range
// errors that change nothing and the growth that never shrinks.

#include "VxStringGrid.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <utility>

namespace {

using TCell = std::pair<int, int>;

// The definitions and data pointers come from small pools, so that cells share them.
constexpr int kPoolSize = 4;
// Coordinates and counts stay small enough that the whole model is checked after each step, and
// inputs short enough to run quickly: a fault in the stores shows within a few dozen steps.
constexpr int kMaxCount = 24;
constexpr int kMaxSteps = 100;

[[noreturn]] void Finding(const std::string& what)
{
    std::fprintf(stderr, "%s\n", what.c_str());
    std::abort();
}

struct TStore {
    std::map<TCell, const void*> Entries; // the non-null ones
    int Width = 0;
    int Height = 0;

    void Grow(int columns, int rows)
    {
        Width = std::max(Width, columns);
        Height = std::max(Height, rows);
    }
    const void* At(int col, int row) const
    {
        const auto found = Entries.find({col, row});
        return found == Entries.end() ? nullptr : found->second;
    }
    void Put(int col, int row, const void* entry)
    {
        Grow(col + 1, row + 1);
        if (entry == nullptr)
            Entries.erase({col, row});
        else
            Entries[{col, row}] = entry;
    }
    long Count(const void* entry) const
    {
        if (entry == nullptr)
            return long{Width} * Height - static_cast<long>(Entries.size());
        return std::count_if(Entries.begin(), Entries.end(), [&](const auto& kept) { return kept.second == entry; });
    }
};

class TModelCheck {
public:
    TModelCheck() : grid_(std::make_unique<VEvEvozevUduv>(nullptr))
    {
        // The grid starts with both stores as large as its counts.
        definitions_.Grow(grid_->ColCount(), grid_->RowCount());
        data_.Grow(grid_->ColCount(), grid_->RowCount());
    }

    void Step(FuzzedDataProvider& input)
    {
        const int col = input.ConsumeIntegralInRange<int>(-2, kMaxCount);
        const int row = input.ConsumeIntegralInRange<int>(-2, kMaxCount);
        const int pick = input.ConsumeIntegralInRange<int>(0, kPoolSize);
        switch (input.ConsumeIntegralInRange<int>(0, 7)) {
        case 0:
            Expect(InRange(col, row), [&] { grid_->AssignCellDefinition(col, row, Definition(pick)); },
                   [&] { definitions_.Put(col, row, Definition(pick)); }, "AssignCellDefinition");
            break;
        case 1:
            Expect(InRange(col, row), [&] { grid_->SetCellData(col, row, Data(pick)); },
                   [&] { data_.Put(col, row, Data(pick)); }, "SetCellData");
            break;
        case 2:
            Expect(InRange(col, row), [&] { CompareDefinition(col, row); }, [] {}, "GetCellDefinition");
            break;
        case 3:
            Expect(InRange(col, row), [&] { CompareData(col, row); }, [] {}, "GetCellData");
            break;
        case 4:
            grid_->UnlinkCellDefinition(Definition(pick));
            std::erase_if(definitions_.Entries, [&](const auto& kept) { return kept.second == Definition(pick); });
            break;
        case 5:
            ChangeCounts(col, row, input.ConsumeBool());
            break;
        case 6:
            Grow(input, definitions_, "ExtendCellDrawingOptions",
                 [&](int columns, int rows) { grid_->ExtendCellDrawingOptions(columns, rows); });
            break;
        case 7:
            Grow(input, data_, "ExtendCellDataArray",
                 [&](int columns, int rows) { grid_->ExtendCellDataArray(columns, rows); });
            break;
        }
        CheckAll();
    }

private:
    TVXGridCellDefinition* Definition(int pick) { return pick == kPoolSize ? nullptr : &pool_[pick]; }
    void* Data(int pick) { return pick == kPoolSize ? nullptr : &dataPool_[pick]; }

    bool InRange(int col, int row) const
    {
        return col >= 0 && row >= 0 && col < grid_->ColCount() && row < grid_->RowCount();
    }

    // Inside the counts the operation happens; outside it raises the range error and changes nothing.
    template <typename Operation, typename ModelChange>
    void Expect(bool inRange, Operation operation, ModelChange change, const char* name)
    {
        try {
            operation();
        } catch (const ERangeError& error) {
            if (inRange)
                Finding(std::string(name) + " raised \"" + error.Message().str() + "\" for a cell inside the counts");
            if (error.Message() != AnsiString("Invalid Column/Row specification"))
                Finding(std::string(name) + " raised the wrong message: " + error.Message().str());
            return;
        }
        if (!inRange)
            Finding(std::string(name) + " accepted a cell outside the counts");
        change();
    }

    void CompareDefinition(int col, int row) const
    {
        Compare(grid_->GetCellDefinition(col, row), definitions_.At(col, row), "GetCellDefinition", col, row);
    }
    void CompareData(int col, int row) const
    {
        Compare(grid_->GetCellData(col, row), data_.At(col, row), "GetCellData", col, row);
    }
    static void Compare(const void* actual, const void* expected, const char* name, int col, int row)
    {
        if (actual != expected)
            Finding(std::string(name) + " gave another entry at (" + std::to_string(col) + ", " +
                    std::to_string(row) + ")");
    }

    // The grid's own rules decide which counts it takes; the stores must keep every entry anyway.
    void ChangeCounts(int columns, int rows, bool fixedToo)
    {
        try {
            if (fixedToo)
                grid_->SetFixedCols(std::max(0, columns / 8));
            grid_->SetColCount(std::max(0, columns));
            grid_->SetRowCount(std::max(0, rows));
        } catch (const Exception&) {
            // Refused counts; the model reads whatever the grid has now.
        }
    }

    // Mostly small sizes; now and then sizes whose bytes overflow a size_t, which must raise
    // EOutOfMemory and leave the store as it was. (A size that merely exceeds the memory would
    // trip the fuzzer's own allocation limit; the unit tests cover that one.)
    template <typename Extend>
    void Grow(FuzzedDataProvider& input, TStore& store, const char* name, Extend extend)
    {
        const bool impossible = input.ConsumeIntegralInRange<int>(0, 15) == 0;
        const int columns = impossible ? INT_MAX : input.ConsumeIntegralInRange<int>(-5, kMaxCount + 5);
        const int rows = impossible ? input.ConsumeIntegralInRange<int>(INT_MAX / 4 * 3, INT_MAX)
                                    : input.ConsumeIntegralInRange<int>(-5, kMaxCount + 5);
        try {
            extend(columns, rows);
        } catch (const EOutOfMemory&) {
            if (!impossible)
                Finding(std::string(name) + " ran out of memory for " + std::to_string(columns) + " x " +
                        std::to_string(rows));
            return;
        }
        if (impossible)
            Finding(std::string(name) + " accepted " + std::to_string(columns) + " x " + std::to_string(rows));
        store.Grow(columns, rows);
    }

    void CheckAll()
    {
        for (int row = 0; row < grid_->RowCount(); ++row) {
            for (int col = 0; col < grid_->ColCount(); ++col) {
                CompareDefinition(col, row);
                CompareData(col, row);
            }
        }
        // The counts cover the whole store, entries outside the grid's counts included.
        for (int pick = 0; pick <= kPoolSize; ++pick) {
            const long expected = definitions_.Count(Definition(pick));
            const int actual = grid_->CellDefinitionReferences(Definition(pick));
            if (actual != std::min<long>(expected, INT_MAX))
                Finding("CellDefinitionReferences(" + std::to_string(pick) + ") is " + std::to_string(actual) +
                        ", the model says " + std::to_string(expected));
        }
    }

    std::array<TVXGridCellDefinition, kPoolSize> pool_;
    std::array<int, kPoolSize> dataPool_{};
    std::unique_ptr<VEvEvozevUduv> grid_;
    TStore definitions_;
    TStore data_;
};

}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    TModelCheck check;
    for (int step = 0; step < kMaxSteps && input.remaining_bytes() > 0; ++step)
        check.Step(input);
    return 0;
}
