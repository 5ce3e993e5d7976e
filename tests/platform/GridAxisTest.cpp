/*
 * Checks the axis that turns grid indices into pixel positions and back against a model that keeps
 * one size per index and adds them up on every question. The tests make the same changes to both,
 * or write down the model of the expected state, and then compare the two around the start of each
 * index. The ten-million case does without the model and uses worked numbers. Positions are
 * 64-bit, since the sums can pass what int holds.
 */
#include "GridAxis.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

// The plain reading: an index of a size above 0 takes it and the gap, a hidden one nothing, and
// each starts at the sum of what those before it take.
struct TPlainAxis {
    std::vector<int> sizes;
    int gap = 0;

    std::int64_t Extent(int index) const
    {
        const int size = sizes[static_cast<std::size_t>(index)];
        // Widened before the gap is added: the largest int plus a gap of 1 would overflow int.
        return size > 0 ? std::int64_t{size} + gap : 0;
    }
    std::int64_t Start(int index) const
    {
        std::int64_t start = 0;
        for (int i = 0; i < index; ++i)
            start += Extent(i);
        return start;
    }
    // A hidden index leaves the sum as it was, so the position is still not below it and the index
    // is passed over: with sizes 0 and 24 and a gap of 1, position 0 is in index 1. A position
    // past the end gives the count.
    int IndexAt(std::int64_t position) const
    {
        std::int64_t start = 0;
        for (int i = 0; i < static_cast<int>(sizes.size()); ++i) {
            start += Extent(i);
            if (position < start)
                return i;
        }
        return static_cast<int>(sizes.size());
    }
    // The index itself counts if it is shown. With none shown from there on the result is the
    // count; PreviousShown gives -1 in the same way.
    int NextShown(int index) const
    {
        while (index < static_cast<int>(sizes.size()) && sizes[static_cast<std::size_t>(index)] == 0)
            ++index;
        return index;
    }
    int PreviousShown(int index) const
    {
        while (index >= 0 && sizes[static_cast<std::size_t>(index)] == 0)
            --index;
        return index;
    }
};

// Every start and size, the index at each start, one before it and one after it, and the shown
// indices on either side of each.
void ExpectSameAxis(const TGridAxisSizes& axis, const TPlainAxis& plain)
{
    ASSERT_EQ(axis.Count(), static_cast<int>(plain.sizes.size()));
    // Runs to Count inclusive: the start of that index is the total length, while sizes and shown
    // indices are asked for only below it.
    for (int index = 0; index <= axis.Count(); ++index) {
        SCOPED_TRACE("index " + std::to_string(index));
        const std::int64_t start = plain.Start(index);
        EXPECT_EQ(axis.Start(index), start);
        if (index < axis.Count()) {
            EXPECT_EQ(axis.Size(index), plain.sizes[static_cast<std::size_t>(index)]);
            EXPECT_EQ(axis.NextShown(index), plain.NextShown(index));
            EXPECT_EQ(axis.PreviousShown(index), plain.PreviousShown(index));
        }
        for (const std::int64_t position : {start - 1, start, start + 1}) {
            if (position >= 0) {
                EXPECT_EQ(axis.IndexAt(position), plain.IndexAt(position)) << "at " << position;
            }
        }
    }
}

