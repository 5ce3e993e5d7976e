#pragma once

/// @file
/// The sizes along one direction of a grid: every column's width, or every row's height.

#include <cstdint>
#include <memory>

/// Every index has the default size until it is given another. Answers where an index starts and
/// which index lies at a position in O(log n), and takes one size change in O(log n), however many
/// indices there are; while every size is the default it holds nothing per index, and otherwise
/// 8 bytes an index.
///
/// Positions count each index as its size plus a gap after it (the grid line), the same for every
/// index, so an index starts at the sum of the sizes and gaps before it. Sizes are never negative,
/// so positions only grow with the index. Sums run in 64 bits and cannot overflow.
class TGridAxisSizes {
public:
    /// Count indices of the default size; negative values count as 0.
    TGridAxisSizes(int count, int defaultSize, int gap);

    int Count() const { return count_; }
    /// Indices added get the default size; those taken away forget theirs.
    void SetCount(int count);

    int DefaultSize() const { return defaultSize_; }
    /// Every index takes the new default size, whatever it had before.
    void ResetTo(int defaultSize);

    int Gap() const { return gap_; }
    void SetGap(int gap);

    /// The index's size; index must be in range.
    int Size(int index) const;
    /// Gives the index a size; index must be in range and size not negative.
    void SetSize(int index, int size);
    /// True while every index has the default size.
    bool Uniform() const { return differing_ == 0; }

    /// Where the index starts: the sizes and gaps of every index before it; index may be Count().
    std::int64_t Start(int index) const;
    /// The size and gap of each index from begin up to (not including) end.
    std::int64_t Span(int begin, int end) const { return Start(end) - Start(begin); }
    /// The index whose size and gap hold the position, or Count() when the position lies at or
    /// past the end of the last. An index of size and gap 0 holds no position. Position must not
    /// be negative.
    int IndexAt(std::int64_t position) const;

private:
    struct TFreeBlock {
        void operator()(std::int64_t* block) const;
    };

    std::int64_t Step() const { return std::int64_t{defaultSize_} + gap_; }
    // The difference from the default size of each index before `end`.
    std::int64_t DifferencesBefore(int end) const;
    std::int64_t Entry(int k) const { return tree_[static_cast<std::size_t>(k)]; }
    std::int64_t& Entry(int k) { return tree_[static_cast<std::size_t>(k)]; }
    // Room for entries up to `count`, those past the old room zero.
    void Reserve(int count);

    int count_;
    int defaultSize_;
    int gap_;
    // How many indices differ from the default; the tree is kept only while some do.
    int differing_ = 0;
    // A binary indexed tree over each index's difference from the default size: entry k (from 1)
    // holds the differences of the indices k - lowbit(k) to k - 1. From calloc, so a first size
    // set on a large axis costs no pass over it: the system hands out zeroed pages as they are
    // touched.
    std::unique_ptr<std::int64_t[], TFreeBlock> tree_;
    int room_ = 0;
};
