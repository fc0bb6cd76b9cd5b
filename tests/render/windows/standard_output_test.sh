#!/usr/bin/env bash
# quivendel-render.exe under wine: a picture written to standard output
# ("-o -") has the bytes of the same picture written to a file, no newline
# translated, for every picture format. (Wine's metafile font records carry
# bytes of its memory beyond the font's description, different in every
# run: those records are compared by their length only.)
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
