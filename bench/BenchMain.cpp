// The main of every benchmark program here.

#include <benchmark/benchmark.h>

#include <QApplication>

#include <malloc.h>

#include <limits>

int main(int argc, char** argv)
{
    // glibc adapts when it maps large blocks and when it gives freed memory back to the kernel to
    // what was freed before, so the same benchmark would pay for page faults or not depending on
    // which one ran first. Fixing both keeps the figures independent of order: blocks from 32 MiB
    // (the most the adaptation ever reaches) are mapped, and the heap is not trimmed.
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, std::numeric_limits<int>::max());

    // Painting and the peers' widgets need an application but no screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt gets only the program name, so the benchmark's own options reach it untouched.
    int qtArgc = 1;
    QApplication application(qtArgc, argv);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
