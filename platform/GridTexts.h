#pragma once

/// @file
/// The texts of a string grid's cells, kept in about 17 bytes a cell where the grid is filled.

#include <cstddef>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

/// Every cell of any int column and row may hold a text; a cell without one costs nothing.
///
/// A column holds its texts in pages of 64 consecutive rows, found from the page's number through
/// a hash table of the column's own; the columns are found the same way. A page is an array of
/// 16-byte texts and a count, made for its first text and freed with its last. A text of up to 15
/// bytes lives inside its 16 bytes, so the short texts grids mostly show cost no heap block of
/// their own; a longer one takes one block of its length. A filled grid thus costs 16 bytes a cell,
/// and its pages and tables about one more, where a hash map entry and a string of its own would
/// cost over 70; one text far from the others costs one page and a small table to find it, about
/// 1.2 KiB, however far it is. Pages of 256 rows would save under a byte a cell and cost such a
/// text four times as much.
///
/// Columns being few and rows many, a column's texts stay together: moving a column re-keys one
/// table entry per column it passes, and moving a row shifts the texts of the pages between the two
/// rows in each column, leaving the pages elsewhere untouched.
class TGridTexts {
public:
    TGridTexts() = default;
    ~TGridTexts();
    TGridTexts(const TGridTexts&) = delete;
    TGridTexts& operator=(const TGridTexts&) = delete;

    /// The cell's text, empty for none. It stays valid until the texts next change.
    std::string_view Get(int col, int row) const;
    /// An empty text removes the cell's. On failure nothing changed.
    void Set(int col, int row, std::string_view text);
    /// The texts of column `from` go to `to`, and those of each column between move one step
    /// towards `from`'s place, in every row.
    void MoveColumn(int from, int to);
    /// The texts of row `from` go to `to`, and those of each row between move one step towards
    /// `from`'s place, in every column. On failure nothing changed.
    void MoveRow(int from, int to);
    void Clear();
    /// How many cells hold a text.
    std::size_t Count() const { return count_; }

private:
    struct TText;
    struct TPage;
    struct TColumn;
    struct TRowShift;

    // Objects of the store's own, found by an int key. Open addressing with linear probing, at most
    // half full, so that a lookup is one multiplication and mostly one cache line. Owns its entries,
    // not the objects.
    template <class T>
    class TKeyTable {
    public:
        T* Find(int key) const;
        /// The key must be absent. On failure nothing changed.
        void Insert(int key, T* value);
        /// The key's object, or null for none; never gives back memory, so that keys taken out can
        /// go back in without allocating.
        T* Remove(int key);
        /// Makes the table smaller when few of its entries are in use, if memory is to be had.
        void Compact();
        void Reset();
        std::size_t Size() const { return size_; }
        /// Calls visit(key, object) for each entry, in no order; visit must not change the table.
        template <class Visit>
        void ForEach(Visit visit) const;
        /// The entries with keys from first to last, by key, at the cost of the lesser of that range
        /// and the table's size.
        std::vector<std::pair<int, T*>> InRange(int first, int last) const;

    private:
        struct TEntry {
            int key;
            T* value;
        };

        std::size_t Home(int key) const;
        void Place(int key, T* value);
        void Rehash(std::size_t capacity);

        std::unique_ptr<TEntry[]> entries_;
        std::size_t mask_ = 0;
        std::size_t size_ = 0;
        int shift_ = 0;
    };

    // The page for the cell, made (and its column) when there is none.
    TPage* PageFor(int col, int row);
    void Erase(int col, int row);
    void ShiftRows(const TRowShift& shift, int from, int to);
    static void FreePage(TPage* page);

    TKeyTable<TColumn> columns_;
    std::size_t count_ = 0;
};
