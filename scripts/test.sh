#!/usr/bin/env bash
# Checks that Qt is included only inside platform/qt/, then builds everything and runs every test:
# first a normal build, then every test again built with AddressSanitizer and
# UndefinedBehaviorSanitizer, then each fuzz target over its seeds and a short, fixed number of
# inputs (scripts/fuzz.sh runs them for longer), and last renders the reference documentation,
# which fails on any warning of Doxygen's. Installs what is missing from Debian's packages first.
# Exits non-zero on the first failure.
set -euo pipefail
cd "$(dirname "$0")/.."

source scripts/install-packages.sh
install_missing_packages "${vx_packages[@]}"

export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)

echo "== Qt stays inside platform/qt/ =="
# The components and the platform's units reach the window system only through TWindowSystem. The
# build refuses a Qt header among them (they compile without Qt's include path); this also refuses
# one of qt/'s own headers, which the include path would find.
if grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"](Q|([^>"]*/)?qt/)' \
    --include='*.h' --include='*.cpp' --exclude-dir=qt components platform; then
  echo "Qt included outside platform/qt/ (listed above)" >&2
  exit 1
fi

echo "== Build and test =="
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVX_BUILD_BENCHMARKS=ON
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"

echo "== Build and test with AddressSanitizer and UndefinedBehaviorSanitizer =="
cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVX_SANITIZE=ON
cmake --build build-sanitize -j "$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:allocator_may_return_null=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-sanitize --output-on-failure -j "$jobs"

echo "== Fuzz targets, briefly =="
cmake -S fuzz -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++
cmake --build build-fuzz -j "$jobs"
ctest --test-dir build-fuzz --output-on-failure -j "$jobs"

echo "== Reference documentation =="
bash scripts/docs.sh
