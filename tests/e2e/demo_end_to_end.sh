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

# The unit tests run with the offscreen platform, which would give xdotool nothing to find.
export QT_QPA_PLATFORM=xcb

readonly cream="255 251 240"
readonly main_title='^VEvEvozevUduv Demo$'
readonly info_title='^Information\.\.\.$'
step="start the demo"
last_shot=""
demo_pid=""

fail() {
  echo "FAILED at step \"$step\": $*" >&2
  if [ -n "$last_shot" ]; then echo "Last screenshot: $last_shot" >&2; fi
  if [ -s "$out/demo.log" ]; then
    echo "The demo's output:" >&2
    cat "$out/demo.log" >&2
  fi
  exit 1
}

alive() { [ -n "$1" ] && kill -0 "$1" 2>/dev/null; }
demo_alive() { alive "$demo_pid"; }

stop() { # PID: TERM first, so that a program can still write its output, then KILL after 3 s
  alive "$1" || return 0
  kill "$1" 2>/dev/null || true
  for _ in $(seq 30); do alive "$1" || return 0; sleep 0.1; done
  kill -KILL "$1" 2>/dev/null || true
}
xvfb_pid=""
# Leaves no program behind on any way out.
trap 'stop "$demo_pid"; stop "$xvfb_pid"' EXIT

# A stuck X server must not hang the test, so no X client runs without a time limit.
xdo() { timeout 10 xdotool "$@"; }

# Prints the id of the visible window whose name matches; fails while there is none.
visible_window() {
  local ids
  ids=$(xdo search --onlyvisible --name "$1" 2>/dev/null) || return 1
  head -n1 <<<"$ids"
}

# Runs the command every tenth of a second until it succeeds or SECONDS have passed; the demo
# dying meanwhile ends the wait at once.
wait_for() {
  local seconds=$1
  shift
  local deadline=$((SECONDS + seconds))
  while ((SECONDS < deadline)); do
    if "$@"; then return 0; fi
    if ! demo_alive; then
      local status=0
      wait "$demo_pid" || status=$?
      demo_pid=""
      fail "the demo ended, with status $status, while waiting"
    fi
    sleep 0.1
  done
  return 1
}

window=""
find_window() { window=$(visible_window "$1"); }
wait_for_window() { # TITLE → sets window
  wait_for 20 find_window "$1" || fail "no visible window named $1 within 20 s"
}

expect_size() { # WINDOW WIDTH HEIGHT
  local geometry
  geometry=$(xdo getwindowgeometry --shell "$1") || fail "cannot read the geometry of window $1"
  local width height
  width=$(sed -n 's/^WIDTH=//p' <<<"$geometry")
  height=$(sed -n 's/^HEIGHT=//p' <<<"$geometry")
  if [ "$width" != "$2" ] || [ "$height" != "$3" ]; then
    fail "window $1 is ${width}x${height}, expected $2x$3"
  fi
}

shoot() { # WINDOW NAME
  last_shot="$out/$2.png"
  timeout 10 "$grab" --window "$1" "$last_shot" 2>>"$out/grab.log"
}

# Screenshots the window until every "X Y R G B" expectation holds in one shot: the program
# repaints after the event that changed it, a moment later.
misses=""
all_pixels_match() { # WINDOW NAME EXPECTATION...
  local window=$1 name=$2
  shift 2
  shoot "$window" "$name" || { misses="cannot take a screenshot (see $out/grab.log)"; return 1; }
  misses=$("$probe" "$last_shot" "$@" 2>&1) && return 0
  return 1
}
expect_pixels() { # WINDOW NAME EXPECTATION...
  wait_for 10 all_pixels_match "$@" || fail "within 10 s: ${misses}"
}

pixel() { # X Y of the last screenshot → "R G B"
  "$probe" "$last_shot" "$1" "$2" || fail "cannot read pixel ($1, $2) of $last_shot"
}

click() { # WINDOW X Y
  xdo mousemove --window "$1" "$2" "$3" click 1 || fail "xdotool could not click at ($2, $3) of window $1"
}

# Xvfb claims a free display number itself, so that runs side by side cannot take the same one,
# and writes the number once it accepts connections.
step="start Xvfb"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$out/display" 2>"$out/xvfb.log" &
xvfb_pid=$!
deadline=$((SECONDS + 10))
until grep -qx '[0-9]\+' "$out/display"; do
  alive "$xvfb_pid" || fail "Xvfb did not start: $(cat "$out/xvfb.log")"
  ((SECONDS < deadline)) || fail "Xvfb did not accept connections within 10 s"
  sleep 0.1
done
DISPLAY=":$(cat "$out/display")"
export DISPLAY

step="start the demo"
"$demo" >"$out/demo.log" 2>&1 &
demo_pid=$!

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
deadline=$((SECONDS + 10))
while demo_alive && ((SECONDS < deadline)); do sleep 0.1; done
demo_alive && fail "the demo still runs 10 s after its Close button was clicked"
status=0
wait "$demo_pid" || status=$?
demo_pid=""
((status == 0)) || fail "the demo exited with status $status"

echo "The demo passed every step; screenshots are in $out"
