#!/usr/bin/env bash
# The X server ends under the running window: Qt says so in English and
# ends the program; the program adds one German line that names the
# display, and ends with a failure status, not a crash.
#
# Usage: x11_lost_display_test.sh QUIVENDEL
set -euo pipefail

program=$1
readonly timeout_s=20
# shellcheck source=scripts/lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../../scripts/lib.sh"
artifacts=$work  # the screen is gone before a failure could take it
start_test_session
display=$DISPLAY

"$program" >/dev/null 2>"$work/err.log" &
program_pid=$!
pids+=("$program_pid")
find_window() {
  xdotool search --onlyvisible --pid "$program_pid" --name '^Quivendel$' | head -n1 | grep .
}
wait_for "the window" find_window
kill "$xvfb_pid"
ended() { ! kill -0 "$program_pid" 2>/dev/null; }
wait_for "the program to end" ended
status=0
wait "$program_pid" || status=$?
[ "$status" = 1 ] || fail "exit status $status: $(cat "$work/err.log")"
grep -qxF "Quivendel: Die Verbindung zur Anzeige „$display“ (X11) ist abgebrochen; die Uhr wird beendet." \
  "$work/err.log" || fail "no German line: $(cat "$work/err.log")"
echo "ok: $(grep '^Quivendel:' "$work/err.log")"
