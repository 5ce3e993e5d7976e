/*
 * Checks TGridTexts against a std::map that answers the same calls in the plainest way, then on
 * cases worked out by hand. The random test sends one stream of changes to both stores and
 * compares them at intervals; the other tests go for text lengths, far indices, moves, thinning
 * and clearing. An empty text and no text count as the same thing throughout, so setting an empty
 * one takes the cell out of the count. Moves renumber a span of rows or columns and leave the
 * number of texts as it was.
 */
#include "GridTexts.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int kMin = std::numeric_limits<int>::min();
constexpr int kMax = std::numeric_limits<int>::max();

// Where a move takes an index: `from` to `to`, and each index between one step towards `from`.
int MovedIndex(int index, int from, int to)
{
    // The moved index is settled first, so the two ranges below can leave `from` out. With from 1
    // and to 3, index 1 becomes 3, 2 becomes 1, 3 becomes 2, and 0 and 4 stay. When `from` equals
    // `to`, neither range applies and the result is the index itself.
    if (index == from)
        return to;
    // An index above `from` cannot be kMin, so the step down does not overflow; in the branch
    // below, an index under `from` cannot be kMax for the same reason.
    if (from < to && index > from && index <= to)
        return index - 1;
    if (from > to && index >= to && index < from)
        return index + 1;
    return index;
}

// The plain reading: a text per (column, row), moves rebuilt entry by entry.
struct TPlainTexts {
    // Holds no empty texts: Set erases instead of storing one, and Move carries over what is
    // there. The size is therefore the number that Count has to give.
    std::map<std::pair<int, int>, std::string> texts;

    void Set(int col, int row, const std::string& text)
    {
        if (text.empty())
            texts.erase({col, row});
        else
            texts[{col, row}] = text;
    }
    std::string Get(int col, int row) const
    {
        const auto found = texts.find({col, row});
        return found == texts.end() ? std::string() : found->second;
    }
    // With `rows` set the row of an entry is renumbered, otherwise its column. A second map takes
    // the results, because renumbering in place could overwrite an entry that has not moved yet.
    // MovedIndex sends different indices to different places, so no two entries meet in the new
    // map.
    void Move(bool rows, int from, int to)
    {
        std::map<std::pair<int, int>, std::string> moved;
        for (const auto& [cell, text] : texts) {
            const auto [col, row] = cell;
            moved[rows ? std::pair{col, MovedIndex(row, from, to)} : std::pair{MovedIndex(col, from, to), row}] = text;
        }
        texts = std::move(moved);
    }
};

// Every text of the plain store, and the cells beside each, which a shift that went one step too
// far or too short would have filled.
void ExpectSameTexts(const TGridTexts& texts, const TPlainTexts& plain)
{
    // Equal counts, together with every plain text being found below, mean that the store holds
    // nothing extra anywhere, not just beside the known texts. A failed ASSERT leaves this
    // function but not the test that called it.
    ASSERT_EQ(texts.Count(), plain.texts.size());
    for (const auto& [cell, text] : plain.texts) {
        const auto [col, row] = cell;
        ASSERT_EQ(std::string(texts.Get(col, row)), text) << "at " << col << ", " << row;
        // Worked out in 64 bits, because a text may sit at kMin or kMax, where one step further
        // does not fit an int. Such neighbours are skipped below.
        const std::pair<std::int64_t, std::int64_t> besides[] = {{col, std::int64_t{row} - 1}, {col, std::int64_t{row} + 1},
                                                                  {std::int64_t{col} - 1, row}, {std::int64_t{col} + 1, row}};
        for (const auto& [besideCol, besideRow] : besides) {
            if (besideCol < kMin || besideCol > kMax || besideRow < kMin || besideRow > kMax)
                continue;
            const int c = static_cast<int>(besideCol);
            const int r = static_cast<int>(besideRow);
            ASSERT_EQ(std::string(texts.Get(c, r)), plain.Get(c, r)) << "at " << c << ", " << r;
        }
    }
}

