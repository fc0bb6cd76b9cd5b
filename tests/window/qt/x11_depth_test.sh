#!/usr/bin/env bash
# The real program on X screens of 8, 16, 24 and 30 bits a pixel. Where Qt
# can paint (16 bits and more) the window shows the clock in its colours
# and its second hand moves; on 8 bits, where Qt cannot paint a window,
# the program says so once in German and keeps running, without a crash.
#
# Usage: x11_depth_test.sh QUIVENDEL ARTIFACTS_DIR
set -euo pipefail

program=$1
artifacts=$2
rm -rf "$artifacts"
mkdir -p "$artifacts"
readonly timeout_s=20
# shellcheck source=scripts/lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../../scripts/lib.sh"
readonly cannot_paint="Qt kann das Fenster auf dieser Anzeige nicht zeichnen (Farbtiefe 8 Bit)"

find_window() {
  xdotool search --onlyvisible --pid "$program_pid" --name '^Quivendel$' | head -n1 | grep .
}

# The window, or the program's end.
window_or_end() {
  ! kill -0 "$program_pid" 2>/dev/null || find_window
}

# The window as a picture, into $artifacts/NAME.png.
shoot_window() {
  import -window "$window" "$artifacts/$1.png"
}

# How many pixels of the picture have exactly the colour.
pixels_of() {
  convert "$1" -alpha off -fill black +opaque "$2" -fill white -opaque "$2" \
    -format '%[fx:round(mean*w*h)]' info:
}

# The clock painted: its hands' blue and its labels' red, on a picture that
# changes while the second hand moves.
expect_clock_painted() {
  local depth=$1 blue red
  shoot_window "depth-$depth"
  blue=$(pixels_of "$artifacts/depth-$depth.png" 'rgb(0,0,255)')
  red=$(pixels_of "$artifacts/depth-$depth.png" 'rgb(255,0,0)')
  ((blue > 1000 && red > 1000)) ||
    fail "depth $depth: $blue blue and $red red pixels, the clock is not painted"
  moved() {
    shoot_window "depth-$depth-later"
    ! cmp -s "$artifacts/depth-$depth.png" "$artifacts/depth-$depth-later.png"
  }
  wait_for "the clock to go on at depth $depth" moved
  ! grep -q 'engine == 0' "$work/err-$depth.log" || fail "depth $depth: $(cat "$work/err-$depth.log")"
  echo "ok: depth $depth: the clock painted ($blue blue, $red red pixels) and running"
}

# On 8 bits: one German line, a program that keeps running, no crash.
expect_said_once_and_running() {
  local depth=$1 said
  wait_for "the line at depth $depth" grep -qF "$cannot_paint" "$work/err-$depth.log"
  sleep 2  # time for more paints, which must neither crash nor say it again
  kill -0 "$program_pid" 2>/dev/null || fail "depth $depth: the program ended: $(cat "$work/err-$depth.log")"
  said=$(grep -cF "Quivendel:" "$work/err-$depth.log")
  [ "$said" = 1 ] || fail "depth $depth: said $said times: $(cat "$work/err-$depth.log")"
  echo "ok: depth $depth: $(grep -F "Quivendel:" "$work/err-$depth.log")"
}

for depth in 8 16 24 30; do
  start_xvfb "1280x1024x$depth" "$work/xvfb-$depth.log" || fail "no X server at depth $depth"
  own_session "$work/config-$depth"
  "$program" >/dev/null 2>"$work/err-$depth.log" &
  program_pid=$!
  pids+=("$program_pid")
  wait_for "the window at depth $depth" window_or_end
  kill -0 "$program_pid" 2>/dev/null ||
    fail "depth $depth: the program ended: $(cat "$work/err-$depth.log")"
  window=$(find_window)
  if [ "$depth" = 8 ]; then
    expect_said_once_and_running "$depth"
  else
    expect_clock_painted "$depth"
  fi
  kill "$program_pid"
  status=0
  wait "$program_pid" || status=$?
  [ "$status" = 0 ] || [ "$status" = 143 ] || fail "depth $depth: exit status $status"
  kill "$xvfb_pid"
  wait "$xvfb_pid" 2>/dev/null || true
done
echo "x11 depth test: all checks passed"
