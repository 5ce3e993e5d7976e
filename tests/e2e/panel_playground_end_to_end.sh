#!/usr/bin/env bash
# Drags the panels of the panel playground with the mouse as a person would, on a virtual X display
# of its own with no window manager, and looks at pixels of screenshots to see where each panel
# went. With no window manager a window is exactly its client area, so the coordinates below are
# client coordinates of the playground's form as Playground.dfm lays it out; the white area that
# holds the panels starts at the form's origin. Each step starts from where the ones before left
# the panels, and the probed pixels keep off the panels' bevels, their captions and each other.
# Usage: panel_playground_end_to_end.sh VX_PANEL_PLAYGROUND VX_SCREEN_GRAB PIXEL_PROBE OUTPUT_DIR
set -euo pipefail

if (($# != 4)); then
  echo "usage: $0 VX_PANEL_PLAYGROUND VX_SCREEN_GRAB PIXEL_PROBE OUTPUT_DIR" >&2
  exit 2
fi
playground=$1 grab=$2 probe=$3 out=$4
mkdir -p "$out"
rm -f "$out"/*.png "$out"/*.log "$out/display"

readonly white="255 255 255"
readonly sky_blue="166 202 240"    # pnFree
readonly money_green="192 220 192" # pnLimited
readonly cream="255 251 240"       # pnSideways
readonly pale_blue="188 208 243"   # pnLarge
readonly lilac="230 216 240"       # pnKeys
readonly pink="255 192 192"        # pnSnaps
readonly highlight="48 140 198"    # the guide lines, in the highlight colour of Qt's own style
# The log's first line, clear of the memo's border and scroll bar: X Y WIDTH HEIGHT.
readonly first_log_line="605 28 276 13"
# The log's text is black on white; a pixel this close to black belongs to a letter.
readonly dark="0 0 0 96"
step="start the playground"
program_name=playground
# shellcheck source=lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

# Presses the left button at (X, Y), moves by (DX, DY) in five steps with short pauses, and
# releases. The pointer rests at (X, Y) before the press: the panel takes the edge a press resizes
# from the last pointer move before it.
drag() { # WINDOW X Y DX DY
  local window=$1 x=$2 y=$3 dx=$4 dy=$5 i
  xdo mousemove --window "$window" "$x" "$y" || fail "xdotool could not move the pointer to ($x, $y)"
  sleep 0.1
  xdo mousedown 1 || fail "xdotool could not press the left button at ($x, $y)"
  for i in 1 2 3 4 5; do
    sleep 0.05
    xdo mousemove --window "$window" $((x + dx * i / 5)) $((y + dy * i / 5)) ||
      fail "xdotool could not drag the pointer from ($x, $y)"
  done
  sleep 0.05
  xdo mouseup 1 || fail "xdotool could not release the left button at ($((x + dx)), $((y + dy)))"
}

start_xvfb

step="start the playground"
start_program "$playground"

step="the window appears"
wait_for_window '^Panel playground$'
main=$window
expect_size "$main" 900 600

# Every panel where the form puts it, and an empty log: the steps below rely on both.
step="the window paints"
expect_pixels "$main" start "40 60 $sky_blue" "250 200 $white" "330 80 $money_green" "30 310 $cream" \
  "310 310 $pale_blue" "none $first_log_line $dark"

# pnFree at 20,40 200x100 goes to 170,240: its grabbed point stays under the pointer all the way.
step="pnFree moves with the pointer"
drag "$main" 60 120 150 200
expect_pixels "$main" free-moved "190 260 $sky_blue" "175 245 $sky_blue" "165 245 $white" "175 235 $white" \
  "40 60 $white"

# Its right edge, at 370 now, follows the pointer by 80, and only that edge moves: the pointer
# drifting 20 down on the way leaves the top (240) and the bottom (340) where they were. The
# bottom is probed between pnSideways and pnLarge, which cover it elsewhere.
step="pnFree resizes from its right edge"
drag "$main" 365 290 80 20
expect_pixels "$main" free-resized "410 290 $sky_blue" "445 290 $sky_blue" "455 290 $white" "175 290 $sky_blue" \
  "165 290 $white" "175 245 $sky_blue" "175 235 $white" "280 335 $sky_blue" "280 345 $white"

# pnLimited at 320,70 160x80 is pushed far past the frame's right edge (580) and bottom (240) and
# stops there with its size, at 420,160.
step="pnLimited stops at the frame"
drag "$main" 340 90 300 300
expect_pixels "$main" limited "575 180 $money_green" "590 180 $white" "560 235 $money_green" "560 250 $white" \
  "425 165 $money_green" "415 165 $white" "425 155 $white"

# pnSideways at 20,300 240x60 follows only the pointer's 100 to the right, to 120,300. Right of
# 260, where it is new, it is probed below 340, clear of pnFree, which overlaps its top 40 rows.
step="pnSideways moves only sideways"
drag "$main" 40 320 100 100
expect_pixels "$main" sideways "280 350 $cream" "125 350 $cream" "115 350 $white" "40 330 $white" \
  "280 370 $white"

# A press in its bottom band starts a move, not a resize, and a move straight down goes nowhere.
step="pnSideways cannot be resized"
drag "$main" 140 355 0 40
expect_pixels "$main" not-resized "280 350 $cream" "280 370 $white" "125 350 $cream" "115 350 $white"

# pnLarge at 300,300 220x160, dragged by its bottom-right corner far up and left, keeps its
# origin and stops at its minimum of 200 x 150.
step="pnLarge stops at its minimum size"
drag "$main" 515 455 -150 -150
expect_pixels "$main" minimum "495 445 $pale_blue" "505 445 $white" "495 455 $white"

step="the log shows the events"
expect_pixels "$main" log "any $first_log_line $dark"

# pnFree, made first and so beneath the others, taken by its part in sight and moved 60 down to
# 170,300 280x100, comes up over pnSideways (120,300 240x60) and pnLarge (300,300 200x150) where
# it now covers them. The probes keep off its caption, centred at (310, 350).
step="a moved panel comes up over the others"
drag "$main" 200 260 0 60
expect_pixels "$main" on-top "200 330 $sky_blue" "430 390 $sky_blue" "480 420 $pale_blue" "140 330 $cream"

# pnLarge, beneath pnFree now, widened by 40 from its right edge below pnFree's bottom, comes up
# over it in turn.
step="a resized panel comes up over the others"
drag "$main" 495 430 40 0
expect_pixels "$main" on-top-resized "430 390 $pale_blue" "520 420 $pale_blue" "200 330 $sky_blue"

# The button below the log puts each panel back where, and at the size, the form has it.
step="Reset puts the panels back"
click "$main" 750 555
expect_pixels "$main" reset "40 60 $sky_blue" "210 130 $sky_blue" "230 130 $white" "210 150 $white" \
  "330 80 $money_green" "470 140 $money_green" "560 200 $white" "30 310 $cream" "250 350 $cream" \
  "270 350 $white" "310 310 $pale_blue" "510 450 $pale_blue" "530 450 $white" "510 470 $white" \
  "430 390 $pale_blue" "200 260 $white"

# pnKeys, at 20,470 300x100, takes the keyboard from a click and moves on a grid of 10 pixels:
# each Right goes on to the next multiple, 50 after three. The probes keep above its caption.
step="the arrow keys move the keyed panel"
click "$main" 60 490
xdo key Right Right Right || fail "xdotool could not press Right"
expect_pixels "$main" keyed-move "45 485 $white" "55 485 $lilac" "345 485 $lilac" "355 485 $white"

# Dragged 60 right and 60 up, then Escape before the release: it goes back to where the press
# found it.
step="Escape cancels a drag"
xdo mousemove --window "$main" 200 490 || fail "xdotool could not move the pointer"
sleep 0.1
xdo mousedown 1 || fail "xdotool could not press the left button"
for i in 1 2 3 4 5; do
  sleep 0.05
  xdo mousemove --window "$main" $((200 + 12 * i)) $((490 - 12 * i)) || fail "xdotool could not drag"
done
expect_pixels "$main" keyed-dragged "105 485 $white" "115 485 $lilac" "400 485 $lilac"
xdo key Escape || fail "xdotool could not press Escape"
xdo mouseup 1 || fail "xdotool could not release the left button"
expect_pixels "$main" keyed-cancelled "45 485 $white" "55 485 $lilac" "345 485 $lilac" "355 485 $white"

# Presses the left button at (X, Y) and moves by (DX, DY) in six steps, holding the button.
hold_drag() { # WINDOW X Y DX DY
  local window=$1 x=$2 y=$3 dx=$4 dy=$5 i
  xdo mousemove --window "$window" "$x" "$y" || fail "xdotool could not move the pointer to ($x, $y)"
  sleep 0.1
  xdo mousedown 1 || fail "xdotool could not press the left button"
  for i in 1 2 3 4 5 6; do
    sleep 0.05
    xdo mousemove --window "$window" $((x + dx * i / 6)) $((y + dy * i / 6)) || fail "xdotool could not drag"
  done
}

# pnSnaps at 20,160 130x70, taken by its middle and pulled 18 up: its top, at 142, snaps onto
# pnFree's bottom edge at 140, and while the button is held a guide line runs across the whole
# area along pnFree's last row, over pnFree and the frame alike. It goes with the release and
# leaves pnFree's bevel as it was.
step="a snap shows its guide while the drag lasts"
hold_drag "$main" 85 195 0 -18
expect_pixels "$main" snap-guide "260 139 $highlight" "100 139 $highlight" "590 139 $highlight" \
  "85 141 $pink" "85 138 $sky_blue" "260 141 $white"
xdo mouseup 1 || fail "xdotool could not release the left button"
expect_pixels "$main" snap-released "260 139 $white" "590 139 $white" "85 141 $pink" "85 138 $sky_blue"

# Taken again and pulled 4 down, it is held on the line, guide and all; Escape puts it back and
# takes the guide away before the button is let go.
step="Escape takes the guide away"
hold_drag "$main" 85 175 0 4
expect_pixels "$main" snap-held "260 139 $highlight" "85 141 $pink"
xdo key Escape || fail "xdotool could not press Escape"
expect_pixels "$main" snap-cancelled "260 139 $white" "85 141 $pink"
xdo mouseup 1 || fail "xdotool could not release the left button"

# Asking a window to close takes a window manager, which this display has none of. The
# playground must have lived through every step, and must end promptly when told to.
step="the playground ends on SIGTERM"
terminate_program

echo "The panel playground passed every step; screenshots are in $out"
