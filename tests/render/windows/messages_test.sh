#!/usr/bin/env bash
# quivendel-render.exe under wine: a Windows path in a message stands as it
# was typed, its backslashes single, and control characters from the
# command line are still shown escaped; each message is one line on
# standard error, with status 2.
# Usage: messages_test.sh WINE-RUN WINDOWS-PROGRAM
set -euo pipefail
wine_run=$1 windows=$2

status=0
expect_message() {
  local expected=$1
  shift
  local got code=0
  got=$("$wine_run" "$windows" "$@" 2>&1 >/dev/null) || code=$?
  if [ "$code" != 2 ] || [ "$got" != "quivendel-render: $expected" ]; then
    echo "quivendel-render $*: status $code, message:" >&2
    echo "$got" >&2
    echo "expected:" >&2
    echo "quivendel-render: $expected" >&2
    status=1
  fi
}

expect_message '„C:\nodir\x.png“ kann nicht geschrieben werden: der Ordner „C:\nodir“ existiert nicht' \
  -o 'C:\nodir\x.png'
expect_message '„nodir\uhr.svg“ kann nicht geschrieben werden: der Ordner „nodir“ existiert nicht' \
  -o 'nodir\uhr.svg'
# The backslash as typed, the line break as \n.
expect_message 'unbekannte Anzeige „welt\zeit\n“ für --mode (möglich sind weltzeit, sternzeit, ortszeit)' \
  --mode $'welt\\zeit\n'
[ "$status" = 0 ] && echo "messages show Windows paths as typed, control characters escaped"
exit "$status"