// Mostly a dense block near the origin, the rest near page edges, below 0 and at the far ends.
int Coordinate(std::mt19937& random, int denseSpan)
{
    // Seven draws in ten fall to the dense block, so that later steps often hit cells that are
    // already filled; the three special ranges get one in ten each.
    switch (random() % 10) {
    case 0:
        return -1 - static_cast<int>(random() % 150);
    case 1:
        // Gives the index before, on or after a multiple of 64, from -193 to 321. For example, a 4
        // from the first draw and a 0 from the second make 64 * 1 - 1 = 63.
        return 64 * (static_cast<int>(random() % 9) - 3) + static_cast<int>(random() % 3) - 1;
    case 2: {
        static constexpr int far[] = {kMin, kMin + 1, -2'000'000'000, 2'000'000'000, kMax - 1, kMax};
        return far[random() % std::size(far)];
    }
    default:
        // Needs a denseSpan above 0; the result runs from 0 to denseSpan - 1.
        return static_cast<int>(random() % static_cast<unsigned>(denseSpan));
    }
}

// Lengths either side of what a text holds inline, bytes of every value, NUL included.
std::string Text(std::mt19937& random)
{
    // No length is 0, so a removal comes from the caller's choice of an empty text and not from
    // here.
    static constexpr std::size_t lengths[] = {1, 2, 8, 14, 15, 16, 17, 31, 64, 200};
    std::string text(lengths[random() % std::size(lengths)], '\0');
    for (char& byte : text)
        byte = random() % 4 == 0 ? '\0' : static_cast<char>(random() % 256);
    return text;
}

TEST(GridTexts, MatchesPlainStoreUnderRandomChanges)
{
    // Fixed seeds make a run repeatable, and the trace names the one that failed.
    for (const unsigned seed : {20261218u, 7u, 424242u}) {
        SCOPED_TRACE(seed);
        std::mt19937 random(seed);
        TGridTexts texts;
        TPlainTexts plain;
        for (int step = 0; step < 6000; ++step) {
            // Of a hundred steps about 70 set a text, 10 read one, 9 move a row and 9 move a
            // column. The last 2 clear the stores one time in twenty, about 6 times in 6000 steps,
            // so that they have time to fill in between.
            const unsigned kind = random() % 100;
            if (kind < 70) {
                const int col = Coordinate(random, 12);
                const int row = Coordinate(random, 300);
                const std::string text = random() % 6 == 0 ? std::string() : Text(random);
                texts.Set(col, row, text);
                plain.Set(col, row, text);
            } else if (kind < 80) {
                const int col = Coordinate(random, 12);
                const int row = Coordinate(random, 300);
                ASSERT_EQ(std::string(texts.Get(col, row)), plain.Get(col, row));
            } else if (kind < 89) {
                const int from = Coordinate(random, 300);
                // One move in eight goes from an index to itself, which has to change nothing.
                const int to = random() % 8 == 0 ? from : Coordinate(random, 300);
                texts.MoveRow(from, to);
                plain.Move(true, from, to);
            } else if (kind < 98) {
                const int from = Coordinate(random, 12);
                const int to = random() % 8 == 0 ? from : Coordinate(random, 12);
                texts.MoveColumn(from, to);
                plain.Move(false, from, to);
            } else if (random() % 20 == 0) {
                texts.Clear();
                plain.texts.clear();
            }
            // A full comparison walks through all the texts, so it runs at every 200th step. The
            // last one in the loop is at step 5800; the call after the loop covers the rest.
            if (step % 200 == 0)
                ExpectSameTexts(texts, plain);
        }
        ExpectSameTexts(texts, plain);
    }
}

