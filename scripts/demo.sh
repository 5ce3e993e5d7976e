#!/usr/bin/env bash
# Builds the demonstration program and runs it. On a desktop it simply opens there. Without a
# display it runs the program on a virtual one, saves a screenshot of the main window to
# build/demo-screenshot.png and ends it with its own Close button, so that the program can be
# seen on a machine without a screen. Installs what is missing from Debian's packages first.
set -euo pipefail
cd "$(dirname "$0")/.."

source scripts/install-packages.sh
install_missing_packages "${vx_packages[@]}"

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build --target vx-demo vx-screen-grab

if [ -n "${DISPLAY:-}" ] && timeout 10 xdotool getdisplaygeometry >/dev/null 2>&1; then
  exec build/demo/vx-demo
fi

screenshot=build/demo-screenshot.png
# Without a window manager a window is exactly its client area: these are the main form's own
# coordinates of its Close button's centre.
close_x=750 close_y=530

scratch=$(mktemp -d)
xvfb_pid="" demo_pid=""

fail() {
  echo "demo.sh: $*" >&2
  exit 1
}

alive() { [ -n "$1" ] && kill -0 "$1" 2>/dev/null; }

stop() { # PID: TERM, and KILL if it has not gone within three seconds
  alive "$1" || return 0
  kill "$1" 2>/dev/null || true
  for _ in $(seq 30); do alive "$1" || return 0; sleep 0.1; done
  kill -KILL "$1" 2>/dev/null || true
}

cleanup() {
  stop "$demo_pid"
  stop "$xvfb_pid"
  rm -rf "$scratch"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# Xvfb picks a free display number itself and writes it once it accepts connections.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$scratch/display" 2>"$scratch/xvfb.log" &
xvfb_pid=$!
deadline=$((SECONDS + 10))
until grep -qx '[0-9]\+' "$scratch/display"; do
  if ! alive "$xvfb_pid"; then cat "$scratch/xvfb.log" >&2; fail "Xvfb did not start"; fi
  ((SECONDS < deadline)) || fail "Xvfb did not accept connections within 10 s"
  sleep 0.1
done
DISPLAY=":$(cat "$scratch/display")"
export DISPLAY
echo "No display: running the demo on the virtual display $DISPLAY"

QT_QPA_PLATFORM=xcb build/demo/vx-demo &
demo_pid=$!

window=""
deadline=$((SECONDS + 20))
until window=$(timeout 10 xdotool search --onlyvisible --name '^VEvEvozevUduv Demo$' 2>/dev/null | head -n1) &&
  [ -n "$window" ]; do
  alive "$demo_pid" || fail "the demo ended before its window appeared"
  ((SECONDS < deadline)) || fail "the demo's window did not appear within 20 s"
  sleep 0.1
done
# The window is mapped before the program has painted into it.
sleep 1

timeout 10 build/tools/vx-screen-grab --window "$window" "$screenshot" || fail "could not save the screenshot"
echo "Screenshot of the main window: $screenshot"

timeout 10 xdotool mousemove --window "$window" "$close_x" "$close_y" click 1 || fail "could not click Close"
deadline=$((SECONDS + 10))
while alive "$demo_pid"; do
  ((SECONDS < deadline)) || fail "the demo did not end within 10 s of clicking Close"
  sleep 0.1
done
status=0
wait "$demo_pid" || status=$?
demo_pid=""
((status == 0)) || fail "the demo exited with status $status"
