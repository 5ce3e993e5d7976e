#include "GridAxis.h"

#include <algorithm>
#include <cassert>
#include <cstdlib>
#include <limits>
#include <new>

namespace {

int LowBit(int k)
{
    return k & -k;
}

// The largest power of two not above n, or 0 for none.
int HighestPowerOfTwo(int n)
{
    int power = 1;
    while (power <= n / 2)
        power *= 2;
    return n > 0 ? power : 0;
}

}

TGridAxisSizes::TGridAxisSizes(int count, int defaultSize, int gap)
    : count_(std::max(count, 0)), defaultSize_(std::max(defaultSize, 0)), gap_(std::max(gap, 0))
{
}

void TGridAxisSizes::SetCount(int count)
{
    count = std::max(count, 0);
    if (differing_ > 0 && count > count_) {
        // Each new entry covers a default extent of its own and the differences of the entries it
        // spans below it, which are already in place: O(log n) an index.
        Reserve(count);
        for (int k = count_ + 1; k <= count; ++k)
            Entry(k) = DifferencesBefore(k - 1) - DifferencesBefore(k - LowBit(k));
    } else if (differing_ > 0) {
        // No entry below the new count covers an index past it, so only the tally changes.
        for (int index = count; index < count_; ++index) {
            if (Size(index) != defaultSize_)
                --differing_;
        }
        if (differing_ == 0)
            ResetTo(defaultSize_);
    }
    count_ = count;
}

void TGridAxisSizes::ResetTo(int defaultSize)
{
    defaultSize_ = std::max(defaultSize, 0);
    differing_ = 0;
    tree_.reset();
    room_ = 0;
}

void TGridAxisSizes::SetGap(int gap)
{
    gap = std::max(gap, 0);
    if (gap == gap_)
        return;
    if (differing_ == 0) {
        gap_ = gap;
        return;
    }
    // A hidden index stays at 0 while the default's extent moves with the gap, and a shown one
    // moves with it: the differences change unevenly, so the tree is made again.
    std::vector<std::int64_t> differences = Differences();
    std::vector<std::int64_t> sizes(differences.size());
    const std::int64_t oldDefault = Extent(defaultSize_);
    for (std::size_t index = 0; index < differences.size(); ++index) {
        const std::int64_t extent = oldDefault + differences[index];
        sizes[index] = extent > 0 ? extent - gap_ : 0;
    }
    gap_ = gap;
    const std::int64_t newDefault = Extent(defaultSize_);
    for (std::size_t index = 0; index < differences.size(); ++index)
        differences[index] = Extent(sizes[index]) - newDefault;
    Build(differences);
}

int TGridAxisSizes::Size(int index) const
{
    assert(index >= 0 && index < count_ && "size of an index out of range");
    if (differing_ == 0)
        return defaultSize_;
    const std::int64_t extent = Extent(defaultSize_) + DifferencesBefore(index + 1) - DifferencesBefore(index);
    return static_cast<int>(extent > 0 ? extent - gap_ : 0);
}

void TGridAxisSizes::SetSize(int index, int size)
{
    assert(index >= 0 && index < count_ && size >= 0 && "size of an index out of range, or negative");
    const int old = Size(index);
    if (size == old)
        return;
    if (old == defaultSize_)
        ++differing_;
    else if (size == defaultSize_)
        --differing_;
    if (differing_ == 0) {
        // The last difference is gone: the axis is uniform again and holds nothing per index.
        ResetTo(defaultSize_);
        return;
    }
    Reserve(count_);
    const std::int64_t change = Extent(size) - Extent(old);
    for (int k = index + 1; k <= count_; k += LowBit(k))
        Entry(k) += change;
}

void TGridAxisSizes::Move(int from, int to)
{
    assert(from >= 0 && from < count_ && to >= 0 && to < count_ && "move of an index out of range");
    if (from == to || differing_ == 0)
        return;
    const int low = std::min(from, to);
    const int high = std::max(from, to);
    // One size set per index between them, unless that costs more than making the tree again.
    const std::int64_t between = high - low + 1;
    if (between * 32 < count_) {
        std::vector<int> sizes;
        sizes.reserve(static_cast<std::size_t>(between));
        for (int index = low; index <= high; ++index)
            sizes.push_back(Size(index));
        if (from < to)
            std::rotate(sizes.begin(), sizes.begin() + 1, sizes.end());
        else
            std::rotate(sizes.begin(), sizes.end() - 1, sizes.end());
        for (int index = low; index <= high; ++index)
            SetSize(index, sizes[static_cast<std::size_t>(index - low)]);
        return;
    }
    std::vector<std::int64_t> differences = Differences();
    const auto first = differences.begin() + low;
    const auto last = differences.begin() + high + 1;
    if (from < to)
        std::rotate(first, first + 1, last);
    else
        std::rotate(first, last - 1, last);
    Build(differences);
}

