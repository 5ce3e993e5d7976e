#!/usr/bin/env bash
# Sizes, fits and moves the grid playground's columns with the mouse, moves a row, and walks a
# row with Tab, as a person would, on a virtual X display of its own with no window manager; it
# looks at pixels of screenshots to see where each column and the editor went. With no window
# manager a window is exactly its client area, so the coordinates below are client coordinates of
# the playground's form as GridPlayground.dfm lays it out: the grid's one-pixel frame starts at
# (0, 40), so its cells start at (1, 41), each column and row followed by a one-pixel line.
# Usage: grid_playground_end_to_end.sh VX_GRID_PLAYGROUND VX_SCREEN_GRAB PIXEL_PROBE OUTPUT_DIR
set -euo pipefail

if (($# != 4)); then
  echo "usage: $0 VX_GRID_PLAYGROUND VX_SCREEN_GRAB PIXEL_PROBE OUTPUT_DIR" >&2
  exit 2
fi
playground=$1 grab=$2 probe=$3 out=$4
mkdir -p "$out"
rm -f "$out"/*.png "$out"/*.log "$out/display"

readonly white="255 255 255"
readonly heading="177 177 177" # a heading's face
readonly line="192 192 192"    # the line after a scrollable column or row
readonly waiting="255 236 160" # the status looks of rows 1, 2 and 3
readonly late="255 200 200"
readonly done="224 224 224"
readonly subtotal="208 240 240" # every cell of row 10 but its number
# The log's first line, clear of the memo's border and scroll bar: X Y WIDTH HEIGHT.
readonly first_log_line="744 170 230 13"
# Black text; a pixel this close to black belongs to a letter.
readonly dark="0 0 0 96"
# Inside the heading row, and inside rows 1, 2, 3 and 10 above their texts.
readonly heading_y=52 row1_y=68 row2_y=93 row3_y=118 row10_y=309
# Each column's width as the layout gives it; the steps keep it up to date as they size and
# move columns.
widths=(56 160 80 40 64 72 24 24 24 24 24 24 80 48 64 40 64 24 64 104)
step="start the playground"
program_name=playground
# shellcheck source=lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

start_of() { # COLUMN → the x of its first pixel
  local x=1 column
  for ((column = 0; column < $1; column++)); do x=$((x + widths[column] + 1)); done
  echo "$x"
}
end_of() { echo $(($(start_of "$1") + widths[$1] - 1)); }   # COLUMN → the x of its last pixel
line_after() { echo $(($(start_of "$1") + widths[$1])); }   # COLUMN → the x of the line after it

# Presses the left button at (X, Y), moves to (X2, Y2) in five steps with short pauses, and
# releases.
drag() { # X Y X2 Y2
  local x=$1 y=$2 x2=$3 y2=$4 i
  xdo mousemove --window "$main" "$x" "$y" || fail "xdotool could not move the pointer to ($x, $y)"
  sleep 0.1
  xdo mousedown 1 || fail "xdotool could not press the left button at ($x, $y)"
  for i in 1 2 3 4 5; do
    sleep 0.05
    xdo mousemove --window "$main" $((x + (x2 - x) * i / 5)) $((y + (y2 - y) * i / 5)) ||
      fail "xdotool could not drag the pointer from ($x, $y)"
  done
  sleep 0.05
  xdo mouseup 1 || fail "xdotool could not release the left button at ($x2, $y2)"
}

double_click() { # X Y
  xdo mousemove --window "$main" "$1" "$2" click --repeat 2 --delay 80 1 ||
    fail "xdotool could not double-click at ($1, $2)"
}

# The first x from FROM to TO on row Y of the last screenshot whose pixel has the colour, found by
# halving the span, or nothing.
first_x_of() { # FROM TO Y "R G B"
  local low=$1 high=$2 y=$3 colour=$4 middle
  "$probe" "$last_shot" "any $low $y $((high - low + 1)) 1 $colour" >/dev/null 2>&1 || return 0
  while ((low < high)); do
    middle=$(((low + high) / 2))
    if "$probe" "$last_shot" "any $low $y $((middle - low + 1)) 1 $colour" >/dev/null 2>&1; then
      high=$middle
    else
      low=$((middle + 1))
    fi
  done
  echo "$low"
}

# The editor, white, covers exactly the current cell of row 10, whose other cells keep the
# subtotal look.
expect_editor_on() { # COLUMN NAME
  local column=$1 expectations=()
  expectations=("$(start_of "$column") $row10_y $white" "$(end_of "$column") $row10_y $white")
  if ((column > 1)); then
    expectations+=("$(start_of $((column - 1))) $row10_y $subtotal" "$(end_of $((column - 1))) $row10_y $subtotal")
  fi
  expectations+=("$(start_of $((column + 1))) $row10_y $subtotal")
  expect_pixels "$main" "$2" "${expectations[@]}"
}

start_xvfb

step="start the playground"
start_program "$playground"

step="the window appears"
wait_for_window '^Grid Playground$'
main=$window
expect_size "$main" 1000 640

# The lines, looks and empty log that the steps below start from.
step="the window paints"
expect_pixels "$main" start "$(line_after 1) $heading_y $line" "$(line_after 3) $heading_y $line" \
  "$(start_of 2) $row1_y $waiting" "$(end_of 2) $row2_y $late" "$(start_of 3) $row10_y $subtotal" \
  "none $first_log_line $dark"

# A click on A10 makes it current and opens the editor there; each Tab keeps the edit and moves
# the editor one cell right, by that cell's width.
step="Tab walks row 10"
click "$main" 100 318
expect_editor_on 1 tab-0
for column in 2 3 4 5 6; do
  xdo key Tab || fail "xdotool could not press Tab"
  expect_editor_on "$column" "tab-$((column - 1))"
done
expect_pixels "$main" log "any $first_log_line $dark"

# Column C, 40 wide, dragged by the line after its heading 40 to the right: the line follows the
# pointer, and so does every column after it.
step="a drag on the line after C's heading sizes C"
old_line=$(line_after 3) old_next=$(line_after 4)
drag "$old_line" $heading_y $((old_line + 40)) $heading_y
widths[3]=80
expect_pixels "$main" sized "$(line_after 3) $heading_y $line" "$(line_after 3) $row10_y $line" \
  "$old_line $heading_y $heading" "$old_line $row10_y $subtotal" "$(line_after 4) $heading_y $line" \
  "$old_next $heading_y $heading"
expect_editor_on 6 sized-editor

# A double click on the line after A's heading fits A to its widest text in view: the line comes
# in from 218 to a little right of some text's last letter, as the fit leaves room for the same
# text in the bold of the selected look.
step="a double click on the line after A's heading fits A"
old_line=$(line_after 1)
double_click "$old_line" $heading_y
expect_pixels "$main" fitted "any 59 $heading_y $((old_line - 59 - 20)) 1 $line"
fitted=$(first_x_of 59 $((old_line - 1)) $heading_y "$line")
[ -n "$fitted" ] || fail "no line after A's heading in $last_shot"
widths[1]=$((fitted - $(start_of 1)))
expect_pixels "$main" fitted-tight "any $((fitted - 12)) 66 11 535 $dark" "$(line_after 2) $heading_y $line"

# Fitting does not depend on the width it starts from: from wider or narrower than the texts, a
# double click brings the line back to where the first fit put it.
for change in 50 -30; do
  step="A sized by $change and fitted again"
  drag "$fitted" $heading_y $((fitted + change)) $heading_y
  expect_pixels "$main" "refit-$change-sized" "$((fitted + change)) $heading_y $line" "$fitted $heading_y $heading"
  double_click $((fitted + change)) $heading_y
  expect_pixels "$main" "refit-$change" "$fitted $heading_y $line" "$((fitted + change)) $heading_y $heading"
done

# B's heading dragged onto E's moves B there, its looks with it: C, D and E each move one place
# left, and where B was, C's white cells show.
step="a drag of B's heading onto E's moves B"
b_start=$(start_of 2)
drag $((b_start + 40)) $heading_y $(($(start_of 5) + 30)) $heading_y
widths=("${widths[0]}" "${widths[1]}" "${widths[3]}" "${widths[4]}" "${widths[5]}" "${widths[2]}" "${widths[@]:6}")
expect_pixels "$main" moved "$(start_of 5) $row1_y $waiting" "$(end_of 5) $row1_y $waiting" \
  "$(start_of 5) $row2_y $late" "$(end_of 5) $row3_y $done" "$b_start $row1_y $white" "$b_start $row2_y $white" \
  "$(line_after 5) $heading_y $line" "any $(($(start_of 5) + 1)) 44 12 18 $dark"

# Row 3's heading dragged onto row 1's moves row 3 to the top; rows 1 and 2 move one down, and
# with them their looks.
step="a drag of row 3's heading onto row 1's moves row 3"
drag 20 126 20 76
expect_pixels "$main" row-moved "$(start_of 5) $row1_y $done" "$(start_of 5) $row2_y $waiting" \
  "$(start_of 5) $row3_y $late"

# Asking a window to close takes a window manager, which this display has none of. The
# playground must have lived through every step, and must end promptly when told to.
step="the playground ends on SIGTERM"
terminate_program

echo "The grid playground passed every step; screenshots are in $out"
