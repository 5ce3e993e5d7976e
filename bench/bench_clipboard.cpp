// What a paste costs, in time and in peak heap, when the text is far larger than the grid.
//
// The clipboard is written by any program on the desktop, so a paste must cost what the grid can
// take, not what the text holds. Each paste goes into a grid of 5 x 5 cells (one fixed column and
// row, the current cell at 1, 1), so 4 x 4 fields can land, from 64 MiB of text:
// - PasteLineBreaks: line breaks only, 64 Mi empty rows;
// - PasteOneLongRow: one row of 64 Mi plain one-letter fields, nearly all past the last column,
//   where every byte must be looked at to find the row's end;
// - PasteQuotedFields: one row of quoted fields holding doubled quotes and line breaks, past the
//   last column, where every quote decides where the row ends.
// The peer is the floor: ScanWithMemchr reads the same 64 MiB once with memchr, looking for a byte
// that is not there. The text is made before timing starts, as the clipboard holds it before a
// paste; PasteText reads it where it lies (PasteFromClipboard adds one copy of it, which the
// clipboard's interface returns).
//
// peak_heap_bytes is the most that the paste had allocated at once through operator new beyond
// what was allocated before it began, over all iterations; the grid and its reader allocate only
// that way.

#include "VxStringGrid.h"

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>

namespace {

std::atomic<std::size_t> liveBytes{0};
std::atomic<std::size_t> peakBytes{0};

void* Allocate(std::size_t size)
{
    void* block = std::malloc(size == 0 ? 1 : size);
    if (block == nullptr)
        throw std::bad_alloc();
    const std::size_t live = liveBytes.fetch_add(malloc_usable_size(block), std::memory_order_relaxed) +
                             malloc_usable_size(block);
    std::size_t peak = peakBytes.load(std::memory_order_relaxed);
    while (live > peak && !peakBytes.compare_exchange_weak(peak, live, std::memory_order_relaxed)) {
    }
    return block;
}

void Release(void* block) noexcept
{
    if (block == nullptr)
        return;
    liveBytes.fetch_sub(malloc_usable_size(block), std::memory_order_relaxed);
    std::free(block);
}

constexpr std::size_t kTextBytes = std::size_t{64} << 20;

// Reports the peak heap above what was live when it was made.
class THeapWatch {
public:
    THeapWatch() : baseline_(liveBytes.load()) { peakBytes.store(baseline_); }
    void Report(benchmark::State& state) const
    {
        state.counters["peak_heap_bytes"] = static_cast<double>(peakBytes.load() - baseline_);
    }

private:
    std::size_t baseline_;
};

void Paste(benchmark::State& state, const std::string& text)
{
    VEvEvozevUduv grid(nullptr);
    grid.SetCol(1);
    grid.SetRow(1);
    const THeapWatch watch;
    for (auto _ : state) {
        grid.PasteText(text);
        benchmark::ClobberMemory();
    }
    watch.Report(state);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(text.size()));
}

std::string Repeated(std::string_view unit)
{
    std::string text;
    text.reserve(kTextBytes);
    while (text.size() + unit.size() <= kTextBytes)
        text += unit;
    return text;
}

void BM_ScanWithMemchr(benchmark::State& state)
{
    const std::string text(kTextBytes, '\n');
    for (auto _ : state)
        benchmark::DoNotOptimize(std::memchr(text.data(), '\t', text.size()));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_ScanWithMemchr)->Unit(benchmark::kMillisecond);

void BM_PasteLineBreaks(benchmark::State& state)
{
    Paste(state, std::string(kTextBytes, '\n'));
}
BENCHMARK(BM_PasteLineBreaks)->Unit(benchmark::kMillisecond);

void BM_PasteOneLongRow(benchmark::State& state)
{
    Paste(state, Repeated("x\t"));
}
BENCHMARK(BM_PasteOneLongRow)->Unit(benchmark::kMillisecond);

void BM_PasteQuotedFields(benchmark::State& state)
{
    Paste(state, Repeated("\"a\"\"\nb\"\t"));
}
BENCHMARK(BM_PasteQuotedFields)->Unit(benchmark::kMillisecond);

}

void* operator new(std::size_t size)
{
    return Allocate(size);
}
void* operator new[](std::size_t size)
{
    return Allocate(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    try {
        return Allocate(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept
{
    return operator new(size, tag);
}
void operator delete(void* block) noexcept
{
    Release(block);
}
void operator delete[](void* block) noexcept
{
    Release(block);
}
void operator delete(void* block, std::size_t) noexcept
{
    Release(block);
}
void operator delete[](void* block, std::size_t) noexcept
{
    Release(block);
}
