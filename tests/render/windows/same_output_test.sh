#!/usr/bin/env bash
# One case of text_cases.txt (the LINE-th line that is no comment) run by
# the Linux build's quivendel-render and by quivendel-render.exe under wine:
# the same standard output, the same standard error (UTF-8 both) and the
# same exit status. With "svg", both write the case's SVG document instead,
# which differ only where texts stand: Windows measures them with its own
# fonts.
# Usage: same_output_test.sh LINUX-PROGRAM WINE-RUN WINDOWS-PROGRAM CASES LINE [svg]
set -euo pipefail
linux=$1 wine_run=$2 windows=$3 cases=$4 line=$5 format=${6:-text}
arguments_line=$(grep -v -e '^#' -e '^$' "$cases" | sed -n "${line}p")
eval "arguments=($arguments_line)"
[ "$format" = text ] || arguments+=(--format "$format")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# Wine hands the arguments to Windows in the locale's encoding.
export LC_ALL=C.UTF-8
status=0
"$linux" "${arguments[@]}" >"$scratch/linux.out" 2>"$scratch/linux.err" || status=$?
echo "$status" >"$scratch/linux.status"
status=0
"$wine_run" "$windows" "${arguments[@]}" >"$scratch/windows.out" 2>"$scratch/windows.err" || status=$?
echo "$status" >"$scratch/windows.status"
if [ "$format" = svg ]; then
  for system in linux windows; do
    sed -E 's/<text x="[^"]*" y="[^"]*"/<text/g' "$scratch/$system.out" >"$scratch/$system.masked"
    mv "$scratch/$system.masked" "$scratch/$system.out"
  done
fi

same=yes
for part in out err status; do
  if ! cmp -s "$scratch/linux.$part" "$scratch/windows.$part"; then
    echo "quivendel-render ${arguments[*]}: std$part differs (Linux, then Windows):" >&2
    diff "$scratch/linux.$part" "$scratch/windows.$part" | head -40 >&2 || true
    same=no
  fi
done
[ "$same" = yes ]
echo "quivendel-render ${arguments[*]}: $(wc -l <"$scratch/linux.out") lines alike"
