#pragma once

// The processor time this thread has used, as a clock: a shared machine preempts a benchmark now
// and then, which a wall clock counts and this one does not. Everything a step does here runs on
// the benchmark's own thread (the offscreen platform has no server to wait for), so nothing of
// the step is lost to it.

#include <chrono>
#include <ctime>

struct CpuClock {
    using duration = std::chrono::nanoseconds;
    using rep = duration::rep;
    using period = duration::period;
    using time_point = std::chrono::time_point<CpuClock>;
    static constexpr bool is_steady = true;

    static time_point now() noexcept
    {
        timespec spent{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &spent);
        return time_point(std::chrono::seconds(spent.tv_sec) + std::chrono::nanoseconds(spent.tv_nsec));
    }
};
