#!/usr/bin/env bash
# One case of text_cases.txt (the LINE-th line that is no comment) run by
# the Linux build's quivendel-render and by quivendel-render.exe under wine:
# the same standard output, the same standard error (UTF-8 both) and the
# same exit status. With "svg", both write the case's SVG document instead,
# which differ only where texts stand: Windows measures them with its own
# fonts. With "png", both write the case's PNG, of the same size, whose
# blue pixels (the hands, the hubs, the second dial's rim) each lie within
# two pixels of a blue pixel of the other: Qt antialiases, GDI does not.
# Usage: same_output_test.sh LINUX-PROGRAM WINE-RUN WINDOWS-PROGRAM CASES LINE [svg|png]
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

# A picture's blue pixels black, all others white: blue at least 30 % above
# both red and green.
blue_mask() {
  convert "$1" -alpha off -separate \( -clone 0 -clone 1 -compose Lighten -composite \) \
    -delete 0,1 -compose Minus_Src -composite -threshold 30% -negate "$2"
}
# How many black pixels of one mask have no black pixel of the other within
# two pixels.
unmatched() {
  convert \( "$1" -negate \) \( "$2" -morphology Erode Disk:2 \) -compose Darken -composite \
    -format '%[fx:round(mean*w*h)]' info:
}
# Each PNG as its size; below Windows' the blue pixels of each picture
# with none of the other's near, below Linux' the zeros expected there.
compare_pictures() {
  for system in linux windows; do
    # --help and the like print text whatever the format.
    [ "$(head -c 4 "$scratch/$system.out" | tail -c 3)" = PNG ] || continue
    mv "$scratch/$system.out" "$scratch/$system.png"
    blue_mask "$scratch/$system.png" "$scratch/$system.mask.png"
    identify -format '%wx%h\n' "$scratch/$system.png" >"$scratch/$system.out"
  done
  [ -f "$scratch/linux.mask.png" ] && [ -f "$scratch/windows.mask.png" ] || return 0
  local linux_far windows_far
  linux_far=$(unmatched "$scratch/linux.mask.png" "$scratch/windows.mask.png")
  windows_far=$(unmatched "$scratch/windows.mask.png" "$scratch/linux.mask.png")
  printf 'blue far from Windows: %s\nblue far from Linux: %s\n' "$linux_far" "$windows_far" \
    >>"$scratch/windows.out"
  printf 'blue far from Windows: 0\nblue far from Linux: 0\n' >>"$scratch/linux.out"
}

case $format in
  svg)
    for system in linux windows; do
      sed -E 's/<text x="[^"]*" y="[^"]*"/<text/g' "$scratch/$system.out" >"$scratch/$system.masked"
      mv "$scratch/$system.masked" "$scratch/$system.out"
    done
    ;;
  png) compare_pictures ;;
esac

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
