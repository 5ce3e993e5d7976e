#pragma once

// The spread of a benchmark's frame times, which its mean hides: a frame that is usually quick but
// now and then slow feels slow, though the mean may hardly move.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

// The median of the times, by nearest rank; 0 for none. A ratio of medians stays put where one of
// means moves with every frame that something else slowed.
inline double MedianSeconds(std::vector<double> seconds)
{
    if (seconds.empty())
        return 0.0;
    const auto at = seconds.begin() + static_cast<std::ptrdiff_t>((seconds.size() - 1) / 2);
    std::nth_element(seconds.begin(), at, seconds.end());
    return *at;
}

// Reports p50_us and p90_us, the time that half and nine in ten of the frames stay within, and
// p90_over_p50, how far the slow frames reach beyond the typical one. Taken by nearest rank, so
// each is the time of a frame that was measured.
inline void ReportFramePercentiles(benchmark::State& state, std::vector<double> frameSeconds)
{
    if (frameSeconds.empty())
        return;
    const auto percentile = [&frameSeconds](double fraction) {
        const auto rank = static_cast<std::size_t>(std::ceil(fraction * static_cast<double>(frameSeconds.size())));
        const auto at = frameSeconds.begin() + static_cast<std::ptrdiff_t>(std::max<std::size_t>(rank, 1) - 1);
        std::nth_element(frameSeconds.begin(), at, frameSeconds.end());
        return *at;
    };
    const double median = percentile(0.5);
    const double ninetieth = percentile(0.9);
    state.counters["p50_us"] = median * 1e6;
    state.counters["p90_us"] = ninetieth * 1e6;
    if (median > 0)
        state.counters["p90_over_p50"] = ninetieth / median;
}
