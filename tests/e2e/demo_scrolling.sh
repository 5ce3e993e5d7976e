#!/usr/bin/env bash
# Scrolls the demonstration program's grid as a person would, on a virtual X display of its own
# with no window manager: the keyboard, the scroll bars' arrows and thumb, the wheel, a selecting
# drag held below the grid, and a window hidden and shown again. Screenshots tell which rows and
# columns show: the grid's current cell is the one cell in the focused look, so the test marks a
# cell by clicking it and follows it through the scrolling. With no window manager a window is
# exactly its client area, so the coordinates below are client coordinates of the demo's main
# form as Main.dfm lays it out. Each step starts from the view the one before left.
# Usage: demo_scrolling.sh VX_DEMO VX_SCREEN_GRAB PIXEL_PROBE OUTPUT_DIR
set -euo pipefail

if (($# != 4)); then
  echo "usage: $0 VX_DEMO VX_SCREEN_GRAB PIXEL_PROBE OUTPUT_DIR" >&2
  exit 2
fi
demo=$1 grab=$2 probe=$3 out=$4
mkdir -p "$out"
rm -f "$out"/*.png "$out"/*.log "$out/display"

readonly main_title='^VEvEvozevUduv Demo$'
readonly cream="255 251 240"
# A cell's looks when it has no definition of its own, which the demo's colour panels start with
# too: plain, selected, and the focused grid's current cell.
readonly white="255 255 255"
readonly selected="188 208 243"
readonly focused="217 228 248"

# The grid has no frame and fills the panel under the top one, so its client area starts at the
# window's (0, 153): the first black line after the fixed column is at x 64, the one after the
# fixed row at y 177. Its cells are 64 x 24 with 1-pixel lines, one fixed row and column.
readonly grid_top=153 col_step=65 row_step=25 cell_height=24
# The style's scroll bars are 14 pixels across and end in 13-pixel arrows; once both show they
# leave the grid a client area of 339 x 406: the vertical one takes x 339-352, the horizontal
# one y 559-572, and the corner between them shows the panel's cream.
readonly client_height=406
readonly vbar_x=345 up_arrow_y=159 down_arrow_y=552 track_top=166 track_length=380
readonly hbar_y=565 left_arrow_x=6 right_arrow_x=332
# The column and the row that show only in part, right of the fourth scrollable column (x 325-338)
# and below the fifteenth scrollable row (y 554-558): cells, or the grid's cream once the view has
# reached the last column or row.
readonly part_col_x=331 part_row_y=556

# 85 rows and 10 columns: 15 scrollable rows and 4 scrollable columns show completely, so the
# first row shown goes from 1 to 70 and the first column from 1 to 6. At a row for every tick of
# some tens of milliseconds, a drag held below the grid takes seconds to reach the last row, so it
# is still scrolling when the test lets go.
readonly added_rows=80 added_cols=5
readonly rows=$((5 + added_rows))
readonly visible_rows=$(((client_height - row_step - cell_height) / row_step + 1))
readonly top_row_range=$((rows - 1 - visible_rows))

# The marked cell; it shows in every view the steps pass through.
readonly marker_col=4 marker_row=14
# The view the test expects the grid to show: its first scrollable column and row.
left=1 top=1

step="start the demo"
program_name=demo
# shellcheck source=lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

fail_context() {
  echo "The view expected before this step: columns from $left, rows from $top."
}

# The centre of the cell at column COL (row ROW) counted from the left (top) of the client area,
# the fixed one being 0: clear of grid lines, and of text, as no cell has any.
cell_x() { echo $(($1 * col_step + col_step / 2)); }
cell_y() { echo $((grid_top + $1 * row_step + cell_height / 2)); }

# Where the marked cell shows when the view starts at LEFT and TOP: sets x and y.
marker_place() { # LEFT TOP
  x=$(cell_x $((marker_col - $1 + 1)))
  y=$(cell_y $((marker_row - $2 + 1)))
}

# Waits for the view to start at column LEFT and row TOP, which the marked cell shows, and fails
# with WHAT otherwise. The marked cell's former place must show a plain cell by then, so that a
# stale copy left behind fails too, and the fixed row and column beside it must not have moved.
expect_view() { # NAME LEFT TOP WHAT
  local name=$1 new_left=$2 new_top=$3 what=$4 x y old_x old_y
  marker_place "$left" "$top"
  old_x=$x old_y=$y
  marker_place "$new_left" "$new_top"
  wait_for 10 all_pixels_match "$main" "$name" "$x $y $focused" "$old_x $old_y $white" \
    "$(cell_x 0) $y $fixed" "$x $(cell_y 0) $fixed" || fail "$what: $misses"
  left=$new_left top=$new_top
}

# The view has not moved since the expected one, after a moment for the program to catch up.
expect_view_unmoved() { # NAME WHAT
  local x y
  sleep 0.3
  marker_place "$left" "$top"
  all_pixels_match "$main" "$1" "$x $y $focused" || fail "$2: $misses"
}

press() { # X Y: moves the pointer there, then presses the left button
  xdo mousemove --window "$main" "$1" "$2" || fail "xdotool could not move the pointer to ($1, $2)"
  sleep 0.1
  xdo mousedown 1 || fail "xdotool could not press the left button at ($1, $2)"
}

# Moves the pointer with the button held in five steps with short pauses, as a hand does.
drag_to() { # FROM_X FROM_Y X Y
  local i
  for i in 1 2 3 4 5; do
    sleep 0.05
    xdo mousemove --window "$main" $(($1 + ($3 - $1) * i / 5)) $(($2 + ($4 - $2) * i / 5)) ||
      fail "xdotool could not drag the pointer from ($1, $2) to ($3, $4)"
  done
}

release() {
  xdo mouseup 1 || fail "xdotool could not release the left button"
}

key() {
  xdo key "$1" || fail "xdotool could not press $1"
}

start_xvfb

step="start the demo"
start_program "$demo"

step="main window appears"
wait_for_window "$main_title"
main=$window
expect_size "$main" 792 573
# Five columns and five rows leave the grid's cream right of and below them, where the scroll
# bars will show.
expect_pixels "$main" main "$vbar_x 300 $cream" "100 $hbar_y $cream"
fixed=$(pixel "$(cell_x 0)" "$(cell_y 1)")
[ "$fixed" != "$cream" ] || fail "the fixed cell at column 0, row 1 has the grid's background colour $cream"

step="+ Row and + Col make the grid scroll both ways"
xdo mousemove --window "$main" 92 92 click --repeat "$added_rows" --delay 30 1 ||
  fail "xdotool could not click + Row"
xdo mousemove --window "$main" 140 64 click --repeat "$added_cols" --delay 30 1 ||
  fail "xdotool could not click + Col"
# Cells down to the bottom and across to the right edge, and both scroll bars where the cream was.
expect_pixels "$main" more-cells "$(cell_x 1) $(cell_y 15) $white" "$part_col_x 300 $white" \
  "none 339 153 14 406 $cream" "none 0 559 339 14 $cream"

step="the keyboard scrolls to the last cell and back"
click "$main" "$(cell_x 1)" "$(cell_y 1)"
key ctrl+End
# The last column and row show completely at the right and bottom, with the grid's cream after
# them: the view went as far as it goes and no further.
expect_pixels "$main" keyboard-end "$(cell_x 4) $(cell_y 15) $focused" "$(cell_x 1) $(cell_y 1) $white" \
  "$part_col_x 300 $cream" "$(cell_x 1) $part_row_y $cream"
key ctrl+Home
expect_pixels "$main" keyboard-home "$(cell_x 1) $(cell_y 1) $focused" "$(cell_x 4) $(cell_y 15) $white" \
  "$part_col_x 300 $white" "$(cell_x 1) $part_row_y $white"

step="mark a cell"
marker_place "$left" "$top"
click "$main" "$x" "$y"
expect_pixels "$main" marked "$x $y $focused" "$(cell_x 1) $(cell_y 1) $white"

step="a click on a scroll bar's arrow scrolls one column or row"
# NAME X Y COLUMNS ROWS
for arrow in "right $right_arrow_x $hbar_y 1 0" "left $left_arrow_x $hbar_y -1 0" \
  "down $vbar_x $down_arrow_y 0 1" "up $vbar_x $up_arrow_y 0 -1"; do
  read -r name arrow_x arrow_y columns rows_by <<<"$arrow"
  click "$main" "$arrow_x" "$arrow_y"
  expect_view "arrow-$name" $((left + columns)) $((top + rows_by)) \
    "a click on the $name arrow did not scroll the view one $( ((columns)) && echo column || echo row) $name"
done

step="the wheel scrolls three rows, and with Shift three columns"
# NAME BUTTON SHIFT COLUMNS ROWS
for notch in "down 5 no 0 3" "up 4 no 0 -3" "right 5 yes 3 0" "left 4 yes -3 0"; do
  read -r name button with_shift columns rows_by <<<"$notch"
  xdo mousemove --window "$main" "$(cell_x 2)" "$(cell_y 8)" || fail "xdotool could not move the pointer"
  if [ "$with_shift" = yes ]; then
    xdo keydown shift click "$button" keyup shift || fail "xdotool could not turn the wheel with Shift"
  else
    xdo click "$button" || fail "xdotool could not turn the wheel"
  fi
  expect_view "wheel-$name" $((left + columns)) $((top + rows_by)) \
    "one wheel notch$([ "$with_shift" = yes ] && echo " with Shift") did not scroll the view 3 $( ((columns)) && echo columns || echo rows) $name"
done

step="dragging the vertical thumb scrolls where it is left, on release"
shoot "$main" thumb-at-top || fail "cannot take a screenshot (see $out/grab.log)"
# The thumb starts at the track's top and is lighter than its groove; the first groove pixel down
# the track, found by halving, ends it.
groove=$(pixel "$vbar_x" $((track_top + track_length - 2)))
low=$((track_top + 1)) high=$((track_top + track_length - 1))
while ((low < high)); do
  middle=$(((low + high) / 2))
  if [ "$(pixel "$vbar_x" "$middle")" = "$groove" ]; then high=$middle; else low=$((middle + 1)); fi
done
thumb_length=$((low - track_top))
((thumb_length > 1 && thumb_length < track_length - 2)) ||
  fail "no thumb at the top of the vertical scroll bar's track in $last_shot"
# The thumb travels the track less its own length over the rows the view can start at; the drag
# covers ten rows' worth, rounded to a pixel, which leaves the thumb nearest to row top + 10.
span=$((track_length - thumb_length))
drag_rows=10
drag=$(((2 * drag_rows * span + top_row_range) / (2 * top_row_range)))
grab_y=$((track_top + thumb_length / 2))
press "$vbar_x" "$grab_y"
drag_to "$vbar_x" "$grab_y" "$vbar_x" $((grab_y + drag))
expect_view_unmoved thumb-dragging "the view scrolled while the thumb was still held"
release
expect_view thumb-released "$left" $((top + drag_rows)) \
  "releasing the thumb $drag pixels down did not scroll the view $drag_rows rows down, to where the thumb was left"

step="a selecting drag held below the grid scrolls down and selects"
key ctrl+Home
left=1 top=1
expect_pixels "$main" drag-start "$(cell_x 1) $(cell_y 1) $focused"
from_x=$(cell_x 2) from_y=$(cell_y 3)
press "$from_x" "$from_y"
# Below the window, straight down from the pressed cell: beyond the grid's cells downward only.
drag_to "$from_x" "$from_y" "$from_x" $((573 + 40))
# The pressed cell, still the current one, has scrolled out of view, so the view moved three rows
# or more; its column is selected from the top row shown to the bottom one, the next column not.
wait_for 10 all_pixels_match "$main" drag-held \
  "none $((2 * col_step)) $((grid_top + row_step)) $((col_step - 1)) $((visible_rows * row_step)) $focused" \
  "$from_x $(cell_y 1) $selected" "$from_x $(cell_y 15) $selected" "$(cell_x 3) $(cell_y 15) $white" ||
  fail "holding a selecting drag below the grid did not scroll the view down and select down to the bottom row shown: $misses"
release
sleep 0.3
shoot "$main" drag-released || fail "cannot take a screenshot (see $out/grab.log)"
released=$last_shot
# With the last row in view the grid would have stopped anyway, and the check below would prove
# nothing: the grid's cream shows in the partly shown row (x 65-338, y 554-558) only once the
# last row is in.
misses=$("$probe" "$released" "none 65 554 274 5 $cream" 2>&1) ||
  fail "the view reached the last row before the button was released, which leaves nothing to stop: $misses"
sleep 0.5
shoot "$main" drag-released-later || fail "cannot take a screenshot (see $out/grab.log)"
misses=$("$probe" "$last_shot" like "$released" 0 2>&1) ||
  fail "the grid kept scrolling after the button was released: $misses"

step="cells set to a look show it, and their real state once exposed"
key ctrl+Home
expect_pixels "$main" block-start "$(cell_x 1) $(cell_y 1) $focused"
# Columns 1-2 of rows 2-3, dragged from the top left.
press "$(cell_x 1)" "$(cell_y 2)"
drag_to "$(cell_x 1)" "$(cell_y 2)" "$(cell_x 2)" "$(cell_y 3)"
release
block=("$(cell_x 1) $(cell_y 2)" "$(cell_x 2) $(cell_y 2)" "$(cell_x 1) $(cell_y 3)" "$(cell_x 2) $(cell_y 3)")
around=("$(cell_x 3) $(cell_y 2) $white" "$(cell_x 1) $(cell_y 4) $white" "$(cell_x 1) $(cell_y 1) $white")
expect_pixels "$main" block-selected "${block[0]} $focused" "${block[1]} $selected" "${block[2]} $selected" \
  "${block[3]} $selected" "${around[@]}"
# "Set Selected Cell(s)" gives each cell of the block a look whose colours are the defaults, and
# the grid draws each one at once in its plain look.
click "$main" 713 124
wait_for 10 all_pixels_match "$main" block-set "${block[@]/%/ $white}" "${around[@]}" ||
  fail "after Set Selected Cell(s) the block does not show its cells' plain look: $misses"
xdo windowunmap --sync "$main" || fail "xdotool could not hide the main window"
xdo windowmap --sync "$main" || fail "xdotool could not show the main window again"
# The button has the focus, so the current cell shows in the selected look like the rest.
wait_for 10 all_pixels_match "$main" block-exposed "${block[@]/%/ $selected}" "${around[@]}" ||
  fail "after the window was hidden and shown again the block does not show its selected look: $misses"

step="Close ends the demo"
click "$main" 750 530
expect_exit 10 "its Close button was clicked"

echo "The demo scrolled as expected in every step; screenshots are in $out"
