#pragma once

/// @file
/// One matrix of entries per stored cell, as the grid keeps its cells' looks and data: row by
/// row, every entry null until set, and only ever growing.

#include "System.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <type_traits>

template <typename Entry>
class TCellStore {
    static_assert(std::is_trivially_copyable_v<Entry>, "entries are moved as bytes and start as zero bytes");

public:
    TCellStore() = default;
    ~TCellStore() { std::free(block_); }

    TCellStore(const TCellStore&) = delete;
    TCellStore& operator=(const TCellStore&) = delete;

    /// The columns and rows stored, whatever room is allocated behind them.
    int Width() const { return width_; }
    int Height() const { return height_; }

    /// The entry of a stored cell, or a null one for a cell beyond the width or height.
    Entry At(int col, int row) const { return col < width_ && row < height_ ? block_[Index(col, row)] : Entry{}; }
    /// The entry of a stored cell, to set; the cell must lie within the width and height.
    Entry& operator()(int col, int row) { return block_[Index(col, row)]; }

    /// Grows to at least columns x rows: the width and height become exactly what is asked (never
    /// less than before); the block behind them grows only when they outrun it. Entries keep their
    /// column and row, new entries are null. Raises EOutOfMemory, leaving everything as it was,
    /// when the memory cannot be had.
    void Grow(int columns, int rows)
    {
        if (columns <= width_ && rows <= height_)
            return;
        const int newWidth = std::max(width_, columns);
        const int newHeight = std::max(height_, rows);
        if (newWidth <= capacityColumns_ && newHeight <= capacityRows_) {
            // Entries beyond the width and height are kept null, so the room is ready as it is.
            width_ = newWidth;
            height_ = newHeight;
            return;
        }

        const int grownColumns = newWidth > capacityColumns_ ? GrownCapacity(capacityColumns_, newWidth) : capacityColumns_;
        const int grownRows = newHeight > capacityRows_ ? GrownCapacity(capacityRows_, newHeight) : capacityRows_;
        std::size_t entries = 0;
        std::size_t bytes = 0;
        if (__builtin_mul_overflow(static_cast<std::size_t>(grownColumns), static_cast<std::size_t>(grownRows), &entries) ||
            __builtin_mul_overflow(entries, sizeof(Entry), &bytes))
            throw EOutOfMemory();
        auto* grown = static_cast<Entry*>(std::calloc(std::max<std::size_t>(entries, 1), sizeof(Entry)));
        if (grown == nullptr)
            throw EOutOfMemory();

        for (int row = 0; row < height_; ++row)
            std::memcpy(grown + Offset(0, row, grownColumns), block_ + Index(0, row),
                        static_cast<std::size_t>(width_) * sizeof(Entry));
        std::free(block_);
        block_ = grown;
        width_ = newWidth;
        height_ = newHeight;
        capacityColumns_ = grownColumns;
        capacityRows_ = grownRows;
    }

    /// Calls visit(entry, col, row) for every stored entry, row by row, until it answers false.
    template <typename Visit>
    void ForEach(Visit&& visit)
    {
        for (int row = 0; row < height_; ++row) {
            Entry* entries = block_ + Index(0, row);
            for (int col = 0; col < width_; ++col) {
                if (!visit(entries[col], col, row))
                    return;
            }
        }
    }

    /// Moves the column (or row) `from` to `to`, those between one step toward `from`, as a grid's
    /// column or row move does; nothing moves where `from` and `to` are both beyond what is stored.
    /// relocated(entry, fromCol, fromRow, toCol, toRow) hears of each entry before it moves. The
    /// store must hold the higher of the two already (see Grow), when it holds the lower.
    template <typename Relocated>
    void Move(bool columns, int from, int to, Relocated&& relocated)
    {
        const int low = std::min(from, to);
        const int high = std::max(from, to);
        if (low >= (columns ? width_ : height_))
            return;
        // The index each one between goes to: the moved one to `to`, the others one step toward `from`.
        const auto moved = [&](int index) { return index == from ? to : from < to ? index - 1 : index + 1; };
        if (columns) {
            for (int row = 0; row < height_; ++row) {
                Entry* first = block_ + Index(low, row);
                Entry* last = block_ + Index(high, row) + 1;
                for (int col = low; col <= high; ++col)
                    relocated(first[col - low], col, row, moved(col), row);
                from < to ? std::rotate(first, first + 1, last) : std::rotate(first, last - 1, last);
            }
        } else {
            for (int row = low; row <= high; ++row) {
                for (int col = 0; col < width_; ++col)
                    relocated(block_[Index(col, row)], col, row, col, moved(row));
            }
            Entry* first = block_ + Index(0, low);
            Entry* last = block_ + Index(0, high + 1);
            const std::ptrdiff_t rowSize = capacityColumns_;
            from < to ? std::rotate(first, first + rowSize, last) : std::rotate(first, last - rowSize, last);
        }
    }

private:
    static std::size_t Offset(int col, int row, int stride)
    {
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(stride) + static_cast<std::size_t>(col);
    }
    std::size_t Index(int col, int row) const { return Offset(col, row, capacityColumns_); }

    // Exactly what is needed the first time; half as much again after that, so a store filled a
    // column or a row at a time is reallocated only a logarithmic number of times.
    static int GrownCapacity(int current, int needed)
    {
        if (current == 0)
            return needed;
        const std::int64_t grown = std::int64_t{current} + current / 2;
        return static_cast<int>(std::clamp<std::int64_t>(grown, needed, std::numeric_limits<int>::max()));
    }

    Entry* block_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    int capacityColumns_ = 0;
    int capacityRows_ = 0;
};
