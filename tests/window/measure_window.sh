#!/usr/bin/env bash
# Pictures a second and processor use of the running window over 10 s under
# an Xvfb of its own: the probe counts the paint box's paint events in its
# own process; the real program's processor time is read from /proc.
#
# Usage: measure_window.sh QUIVENDEL FRAME_RATE_PROBE [SECONDS]
set -euo pipefail

program=$1
probe=$2
seconds=${3:-10}
work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
exec 3>&-
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
export DISPLAY=":$(head -n1 "$work/display")"
unset WAYLAND_DISPLAY QT_QPA_PLATFORM
# The program keeps its settings here, not in the user's own folder.
export XDG_CONFIG_HOME=$work/config

echo "== the window's pictures (probe process) =="
"$probe" "$seconds" 2>/dev/null

echo "== the real program's processor use (/proc) =="
"$program" >/dev/null 2>&1 &
pid=$!
pids+=("$pid")
sleep 1  # up and drawing
ticks() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
hz=$(getconf CLK_TCK)
before=$(ticks)
start=$(date +%s.%N)
sleep "$seconds"
after=$(ticks)
end=$(date +%s.%N)
awk -v t=$((after - before)) -v hz="$hz" -v a="$start" -v b="$end" \
  'BEGIN { s = t / hz; w = b - a; printf "processor: %.2f s in %.2f s = %.1f %% of one core\n", s, w, 100 * s / w }'
