#include "DefinitionReferences.h"

#include "System.h"

#include <cassert>
#include <new>
#include <stdexcept>

namespace {

constexpr std::size_t kNotFound = static_cast<std::size_t>(-1);
constexpr std::size_t kFirstSlotCount = 16;

}

std::size_t TDefinitionReferences::Home(const TVXGridCellDefinition* definition) const
{
    // Fibonacci hashing: heap addresses share their low bits, the multiplication spreads them.
    const auto address = reinterpret_cast<std::uintptr_t>(definition);
    return static_cast<std::size_t>((static_cast<std::uint64_t>(address) * 0x9E3779B97F4A7C15ull) >> 32) &
           (slots_.size() - 1);
}

std::size_t TDefinitionReferences::Find(const TVXGridCellDefinition* definition) const
{
    if (slots_.empty() || definition == nullptr)
        return kNotFound;
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t index = Home(definition);; index = (index + 1) & mask) {
        if (slots_[index].Definition == definition)
            return index;
        if (slots_[index].Definition == nullptr)
            return kNotFound;
    }
}

std::int64_t TDefinitionReferences::Count(const TVXGridCellDefinition* definition) const
{
    const std::size_t index = Find(definition);
    return index == kNotFound ? 0 : slots_[index].Count;
}

TDefinitionReferences::Place TDefinitionReferences::KnownPlace(const TVXGridCellDefinition* definition) const
{
    const std::size_t index = Find(definition);
    return index == kNotFound ? Place{} : slots_[index].Where;
}

void TDefinitionReferences::ReserveOneMore()
{
    // At most seven eighths full keeps the probe runs short.
    if ((used_ + 1) * 8 <= slots_.size() * 7)
        return;
    try {
        Rehash(slots_.empty() ? kFirstSlotCount : slots_.size() * 2);
    } catch (const std::bad_alloc&) {
        throw EOutOfMemory();
    } catch (const std::length_error&) {
        throw EOutOfMemory();
    }
}

void TDefinitionReferences::Add(const TVXGridCellDefinition* definition, int col, int row)
{
    assert(definition != nullptr && "null entries are not counted");
    assert((used_ + 1) * 8 <= slots_.size() * 7 && "ReserveOneMore must come first");
    const std::size_t mask = slots_.size() - 1;
    std::size_t index = Home(definition);
    while (slots_[index].Definition != nullptr && slots_[index].Definition != definition)
        index = (index + 1) & mask;
    Slot& slot = slots_[index];
    if (slot.Definition == nullptr) {
        slot.Definition = definition;
        ++used_;
    }
    ++slot.Count;
    if (!slot.Where.Known())
        slot.Where = Place{col, row};
}

void TDefinitionReferences::Remove(const TVXGridCellDefinition* definition, int col, int row)
{
    const std::size_t index = Find(definition);
    assert(index != kNotFound && "removing a definition that was never added");
    Slot& slot = slots_[index];
    if (--slot.Count == 0) {
        EraseAt(index);
        return;
    }
    if (slot.Where.Col == col && slot.Where.Row == row)
        slot.Where = Place{};
}

void TDefinitionReferences::Moved(const TVXGridCellDefinition* definition, int fromCol, int fromRow, int toCol, int toRow)
{
    const std::size_t index = Find(definition);
    if (index == kNotFound)
        return;
    Place& where = slots_[index].Where;
    // Whatever order the entries of a move are told in, a place that matches an entry's old cell
    // holds the definition, and so does the entry's new cell.
    if (where.Col == fromCol && where.Row == fromRow)
        where = Place{toCol, toRow};
}

void TDefinitionReferences::Forget(const TVXGridCellDefinition* definition)
{
    const std::size_t index = Find(definition);
    if (index != kNotFound)
        EraseAt(index);
}

void TDefinitionReferences::Rehash(std::size_t slotCount)
{
    std::vector<Slot> old(slotCount);
    old.swap(slots_);
    const std::size_t mask = slots_.size() - 1;
    for (const Slot& slot : old) {
        if (slot.Definition == nullptr)
            continue;
        std::size_t index = Home(slot.Definition);
        while (slots_[index].Definition != nullptr)
            index = (index + 1) & mask;
        slots_[index] = slot;
    }
}

void TDefinitionReferences::EraseAt(std::size_t index)
{
    // Backward-shift deletion: pull later members of the probe run into the hole, so lookups never
    // stop early at it and no tombstones pile up.
    const std::size_t mask = slots_.size() - 1;
    std::size_t hole = index;
    for (std::size_t next = (hole + 1) & mask; slots_[next].Definition != nullptr; next = (next + 1) & mask) {
        const std::size_t home = Home(slots_[next].Definition);
        // The entry may move into the hole only when its home does not lie after the hole on its
        // way from home to where it sits now.
        const bool homeBetweenHoleAndNext = hole <= next ? (home > hole && home <= next) : (home > hole || home <= next);
        if (!homeBetweenHoleAndNext) {
            slots_[hole] = slots_[next];
            hole = next;
        }
    }
    slots_[hole] = Slot{};
    --used_;
}
