#pragma once

/// @file
/// The sizes along one direction of a grid: every column's width, or every row's height.

#include <cstdint>
#include <memory>
#include <vector>

/// Every index has the default size until it is given another. Answers where an index starts and
/// which index lies at a position in O(log n), and takes one size change in O(log n), however many
/// indices there are; while every size is the default it holds nothing per index, and otherwise
/// 8 bytes an index.
///
/// An index of a size above 0 takes that size and a gap after it (the grid line); one of size 0 is
/// hidden and takes nothing, not even its gap. An index starts where those before it end, so
/// positions only grow with the index. Sums run in 64 bits and cannot overflow.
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
    /// O(n) while some size differs from the default: every shown index's extent changes.
    void SetGap(int gap);

    /// The index's size; index must be in range.
    int Size(int index) const;
    /// Gives the index a size; index must be in range and size not negative.
    void SetSize(int index, int size);
    /// The size at `from` goes to `to`, and those between shift by one toward `from`; both must be
    /// in range. O(k log n) for k indices between them, O(n) at worst.
    void Move(int from, int to);
    /// True while every index has the default size.
    bool Uniform() const { return differing_ == 0; }

    /// Where the index starts: the sizes and gaps of every index before it; index may be Count().
    std::int64_t Start(int index) const;
    /// The sizes and gaps of each index from begin up to (not including) end.
    std::int64_t Span(int begin, int end) const { return Start(end) - Start(begin); }
    /// The index whose size or gap holds the position, never a hidden one, or Count() when the
    /// position lies at or past the end of the last. Position must not be negative.
    int IndexAt(std::int64_t position) const;
    /// The first index from `index` on that is not hidden, or Count(); the last up to `index`, or
    /// -1. Index must be in range.
    int NextShown(int index) const;
    int PreviousShown(int index) const;

private:
    struct TFreeBlock {
        void operator()(std::int64_t* block) const;
    };

    // What an index of the size takes along the axis.
    std::int64_t Extent(std::int64_t size) const { return size > 0 ? size + gap_ : 0; }
    // The extent of each index before `end` beyond the default's.
    std::int64_t DifferencesBefore(int end) const;
    std::int64_t Entry(int k) const { return tree_[static_cast<std::size_t>(k)]; }
    std::int64_t& Entry(int k) { return tree_[static_cast<std::size_t>(k)]; }
    // Room for entries up to `count`; a new block comes zeroed.
    void Reserve(int count);
    // Each index's extent beyond the default's, and the tree made from them.
    std::vector<std::int64_t> Differences() const;
    void Build(const std::vector<std::int64_t>& differences);

    int count_;
    int defaultSize_;
    int gap_;
    // How many indices differ from the default size; the tree is kept only while some do.
    int differing_ = 0;
    // A binary indexed tree over each index's extent beyond the default's: entry k (from 1) holds
    // those of the indices k - lowbit(k) to k - 1. From calloc, so a first size set on a large
    // axis costs no pass over it: the system hands out zeroed pages as they are touched.
    std::unique_ptr<std::int64_t[], TFreeBlock> tree_;
    int room_ = 0;
};
