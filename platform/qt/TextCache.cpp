#include "qt/TextCache.h"

#include <algorithm>
#include <bit>

namespace {

constexpr std::size_t kFirstSlots = 64;

}

TTextCache::TTextCache(std::size_t limit) : limit_(std::max<std::size_t>(limit, 1)) {}

TTextCache::TEntry* TTextCache::Find(std::uint64_t fontSerial, std::uint64_t hash, std::string_view text)
{
    if (slots_.empty())
        return nullptr;
    const auto hashLow = static_cast<std::uint32_t>(hash);
    for (std::size_t slot = Home(hashLow);; slot = (slot + 1) & (slots_.size() - 1)) {
        const TSlot& probe = slots_[slot];
        if (probe.Entry == kEmpty)
            return nullptr;
        if (probe.HashLow != hashLow)
            continue;
        TEntry& entry = entries_[probe.Entry];
        if (entry.Hash == hash && entry.FontSerial == fontSerial && entry.Text == text) {
            entry.Used = true;
            return &entry;
        }
    }
}

TTextCache::TEntry& TTextCache::Insert(std::uint64_t fontSerial, std::uint64_t hash, std::string_view text)
{
    std::uint32_t index = 0;
    if (entries_.size() < limit_) {
        index = static_cast<std::uint32_t>(entries_.size());
        entries_.emplace_back();
        if (entries_.size() * 2 > slots_.size())
            Grow();
    } else {
        index = Victim();
        Erase(SlotOf(index));
    }
    TEntry& entry = entries_[index];
    entry.FontSerial = fontSerial;
    entry.Hash = hash;
    entry.Text.assign(text);
    entry.Width = 0;
    entry.InkBox = TRect{};
    entry.GlyphIndexes.clear();
    entry.GlyphPositions.clear();
    entry.Flags = {};
    entry.Runs.clear();
    entry.PlainText.clear();
    entry.Used = false;
    // A text long past keeps no more than a short one needs.
    constexpr std::size_t kKeptCapacity = 256;
    if (entry.Text.capacity() > kKeptCapacity && text.size() <= kKeptCapacity)
        entry.Text.shrink_to_fit();
    if (entry.GlyphIndexes.capacity() > kKeptCapacity) {
        entry.GlyphIndexes.shrink_to_fit();
        entry.GlyphPositions.shrink_to_fit();
    }
    Place(index);
    return entry;
}

std::uint32_t TTextCache::Victim()
{
    // Each step either finds an entry unused since the last pass or clears one, so the second
    // round at the latest finds one.
    for (;;) {
        TEntry& entry = entries_[hand_];
        const auto index = static_cast<std::uint32_t>(hand_);
        hand_ = (hand_ + 1) % entries_.size();
        if (!entry.Used)
            return index;
        entry.Used = false;
    }
}

std::size_t TTextCache::SlotOf(std::uint32_t entry) const
{
    for (std::size_t slot = Home(static_cast<std::uint32_t>(entries_[entry].Hash));; slot = (slot + 1) & (slots_.size() - 1)) {
        if (slots_[slot].Entry == entry)
            return slot;
    }
}

void TTextCache::Place(std::uint32_t entry)
{
    const auto hashLow = static_cast<std::uint32_t>(entries_[entry].Hash);
    std::size_t slot = Home(hashLow);
    while (slots_[slot].Entry != kEmpty)
        slot = (slot + 1) & (slots_.size() - 1);
    slots_[slot] = TSlot{entry, hashLow};
}

// Linear probing's deletion: each later slot of the run that the gap cuts off from its home moves
// into the gap, so every probe still reaches its entry without tombstones.
void TTextCache::Erase(std::size_t slot)
{
    const std::size_t mask = slots_.size() - 1;
    std::size_t gap = slot;
    for (std::size_t next = (gap + 1) & mask; slots_[next].Entry != kEmpty; next = (next + 1) & mask) {
        const std::size_t home = Home(slots_[next].HashLow);
        // The entry may fill the gap when its home does not lie cyclically in (gap, next].
        const bool reachable = ((next - home) & mask) >= ((next - gap) & mask);
        if (reachable) {
            slots_[gap] = slots_[next];
            gap = next;
        }
    }
    slots_[gap] = TSlot{};
}

void TTextCache::Grow()
{
    const std::size_t wanted = std::max(kFirstSlots, std::bit_ceil(entries_.size() * 2));
    slots_.assign(wanted, TSlot{});
    for (std::uint32_t entry = 0; entry + 1 < entries_.size(); ++entry)
        Place(entry);
}

std::size_t TTextCache::Bytes() const
{
    std::size_t bytes = entries_.capacity() * sizeof(TEntry) + slots_.capacity() * sizeof(TSlot);
    for (const TEntry& entry : entries_) {
        // A short text lives inside the string itself.
        if (entry.Text.capacity() > std::string().capacity())
            bytes += entry.Text.capacity() + 1;
        bytes += entry.GlyphIndexes.capacity() * sizeof(quint32) + entry.GlyphPositions.capacity() * sizeof(QPointF);
        for (const QGlyphRun& run : entry.Runs)
            bytes += sizeof(QGlyphRun) + static_cast<std::size_t>(run.glyphIndexes().size()) * (sizeof(quint32) + sizeof(QPointF));
        bytes += static_cast<std::size_t>(entry.PlainText.capacity()) * sizeof(QChar);
    }
    return bytes;
}
