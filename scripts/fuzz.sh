#!/usr/bin/env bash
# Runs every fuzz target for SECONDS each, as many at a time as there are processors, building them
# first with clang. What each target learns stays in build-fuzz/corpus/TARGET for the next run; an
# input that fails is saved as build-fuzz/crash-* (or leak-*, timeout-*) and named at the end.
# Usage: scripts/fuzz.sh SECONDS
set -euo pipefail
cd "$(dirname "$0")/.."

if (($# != 1)) || ! [[ $1 =~ ^[1-9][0-9]*$ ]]; then
  echo "usage: $0 SECONDS   (how long each fuzz target runs)" >&2
  exit 2
fi
seconds=$1

source scripts/install-packages.sh
install_missing_packages "${vx_packages[@]}"

cmake -S fuzz -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++
cmake --build build-fuzz -j "$(nproc)"

targets=(fuzz_to_int_def fuzz_str_to_float_def fuzz_form_reader fuzz_grid_stores fuzz_grid_clipboard)
mkdir -p build-fuzz/logs
run() { # TARGET
  mkdir -p "build-fuzz/corpus/$1"
  # A failing input ends only that target's run; the others go on.
  ASAN_OPTIONS=allocator_may_return_null=1 "build-fuzz/$1" -max_total_time="$seconds" -max_len=4096 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/" "build-fuzz/corpus/$1" "fuzz/corpus/$1" \
    >"build-fuzz/logs/$1.log" 2>&1
}

echo "Running ${#targets[@]} fuzz targets for $seconds s each, $(nproc) at a time"
pids=()
for target in "${targets[@]}"; do
  while (($(jobs -rp | wc -l) >= $(nproc))); do wait -n || true; done
  run "$target" &
  pids+=($!)
done

failed=0
for index in "${!targets[@]}"; do
  target=${targets[$index]}
  status=0
  wait "${pids[$index]}" || status=$?
  # libFuzzer's last status line: "#RUNS DONE cov: EDGES ft: FEATURES corp: ..."
  summary=$(grep -E '^#[0-9]+[[:space:]]+DONE' "build-fuzz/logs/$target.log" | tail -n1 || true)
  if ((status == 0)); then
    echo "$target: ${summary:-no summary}"
  else
    failed=1
    echo "$target: FAILED with status $status; see build-fuzz/logs/$target.log" >&2
    grep -E 'Test unit written to|^(SUMMARY|==[0-9]+==ERROR)' "build-fuzz/logs/$target.log" >&2 || true
  fi
done
exit "$failed"
