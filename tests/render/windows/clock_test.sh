#!/usr/bin/env bash
# quivendel-render.exe under wine on a computer clock that libfaketime holds
# still: without --at it reads the clock as the instant that --at names, in
# years a count of nanoseconds since 1970 cannot hold (9999, 1600) and in
# years before 1970, which the C runtime's clock_gettime wraps (1900).
# Wine hands the host's clock on as Windows' file time, earlier than 1601
# too; Windows itself keeps no clock before 1601.
# Usage: clock_test.sh WINE-RUN WINDOWS-PROGRAM
# Exits 77 (skipped) without libfaketime.
set -euo pipefail
wine_run=$1 windows=$2
# shellcheck source=scripts/lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../../scripts/lib.sh"
faketime_library=$(find_faketime) || { echo "libfaketime is missing (scripts/install-deps)"; exit 77; }

# Only the program's own process is held (wine starts it as wine64): the
# wine server and the prefix's services, which other tests share, keep
# the true time.
on_clock_at() {
  local utc=$1
  shift
  TZ=UTC LD_PRELOAD=$faketime_library FAKETIME="$(date -u -d "$utc" '+%Y-%m-%d %H:%M:%S')" \
    FAKETIME_ONLY_CMDS=wine64,wine FAKETIME_DONT_FAKE_MONOTONIC=1 NO_FAKE_STAT=1 "$@"
}

failures=0
for utc in 9999-12-31T22:59:59Z 1900-01-01T00:00:00Z 1600-06-15T11:00:00Z 2024-01-15T11:00:00Z; do
  on_clock_at "$utc" "$wine_run" "$windows" >"$work/clock.txt"
  "$wine_run" "$windows" --at "$utc" >"$work/at.txt"
  if cmp -s "$work/clock.txt" "$work/at.txt"; then
    echo "ok ($utc): $(head -n1 "$work/clock.txt")"
  else
    echo "FAIL ($utc): on the clock $(head -n1 "$work/clock.txt"), with --at $(head -n1 "$work/at.txt")"
    failures=$((failures + 1))
  fi
done
[ "$failures" = 0 ]
