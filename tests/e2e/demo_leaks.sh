#!/usr/bin/env bash
# Starts the demonstration program built with the sanitizers, formats cells, changes the counts and
# closes it, twice, and reads what LeakSanitizer says at exit. The close frees the looks of the
# cells within the grid's counts; those of removed columns and rows stay behind on purpose, and
# lsan.supp names that allocation. So:
#   formatted cells all kept   exit 0 and that suppression unused: the close freed every look
#   a column and a row removed exit 0 and that suppression used: the looks left behind are the only
#                              leak, every other leak would fail the exit status
# Coordinates are client coordinates of the demo's main window, as laid out by the demo.
# Usage: demo_leaks.sh VX_DEMO VX_SCREEN_GRAB PIXEL_PROBE OUTPUT_DIR
set -euo pipefail

if (($# != 4)); then
  echo "usage: $0 VX_DEMO VX_SCREEN_GRAB PIXEL_PROBE OUTPUT_DIR" >&2
  exit 2
fi
demo=$1 grab=$2 probe=$3 out=$4
mkdir -p "$out"
rm -f "$out"/*.png "$out"/*.log "$out/display"

readonly main_title='^VEvEvozevUduv Demo$'
readonly left_behind='TfrmMain::BitBtn5Click'
step="start Xvfb"
program_name=demo
# shellcheck source=lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

LSAN_OPTIONS="suppressions=$(dirname "${BASH_SOURCE[0]}")/lsan.supp:print_suppressions=1"
export LSAN_OPTIONS
start_xvfb

# Formats the cells from (3, 3) to (4, 4) of the grid, which starts at y 153 with 64 x 24 cells
# and one-pixel lines, through "Set Selected Cell(s)".
format_cells() {
  click "$main" 225 240
  xdo keydown shift mousemove --window "$main" 290 265 click 1 keyup shift ||
    fail "xdotool could not shift-click the grid"
  click "$main" 713 124
}

# Clicks "Close" and waits for the exit; LeakSanitizer's report is in the program's log by then.
close_demo() {
  click "$main" 750 530
  expect_exit 30 "its Close button was clicked"
}

step="formatted cells, all kept: start"
start_program "$demo"
wait_for_window "$main_title"
main=$window
step="formatted cells, all kept: format"
format_cells
step="formatted cells, all kept: close"
close_demo
cp "$out/$program_name.log" "$out/kept.log"
if grep -q "$left_behind" "$out/kept.log"; then
  fail "looks of cells within the counts were left behind at close"
fi

step="a column and a row removed: start"
start_program "$demo"
wait_for_window "$main_title"
main=$window
step="a column and a row removed: format"
format_cells
step="a column and a row removed: remove"
click "$main" 44 64 # - Col
click "$main" 92 36 # - Row
step="a column and a row removed: close"
close_demo
if ! grep -q "Suppressions used:" "$out/$program_name.log" || ! grep -q "$left_behind" "$out/$program_name.log"; then
  fail "the looks of the removed column and row were not left behind, or LeakSanitizer did not run"
fi

echo "The demo's close left nothing behind but the looks of removed columns and rows"
