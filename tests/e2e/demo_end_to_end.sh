#!/usr/bin/env bash
# Uses the demonstration program as a person would, on a virtual X display of its own with no
# window manager: clicks and types with xdotool and looks at pixels of screenshots. With no window
# manager a window is exactly its client area, so the coordinates below are client coordinates of
# the program's forms, as laid out by the demo.
# Usage: demo_end_to_end.sh VX_DEMO VX_SCREEN_GRAB PIXEL_PROBE OUTPUT_DIR
set -euo pipefail

if (($# != 4)); then
  echo "usage: $0 VX_DEMO VX_SCREEN_GRAB PIXEL_PROBE OUTPUT_DIR" >&2
  exit 2
fi
demo=$1 grab=$2 probe=$3 out=$4
mkdir -p "$out"
rm -f "$out"/*.png "$out"/*.log "$out/display"

readonly cream="255 251 240"
# The strokes of text in black or navy, in any look of a cell.
readonly dark_text="0 0 64 70"
readonly main_title='^VEvEvozevUduv Demo$'
readonly info_title='^Information\.\.\.$'
step="start the demo"
program_name=demo
# shellcheck source=lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

start_xvfb

step="start the demo"
start_program "$demo"

step="main window appears"
wait_for_window "$main_title"
main=$window
expect_size "$main" 792 573

# The top panel, the bottom panel between its buttons, and the grid's own background to the right
# of its five columns: all cream once the form has painted.
step="main window paints"
expect_pixels "$main" main "700 140 $cream" "653 560 $cream" "330 160 $cream"
# The fixed cells take the system's button face, whatever that is, but never the cream around them.
fixed=$(pixel 10 160)
[ "$fixed" != "$cream" ] || fail "the fixed top-left cell has the grid's background colour $cream"

step="+ Col adds a sixth column"
click "$main" 140 64
expect_pixels "$main" added-column "340 160 $fixed"

# Six columns 30 wide with their grid lines end at x 186: the sixth is still there, and the grid's
# background shows right of it. Typing only the "3" would leave no column at x 170.
step="Width: 30 narrows the columns"
click "$main" 284 54
xdo key ctrl+a || fail "xdotool could not press ctrl+a"
xdo type 30 || fail "xdotool could not type"
expect_pixels "$main" narrow-columns "170 160 $fixed" "200 160 $cream" "330 160 $cream"

# The Up key in the edit steps its arrows: six columns 31 wide now end at x 192.
step="Up in Width: widens the columns by one"
xdo key Up || fail "xdotool could not press Up"
expect_pixels "$main" wider-columns "189 160 $fixed" "195 160 $cream"

# Cell (2, 2) lies at x 64 to 94, y 203 to 226. A double click makes it current and opens its
# editor, white where the current cell would show its blue; what is typed there is the cell's
# text once Enter is pressed.
step="a double click edits a cell"
expect_pixels "$main" before-editing "none 66 205 27 20 $dark_text"
xdo mousemove --window "$main" 79 215 click --repeat 2 --delay 80 1 || fail "xdotool could not double-click"
expect_pixels "$main" editor-open "68 208 255 255 255" "90 222 255 255 255"
xdo type WW || fail "xdotool could not type"
xdo key Return || fail "xdotool could not press Return"
expect_pixels "$main" edited-cell "any 66 205 27 20 $dark_text"

step="Info opens the information window"
click "$main" 563 530
wait_for_window "$info_title"
info=$window
expect_size "$info" 492 573
expect_pixels "$info" info "480 470 $cream"

step="Close hides the information window"
click "$info" 246 530
info_hidden() { ! visible_window "$info_title" >/dev/null; }
wait_for 10 info_hidden || fail "the information window is still visible after 10 s"

step="Close ends the demo"
click "$main" 750 530
expect_exit 10 "its Close button was clicked"

echo "The demo passed every step; screenshots are in $out"
