# What the end-to-end drivers share: a virtual X display of their own, the program under test
# started on it and stopped on every way out, xdotool and screenshots without a hang.
# A driver sets, before sourcing this file with `set -euo pipefail` in force:
#   out           the directory for screenshots and logs
#   grab, probe   the screen grabber and the pixel probe
#   program_name  what the messages call the program; its output goes to $out/$program_name.log
# and `step`, the name of the step that fail reports, as it goes. A driver may define fail_context,
# whose output fail adds to its message: what it takes to study or replay the failure.
# shellcheck shell=bash disable=SC2154

# The unit tests run with the offscreen platform, which would give xdotool nothing to find.
export QT_QPA_PLATFORM=xcb

last_shot=""
program_pid=""
xvfb_pid=""

fail() {
  echo "FAILED at step \"$step\": $*" >&2
  if declare -F fail_context >/dev/null; then fail_context >&2; fi
  if [ -n "$last_shot" ]; then echo "Last screenshot: $last_shot" >&2; fi
  if [ -s "$out/$program_name.log" ]; then
    echo "The $program_name's output:" >&2
    cat "$out/$program_name.log" >&2
  fi
  exit 1
}

alive() { [ -n "$1" ] && kill -0 "$1" 2>/dev/null; }
program_alive() { alive "$program_pid"; }

# Fails, with the program's exit status, once it has ended.
expect_alive() { # [WHEN]
  program_alive && return 0
  local status=0
  wait "$program_pid" || status=$?
  program_pid=""
  fail "the $program_name ended, with status $status${1:+, $1}"
}

# Waits up to SECONDS for the program to end after what made it end (WHAT, for the message), and
# fails unless it ended with status 0.
expect_exit() { # SECONDS WHAT
  local deadline=$((SECONDS + $1))
  while program_alive && ((SECONDS < deadline)); do sleep 0.1; done
  program_alive && fail "the $program_name still runs $1 s after $2"
  local status=0
  wait "$program_pid" || status=$?
  program_pid=""
  ((status == 0)) || fail "the $program_name exited with status $status"
}

# Ends a program that is still running with SIGTERM, since only a window manager could ask its
# window to close; it must be gone within 5 s, whatever its status.
terminate_program() {
  expect_alive "before the test ended it"
  kill -TERM "$program_pid" 2>/dev/null || true
  local deadline=$((SECONDS + 5))
  while program_alive && ((SECONDS < deadline)); do sleep 0.1; done
  program_alive && fail "the $program_name still runs 5 s after SIGTERM"
  wait "$program_pid" || true
  program_pid=""
}

stop() { # PID: TERM first, so that a program can still write its output, then KILL after 3 s
  alive "$1" || return 0
  kill "$1" 2>/dev/null || true
  for _ in $(seq 30); do alive "$1" || return 0; sleep 0.1; done
  kill -KILL "$1" 2>/dev/null || true
}
# Leaves no program behind on any way out.
trap 'stop "$program_pid"; stop "$xvfb_pid"' EXIT

# A stuck X server must not hang the test, so no X client runs without a time limit.
xdo() { timeout 10 xdotool "$@"; }

# Prints the id of the visible window whose name matches; fails while there is none.
visible_window() {
  local ids
  ids=$(xdo search --onlyvisible --name "$1" 2>/dev/null) || return 1
  head -n1 <<<"$ids"
}

# Runs the command every tenth of a second until it succeeds or SECONDS have passed; the program
# dying meanwhile ends the wait at once.
wait_for() {
  local seconds=$1
  shift
  local deadline=$((SECONDS + seconds))
  while ((SECONDS < deadline)); do
    if "$@"; then return 0; fi
    expect_alive "while waiting"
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

# Screenshots the window until every expectation of the pixel probe holds in one shot: the program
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
# and writes the number once it accepts connections. Servers started at the same moment have been
# seen to report a number that then takes no connection; another server is started then.
display_answers() { alive "$xvfb_pid" && timeout 5 xdotool getdisplaygeometry >/dev/null 2>&1; }
start_xvfb() {
  step="start Xvfb"
  local attempt deadline
  for attempt in 1 2 3; do
    : >"$out/display"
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
    deadline=$((SECONDS + 5))
    until display_answers; do
      ((SECONDS < deadline)) || break
      sleep 0.1
    done
    display_answers && return 0
    echo "Xvfb on $DISPLAY takes no connection (attempt $attempt); starting another" >&2
    stop "$xvfb_pid"
  done
  fail "no Xvfb took connections after 3 attempts: $(cat "$out/xvfb.log")"
}

# A program has now and then been turned away by a display that had just answered the check above
# ("could not connect to display"), only while the whole suite runs two tests at a time; the cause
# is not known. Its connection is what is tried again, up to twice, not anything the test checks.
start_program() { # COMMAND...
  local attempt
  for attempt in 1 2 3; do
    "$@" >"$out/$program_name.log" 2>&1 &
    program_pid=$!
    for _ in $(seq 10); do
      program_alive || break
      sleep 0.1
    done
    program_alive && return 0
    # Any other end, or a third refusal, is for the test to report.
    ((attempt < 3)) && grep -q 'could not connect to display' "$out/$program_name.log" || return 0
    wait "$program_pid" || true
    echo "The $program_name could not connect to $DISPLAY (attempt $attempt); starting it again" >&2
    display_answers || fail "the display $DISPLAY no longer answers"
  done
}
