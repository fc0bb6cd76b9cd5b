#!/usr/bin/env bash
# Measures how long one `quivendel-render --format text` call takes, as a
# status bar would make it every second, beside `date +%T` for scale.
# Prints the median and the 90th percentile of the wall time per call; when
# the picture helper lies beside the program, also the same call made by the
# helper, which links Qt, to show what loading Qt would cost.
#
#   tests/render/measure_text_speed.sh build/release/src/render/quivendel-render [runs]
set -euo pipefail

program=${1:?path to quivendel-render}
runs=${2:-500}

# Wall time of each of `runs` calls of the command, in microseconds, one a line.
time_calls() {
  local start end
  for ((i = 0; i < runs; i++)); do
    start=${EPOCHREALTIME/./}
    "$@" >/dev/null
    end=${EPOCHREALTIME/./}
    echo $((end - start))
  done
}

# "median 1234 us, 90% 2345 us" of the numbers on standard input.
summarise() {
  sort -n | awk '{ t[NR] = $1 } END {
    printf "median %d us, 90%% %d us (%d runs)\n", t[int((NR + 1) / 2)], t[int(NR * 0.9)], NR }'
}

# Warm the page cache first, so that both start from the same state.
"$program" --format text >/dev/null
date +%T >/dev/null

echo "quivendel-render --format text: $(time_calls "$program" --format text | summarise)"
echo "date +%T:                       $(time_calls date +%T | summarise)"
helper="$(dirname "$program")/quivendel-render-picture"
if [ -x "$helper" ]; then
  echo "the same by the Qt helper:      $(time_calls "$helper" --format text | summarise)"
fi