std::int64_t TGridAxisSizes::Start(int index) const
{
    assert(index >= 0 && index <= count_ && "start of an index out of range");
    return index * Extent(defaultSize_) + DifferencesBefore(index);
}

int TGridAxisSizes::IndexAt(std::int64_t position) const
{
    assert(position >= 0 && "a position before the axis");
    const std::int64_t step = Extent(defaultSize_);
    if (differing_ == 0) {
        if (step == 0)
            return count_;
        return static_cast<int>(std::min<std::int64_t>(position / step, count_));
    }
    // Descends the tree for the most indices that end at or before the position: the one after
    // them holds it. Extents are never negative, so the sums only grow with the index, and a hidden
    // index, taking nothing, is passed for the one after it.
    int index = 0;
    std::int64_t covered = 0;
    for (int stride = HighestPowerOfTwo(count_); stride > 0; stride /= 2) {
        const int next = index + stride;
        if (next > count_)
            continue;
        const std::int64_t reach = covered + Entry(next) + stride * step;
        if (reach <= position) {
            index = next;
            covered = reach;
        }
    }
    return index;
}

int TGridAxisSizes::NextShown(int index) const
{
    assert(index >= 0 && index < count_ && "an index out of range");
    // Hidden indices start where the next shown one does, and IndexAt passes them for it.
    return IndexAt(Start(index));
}

int TGridAxisSizes::PreviousShown(int index) const
{
    assert(index >= 0 && index < count_ && "an index out of range");
    const std::int64_t end = Start(index + 1);
    return end == 0 ? -1 : IndexAt(end - 1);
}

std::int64_t TGridAxisSizes::DifferencesBefore(int end) const
{
    if (differing_ == 0)
        return 0;
    std::int64_t sum = 0;
    for (int k = end; k > 0; k -= LowBit(k))
        sum += Entry(k);
    return sum;
}

void TGridAxisSizes::Reserve(int count)
{
    if (tree_ && count <= room_)
        return;
    // Half as much again, so that a count grown an index at a time is not copied each time.
    const int room = static_cast<int>(std::min<std::int64_t>(std::max<std::int64_t>(count, std::int64_t{room_} * 3 / 2),
                                                             std::numeric_limits<int>::max() - 1));
    const std::size_t entries = static_cast<std::size_t>(room) + 1;
    std::int64_t* block = tree_ ? static_cast<std::int64_t*>(std::realloc(tree_.get(), entries * sizeof(std::int64_t)))
                                : static_cast<std::int64_t*>(std::calloc(entries, sizeof(std::int64_t)));
    if (block == nullptr)
        throw std::bad_alloc();
    (void)tree_.release();
    tree_.reset(block);
    room_ = room;
}

std::vector<std::int64_t> TGridAxisSizes::Differences() const
{
    std::vector<std::int64_t> differences(static_cast<std::size_t>(count_), 0);
    if (differing_ == 0)
        return differences;
    // Each entry less the entries below it that it covers gives back the one difference it adds.
    for (int k = 1; k <= count_; ++k)
        differences[static_cast<std::size_t>(k - 1)] = Entry(k);
    for (int k = 1; k <= count_; ++k) {
        const int parent = k + LowBit(k);
        if (parent <= count_)
            differences[static_cast<std::size_t>(parent - 1)] -= Entry(k);
    }
    return differences;
}

void TGridAxisSizes::Build(const std::vector<std::int64_t>& differences)
{
    differing_ = static_cast<int>(std::count_if(differences.begin(), differences.end(), [](std::int64_t d) { return d != 0; }));
    tree_.reset();
    room_ = 0;
    if (differing_ == 0)
        return;
    // Each entry passes its sum up to the one entry above it that covers it: linear, not n log n.
    Reserve(count_);
    for (int k = 1; k <= count_; ++k)
        Entry(k) = differences[static_cast<std::size_t>(k - 1)];
    for (int k = 1; k <= count_; ++k) {
        const int parent = k + LowBit(k);
        if (parent <= count_)
            Entry(parent) += Entry(k);
    }
}

void TGridAxisSizes::TFreeBlock::operator()(std::int64_t* block) const
{
    std::free(block);
}
