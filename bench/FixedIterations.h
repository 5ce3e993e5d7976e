// A fixed number of iterations for every benchmark registered with Apply(FixedIterations), taken
// from VX_BENCH_ITERATIONS; unset, the library chooses as usual. bench/instructions.sh runs each
// benchmark under callgrind at two counts and takes the difference, which cancels the setup; the
// installed library's --benchmark_min_time takes only seconds, so it cannot fix a count itself.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

inline void FixedIterations(benchmark::internal::Benchmark* benchmark)
{
    const char* iterations = std::getenv("VX_BENCH_ITERATIONS");
    if (iterations != nullptr && *iterations != '\0')
        benchmark->Iterations(std::stoll(iterations));
}
