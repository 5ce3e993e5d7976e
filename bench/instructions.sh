#!/usr/bin/env bash
# Instructions per frame of bench_paint's whole frames and interactions, counted by callgrind:
# figures that a shared, noisy machine does not shift, to read beside the timed ones.
#
# Each benchmark runs twice under callgrind with a fixed number of iterations (VX_BENCH_ITERATIONS,
# read by bench/FixedIterations.h), collecting only inside the function that paints a frame or
# plays a step, and (instructions at N2 - instructions at N1) / (N2 - N1) is its cost per frame:
# the checked, warm-up and reference frames, which the same functions paint, are the same in both
# runs and cancel. Both counts are even, as the interactions alternate between two inputs.
#
# Usage: bench/instructions.sh [BUILD_DIR]   (default build/; N1 and N2 from the environment)
# Builds bench_paint first and installs valgrind from Debian's packages when it is missing.
# Takes about eight minutes: run it by hand, not in CI.
set -euo pipefail
cd "$(dirname "$0")/.."

source scripts/install-packages.sh
install_missing_packages valgrind

build=${1:-build}
n1=${N1:-2}
n2=${N2:-6}
if ((n1 % 2 || n2 % 2 || n2 <= n1)); then
  echo "N1 and N2 must be even, N2 above N1" >&2
  exit 1
fi
cmake --build "$build" -j2 --target bench_paint >/dev/null
bench=$build/bench/bench_paint
export QT_QPA_PLATFORM=offscreen
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Instructions collected in one run: benchmark name, function to collect in, iterations.
collected() {
  local out=$work/$RANDOM$RANDOM.out
  if ! VX_BENCH_ITERATIONS=$3 VX_BENCH_PAINT_DEADLINE_MS=30000 valgrind --tool=callgrind --collect-atstart=no --toggle-collect="$2" \
    --callgrind-out-file="$out" "$bench" --benchmark_filter="^$1(/|\$)" >"$out.log" 2>&1; then
    echo "callgrind failed on $1:" >&2
    cat "$out.log" >&2
    return 1
  fi
  # A benchmark that skipped with an error counted nothing worth reporting.
  if grep -q "ERROR OCCURRED" "$out.log"; then
    grep "ERROR OCCURRED" "$out.log" >&2
    return 1
  fi
  awk '/^summary:/ { print $2 }' "$out"
}

declare -A per_frame
# The two runs of a benchmark side by side, two cores being what the machine has.
measure() { # NAME FUNCTION
  local first second
  collected "$1" "$2" "$n1" >"$work/first" &
  local first_job=$!
  collected "$1" "$2" "$n2" >"$work/second" &
  local second_job=$!
  local failed=0
  wait "$first_job" || failed=1
  wait "$second_job" || failed=1
  if ((failed)); then
    per_frame[$1]=failed
    printf '  %-34s %14s\n' "$1" failed >&2
    return
  fi
  first=$(<"$work/first")
  second=$(<"$work/second")
  per_frame[$1]=$(((second - first) / (n2 - n1)))
  printf '  %-34s %14s\n' "$1" "${per_frame[$1]}" >&2
}

echo "Counting instructions per frame ($n1 and $n2 iterations each):" >&2
measure BM_RawLoop '*PaintRaw*'
measure BM_QTableView '*TableScene::Render*'
measure BM_GridRepaint '*PaintGrid*'
measure BM_GridFirstPaint '*PaintGrid*'
interactions=(MoveCurrentCell ScrollOneRow ScrollPage SetCellText AssignDefinition SetRowHeight JumpToRow)
for interaction in "${interactions[@]}"; do
  measure "BM_$interaction/Grid" '*TimedStep*'
  measure "BM_$interaction/QTableView" '*TimedStep*'
done
measure BM_PixelMoveFloor '*TimedStep*'

ratio() {
  if [[ ${per_frame[$1]} == failed || ${per_frame[$2]} == failed || ${per_frame[$2]} -le 0 ]]; then
    echo "-"
  else
    awk -v a="${per_frame[$1]}" -v b="${per_frame[$2]}" 'BEGIN { printf "%.3f", a / b }'
  fi
}

row() { # LABEL GRID REFERENCE
  printf '%-34s %14s %14s %9s\n' "$1" "${per_frame[$2]}" "${per_frame[$3]}" "$(ratio "$2" "$3")"
}

echo
printf '%-34s %14s %14s %9s\n' "instructions per frame" "measured" "reference" "ratio"
row "GridRepaint / RawLoop" BM_GridRepaint BM_RawLoop
row "GridRepaint / QTableView" BM_GridRepaint BM_QTableView
row "GridFirstPaint / RawLoop" BM_GridFirstPaint BM_RawLoop
row "GridFirstPaint / QTableView" BM_GridFirstPaint BM_QTableView
row "QTableView / RawLoop" BM_QTableView BM_RawLoop
for interaction in "${interactions[@]}"; do
  row "$interaction / QTableView" "BM_$interaction/Grid" "BM_$interaction/QTableView"
done
row "ScrollOneRow / PixelMoveFloor" BM_ScrollOneRow/Grid BM_PixelMoveFloor
