#!/usr/bin/env bash
# Started where there is no screen, the clock says so in one German line on
# standard error and ends with a failure status of its own, not a crash;
# --help and --version answer there all the same, on standard output with
# status 0, and an unknown option is refused in one German line with 2.
#
# Usage: no_display_test.sh QUIVENDEL
set -uo pipefail

program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
readonly expected_status=1
failures=0

# Runs the program in an environment without a display, or with one that
# names no server; its standard error must be the one line, with the words
# given.
check() {
  local what=$1 words=$2
  shift 2
  (cd "$work" && ulimit -c unlimited 2>/dev/null
   exec env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" timeout 20 "$program") \
    >"$work/out" 2>"$work/err"
  local status=$?
  local lines
  lines=$(wc -l <"$work/err")
  if [ "$status" != "$expected_status" ]; then
    echo "FAIL ($what): exit status $status, expected $expected_status"
    failures=$((failures + 1))
  elif [ "$lines" != 1 ] || ! grep -qF "$words" "$work/err"; then
    echo "FAIL ($what): standard error is not the one German line:"
    cat "$work/err"
    failures=$((failures + 1))
  elif ls "$work"/core* >/dev/null 2>&1; then
    echo "FAIL ($what): a core file was written"
    failures=$((failures + 1))
  else
    echo "ok ($what): $(cat "$work/err")"
  fi
}

check "no DISPLAY" "Keine Anzeige gefunden" -u DISPLAY
check "a DISPLAY without a server" "Anzeige „:1999“ (X11) antwortet nicht" DISPLAY=:1999
check "an empty DISPLAY" "Keine Anzeige gefunden" DISPLAY=

# answer WHAT STATUS OUT_PATTERN ERR_LINES ARGUMENT...: without a display.
answer() {
  local what=$1 expected=$2 pattern=$3 err_lines=$4
  shift 4
  (cd "$work" && exec env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 20 \
    "$program" "$@") >"$work/out" 2>"$work/err"
  local status=$?
  if [ "$status" != "$expected" ]; then
    echo "FAIL ($what): exit status $status, expected $expected"
    failures=$((failures + 1))
  elif ! grep -qE -- "$pattern" "$work/out" "$work/err" || [ "$(wc -l <"$work/err")" != "$err_lines" ]; then
    echo "FAIL ($what): standard output and error are not as expected:"
    cat "$work/out" "$work/err"
    failures=$((failures + 1))
  else
    echo "ok ($what): $(head -n1 "$work/out" "$work/err" | grep -v '^==>' | grep .)"
  fi
}
answer "--help" 0 '^Aufruf: quivendel \[Optionen\]$' 0 --help
answer "-h" 0 '^  -h, --help +diese Hilfe$' 0 -h
answer "--version" 0 '^quivendel [0-9]+\.[0-9]+\.[0-9]+$' 0 --version
answer "an unknown option" 2 '^quivendel: unbekannte Option „--nonsense“' 1 --nonsense
answer "an argument" 2 '^quivendel: unerwartetes Argument „datei“' 1 datei
echo "$((8 - failures)) passed, $failures failed"
[ "$failures" = 0 ]