TEST(GridAxisSizes, AnswersAsAPlainSumDoes)
{
    // Two of these with three of 64 and the gaps come to 4294967491, well past int.
    constexpr int kHuge = std::numeric_limits<int>::max();
    const struct {
        const char* name;
        int defaultSize;
        int gap;
        std::vector<int> sizes;
    } cases[] = {
        {"uniform", 24, 1, {24, 24, 24, 24, 24}},
        {"mixed", 24, 1, {24, 10, 80, 24, 3, 24, 24, 200}},
        {"hidden, no gap", 24, 0, {0, 24, 0, 0, 24, 0}},
        {"hidden with a gap", 24, 1, {0, 24, 0, 0, 24, 0}},
        {"every size hidden, no gap", 24, 0, {0, 0, 0}},
        {"one huge", 64, 1, {64, kHuge, 64, kHuge, 64}},
        {"default of 0", 0, 0, {0, 5, 0, 0, 7}},
        {"one index", 24, 1, {7}},
        {"none", 24, 1, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TGridAxisSizes axis(static_cast<int>(c.sizes.size()), c.defaultSize, c.gap);
        for (int index = 0; index < axis.Count(); ++index)
            axis.SetSize(index, c.sizes[static_cast<std::size_t>(index)]);
        ExpectSameAxis(axis, TPlainAxis{c.sizes, c.gap});

        // Back to the default, each index alone: the axis must again hold nothing per index.
        for (int index = 0; index < axis.Count(); ++index)
            axis.SetSize(index, c.defaultSize);
        EXPECT_TRUE(axis.Uniform());
        ExpectSameAxis(axis, TPlainAxis{std::vector<int>(c.sizes.size(), c.defaultSize), c.gap});
    }
}

TEST(GridAxisSizes, CountsAndDefaultsChangeTheSizesAsAGridDoes)
{
    TGridAxisSizes axis(4, 24, 1);
    axis.SetSize(1, 50);
    axis.SetSize(3, 0);

    axis.SetCount(6);
    ExpectSameAxis(axis, TPlainAxis{{24, 50, 24, 0, 24, 24}, 1});

    axis.SetCount(2);
    ExpectSameAxis(axis, TPlainAxis{{24, 50}, 1});
    axis.SetCount(4);
    // A smaller count forgot the hidden index: it comes back with the default.
    ExpectSameAxis(axis, TPlainAxis{{24, 50, 24, 24}, 1});

    // Index 1 had the last size that differed, so dropping it makes the axis uniform again.
    axis.SetCount(1);
    EXPECT_TRUE(axis.Uniform());

    axis.SetCount(3);
    axis.SetSize(2, 9);
    axis.ResetTo(30);
    EXPECT_TRUE(axis.Uniform());
    ExpectSameAxis(axis, TPlainAxis{{30, 30, 30}, 1});

    axis.SetGap(0);
    ExpectSameAxis(axis, TPlainAxis{{30, 30, 30}, 0});
}

TEST(GridAxisSizes, SeededRandomChangesAgreeWithAPlainSum)
{
    // A fixed seed: the generator's sequence is set by the C++ standard, so a failing step can be
    // run again.
    std::mt19937 random(20261217);
    TGridAxisSizes axis(0, 20, 1);
    TPlainAxis plain{{}, 1};
    for (int step = 0; step < 400; ++step) {
        SCOPED_TRACE("step " + std::to_string(step));
        switch (random() % 8) {
        case 0: {
            const int count = static_cast<int>(random() % 40);
            axis.SetCount(count);
            // Grows with 20, the default size the axis was made with; the two must agree.
            plain.sizes.resize(static_cast<std::size_t>(count), 20);
            break;
        }
        case 1: {
            const int gap = static_cast<int>(random() % 3);
            axis.SetGap(gap);
            plain.gap = gap;
            break;
        }
        default:
            // With no index there is nothing to set, and the modulo below would divide by zero.
            if (plain.sizes.empty())
                break;
            const int index = static_cast<int>(random() % plain.sizes.size());
            const int size = random() % 3 == 0 ? 0 : static_cast<int>(random() % 60);
            axis.SetSize(index, size);
            plain.sizes[static_cast<std::size_t>(index)] = size;
        }
        ExpectSameAxis(axis, plain);
        if (HasFailure())
            return;
    }
}

TEST(GridAxisSizes, TenMillionIndicesWithOneSizeSet)
{
    // As many rows as a large grid has: uniform, then one row set, then that row back.
    TGridAxisSizes axis(10'000'000, 24, 1);
    // Each index takes 24 + 1 = 25 pixels, 250000000 in all, so the last pixel, one less, is in
    // the last index.
    EXPECT_EQ(axis.Start(10'000'000), 250'000'000);
    EXPECT_EQ(axis.IndexAt(249'999'999), 9'999'999);
    axis.SetSize(5'000'000, 100);
    EXPECT_FALSE(axis.Uniform());
    // The changed row takes 101 pixels instead of 25: it starts at 125000000, its last pixel is
    // 125000100 and the next row starts at 125000101.
    EXPECT_EQ(axis.Start(5'000'001), 5'000'000 * 25 + 101);
    EXPECT_EQ(axis.IndexAt(5'000'000 * 25 + 100), 5'000'000);
    EXPECT_EQ(axis.IndexAt(5'000'000 * 25 + 101), 5'000'001);
    axis.SetSize(5'000'000, 24);
    EXPECT_TRUE(axis.Uniform());
}

}