// The cells above and below hold texts of their own, so a write that ran over the end of the
// middle one would show in them. The count of 3 at the end shows that each new text replaced the
// old one.
TEST(GridTexts, KeepsEveryByteOfTextsAroundTheInlineLength)
{
    TGridTexts texts;
    texts.Set(2, 31, "left");
    texts.Set(2, 33, "right");
    // Each length over the one before, so that inline texts replace block ones and the reverse.
    for (const std::size_t length : {14u, 15u, 16u, 17u, 15u, 1u, 16u, 14u, 40u, 15u}) {
        SCOPED_TRACE(length);
        // Puts the zero byte first, in the middle and last: 0, 7 and 13 for length 14. Code that
        // took a text to end at its first NUL would lose bytes in each place.
        for (const std::size_t nul : {std::size_t{0}, length / 2, length - 1}) {
            std::string text(length, 'x');
            text[nul] = '\0';
            texts.Set(2, 32, text);
            EXPECT_EQ(std::string(texts.Get(2, 32)), text);
        }
    }
    EXPECT_EQ(texts.Get(2, 31), "left");
    EXPECT_EQ(texts.Get(2, 33), "right");
    EXPECT_EQ(texts.Count(), 3u);
}

TEST(GridTexts, FarCellsKeepTheirTextsApart)
{
    TGridTexts texts;
    // The four corners of the index range, and pairs such as (0, -1) and (-1, 0) that differ just
    // by which index is which. Each text spells out its own cell, so a mix-up shows whose text
    // came back.
    const std::pair<int, int> cells[] = {{kMin, kMin}, {kMax, kMax}, {kMin, kMax}, {kMax, kMin},
                                         {0, 2'000'000'000}, {0, -1}, {-1, 0}, {0, 0}};
    for (const auto& [col, row] : cells)
        texts.Set(col, row, std::to_string(col) + "," + std::to_string(row) + std::string(20, '.'));
    for (const auto& [col, row] : cells)
        EXPECT_EQ(std::string(texts.Get(col, row)), std::to_string(col) + "," + std::to_string(row) + std::string(20, '.'));
    // Both cells lie next to a filled one and were never set.
    EXPECT_TRUE(texts.Get(0, 1'999'999'999).empty());
    EXPECT_TRUE(texts.Get(kMax - 1, kMax).empty());
    EXPECT_EQ(texts.Count(), std::size(cells));

    for (const auto& [col, row] : cells)
        texts.Set(col, row, "");
    EXPECT_EQ(texts.Count(), 0u);
    EXPECT_TRUE(texts.Get(kMax, kMax).empty());
}

struct TMoveCase {
    const char* name;
    std::vector<int> placed;  // each index holds its own number as text
    int from, to;
    // The complete outcome and not a sample: the test also compares the count, so a text left
    // behind at an index missing from this list shows.
    std::vector<std::pair<int, int>> expected;  // index, and the number whose text it then holds
};

// Run along rows and along columns alike; the texts lie in two lines across the moving one, one
// of them far away, so that a move that reached only some lines shows.
TEST(GridTexts, MovesShiftTheIndicesBetween)
{
    // In "over page edges" the text of 62 goes to 130, and 63, 64, 65 and 130 step down to 62, 63,
    // 64 and 129. In "from an index without a text" the empty 9 lands on 11, so 11 has no entry
    // and the count is 3 per line.
    const TMoveCase cases[] = {
        {"towards the end, in a page", {0, 1, 2, 3, 4}, 1, 3, {{0, 0}, {1, 2}, {2, 3}, {3, 1}, {4, 4}}},
        {"towards the start, in a page", {0, 1, 2, 3, 4}, 3, 1, {{0, 0}, {1, 3}, {2, 1}, {3, 2}, {4, 4}}},
        {"onto itself", {0, 1, 2}, 1, 1, {{0, 0}, {1, 1}, {2, 2}}},
        {"over page edges", {62, 63, 64, 65, 130}, 62, 130, {{62, 63}, {63, 64}, {64, 65}, {129, 130}, {130, 62}}},
        {"back over page edges", {62, 63, 64, 127, 128}, 128, 63, {{62, 62}, {63, 128}, {64, 63}, {65, 64}, {128, 127}}},
        {"into indices without texts", {5, 500}, 5, 1000, {{499, 500}, {1000, 5}}},
        {"from an index without a text", {10, 11, 12}, 9, 11, {{9, 10}, {10, 11}, {12, 12}}},
        {"to an index without a text", {8, 9, 10}, 10, 7, {{7, 10}, {9, 8}, {10, 9}}},
        {"below 0", {-65, -64, -1, 0}, -65, 0, {{-65, -64}, {-2, -1}, {-1, 0}, {0, -65}}},
        {"from the last to below 0", {-1, 0, kMax}, kMax, -1, {{-1, kMax}, {0, -1}, {1, 0}}},
        {"from the first to the last", {kMin, 0, kMax}, kMin, kMax, {{-1, 0}, {kMax - 1, kMax}, {kMax, kMin}}},
        {"from the last to the first", {kMin, 0, kMax}, kMax, kMin, {{kMin, kMax}, {kMin + 1, kMin}, {1, 0}}},
    };
    constexpr int kLines[] = {3, 1'000'000};
    for (const bool rows : {true, false}) {
        for (const TMoveCase& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (rows ? ", rows" : ", columns"));
            TGridTexts texts;
            // `line` is the column when rows move and the row when columns move, so one table
            // serves both directions.
            const auto set = [&](int line, int index, std::string text) {
                rows ? texts.Set(line, index, text) : texts.Set(index, line, text);
            };
            const auto get = [&](int line, int index) {
                return std::string(rows ? texts.Get(line, index) : texts.Get(index, line));
            };
            for (const int line : kLines) {
                for (const int index : c.placed)
                    set(line, index, std::to_string(index));
            }
            rows ? texts.MoveRow(c.from, c.to) : texts.MoveColumn(c.from, c.to);
            for (const int line : kLines) {
                for (const auto& [index, number] : c.expected)
                    EXPECT_EQ(get(line, index), std::to_string(number)) << "line " << line << ", index " << index;
            }
            EXPECT_EQ(texts.Count(), std::size(kLines) * c.expected.size());
        }
    }
}

// Emptied pages are freed one by one, and the tables that find the rest shrink under them.
TEST(GridTexts, TextsLeftInAThinnedColumnStayFound)
{
    TGridTexts texts;
    constexpr int kRows = 64 * 200;
    for (int row = -kRows; row < kRows; ++row)
        texts.Set(4, row, std::to_string(row));
    texts.Set(5, 0, "beside");
    for (int row = -kRows; row < kRows; ++row) {
        // A remainder takes the sign of the dividend, so negative multiples of 997 give 0 too and
        // are kept. 12800 / 997 is 12, which leaves 12 texts on either side of 0, the one at 0 and
        // "beside": 26.
        if (row % 997 != 0)
            texts.Set(4, row, "");
    }
    EXPECT_EQ(texts.Count(), 2u * (kRows / 997) + 2);
    for (int row = -kRows; row < kRows; ++row)
        ASSERT_EQ(std::string(texts.Get(4, row)), row % 997 == 0 ? std::to_string(row) : "") << row;
    EXPECT_EQ(texts.Get(5, 0), "beside");

    // The row moved was emptied above, so it brings no text along; the rows after it step down by
    // one, in column 5 as well as in column 4.
    texts.MoveRow(-kRows, kRows - 1);
    EXPECT_EQ(texts.Get(4, -1), "0");
    EXPECT_EQ(texts.Get(4, 996), "997");
    EXPECT_EQ(texts.Get(5, -1), "beside");
    EXPECT_EQ(texts.Count(), 2u * (kRows / 997) + 2);
}

TEST(GridTexts, ClearForgetsEveryTextAndTheStoreFillsAgain)
{
    TGridTexts texts;
    // Row 993 falls in column 6, as 993 % 7 is 6, so the cell read after Clear did hold a text
    // before.
    for (int row = 0; row < 1000; ++row)
        texts.Set(row % 7, row, std::string(row % 30 + 1, 'a'));
    texts.Clear();
    EXPECT_EQ(texts.Count(), 0u);
    EXPECT_TRUE(texts.Get(0, 0).empty());
    EXPECT_TRUE(texts.Get(6, 993).empty());
    texts.Set(6, 993, "again");
    // A move after the refill would bring up old texts that Clear had merely hidden; the count of
    // 1 shows there are none.
    texts.MoveRow(993, 0);
    EXPECT_EQ(texts.Get(6, 0), "again");
    EXPECT_EQ(texts.Count(), 1u);
}

}
