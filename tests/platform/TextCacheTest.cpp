// The canvas device's cache of shaped texts: what it finds after any mix of insertions, collisions
// and reuse, and which texts the clock keeps.

#include "qt/TextCache.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <utility>

namespace {

using TKey = std::pair<std::uint64_t, std::string>;  // Font serial and text.

// Hashes are the caller's, so a test can make them collide at will: here only a few low bits
// differ, and the high half tells texts of the same low half apart, or does not.
std::uint64_t HashOf(const TKey& key, std::uint64_t lowMask, bool sameHighHalf)
{
    const std::uint64_t full = std::hash<std::string>{}(key.second) ^ (key.first * 0x9E3779B97F4A7C15ull);
    const std::uint64_t high = sameHighHalf ? 0 : (full >> 32) << 32;
    return high | (full & lowMask);
}

// Every key the cache finds is one inserted and still held, with the width it was given; every key
// held is found; it never holds more than its limit.
TEST(TextCache, FindsExactlyWhatItHoldsThroughCollisionsAndReuse)
{
    const struct {
        const char* name;
        std::size_t limit;
        std::uint64_t lowMask;
        bool sameHighHalf;
    } cases[] = {
        {"spread hashes", 64, ~0ull, false},
        {"eight homes, long probe runs", 64, 7, false},
        {"one home, equal hashes for many texts", 16, 0, true},
        {"a single entry", 1, ~0ull, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TTextCache cache(c.limit);
        std::map<TKey, int> held;  // The model: what the cache holds, with each entry's width.
        std::mt19937 random(20261218);
        int nextWidth = 1;
        for (int step = 0; step < 5000; ++step) {
            const TKey key{std::uniform_int_distribution<int>(1, 3)(random),
                           std::to_string(std::uniform_int_distribution<int>(0, 3 * static_cast<int>(c.limit))(random))};
            const std::uint64_t hash = HashOf(key, c.lowMask, c.sameHighHalf);
            TTextCache::TEntry* found = cache.Find(key.first, hash, key.second);
            const auto modelled = held.find(key);
            ASSERT_EQ(found != nullptr, modelled != held.end()) << "step " << step << ", text " << key.second;
            if (found) {
                ASSERT_EQ(found->Width, modelled->second);
                continue;
            }
            TTextCache::TEntry& entry = cache.Insert(key.first, hash, key.second);
            ASSERT_EQ(entry.Text, key.second);
            ASSERT_TRUE(entry.GlyphIndexes.empty() && entry.Runs.isEmpty() && entry.PlainText.isNull())
                << "a reused entry starts empty";
            entry.Width = nextWidth++;
            held[key] = entry.Width;
            // The model learns which one went by asking for all it holds.
            if (held.size() > c.limit) {
                for (auto it = held.begin(); it != held.end();) {
                    const TKey& heldKey = it->first;
                    if (cache.Find(heldKey.first, HashOf(heldKey, c.lowMask, c.sameHighHalf), heldKey.second))
                        ++it;
                    else
                        it = held.erase(it);
                }
            }
            ASSERT_EQ(held.size(), cache.Size()) << "step " << step << ": one entry gave way for the new one";
            ASSERT_LE(cache.Size(), c.limit);
        }
    }
}

TEST(TextCache, KeepsTextsLookedUpAgainWhileNewOnesComeAndGo)
{
    TTextCache cache(8);
    const auto hashOf = [](const std::string& text) { return std::hash<std::string>{}(text); };
    for (const std::string text : {"kept", "also kept"}) {
        cache.Insert(1, hashOf(text), text);
    }
    for (int round = 0; round < 100; ++round) {
        for (const std::string text : {"kept", "also kept"})
            ASSERT_NE(cache.Find(1, hashOf(text), text), nullptr) << "round " << round;
        const std::string passing = "passing " + std::to_string(round);
        cache.Insert(1, hashOf(passing), passing);
    }
    EXPECT_EQ(cache.Find(1, hashOf("passing 0"), "passing 0"), nullptr) << "a text used once ages out";
    EXPECT_EQ(cache.Find(2, hashOf("kept"), "kept"), nullptr) << "the same text in another font is another key";
}

TEST(TextCache, ReportsTheHeapItHolds)
{
    TTextCache cache(16);
    const std::size_t empty = cache.Bytes();
    TTextCache::TEntry& entry = cache.Insert(1, 1, std::string(300, 'x'));
    entry.GlyphIndexes.assign(300, 7);
    entry.GlyphPositions.assign(300, QPointF());
    EXPECT_GE(cache.Bytes(), empty + sizeof(TTextCache::TEntry) + 300 + 300 * (sizeof(quint32) + sizeof(QPointF)));
}

}
