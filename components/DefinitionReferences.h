#pragma once

/// @file
/// How many entries of a grid's definition store hold each definition, and one place where each is
/// held, so that counting references costs nothing and unlinking a definition held by one cell
/// needs no scan of the store.
///
/// An open-addressing table keyed by the definition's address: a grid holds one entry per distinct
/// definition, typically one per formatted cell, so the table stays flat and small.

#include <cstddef>
#include <cstdint>
#include <vector>

class TVXGridCellDefinition;

class TDefinitionReferences {
public:
    struct Place {
        int Col = -1;
        int Row = -1;
        bool Known() const { return Col >= 0; }
    };

    std::int64_t Count(const TVXGridCellDefinition* definition) const;
    /// A cell that holds the definition, when one is known without a scan.
    Place KnownPlace(const TVXGridCellDefinition* definition) const;

    /// Makes room for one more definition, so that the Add after it cannot fail. Raises
    /// EOutOfMemory when the room cannot be had, changing nothing.
    void ReserveOneMore();
    void Add(const TVXGridCellDefinition* definition, int col, int row);
    void Remove(const TVXGridCellDefinition* definition, int col, int row);
    void Forget(const TVXGridCellDefinition* definition);
    /// The entry at one cell went to another, as when its column or row moved: a known place there
    /// follows it.
    void Moved(const TVXGridCellDefinition* definition, int fromCol, int fromRow, int toCol, int toRow);

private:
    struct Slot {
        const TVXGridCellDefinition* Definition = nullptr;
        std::int64_t Count = 0;
        Place Where;
    };

    std::size_t Find(const TVXGridCellDefinition* definition) const;
    std::size_t Home(const TVXGridCellDefinition* definition) const;
    void Rehash(std::size_t slotCount);
    void EraseAt(std::size_t index);

    std::vector<Slot> slots_;
    std::size_t used_ = 0;
};
