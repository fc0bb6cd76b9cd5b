#!/usr/bin/env bash
# The real program on a 640 x 480 screen under a window manager (openbox):
# the window, larger than the screen at its design size, opens at the top
# left with its title bar, menu and panel on the screen; a kept place with
# the title bar off every screen opens at the nearest place on it, and one
# that is partly off the screen is moved onto it. The panel takes a second
# row there, in which Sternzeit can be chosen. A window sized down to
# 1 x 1 stays at its least size, 369 wide with a paint box of 240 above the
# panel, is kept so and opens so; a size below it kept by hand opens at the
# least size without a word.
#
# Usage: x11_small_screen_test.sh QUIVENDEL ARTIFACTS_DIR
set -euo pipefail

program=$1
artifacts=$2
rm -rf "$artifacts"
mkdir -p "$artifacts"
readonly timeout_s=20 screen_width=640 screen_height=480
readonly screen_size=${screen_width}x$screen_height
# shellcheck source=scripts/lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../../scripts/lib.sh"
start_test_session

readonly panel_height=41 panel_grey="240,240,240"

start_openbox() {
  openbox --sm-disable >>"$work/openbox.log" 2>&1 &
  openbox_pid=$!
  pids+=("$openbox_pid")
  wait_for "openbox" wm_ready
}
# Openbox claims the screen first and sets the work area once its start is
# done; a window mapped in between waits for it.
wm_ready() {
  xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id' &&
    xprop -root _NET_WORKAREA | grep -q '='
}
start_openbox

# What the X server, the window manager and the program were doing, for a
# start that found no window.
report_state() {
  {
    echo "--- windows of the program (mapped or not):"
    xdotool search --pid "$program_pid" 2>/dev/null | while read -r id; do
      echo "$id $(xwininfo -id "$id" 2>/dev/null | grep -E 'Map State|geometry' | tr -s ' \n' ' ')" \
        "$(xprop -id "$id" WM_NAME 2>/dev/null)"
    done
    echo "--- top-level windows:"
    xwininfo -root -children 2>/dev/null | tail -n +6
    local name pid
    for who in "openbox $openbox_pid" "program $program_pid"; do
      read -r name pid <<<"$who"
      echo "--- $name: $(grep -E '^State' "/proc/$pid/status" 2>/dev/null) in $(cat "/proc/$pid/wchan" 2>/dev/null)"
      if command -v gdb >/dev/null; then
        timeout 20 gdb -p "$pid" -batch -ex 'thread apply all bt 12' 2>/dev/null | grep -E '^(#|Thread)' | cut -c1-160 | head -n 60
      fi
    done
    echo "--- openbox said:"
    cat "$work/openbox.log"
  } >&2
}

# start_clock NAME [SETTINGS]: the program with a settings folder of its
# own, holding SETTINGS as its file when given.
start_clock() {
  local home=$work/$1
  mkdir -p "$home/config/Quivendel" "$home/runtime"
  chmod 700 "$home/runtime"
  [ -n "${2:-}" ] && printf '%b' "$2" >"$home/config/Quivendel/Quivendel.conf"
  launch_clock "$home"
  # A start that shows no window in time is reported and tried once more,
  # under a new openbox if the window was there but left unmapped; a
  # program that ended says why.
  if ! await_window "$home" $((3 * timeout_s / 2)); then
    echo "warning: no window of the program after $((3 * timeout_s / 2)) s; started again" >&2
    report_state
    if unmapped_window_exists; then
      kill -KILL "$openbox_pid" 2>/dev/null || true
      wait "$openbox_pid" 2>/dev/null || true
      start_openbox
    fi
    kill -KILL "$program_pid" 2>/dev/null || true
    wait "$program_pid" 2>/dev/null || true
    launch_clock "$home"
    if ! await_window "$home" $((3 * timeout_s / 2)); then
      echo "the program said: $(cat "$home/log")" >&2
      report_state
      fail "no window of the program"
    fi
  fi
  window=$(find_window)
  wait_for "the window's frame" framed
  wait_for "the window at its place" settled
}

