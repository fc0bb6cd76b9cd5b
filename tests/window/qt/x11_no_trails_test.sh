#!/usr/bin/env bash
# The running window draws only what changed, onto the picture it keeps:
# after its hands have swept for some seconds, it must hold no trace of
# where they were. The real program under an X server of its own, its
# computer clock run by libfaketime from a chosen instant and then held
# still: the paint box then equals, pixel for pixel, a picture of the held
# instant drawn whole, at device pixel ratios 1, 1.25 and 2 (at 1 the PNG of
# quivendel-render, otherwise a second window started at the held instant).
# Monotonic time is not faked, so the window's timer runs as usual.
#
# Usage: x11_no_trails_test.sh QUIVENDEL QUIVENDEL_RENDER ARTIFACTS_DIR
# Every screenshot lands in ARTIFACTS_DIR; exits 77 (skipped) without
# libfaketime.
set -euo pipefail

program=$1
render=$2
artifacts=$3
readonly timeout_s=20 sweep_s=6
readonly paint_box_width=940 paint_box_height=495 panel_height=41
readonly convert=/usr/bin/convert compare=/usr/bin/compare  # ImageMagick's own

rm -rf "$artifacts"
mkdir -p "$artifacts"
readonly screen_size=2400x1400
# shellcheck source=scripts/lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../../scripts/lib.sh"
faketime_library=$(find_faketime) || { echo "libfaketime is missing (scripts/install-deps)"; exit 77; }
start_test_session
export TZ=UTC

# start NAME CLOCK [SCALE]: the program on a clock file of its own holding
# CLOCK (libfaketime's format: "@2025-01-15 03:10:52" runs from there,
# "2025-01-15 03:11:10" stands still), at the scale factor; sets window.
start() {
  local name=$1 clock=$2 scale=${3:-1}
  echo "$clock" >"$work/$name.clock"
  mkdir -p "$work/$name-config"
  # Files keep their true times (NO_FAKE_STAT): with the times moved,
  # fontconfig takes its caches for stale and writes them all again, under
  # the feet of every test that runs beside this one.
  ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0" \
    QT_SCALE_FACTOR=$scale XDG_CONFIG_HOME=$work/$name-config \
    LD_PRELOAD=$faketime_library FAKETIME_TIMESTAMP_FILE="$work/$name.clock" \
    FAKETIME_NO_CACHE=1 FAKETIME_DONT_FAKE_MONOTONIC=1 FAKETIME_DONT_RESET=1 NO_FAKE_STAT=1 \
    "$program" >"$work/$name.log" 2>&1 &
  local pid=$!
  pids+=("$pid")
  eval "pid_$name=$pid"
  find_window() {
    xdotool search --onlyvisible --pid "$pid" --name '^Quivendel$' | head -n1 | grep .
  }
  wait_for "the window of $name" find_window
  eval "window_$name=$(find_window)"
}

# The paint box of a window, in device pixels, cut from a screenshot.
grab_paint_box() {
  local name=$1 scale=$2 window
  window=$(eval echo "\$window_$name")
  eval "$(xdotool getwindowgeometry --shell "$window")"
  local width height box_y
  width=$(awk -v s="$scale" -v w=$paint_box_width 'BEGIN {printf "%d", w * s + 0.999}')
  height=$(awk -v s="$scale" -v h=$paint_box_height 'BEGIN {printf "%d", h * s + 0.999}')
  local panel
  panel=$(awk -v s="$scale" -v p=$panel_height 'BEGIN {printf "%d", p * s + 0.5}')
  box_y=$((Y + HEIGHT - panel - height))
  import -window root "$work/screen.png"
  "$convert" "$work/screen.png" -crop "${width}x${height}+$X+$box_y" +repage "$artifacts/$name.png"
}

differing_pixels() {
  "$compare" -metric AE "$1" "$2" "$work/diff.png" 2>&1 >/dev/null || true
}

# Waits until the two pictures are equal; fails with the count otherwise.
expect_same() {
  local what=$1 a=$2 b=$3 grab=$4
  local deadline=$((SECONDS + timeout_s))
  until $grab && [ "$(differing_pixels "$a" "$b")" = 0 ]; do
    ((SECONDS < deadline)) || {
      cp "$work/diff.png" "$artifacts/$what-difference.png" 2>/dev/null || true
      fail "$what: $(differing_pixels "$a" "$b") pixels differ"
    }
    sleep 0.2
  done
  echo "ok: $what"
}

held_at="2025-01-15 03:11:10"

# --- ratio 1: against quivendel-render's PNG ------------------------------
start swept "@2025-01-15 03:10:52"
sleep "$sweep_s"
echo "$held_at" >"$work/swept.clock"
"$render" --at "2025-01-15T03:11:10Z" -o "$artifacts/render.png"
expect_same "ratio 1, after ${sweep_s} s of sweeping hands, held" \
  "$artifacts/swept.png" "$artifacts/render.png" "grab_paint_box swept 1"
kill "$pid_swept"

# --- ratios 1.25 and 2: against a window that starts at the held instant --
for scale in 1.25 2; do
  tag=${scale//./_}
  start "moving$tag" "@2025-01-15 03:10:52" "$scale"
  sleep "$sweep_s"
  echo "$held_at" >"$work/moving$tag.clock"
  start "fresh$tag" "$held_at" "$scale"
  grab_both() { grab_paint_box "moving$tag" "$scale" && grab_paint_box "fresh$tag" "$scale"; }
  expect_same "ratio $scale, after ${sweep_s} s of sweeping hands, held" \
    "$artifacts/moving$tag.png" "$artifacts/fresh$tag.png" grab_both
  kill "$(eval echo "\$pid_moving$tag")" "$(eval echo "\$pid_fresh$tag")"
done

echo "x11 no trails test: all checks passed"
