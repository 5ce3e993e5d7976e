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
        // Each new entry covers default sizes of its own and the differences of the entries it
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
    gap_ = std::max(gap, 0);
}

int TGridAxisSizes::Size(int index) const
{
    assert(index >= 0 && index < count_ && "size of an index out of range");
    if (differing_ == 0)
        return defaultSize_;
    return static_cast<int>(defaultSize_ + DifferencesBefore(index + 1) - DifferencesBefore(index));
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
    const std::int64_t change = std::int64_t{size} - old;
    for (int k = index + 1; k <= count_; k += LowBit(k))
        Entry(k) += change;
}

std::int64_t TGridAxisSizes::Start(int index) const
{
    assert(index >= 0 && index <= count_ && "start of an index out of range");
    return index * Step() + DifferencesBefore(index);
}

int TGridAxisSizes::IndexAt(std::int64_t position) const
{
    assert(position >= 0 && "a position before the axis");
    if (differing_ == 0) {
        if (Step() == 0)
            return count_;
        return static_cast<int>(std::min<std::int64_t>(position / Step(), count_));
    }
    // Descends the tree for the most indices whose sizes and gaps end at or before the position:
    // the index after them holds it. Every size and gap is at least 0, so the sums only grow.
    int index = 0;
    std::int64_t covered = 0;
    for (int stride = HighestPowerOfTwo(count_); stride > 0; stride /= 2) {
        const int next = index + stride;
        if (next > count_)
            continue;
        const std::int64_t reach = covered + Entry(next) + stride * Step();
        if (reach <= position) {
            index = next;
            covered = reach;
        }
    }
    return index;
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

void TGridAxisSizes::TFreeBlock::operator()(std::int64_t* block) const
{
    std::free(block);
}