launch_clock() {
  XDG_CONFIG_HOME=$1/config XDG_RUNTIME_DIR=$1/runtime "$program" >"$1/log" 2>&1 &
  program_pid=$!
  pids+=("$program_pid")
}

# await_window HOME SECONDS: whether the program shows its window in time.
await_window() {
  local deadline=$((SECONDS + $2))
  until find_window >/dev/null 2>&1; do
    if ! kill -0 "$program_pid" 2>/dev/null; then
      echo "the program ended; it said: $(cat "$1/log")" >&2
      fail "no window of the program"
    fi
    ((SECONDS < deadline)) || return 1
    sleep 0.05
  done
}

unmapped_window_exists() {
  xdotool search --pid "$program_pid" --name '^Quivendel$' | grep -q .
}

find_window() {
  xdotool search --all --onlyvisible --pid "$program_pid" --name '^Quivendel$' | head -n1 | grep .
}

framed() { xprop -id "$window" _NET_FRAME_EXTENTS | grep -q '='; }

# The window inside its frame (x, y, width, height) and the frame's edges.
geometry() {
  local info
  info=$(xwininfo -id "$window")
  x=$(awk '/Absolute upper-left X/ {print $4}' <<<"$info")
  y=$(awk '/Absolute upper-left Y/ {print $4}' <<<"$info")
  width=$(awk '/Width:/ {print $2}' <<<"$info")
  height=$(awk '/Height:/ {print $2}' <<<"$info")
  IFS=', ' read -r left right top bottom < <(xprop -id "$window" _NET_FRAME_EXTENTS | sed 's/.*= //')
  frame_left=$((x - left)) frame_top=$((y - top))
  frame_right=$((x + width + right)) frame_bottom=$((y + height + bottom))
}

settled() {
  geometry
  local before="$x $y $width $height"
  sleep 0.3
  geometry
  [ "$before" = "$x $y $width $height" ]
}

pixel() {
  convert "$artifacts/$1.png" -crop "1x1+$2+$3" -depth 8 \
    -format '%[fx:int(255*r)],%[fx:int(255*g)],%[fx:int(255*b)]' info:
}

# The whole frame on the screen: title bar above, menu and panel within.
expect_on_screen() {
  local shot=$1
  geometry
  screenshot "$shot"
  ((frame_left >= 0 && frame_top >= 0)) ||
    fail "$shot: the frame's top left is at $frame_left,$frame_top"
  ((frame_right <= screen_width && frame_bottom <= screen_height)) ||
    fail "$shot: the frame reaches to $frame_right,$frame_bottom"
  ((top >= 10)) || fail "$shot: no title bar above the window ($top pixels)"
  local panel_y=$((y + height - panel_height))
  [ "$(pixel "$shot" $((x + 4)) $((panel_y + 4)))" = "$panel_grey" ] ||
    fail "$shot: no panel at the bottom of the window"
  local menu_text
  menu_text=$(convert "$artifacts/$shot.png" -crop "120x20+$x+$y" -depth 8 txt:- | grep -c '#000000' || true)
  ((menu_text > 10)) || fail "$shot: no menu at the top of the window"
}

stop_clock() {
  kill "$program_pid"
  wait "$program_pid" 2>/dev/null || true
}

start_clock design
expect_on_screen design
((frame_left == 0 && frame_top == 0)) || fail "not at the top left: $frame_left,$frame_top"
((frame_right == screen_width && frame_bottom == screen_height)) ||
  fail "the frame does not fill the small screen: it ends at $frame_right,$frame_bottom"
sleep 1  # past the keeper's delay
[ ! -e "$work/design/config/Quivendel/Quivendel.conf" ] ||
  fail "the place the window opened at was kept: $(cat "$work/design/config/Quivendel/Quivendel.conf")"
echo "ok: the design's window fills the $screen_width x $screen_height screen from the top left," \
  "title bar $top pixels, window $width x $height; nothing kept for it"
