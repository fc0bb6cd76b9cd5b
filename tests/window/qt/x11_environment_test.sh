#!/usr/bin/env bash
# The real program under an X server of its own, where its surroundings
# fail it: with no font at all (fontconfig that knows none) it says so once
# in German and runs, its texts boxes; when the X server ends under the
# running window, Qt says so in English and ends the program, which adds
# one German line naming the display and ends with a failure status, not a
# crash.
#
# Usage: x11_environment_test.sh QUIVENDEL
set -euo pipefail

program=$1
readonly timeout_s=20
# shellcheck source=scripts/lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../../scripts/lib.sh"
artifacts=$work  # the screen may be gone before a failure could take it
start_test_session
display=$DISPLAY

find_window() {
  xdotool search --onlyvisible --pid "$program_pid" --name '^Quivendel$' | head -n1 | grep .
}
start_clock() {
  "$@" "$program" >/dev/null 2>"$work/err.log" &
  program_pid=$!
  pids+=("$program_pid")
  wait_for "the window" find_window
}
said() { grep -cF "$1" "$work/err.log" || true; }

# --- no font at all ---------------------------------------------------------
printf '<?xml version="1.0"?>\n<fontconfig>\n  <cachedir>%s</cachedir>\n</fontconfig>\n' \
  "$work/font-cache" >"$work/no-fonts.conf"
start_clock env FONTCONFIG_FILE="$work/no-fonts.conf"
sleep 1  # pictures drawn meanwhile say nothing more
kill -0 "$program_pid" 2>/dev/null || fail "the program ended without fonts: $(cat "$work/err.log")"
readonly no_font="Quivendel: Keine Schrift für die Texte der Uhr gefunden (fontconfig kennt keine); Ziffern und Bezeichnungen erscheinen als Kästchen."
[ "$(said "$no_font")" = 1 ] && [ "$(said "Quivendel:")" = 1 ] ||
  fail "without fonts the program said: $(cat "$work/err.log")"
echo "ok: without fonts: $no_font"
kill "$program_pid"
wait "$program_pid" 2>/dev/null || true

# --- the X server ends --------------------------------------------------------
start_clock env
[ "$(said "Quivendel:")" = 0 ] || fail "with the system's fonts: $(cat "$work/err.log")"
kill "$xvfb_pid"
ended() { ! kill -0 "$program_pid" 2>/dev/null; }
wait_for "the program to end" ended
status=0
wait "$program_pid" || status=$?
[ "$status" = 1 ] || fail "exit status $status: $(cat "$work/err.log")"
[ "$(said "Quivendel: Die Verbindung zur Anzeige „$display“ (X11) ist abgebrochen; die Uhr wird beendet.")" = 1 ] ||
  fail "no German line: $(cat "$work/err.log")"
echo "ok: the X server ended: $(grep '^Quivendel:' "$work/err.log")"
