#!/usr/bin/env bash
# Builds the demonstration program and runs it. On a desktop it simply opens there. Without a
# display it runs the program on a virtual one, saves a screenshot of the main window to
# build/demo-screenshot.png and ends it with its own Close button, so that the program can be
# seen on a machine without a screen. Installs what is missing from Debian's packages first.
#
# It says each step in one line. What apt, CMake, Ninja, Xvfb and the headless demo print goes to
# build/demo.log; when a step fails, the script names it and shows the end of that step's output.
set -euo pipefail
cd "$(dirname "$0")/.."

mkdir -p build
log=build/demo.log
: >"$log"
echo "Output of the steps below: $log"

step=""       # what is being done, for the message when it fails
step_start=1  # the log's first line of that step's output

begin() { # WHAT: a step starts; its output goes to the log from here on
  step=$1
  printf '\n== %s\n' "$step" >>"$log"
  step_start=$(($(wc -l <"$log") + 1))
}

# Shows the end of the failed step's own output, less Ninja's progress lines, which say nothing
# of what went wrong.
fail() { # MESSAGE
  local output
  output=$(tail -n "+$step_start" "$log" | grep -v '^\[[0-9]*/[0-9]*\] ' | tail -n 40 | sed 's/^/  /') || true
  echo "demo.sh: $*." >&2
  if [ -n "$output" ]; then
    echo "The last lines of the output of $step (all of it is in $log):" >&2
    echo "$output" >&2
  else
    echo "There was no output of $step (the whole log is $log)." >&2
  fi
  exit 1
}

source scripts/install-packages.sh
begin "installing missing packages"
install_missing_packages --log "$log" "${vx_packages[@]}" || fail "apt could not install the missing packages"

echo "Configuring the build in build/..."
begin "configuring"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >>"$log" 2>&1 || fail "CMake could not configure the build"

echo "Building the demo (the first time takes several minutes)..."
begin "building"
cmake --build build --target vx-demo vx-screen-grab >>"$log" 2>&1 || fail "the build failed"

if [ -n "${DISPLAY:-}" ] && timeout 10 xdotool getdisplaygeometry >/dev/null 2>&1; then
  echo "Starting the demo on the display $DISPLAY"
  exec build/demo/vx-demo
fi

screenshot=build/demo-screenshot.png
# Without a window manager a window is exactly its client area: these are the main form's own
# coordinates of its Close button's centre.
close_x=750 close_y=530

scratch=$(mktemp -d)
xvfb_pid="" demo_pid=""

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
begin "starting the virtual display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$scratch/display" >>"$log" 2>&1 &
xvfb_pid=$!
deadline=$((SECONDS + 10))
until grep -qx '[0-9]\+' "$scratch/display"; do
  alive "$xvfb_pid" || fail "Xvfb ended at once"
  ((SECONDS < deadline)) || fail "Xvfb did not accept connections within 10 s"
  sleep 0.1
done
DISPLAY=":$(cat "$scratch/display")"
export DISPLAY
echo "No display: running the demo on the virtual display $DISPLAY"

begin "running the demo on $DISPLAY"
QT_QPA_PLATFORM=xcb build/demo/vx-demo >>"$log" 2>&1 &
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

timeout 10 build/tools/vx-screen-grab --window "$window" "$screenshot" >>"$log" 2>&1 ||
  fail "could not save the screenshot"
echo "Screenshot of the main window: $screenshot"

timeout 10 xdotool mousemove --window "$window" "$close_x" "$close_y" click 1 >>"$log" 2>&1 ||
  fail "could not click Close"
deadline=$((SECONDS + 10))
while alive "$demo_pid"; do
  ((SECONDS < deadline)) || fail "the demo did not end within 10 s of clicking Close"
  sleep 0.1
done
status=0
wait "$demo_pid" || status=$?
demo_pid=""
((status == 0)) || fail "the demo exited with status $status"
echo "Closed the demo with its Close button."
