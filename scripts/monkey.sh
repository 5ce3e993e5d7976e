#!/usr/bin/env bash
# Lets the monkey of tests/e2e/monkey.sh loose on the demonstration program and on the panel and
# grid playgrounds, for SECONDS each, once with every SEED given, or with one from the clock. Builds
# what it needs into build/ first, and installs what is missing from Debian's packages. Each run
# keeps its action log, screenshots and the program's output in build/monkey/PROGRAM-SEED/; a
# failed run prints how to replay it. Exits non-zero if any run failed.
# Usage: scripts/monkey.sh SECONDS [SEED...]
set -euo pipefail
cd "$(dirname "$0")/.."

usage() {
  echo "usage: $0 SECONDS [SEED...]   (a SEED is a whole number from 0 to 2147483647)" >&2
  exit 2
}
if (($# < 1)) || ! [[ $1 =~ ^[0-9]{1,6}$ ]]; then usage; fi
seconds=$1
shift
seeds=("$@")
for seed in "${seeds[@]}"; do
  if ! [[ $seed =~ ^[0-9]{1,10}$ ]] || ((10#$seed > 2147483647)); then usage; fi
done
if ((${#seeds[@]} == 0)); then
  seeds=($(($(date +%s%N) % 2147483648)))
  echo "Seed from the clock: ${seeds[0]}"
fi

source scripts/install-packages.sh
install_missing_packages "${vx_packages[@]}"

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build --target vx-demo vx-panel-playground vx-grid-playground vx-screen-grab e2e_pixel_probe

declare -A programs=([demo]=build/demo/vx-demo [playground]=build/examples/panel-playground/vx-panel-playground
  [grid-playground]=build/examples/grid-playground/vx-grid-playground)
reports=()
failed=0
for seed in "${seeds[@]}"; do
  for which in demo playground grid-playground; do
    dir=build/monkey/$which-$seed
    if tests/e2e/monkey.sh "$which" "${programs[$which]}" build/tools/vx-screen-grab build/tests/e2e/e2e_pixel_probe \
      "$dir" "$seconds" "$seed"; then
      declare -A run=()
      while IFS='=' read -r key value; do run[$key]=$value; done <"$dir/summary"
      reports+=("$(printf '%-15s %10s %5s %7s %5s %6s %4s %4s %5s %5s %5s' "$which" "$seed" "${run[seconds]}" \
        "${run[actions]}" "${run[error]}" "${run[colour]}" "${run[font]}" "${run[info]}" "${run[other]}" \
        "${run[drag]}" "${run[urls]}")")
      unset run
    else
      failed=1
      reports+=("$(printf '%-15s %10s FAILED: see above, and %s' "$which" "$seed" "$dir/actions.log")")
    fi
  done
done

echo
echo "Dialogs answered: error boxes, colour and font dialogs, information windows; other windows"
echo "closed (menus, lists, drags); drags that restarted after every Escape, ended; web addresses opened."
printf '%-15s %10s %5s %7s %5s %6s %4s %4s %5s %5s %5s\n' program seed s actions error colour font info other drag urls
printf '%s\n' "${reports[@]}"
exit "$failed"