# The panel in two rows there, geogr.Länge and the radio buttons in the
# second (panel_layout_test's rows for the width): Sternzeit, at 344..433
# in it, is on the screen, and a click chooses it.
((width == 638)) || fail "the window is $width wide, the click below expects 638"
panel_y=$((y + height - 2 * panel_height))
[ "$(pixel design $((x + 4)) $((panel_y - 1)))" = "255,255,255" ] ||
  fail "no paint box right above the panel's two rows"
[ "$(pixel design $((x + 4)) $((panel_y + 4)))" = "$panel_grey" ] ||
  fail "no panel in two rows at the bottom of the window"
xdotool mousemove $((x + 344 + 10)) $((panel_y + panel_height + 12 + 8)) click 1
kept_mode() { grep -qx 'Anzeige=sternzeit' "$work/design/config/Quivendel/Quivendel.conf"; }
wait_for "Sternzeit to be chosen and kept" kept_mode
screenshot sternzeit-on-a-small-screen
echo "ok: on the small screen the radio buttons stand in the panel's second row; a click" \
  "on Sternzeit chose it"
stop_clock

start_clock off-every-screen '[Fenster]\nX=-3000\nY=-3000\nBreite=420\nHoehe=400\n'
expect_on_screen off-every-screen
((frame_left == 0 && frame_top == 0)) ||
  fail "a kept place off every screen did not open at the nearest place: $frame_left,$frame_top"
((width == 420 && height == 400)) || fail "the kept size changed to $width x $height"
echo "ok: a kept place off every screen opens at the nearest place on it ($frame_left,$frame_top)"
stop_clock

start_clock partly-off '[Fenster]\nX=500\nY=-5\nBreite=420\nHoehe=400\n'
expect_on_screen partly-off
((frame_right == screen_width && frame_top == 0)) ||
  fail "a kept place partly off the screen was not moved onto it: $frame_left,$frame_top"
((width == 420 && height == 400)) || fail "the kept size changed to $width x $height"
echo "ok: a kept place partly off the screen is moved onto it ($frame_left,$frame_top)"
stop_clock

# --- the least size ---------------------------------------------------------

readonly least_width=369 least_paint_box=240
conf_of() { echo "$work/$1/config/Quivendel/Quivendel.conf"; }
kept_number() { sed -n "s/^$1=//p" "$(conf_of "$2")"; }

# The window is as wide as the least, and its paint box (the white pixels
# of a column near its left edge) at least as high; the screenshot NAME.
least_usable() {
  geometry
  screenshot "$1"
  ((width == least_width)) || return 1
  painted_height=$(convert "$artifacts/$1.png" -crop "1x${height}+$((x + 4))+$y" -depth 8 txt:- |
    grep -c '#FFFFFF' || true)
  ((painted_height >= least_paint_box))
}

start_clock one-by-one
xdotool windowsize "$window" 1 1
wait_for "the window at its least size" settled
least_usable one-by-one || fail "sized to 1 x 1, the window is $width x $height"
expect_on_screen one-by-one
sleep 1  # past the keeper's delay
stop_clock
[ "$(kept_number Breite one-by-one)" = "$least_width" ] ||
  fail "kept Breite=$(kept_number Breite one-by-one), not $least_width"
kept_height=$(kept_number Hoehe one-by-one)
((kept_height == height)) || fail "kept Hoehe=$kept_height, the window was $height high"
start_clock one-by-one
least_usable one-by-one-again || fail "the next start opened $width x $height"
expect_on_screen one-by-one-again
[ ! -s "$work/one-by-one/log" ] || fail "the next start said: $(cat "$work/one-by-one/log")"
echo "ok: sized to 1 x 1 the window stays $width x $height (a paint box $painted_height high)," \
  "is kept so and opens so"
stop_clock

start_clock kept-one-by-one '[Fenster]\nX=100\nY=80\nBreite=108\nHoehe=1\n'
least_usable kept-one-by-one || fail "a kept 108 x 1 opened $width x $height"
expect_on_screen kept-one-by-one
[ ! -s "$work/kept-one-by-one/log" ] || fail "it said: $(cat "$work/kept-one-by-one/log")"
echo "ok: a kept 108 x 1 opens at $width x $height without a word"
stop_clock

echo "x11 small screen test: all checks passed"
