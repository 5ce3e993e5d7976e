#!/usr/bin/env bash
# A monkey for the real programs: a seeded random stream of clicks, drags, wheel turns, key
# presses and typed text, in bursts, on a virtual X display of its own with no window manager.
# After every action the program must still run, and the dialogs it put up are answered and
# counted by kind; after every burst its main window must still repaint. The same seed replays
# the same stream of actions whatever the program made of them: the answers draw from a stream of
# their own. The actions go to OUTPUT_DIR/actions.log, one a line, and the counts of the run to
# OUTPUT_DIR/summary. With no window manager a window is exactly its client area, so the
# coordinates below are client coordinates of the programs' forms, as their form files lay them out.
# Usage: monkey.sh demo|playground|grid-playground PROGRAM VX_SCREEN_GRAB PIXEL_PROBE OUTPUT_DIR SECONDS SEED
set -euo pipefail

usage() {
  echo "usage: $0 demo|playground|grid-playground PROGRAM VX_SCREEN_GRAB PIXEL_PROBE OUTPUT_DIR SECONDS SEED" >&2
  echo "       SEED is a whole number from 0 to 2147483647" >&2
  exit 2
}
(($# == 7)) || usage
which=$1 program=$2 grab=$3 probe=$4 out=$5 seconds=$6 seed=$7
[[ $which =~ ^(demo|playground|grid-playground)$ && $seconds =~ ^[0-9]{1,6}$ && $seed =~ ^[0-9]{1,10}$ ]] || usage
# The stream's generator keeps 31 bits of state; a seed beyond them would replay a smaller one.
seconds=$((10#$seconds)) seed=$((10#$seed))
((seed <= 2147483647)) || usage
mkdir -p "$out"
out=$(cd "$out" && pwd)
rm -rf "$out"/*.png "$out"/*.log "$out/display" "$out/summary" "${out:?}/bin"
readonly action_log="$out/actions.log" opened_urls="$out/opened-urls.log"
: >"$action_log"

# A blinking caret may change this many pixels between two screenshots of a window at rest.
readonly caret_pixels=64

case $which in
demo)
  program_name=demo
  main_title='^VEvEvozevUduv Demo$' width=792 height=573
  # The Close button and a margin around it: a click there would end the demo before the test does.
  keep_off="708 493 85 75"
  # Controls too small for clicks anywhere to find them often, as X Y WIDTH HEIGHT: the count
  # buttons and "Operate on Headers", the cell size edits and their arrows, the alignment lists,
  # "Cell Disabled", the indent edits and their arrows, the colour and font panels, "Set Selected
  # Cell(s)", the grid, given twice for the editing it takes, and the web and Info buttons. The
  # count buttons come more than once, "- Col" and "- Row" most: only a run of them brings the
  # grid to counts it refuses, with an error box.
  targets=("24 52 40 25" "24 52 40 25" "24 52 40 25" "120 52 41 25" "120 52 41 25"
    "72 24 40 25" "72 24 40 25" "72 24 40 25" "72 80 40 25" "72 80 40 25" "32 112 129 17" "32 112 129 17"
    "264 44 41 21" "264 92 41 21" "305 44 15 21" "305 92 15 21"
    "360 32 57 21" "360 56 57 21" "424 32 57 21" "424 56 57 21" "488 32 57 21" "488 56 57 21"
    "360 88 185 17" "416 112 33 21" "449 112 15 21" "504 112 33 21" "537 112 15 21"
    "648 43 41 22" "696 43 41 22" "744 43 41 22" "648 75 41 22" "696 75 41 22" "744 75 41 22"
    "648 112 131 25" "0 153 353 420" "0 153 353 420" "361 498 75 65" "443 498 75 65" "526 498 75 65")
  # "- Col" and "- Row", for streaks of clicks; with "Operate on Headers" checked, at its centre
  # below, a streak takes the header count below what the grid accepts.
  streak_targets=("24 52 40 25" "72 24 40 25")
  streak_switch="96 120"
  # No Tab: it could take the focus to Close, and a space would then end the demo.
  extra_keys=()
  # The two text boxes on the right, the short one and the code.
  text_boxes=("353 153 439 89" "353 242 439 247")
  ;;
playground)
  program_name=playground
  main_title='^Panel playground$' width=900 height=600 keep_off=""
  # The panels where the form puts them (they move), the log, the button that puts the panels
  # back and the log's Clear button.
  targets=("20 40 200 100" "320 70 160 80" "20 300 240 60" "300 300 220 160" "600 24 300 516"
    "600 540 300 30" "600 570 300 30")
  streak_targets=() streak_switch=""
  extra_keys=(Tab shift+Tab)
  text_boxes=("600 24 300 516")
  ;;
grid-playground)
  program_name=grid-playground
  main_title='^Grid Playground$' width=1000 height=640 keep_off=""
  # The headings, where drags size and move columns and rows (the lines between them are only a
  # few pixels wide, so the heading row comes twice), the cells, the check boxes, the log and its
  # Clear button.
  targets=("1 41 722 24" "1 41 722 24" "1 41 56 580" "1 41 722 580" "750 30 240 112" "740 166 260 444"
    "740 610 260 30")
  streak_targets=() streak_switch=""
  extra_keys=(Tab shift+Tab)
  text_boxes=("740 166 260 444")
  ;;
esac
keys=(Left Right Up Down Home End Prior Next Delete BackSpace Return Escape space F2 shift+Left shift+Right
  shift+Up shift+Down shift+Home shift+End ctrl+a ctrl+c ctrl+v ctrl+x ctrl+z ctrl+Home ctrl+End "${extra_keys[@]}")
# Numbers as a parser meets them at their edges, signs alone, money, words, mixtures and letters
# beyond ASCII.
# shellcheck disable=SC2016 # the dollars are the text
texts=("0" "7" "42" "-1" "-5" "+3" "-" "+" '$' '$5' '$-1.5' " " "  12  " "3.14" "-0.5" ".5" "1." "1,5" "1e3"
  "1.2.3" "99999999999999999999" "-99999999999999999999" "2147483647" "2147483648" "-2147483649" "0000"
  "abc" "Hello world" "x1" "12abc" "---" "+-+" "€5" "1 000" "ü" "日本")

# The error boxes carry the application's title, the program's file name.
error_title=$(basename "$program")
declare -A answered=([error]=0 [colour]=0 [font]=0 [info]=0 [other]=0 [drag]=0)
actions=0 bursts=0

# shellcheck source=lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

fail_context() {
  echo "Seed $seed. To replay: $0 $which $program $grab $probe $out $seconds $seed"
  if [ -s "$action_log" ]; then
    echo "The last lines of $action_log:"
    tail -n 20 "$action_log"
  fi
}

# Two streams from one seed: the actions' own, which nothing but the seed decides, and the
# answers', which depends on the dialogs the program put up. draw reaches them by name.
# shellcheck disable=SC2034
action_state=$seed
# shellcheck disable=SC2034
answer_state=$(((seed ^ 0x2545f491) & 0x7fffffff))
r=0
draw() { # STATE_VARIABLE N → r, from 0 to N - 1; the low bits of the generator repeat too soon
  local -n state=$1
  state=$(((state * 1103515245 + 12345) & 0x7fffffff))
  r=$(((state >> 8) % $2))
}
pick() { draw action_state "$1"; }

micros() { echo "${EPOCHREALTIME//[.,]/}"; }
start_micros=$(micros)
note() { # TEXT: a line of the action log, with the seconds since the start
  local elapsed=$((($(micros) - start_micros) / 1000))
  printf '%5d %4d.%03d %s\n' "$actions" $((elapsed / 1000)) $((elapsed % 1000)) "$1" >>"$action_log"
}

in_keep_off() { # X Y
  [ -n "$keep_off" ] || return 1
  local kx ky kw kh
  read -r kx ky kw kh <<<"$keep_off"
  (($1 >= kx && $1 < kx + kw && $2 >= ky && $2 < ky + kh))
}

# Sets x and y to a point of the window for the pointer: mostly anywhere, sometimes on a target,
# sometimes on an edge, up to two pixels beyond it. OUTSIDE also lets it fall up to 150 pixels
# around the window, where a drag may end.
point() { # [outside]
  local tx ty tw th
  for _ in 1 2 3 4 5 6 7 8 9 10; do
    pick 100
    if [ "${1:-}" = outside ] && ((r < 30)); then
      pick $((width + 300)); x=$((r - 150))
      pick $((height + 300)); y=$((r - 150))
    elif ((r < 10)); then
      pick 4
      case $r in
      0) pick 5; y=$((r - 2)); pick "$width"; x=$r ;;
      1) pick 5; y=$((height - 3 + r)); pick "$width"; x=$r ;;
      2) pick 5; x=$((r - 2)); pick "$height"; y=$r ;;
      3) pick 5; x=$((width - 3 + r)); pick "$height"; y=$r ;;
      esac
    elif ((r < 35)); then
      pick ${#targets[@]}
      read -r tx ty tw th <<<"${targets[r]}"
      pick "$tw"; x=$((tx + r))
      pick "$th"; y=$((ty + r))
    else
      pick "$width"; x=$r
      pick "$height"; y=$r
    fi
    in_keep_off "$x" "$y" || return 0
  done
  x=1 y=1
}

run_action() { # DESCRIPTION XDOTOOL-ARGUMENTS...: one xdotool call of an action
  xdo "${@:2}" && return 0
  expect_alive "after action $actions"
  fail "xdotool could not $1"
}

# xdotool's own click sleeps a tenth of a second after each, even a double click's second.
add_presses() { # BUTTON COUNT PAUSE: onto args
  local i
  for ((i = 0; i < $2; i++)); do args+=(sleep "$3" mousedown "$1" sleep 0.02 mouseup "$1"); done
}

# Performs the next action of the stream and notes it in the action log.
act() {
  actions=$((actions + 1))
  local x y x0 y0 steps i button count text shift_key args=()
  pick 100
  if ((r < 3 && ${#streak_targets[@]})); then
    # A streak on one button, as a user who wants many fewer columns at once: the way to the
    # grid's refusals and their error boxes, which clicks at random hardly ever take.
    local tx ty tw th
    pick ${#streak_targets[@]}
    read -r tx ty tw th <<<"${streak_targets[r]}"
    x=$((tx + tw / 2)) y=$((ty + th / 2))
    pick 6; count=$((4 + r))
    pick 2
    if ((r)) && [ -n "$streak_switch" ]; then
      note "streak of $count clicks 0.15 s apart at $x $y, after a click at $streak_switch"
      local sx sy
      read -r sx sy <<<"$streak_switch"
      args=(mousemove --window "$main" -- "$sx" "$sy" click 1 sleep 0.1)
    else
      note "streak of $count clicks 0.15 s apart at $x $y"
      args=()
    fi
    args+=(mousemove --window "$main" -- "$x" "$y")
    add_presses 1 "$count" 0.15
    run_action "click $count times at ($x, $y)" "${args[@]}"
  elif ((r < 40)); then
    # Mostly single left clicks; runs of them on one spot, as on a button pressed again and
    # again; double ones for the grid's editor; right ones for context menus.
    local pause=0.02
    pick 100
    if ((r < 62)); then
      button=1 count=1
    elif ((r < 75)); then
      pick 5
      button=1 count=$((2 + r)) pause=0.15
    elif ((r < 90)); then
      button=1 count=2
    elif ((r < 96)); then
      button=3 count=1
    else
      button=2 count=1
    fi
    point
    note "click $button x$count$([ "$pause" = 0.02 ] || echo " $pause s apart") at $x $y"
    args=(mousemove --window "$main" -- "$x" "$y")
    add_presses "$button" "$count" "$pause"
    run_action "click at ($x, $y)" "${args[@]}"
  elif ((r < 46)); then
    point
    pick 2; button=$((4 + r))
    pick 5; count=$((1 + r))
    note "wheel $([ "$button" = 4 ] && echo up || echo down) x$count at $x $y"
    args=(mousemove --window "$main" -- "$x" "$y")
    add_presses "$button" "$count" 0.02
    run_action "turn the wheel at ($x, $y)" "${args[@]}"
  elif ((r < 64)); then
    point; x0=$x y0=$y
    point outside
    pick 6; steps=$((3 + r))
    pick 5; shift_key=$((r == 0))
    args=(mousemove --window "$main" -- "$x0" "$y0" sleep 0.05)
    if ((shift_key)); then args+=(keydown shift); fi
    args+=(mousedown 1)
    for ((i = 1; i <= steps; i++)); do
      args+=(sleep 0.03 mousemove --window "$main" -- $((x0 + (x - x0) * i / steps)) $((y0 + (y - y0) * i / steps)))
    done
    args+=(sleep 0.03 mouseup 1)
    if ((shift_key)); then args+=(keyup shift); fi
    note "drag$( ((shift_key)) && echo ' with shift') from $x0 $y0 to $x $y in $steps moves"
    run_action "drag from ($x0, $y0) to ($x, $y)" "${args[@]}"
  elif ((r < 82)); then
    pick ${#keys[@]}
    local key=${keys[r]}
    pick 3; count=$((1 + r))
    note "key $key x$count"
    local presses=()
    for ((i = 0; i < count; i++)); do presses+=("$key"); done
    run_action "press $key" key --delay 30 "${presses[@]}"
  else
    pick 4
    if ((r == 0)); then
      pick 25; count=$((1 + r)) text=""
      for ((i = 0; i < count; i++)); do pick 10; text+=$r; done
    else
      pick ${#texts[@]}; text=${texts[r]}
    fi
    pick 3; local replace=$((r == 0))
    pick 3; local enter=$((r == 0))
    note "type \"$text\"$( ((replace)) && echo ' over everything')$( ((enter)) && echo ', then Return')"
    if ((replace)); then run_action "press ctrl+a" key ctrl+a; fi
    run_action "type \"$text\"" type --delay 12 -- "$text"
    if ((enter)); then run_action "press Return" key Return; fi
  fi
}

windows=""
our_windows() { windows=$(xdo search --onlyvisible --pid "$program_pid" 2>/dev/null) || windows=""; }
window_gone() { # ID
  our_windows
  ! grep -qx "$1" <<<"$windows"
}

kind=""
kind_of() { # TITLE → kind
  case $1 in
  "$error_title") kind=error ;;
  "Select Color") kind=colour ;;
  "Select Font") kind=font ;;
  "Information...") kind=info ;;
  *) kind=other ;;
  esac
}

# Answers one window as a user would, without a window manager to close it: keys go to the
# focused window, so the dialog gets the focus first. A colour or font dialog is accepted or
# cancelled at random, to send the program both ways; the information window takes no key, only
# a click on its Close button; the other windows, menus and drop-down lists, close on Escape.
answer() { # ID KIND TITLE
  local id=$1 kind=$2 title=$3 how=Escape
  case $kind in
  info)
    how="a click on Close"
    xdo mousemove --window "$id" 246 530 click 1 || true
    ;;
  colour | font)
    draw answer_state 2
    if ((r)); then how=Return; fi
    xdo windowfocus "$id" || true
    xdo key "$how" || true
    ;;
  error)
    xdo windowfocus "$id" || true
    xdo key Escape || true
    ;;
  other) xdo key Escape || true ;;
  esac
  if wait_for 5 window_gone "$id"; then
    answered[$kind]=$((answered[$kind] + 1))
    note "    answered the $kind window \"$title\" with $how"
  else
    note "    the $kind window \"$title\" is still up 5 s after $how"
  fi
}

# Qt's multi-line text box can fall into a drag of its selected text that never ends: when the
# drag takes the button release, the box's autoscroll timer keeps running and starts the drag
# again behind every Escape. A tick of that timer with the pointer inside the box stops it, so the
# pointer visits each text box in turn before an Escape.
end_endless_drag() {
  local box bx by bw bh id
  for box in "${text_boxes[@]}"; do
    read -r bx by bw bh <<<"$box"
    xdo mousemove --window "$main" $((bx + bw / 2)) $((by + bh / 2)) || true
    sleep 0.3
    xdo key Escape || true
    sleep 0.5
    our_windows
    for id in $windows; do
      [ "$id" = "$main" ] || continue 2
    done
    answered[drag]=$((answered[drag] + 1))
    note "    ended a drag that started again after every Escape, with the pointer in the text box at $bx $by"
    return 0
  done
  return 1
}

# Answers every dialog that is up. Other windows of the program, the popups of menus and
# drop-down lists, are left alone for up to three actions, since the next click closes them or
# picks from them, and then closed; with ALL they go at once, as before the end of a burst.
other_seen_at=""
tend_windows() { # [all]
  local deadline=$((SECONDS + 20)) id title others up escapes=0
  while :; do
    others=0 up=0
    our_windows
    for id in $windows; do
      [ "$id" != "$main" ] || continue
      title=$(xdo getwindowname "$id" 2>/dev/null) || continue
      kind_of "$title"
      if [ "$kind" = other ]; then
        others=1
        other_seen_at=${other_seen_at:-$actions}
        if [ -z "${1:-}" ] && ((actions - other_seen_at < 3)); then continue; fi
      fi
      up=1
      if [ "$kind" = other ] && ((escapes >= 3)) && end_endless_drag; then break; fi
      answer "$id" "$kind" "$title"
      if [ "$kind" = other ]; then escapes=$((escapes + 1)); fi
    done
    ((others)) || other_seen_at=""
    ((up)) || return 0
    ((SECONDS < deadline)) || fail "windows of the $program_name stayed up 20 s while being answered: $(
      for id in $windows; do [ "$id" = "$main" ] || echo -n "\"$(xdo getwindowname "$id" 2>/dev/null)\" "; done)"
    expect_alive "while its windows were answered"
  done
}

misses=""
# Two screenshots in a row that agree but for a caret: the window is at rest, and the second is
# the picture to come back to.
at_rest() {
  shoot "$main" rest || { misses="cannot take a screenshot (see $out/grab.log)"; return 1; }
  shoot "$main" before || { misses="cannot take a screenshot (see $out/grab.log)"; return 1; }
  misses=$("$probe" "$out/before.png" like "$out/rest.png" "$caret_pixels" 2>&1)
}
repainted() {
  shoot "$main" after || { misses="cannot take a screenshot (see $out/grab.log)"; return 1; }
  misses=$("$probe" "$out/after.png" like "$out/before.png" "$caret_pixels" 2>&1)
}

only_main_up() { our_windows; [ "$windows" = "$main" ]; }

# Proves that the program still handles events and paints: with no window manager and no
# backing store, a window mapped again shows what lay behind it until its program repaints it.
# A dialog that comes up late, over the window, spoils the comparison; it is answered, and the
# check made again.
check_responsive() {
  step="seed $seed, burst $bursts: the $program_name still answers"
  for _ in 1 2 3; do
    tend_windows all
    visible_window "$main_title" >/dev/null || fail "the main window is no longer visible"
    # The pointer rests off the window, where no hover effect or tooltip changes it meanwhile.
    xdo mousemove 0 0 || fail "xdotool could not move the pointer off the window"
    xdo windowfocus "$main" || fail "xdotool could not give the main window the focus"
    wait_for 10 at_rest || fail "the main window did not come to rest within 10 s: $misses"
    only_main_up || continue
    xdo windowunmap --sync "$main" || fail "xdotool could not unmap the main window"
    xdo windowmap --sync "$main" || fail "xdotool could not map the main window again"
    # Unmapping took the focus away, and the keys of the next burst need it back.
    xdo windowfocus "$main" || fail "xdotool could not give the main window the focus"
    if wait_for 10 repainted; then
      note "  burst $bursts ends: the window, mapped again, is repainted as before"
      return 0
    fi
    only_main_up || continue
    fail "the main window, mapped again, was not repainted as before within 10 s: $misses"
  done
  fail "windows of the $program_name kept coming up over the main window while it was checked"
}

echo "Monkey on the $program_name for $seconds s with seed $seed; the actions go to $action_log"
start_xvfb

step="seed $seed: start the $program_name"
mkdir -p "$out/bin"
ln -s "$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/xdg-open-stand-in.sh" "$out/bin/xdg-open"
# Qt hands a web address to the first xdg-open on the PATH, unless a sandbox's variable sends it
# to a desktop portal or the browser variables name a browser.
start_program env -u SNAP -u BROWSER -u DEFAULT_BROWSER "PATH=$out/bin:$PATH" "VX_OPENED_URLS=$opened_urls" "$program"
wait_for_window "$main_title"
main=$window
expect_size "$main" "$width" "$height"

urls_before=0
if [ "$which" = demo ]; then
  step="seed $seed: a web link reaches the stand-in for xdg-open"
  note "WebPage, to see the address reach the stand-in"
  click "$main" 398 530
  url_noted() { [ -s "$opened_urls" ]; }
  wait_for 10 url_noted ||
    fail "WebPage noted no address within 10 s: the program does not use the stand-in for xdg-open"
  urls_before=1
fi

start=$SECONDS
while ((SECONDS - start < seconds)); do
  bursts=$((bursts + 1))
  pick 21
  burst_length=$((10 + r))
  step="seed $seed, burst $bursts"
  note "burst $bursts of $burst_length actions"
  for ((action = 1; action <= burst_length; action++)); do
    step="seed $seed, burst $bursts, action $((actions + 1))"
    act
    pick 6
    sleep "0.0$((r * 15))"
    expect_alive "after action $actions"
    tend_windows
  done
  check_responsive
done
duration=$((SECONDS - start))

step="seed $seed: the $program_name ends"
if [ "$which" = demo ]; then
  note "Close, to end the demo"
  click "$main" 750 530
  expect_exit 10 "its Close button was clicked"
else
  terminate_program
fi

urls=0
if [ -f "$opened_urls" ]; then urls=$(($(wc -l <"$opened_urls") - urls_before)); fi
{
  echo "program=$program_name"
  echo "seed=$seed"
  echo "seconds=$duration"
  echo "actions=$actions"
  echo "bursts=$bursts"
  for kind in error colour font info other drag; do echo "$kind=${answered[$kind]}"; done
  echo "urls=$urls"
} >"$out/summary"
echo "The $program_name lived through $actions actions in $bursts bursts, $duration s, seed $seed." \
  "Answered: ${answered[error]} error boxes, ${answered[colour]} colour and ${answered[font]} font dialogs," \
  "${answered[info]} information windows, ${answered[other]} other windows (menus, lists, drags)," \
  "${answered[drag]} endless drags ended. Web addresses opened: $urls."
