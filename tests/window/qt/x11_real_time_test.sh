#!/usr/bin/env bash
# The real program under an X server of its own, on a computer clock that
# libfaketime holds still at chosen instants, in time zones that are not
# Central European. Left alone, the window follows each new instant across
# the change of summer time: its paint box equals, pixel for pixel, the PNG
# that quivendel-render draws for the same instant given in UTC, whose text
# readout names MMEZ or MMESZ; in the years 9999 and 1600 too, where
# quivendel-render without --at reads the clock the same. Monotonic time is
# not faked, so the window's timer runs as usual.
#
# Usage: x11_real_time_test.sh QUIVENDEL QUIVENDEL_RENDER ARTIFACTS_DIR
# Every screenshot lands in ARTIFACTS_DIR; exits 77 (skipped) without
# libfaketime.
set -euo pipefail

program=$1
render=$2
artifacts=$3
readonly timeout_s=20
readonly paint_box_width=940 paint_box_height=495 panel_height=41
readonly convert=/usr/bin/convert compare=/usr/bin/compare  # ImageMagick's own

rm -rf "$artifacts"
mkdir -p "$artifacts"
# shellcheck source=scripts/lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../../scripts/lib.sh"
faketime_library=$(find_faketime) || { echo "libfaketime is missing (scripts/install-deps)"; exit 77; }
start_test_session

# --- the clock's pictures, the window's and quivendel-render's -----------
# quivendel-render's PNG and text for the instant, with the computer's own zone.
render_instant() {
  local name=$1 utc=$2
  "$render" --at "$utc" -o "$artifacts/$name-render.png"
  "$render" --at "$utc" >"$artifacts/$name-render.txt"
}

# The window's paint box, cut from a screenshot of the whole screen.
grab_paint_box() {
  local name=$1
  eval "$(xdotool getwindowgeometry --shell "$window")"
  local box_y=$((Y + HEIGHT - panel_height - paint_box_height))
  import -window root "$work/screen.png"
  "$convert" "$work/screen.png" -crop "${paint_box_width}x${paint_box_height}+$X+$box_y" \
    +repage "$artifacts/$name-window.png"
}

# How many pixels of the paint box differ from quivendel-render's picture.
differing_pixels() {
  local name=$1
  "$compare" -metric AE "$artifacts/$name-window.png" "$artifacts/$name-render.png" \
    "$work/diff.png" 2>&1 >/dev/null || true
}

shows_render_picture() {
  grab_paint_box "$1"
  [ "$(differing_pixels "$1")" = 0 ]
}

# Holds the computer's clock still at the instant; the window reads the
# file anew at every picture. libfaketime takes the local time of the
# program's zone (its seconds since 1970 go wrong before 1970).
hold_clock_at() {
  date -d "$1" '+%Y-%m-%d %H:%M:%S' >"$work/faketime"
}

# Runs the command on the held clock. Files keep their true times
# (NO_FAKE_STAT): with the times moved, fontconfig takes its caches for
# stale and writes them all again, under the feet of every test that runs
# beside this one. A sanitizer build need not have its runtime first among
# the preloads.
on_held_clock() {
  ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0" \
    LD_PRELOAD=$faketime_library FAKETIME_TIMESTAMP_FILE="$work/faketime" \
    FAKETIME_NO_CACHE=1 FAKETIME_DONT_FAKE_MONOTONIC=1 FAKETIME_DONT_RESET=1 NO_FAKE_STAT=1 \
    "$@"
}

# Expects the window, left alone, to show the instant exactly as
# quivendel-render does, and quivendel-render's text to start its first
# line with the label and civil time given.
expect_instant() {
  local name=$1 utc=$2 first_line=$3
  hold_clock_at "$utc"
  render_instant "$name" "$utc"
  grep -qE "^$first_line\$" <(head -n1 "$artifacts/$name-render.txt") ||
    fail "$name: quivendel-render says $(head -n1 "$artifacts/$name-render.txt"), expected $first_line"
  local deadline=$((SECONDS + timeout_s))
  until shows_render_picture "$name"; do
    ((SECONDS < deadline)) ||
      fail "$name: the window differs from quivendel-render --at $utc in $(differing_pixels "$name") pixels"
    sleep 0.1
  done
  echo "ok: $name ($TZ, $utc): $(head -n1 "$artifacts/$name-render.txt")"
}

