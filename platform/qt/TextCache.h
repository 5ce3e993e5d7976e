#pragma once

// The texts a canvas device has shaped, per font: a fixed number of entries, found through an
// open-addressed table, and reused in place when full.
//
// - Each entry keeps its key's 64-bit hash, and each slot of the table the hash's low half beside
//   the entry's number, so a probe reads the text of a cold entry only when the hashes agree.
// - When every entry is taken, the next one round the ring that was not looked up since the hand
//   last passed it is reused (the clock algorithm): texts drawn every frame stay, the rest age out.
//   Nothing is freed then: the entry's text and glyph arrays keep their capacity for the next text.
// - The entries grow with use up to the limit, so a device that draws a few texts holds a few.
//
// Like the device that owns it, the cache belongs to the GUI thread.

#include "Types.h"

#include <QGlyphRun>
#include <QList>
#include <QPointF>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class TTextCache {
public:
    struct TEntry {
        std::uint64_t FontSerial = 0;
        std::uint64_t Hash = 0;
        std::string Text;

        int Width = 0;
        // Where ink may fall, relative to the text's top left corner; Right and Bottom exclusive.
        TRect InkBox;
        // A text that the font's own raw font draws in one run: its glyphs and their positions
        // from the text's top left corner, drawn without a run of its own.
        std::vector<quint32> GlyphIndexes;
        std::vector<QPointF> GlyphPositions;
        QGlyphRun::GlyphRunFlags Flags;
        // Any other text's runs, as the layout gave them: fallback fonts, or several runs.
        QList<QGlyphRun> Runs;
        // Set instead of either for a text with a Unicode line separator, which a laid-out text
        // breaks at while the measured width and QPainter::drawText do not.
        QString PlainText;

        // Looked up since the clock's hand last passed.
        bool Used = false;
    };

    // At most this many entries; at least one.
    explicit TTextCache(std::size_t limit);

    // The entry for the text in the font, or none.
    TEntry* Find(std::uint64_t fontSerial, std::uint64_t hash, std::string_view text);
    // An entry with the key and an empty value, for the caller to fill: a new one while the limit
    // allows, otherwise one reused. Only for a key that Find does not find.
    TEntry& Insert(std::uint64_t fontSerial, std::uint64_t hash, std::string_view text);

    std::size_t Size() const { return entries_.size(); }
    std::size_t Limit() const { return limit_; }
    // The heap the cache holds: its entries, its table, and what the entries hold of their own.
    std::size_t Bytes() const;

private:
    static constexpr std::uint32_t kEmpty = UINT32_MAX;
    struct TSlot {
        std::uint32_t Entry = kEmpty;
        std::uint32_t HashLow = 0;
    };

    std::size_t Home(std::uint32_t hashLow) const { return hashLow & (slots_.size() - 1); }
    std::size_t SlotOf(std::uint32_t entry) const;
    void Place(std::uint32_t entry);
    void Erase(std::size_t slot);
    void Grow();
    // The entry the clock gives up next.
    std::uint32_t Victim();

    std::size_t limit_;
    std::vector<TEntry> entries_;
    // A power of two, at least twice the entries, so probes stay short.
    std::vector<TSlot> slots_;
    std::size_t hand_ = 0;
};
