#!/usr/bin/env bash
# quivendel-render.exe under wine: a picture written to standard output
# ("-o -") has the bytes of the same picture written to a file, no newline
# translated, for every picture format. (Wine's metafile font records carry
# bytes of its memory beyond the font's description, different in every
# run: those records are compared by their length only.) On a console (wine
# makes one of a terminal), PNG and EMF are refused with one line and
# status 2, and nothing reaches it; the text readout is shown there.
# Usage: standard_output_test.sh WINE-RUN WINDOWS-PROGRAM
set -euo pipefail
wine_run=$1 windows=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# The metafile's records, each font record cut to its type and length.
emf_without_font_details() {
  python3 - "$1" <<'PYTHON'
import struct, sys
data = open(sys.argv[1], "rb").read()
at, out = 0, bytearray()
while at + 8 <= len(data):
    kind, size = struct.unpack_from("<II", data, at)
    if size < 8 or at + size > len(data):
        sys.exit("a record runs past the end at %d" % at)
    out += data[at:at + 8] if kind == 82 else data[at:at + size]  # EMR_EXTCREATEFONTINDIRECTW
    at += size
if at != len(data):
    sys.exit("bytes after the last record")
sys.stdout.buffer.write(bytes(out))
PYTHON
}

for format in png svg emf; do
  arguments=(--at 2026-12-21T08:41:24 --format "$format")
  "$wine_run" "$windows" "${arguments[@]}" -o - >"$scratch/piped.$format"
  "$wine_run" "$windows" "${arguments[@]}" -o "Z:${scratch//\//\\}\\file.$format"
  [ -s "$scratch/file.$format" ]
  if [ "$format" = emf ]; then
    cmp <(emf_without_font_details "$scratch/piped.emf") <(emf_without_font_details "$scratch/file.emf")
  else
    cmp "$scratch/piped.$format" "$scratch/file.$format"
  fi
  echo "$format: $(wc -c <"$scratch/file.$format") bytes alike"
done

# The program with standard output on a new terminal: its status, what the
# terminal was given and standard error, each on a line of its own (Python's
# repr, so that bytes stay visible).
on_a_console() {
  python3 - "$wine_run" "$windows" "$@" <<'PYTHON'
import os, pty, subprocess, sys, threading, tty
master, slave = pty.openpty()
tty.setraw(slave)
shown = bytearray()
def read():
    try:
        while chunk := os.read(master, 4096):
            shown.extend(chunk)
    except OSError:
        pass  # the terminal's other side is closed
reader = threading.Thread(target=read)
run = subprocess.Popen(sys.argv[1:], stdin=subprocess.DEVNULL, stdout=slave,
                       stderr=subprocess.PIPE)
os.close(slave)
reader.start()
error = run.stderr.read()
run.wait()
reader.join()
print(run.returncode)
print(repr(bytes(shown)))
print(repr(error.decode()))
PYTHON
}

for format in png emf; do
  picture=$(echo "$format" | tr a-z A-Z)
  expected="2
b''
'quivendel-render: das $picture-Bild wird nicht ins Terminal geschrieben; -o DATEI schreibt es in eine Datei\\n'"
  for output in "" "-o -"; do
    # shellcheck disable=SC2086  # "-o -" is two arguments
    got=$(on_a_console --at 2026-12-21T08:41:24 --format "$format" $output)
    if [ "$got" != "$expected" ]; then
      echo "--format $format $output on a console:" >&2
      echo "$got" >&2
      exit 1
    fi
  done
  echo "$format: refused on a console"
done
got=$(on_a_console --at 2026-03-29T01:59:59)
case $got in
  0$'\n'*"MMEZ 08:33:21 01:59:59\\r\\nMWZ 04:16:55 00:59:59\\r\\n"*$'\n'"''") echo "text: shown on a console" ;;
  *)
    echo "the text readout on a console:" >&2
    echo "$got" >&2
    exit 1
    ;;
esac