# Starts the clock in the zone, its clock held at the instant.
start_program() {
  export TZ=$1
  hold_clock_at "$2"
  # exec: the background job is the program itself, which stop_program
  # ends, not a shell around it.
  on_held_clock exec "$program" >"$work/program.log" 2>&1 &
  program_pid=$!
  pids+=("$program_pid")
  find_window() {
    xdotool search --all --onlyvisible --pid "$program_pid" --name '^Quivendel$' | head -n1 |
      grep .
  }
  wait_for "the window" find_window
  window=$(find_window)
}

stop_program() {
  kill "$program_pid"
  wait "$program_pid" 2>/dev/null || true
  if grep -q . "$work/program.log"; then
    echo "program output:" && cat "$work/program.log"
  fi
}

# --- New York, a minute before summer time begins in Europe --------------
# 30 March 2025, 01:00 UTC: 01:59:59 MEZ is followed by 03:00:00 MESZ, while
# New York has been on summer time for three weeks.
start_program America/New_York 2025-03-30T00:59:00Z
expect_instant spring-before 2025-03-30T00:59:00Z "MMEZ [0-9:]+ 01:59:00"
expect_instant spring-last-second 2025-03-30T00:59:59Z "MMEZ [0-9:]+ 01:59:59"
expect_instant spring-after 2025-03-30T01:00:30Z "MMESZ [0-9:]+ 03:00:30"
stop_program

# --- Tokyo, across the end of summer time ---------------------------------
# 26 October 2025, 01:00 UTC: 02:59:59 MESZ is followed by 02:00:00 MEZ.
start_program Asia/Tokyo 2025-10-26T00:59:59Z
expect_instant autumn-before 2025-10-26T00:59:59Z "MMESZ [0-9:]+ 02:59:59"
expect_instant autumn-after 2025-10-26T01:00:00Z "MMEZ [0-9:]+ 02:00:00"
stop_program

# --- UTC in winter: one hour ahead, MMEZ -----------------------------------
start_program UTC 2025-01-15T11:00:00Z
expect_instant utc-winter 2025-01-15T11:00:00Z "MMEZ 50:00:00 12:00:00"
grep -qx "MWZ 45:83:33 11:00:00" <(sed -n 2p "$artifacts/utc-winter-render.txt") ||
  fail "world time at 11:00 UTC: $(sed -n 2p "$artifacts/utc-winter-render.txt")"
stop_program

# --- the ends of the calendar ----------------------------------------------
# Instants a count of nanoseconds since 1970 cannot hold: the last hour of
# 9999 and a day in 1600. quivendel-render without --at reads the clock as
# the window does.
expect_render_reads_clock() {
  local name=$1 utc=$2
  on_held_clock "$render" >"$artifacts/$name-clock.txt"
  cmp -s "$artifacts/$name-clock.txt" "$artifacts/$name-render.txt" ||
    fail "$name: quivendel-render on the clock says $(head -n1 "$artifacts/$name-clock.txt"), with --at $utc $(head -n1 "$artifacts/$name-render.txt")"
}

start_program UTC 9999-12-31T22:59:59Z
expect_instant year-9999 9999-12-31T22:59:59Z "MMEZ 99:99:88 23:59:59"
expect_render_reads_clock year-9999 9999-12-31T22:59:59Z
expect_instant year-1600 1600-06-15T11:00:00Z "MMEZ 50:00:00 12:00:00"
expect_render_reads_clock year-1600 1600-06-15T11:00:00Z
stop_program

echo "x11 real time test: all checks passed"
