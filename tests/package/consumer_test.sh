#!/usr/bin/env bash
# Installs the libraries from a build into a fresh prefix, builds examples/consumer against that
# prefix alone, as a project outside this repository would, and runs its two programs offscreen:
# one that makes its window in code, and one that reads it from a layout and names no component
# class, as the package must register the components' classes itself.
# Usage: consumer_test.sh BUILD_DIR SOURCE_DIR WORK_DIR
set -euo pipefail

if (($# != 3)); then
  echo "usage: $0 BUILD_DIR SOURCE_DIR WORK_DIR" >&2
  exit 2
fi
build=$1 source=$2 work=$3
rm -rf "$work"
mkdir -p "$work"

cmake --install "$build" --prefix "$work/prefix" >"$work/install.log"
for installed in lib/cmake/VxComponents/VxComponentsConfig.cmake include/vx/VxStringGrid.h include/vx/Forms.h; do
  [ -f "$work/prefix/$installed" ] || { echo "FAILED: the install has no $installed" >&2; exit 1; }
done
if [ -e "$work/prefix/include/vx/qt" ]; then
  echo "FAILED: the install has the platform's Qt internals in include/vx/qt" >&2
  exit 1
fi

generator=()
if command -v ninja >/dev/null; then generator=(-G Ninja); fi
cmake -S "$source/examples/consumer" -B "$work/build" "${generator[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_PREFIX_PATH="$work/prefix" >"$work/configure.log" 2>&1 ||
  { cat "$work/configure.log" >&2; echo "FAILED: the consumer does not configure against the package" >&2; exit 1; }
cmake --build "$work/build" >"$work/build.log" 2>&1 ||
  { cat "$work/build.log" >&2; echo "FAILED: the consumer does not build against the package" >&2; exit 1; }

# Runs a program of the consumer's offscreen and checks the one line it prints.
expect_output() { # WHAT EXPECTED PROGRAM [ARGUMENT...]
  local what=$1 expected=$2 program=$3 output status=0
  shift 3
  output=$(QT_QPA_PLATFORM=offscreen timeout 60 "$work/build/$program" "$@" 2>"$work/$program.log") || status=$?
  if ((status != 0)); then
    cat "$work/$program.log" >&2
    echo "FAILED: $what exited with status $status" >&2
    exit 1
  fi
  if [ "$output" != "$expected" ]; then
    echo "FAILED: $what printed \"$output\", expected \"$expected\"" >&2
    exit 1
  fi
}

expect_output "the consumer" "3 x 5 cells; 37.40 at the bottom right, held by 3 cells; the note at 300, 8" vx-consumer --check
# A program whose code names no component class reads a layout that places both.
expect_output "the layout-reading consumer" "TVxPanel at 300, 8; VEvEvozevUduv of 3 x 4 cells" vx-layout-consumer
echo "Two projects outside the repository built and ran against the installed package, one from a layout alone"
