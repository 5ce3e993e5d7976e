#!/usr/bin/env bash
# Walks a program with Tab as a keyboard user does and asks, over AT-SPI, what a screen reader
# presents at each stop (screen_reader_walk.py says what it checks), on a virtual X display and a
# private D-Bus session of its own, so that no desktop's reader or settings take part.
# Usage: screen_reader_walk.sh PROGRAM WINDOW_TITLE OUTPUT_DIR [WALK_OPTION...]
set -euo pipefail

if (($# < 3)); then
  echo "usage: $0 PROGRAM WINDOW_TITLE OUTPUT_DIR [WALK_OPTION...]" >&2
  exit 2
fi
# The session bus is the test's own: it ends with the test, and the accessibility bus with it.
if [ -z "${VX_WALK_PRIVATE_BUS:-}" ]; then
  VX_WALK_PRIVATE_BUS=1 exec dbus-run-session -- "$0" "$@"
fi
program=$1 title=$2 out=$3
shift 3
mkdir -p "$out"
rm -f "$out"/*.log "$out/display"
grab=/bin/false probe=/bin/false
step="start the accessibility bus"
program_name=$(basename "$program")
# shellcheck source=lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

start_xvfb

# The bus that toolkits and readers meet on; the session bus hands its address to both.
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$out/at-spi.log" 2>&1 &
bus_pid=$!
trap 'stop "$program_pid"; stop "$bus_pid"; stop "$xvfb_pid"' EXIT
bus_up() { dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1; }
deadline=$((SECONDS + 10))
until bus_up; do
  alive "$bus_pid" || fail "the accessibility bus did not start: $(cat "$out/at-spi.log")"
  ((SECONDS < deadline)) || fail "the accessibility bus did not answer within 10 s"
  sleep 0.1
done

step="start the $program_name"
# Qt turns its bridge on only when told that a reader runs, or told to always.
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 start_program "$program"
wait_for_window "$title"
# With no window manager the keys go to the window under the pointer: a click in a corner that
# holds no control puts them there.
click "$window" 2 2

step="walk with Tab"
# Debian's Python, which has the bindings from python3-pyatspi, whatever python3 comes first.
/usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/screen_reader_walk.py" vx "$@" | tee "$out/walk.log" ||
  fail "a stop a reader cannot use (the walk above; also in $out/walk.log)"
terminate_program
