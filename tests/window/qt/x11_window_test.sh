#!/usr/bin/env bash
# The real program under an X server of its own: its window is found and
# read back pixel by pixel, driven by the keyboard through its menu, shows
# the "Über Quivendel" box, copies to the clipboard with Strg+C (the
# pictures, and the text quivendel-render prints for the copied instant)
# and ends with "Ende", a second run with Strg+Q. --help and --version
# answer without a window.
#
# Usage: x11_window_test.sh QUIVENDEL QUIVENDEL_RENDER VERSION ARTIFACTS_DIR
# Every screenshot lands in ARTIFACTS_DIR; a failing step leaves its own.
set -euo pipefail

program=$1
render=$2
version=$3
artifacts=$4
readonly timeout_s=20
readonly paint_box_width=940 paint_box_height=495 panel_height=41
readonly convert=/usr/bin/convert  # ImageMagick's own

rm -rf "$artifacts"
mkdir -p "$artifacts"
# shellcheck source=scripts/lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../../scripts/lib.sh"
start_test_session

# The colour of one screen pixel as "r,g,b".
pixel() {
  "$convert" "$artifacts/$1.png" -crop "1x1+$2+$3" -depth 8 -format '%[fx:int(255*r)],%[fx:int(255*g)],%[fx:int(255*b)]' info:
}

expect_pixel() {
  local shot=$1 x=$2 y=$3 want=$4 what=$5
  local got
  got=$(pixel "$shot" "$x" "$y")
  [ "$got" = "$want" ] || fail "$what: pixel ($x,$y) of $shot is $got, expected $want"
}

# A hub: the 9 x 9 square around its centre is pure blue.
expect_hub() {
  local shot=$1 x=$2 y=$3 what=$4
  local extremes
  extremes=$("$convert" "$artifacts/$shot.png" -crop "9x9+$((x - 4))+$((y - 4))" -depth 8 \
    -format '%[fx:int(255*minima.b)],%[fx:int(255*maxima.r)],%[fx:int(255*maxima.g)]' info:)
  [ "$extremes" = "255,0,0" ] ||
    fail "$what: no hub at ($x,$y) in $shot (least blue, most red, most green: $extremes)"
}

# Pixels of a region that are of the labels' red.
red_pixels() {
  "$convert" "$artifacts/$1.png" -crop "$2" -depth 8 txt:- | grep -c '#FF0000' || true
}

# --- the command line: answered with a display too, no window -------------
"$program" --version >"$artifacts/version.txt" 2>&1 || fail "--version failed"
[ "$(cat "$artifacts/version.txt")" = "quivendel $version" ] ||
  fail "--version says $(cat "$artifacts/version.txt")"
"$program" -platform xcb --help >"$artifacts/help.txt" 2>&1 || fail "--help failed"
grep -q "^Aufruf: quivendel" "$artifacts/help.txt" || fail "--help prints no usage"
grep -qF "$XDG_CONFIG_HOME/Quivendel/Quivendel.conf" "$artifacts/help.txt" ||
  fail "--help does not name the settings file"
status=0
"$program" --nonsense >"$work/out" 2>"$work/err" || status=$?
[ "$status" = 2 ] && [ ! -s "$work/out" ] && [ "$(wc -l <"$work/err")" = 1 ] ||
  fail "--nonsense: status $status, $(cat "$work/err")"
[ -z "$(xdotool search --name '^Quivendel$' 2>/dev/null)" ] || fail "an answer opened a window"

# --- start the clock -----------------------------------------------------
"$program" >"$work/program.log" 2>&1 &
program_pid=$!
pids+=("$program_pid")

find_window() {
  xdotool search --onlyvisible --pid "$program_pid" --name '^Quivendel$' | head -n1 | grep .
}
wait_for "the window" find_window
window=$(find_window)

geometry() {
  eval "$(xdotool getwindowgeometry --shell "$window")"
  # The paint box stands above the panel at the window's left edge.
  box_x=$X
  box_y=$((Y + HEIGHT - panel_height - paint_box_height))
  panel_y=$((Y + HEIGHT - panel_height))
}

focus() {
  xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window"
}

hub_visible() {
  screenshot "$1"
  geometry
  local got
  got=$(pixel "$1" $((box_x + $2)) $((box_y + 247)))
  [ "$got" = "0,0,255" ]
}

wait_for "the first picture" hub_visible start 235
geometry
[ "$WIDTH" = "$paint_box_width" ] || fail "window width $WIDTH, expected $paint_box_width"
screen_centre=$((1280 / 2))
((X + WIDTH / 2 - screen_centre <= 1 && screen_centre - X - WIDTH / 2 <= 1)) ||
  fail "window at x=$X, width $WIDTH, is not centred"

screenshot start
expect_hub start $((box_x + 235)) $((box_y + 247)) "first dial"
expect_hub start $((box_x + 705)) $((box_y + 247)) "second dial"
expect_pixel start $((box_x + 3)) $((box_y + 3)) "255,255,255" "white background, top left"
expect_pixel start $((box_x + 470)) $((box_y + 247)) "255,255,255" "white between the dials"
expect_pixel start $((box_x + 936)) $((box_y + 491)) "255,255,255" "white background, bottom right"
expect_pixel start $((box_x + 4)) $((panel_y + 4)) "240,240,240" "panel, left"
expect_pixel start $((box_x + 470)) $((panel_y + 36)) "240,240,240" "panel, middle"
labels=$(red_pixels start "100x30+$((box_x + 15))+$((box_y + 15))")
((labels > 20)) || fail "no red label at the top left ($labels red pixels)"

# --- the menu by keyboard ------------------------------------------------
# The program's visible windows: the main one, and a menu while one is open.
visible_windows() { xdotool search --onlyvisible --pid "$program_pid" | wc -l; }
menu_open() { (($(visible_windows) >= 2)); }
menu_closed() { (($(visible_windows) <= 1)); }

# Alt + the menu's mnemonic, then the item's.
menu_item() {
  focus
  wait_for "no menu open" menu_closed
  xdotool key --clearmodifiers "alt+$1"
  wait_for "the menu to open" menu_open
  xdotool key "$2"
  wait_for "the menu to close" menu_closed
}
settings_item() { menu_item i "$1"; }

settings_item z
narrow() {
  geometry
  [ "$WIDTH" = 472 ]
}
wait_for "the window to narrow to 472" narrow
wait_for "the single dial" hub_visible one-dial 236
expect_hub one-dial $((box_x + 236)) $((box_y + 247)) "single dial"
geometry
[ "$HEIGHT" -gt $((paint_box_height + panel_height)) ] || fail "height changed to $HEIGHT"

settings_item b
no_labels() {
  screenshot no-labels
  geometry
  (($(red_pixels no-labels "100x30+$((box_x + 15))+$((box_y + 15))") == 0))
}
wait_for "the labels to go" no_labels

settings_item m
mirrored() {
  screenshot clockwise
  ! cmp -s "$artifacts/no-labels.png" "$artifacts/clockwise.png"
}
wait_for "the dial to change direction" mirrored

# --- Hilfe: the "Über Quivendel" box ----------------------------------------
focus
wait_for "no menu open" menu_closed
xdotool key --clearmodifiers alt+h
wait_for "the Hilfe menu to open" menu_open
xdotool key Return
# The program's other window, titled "Über Quivendel".
about_window() {
  local box
  box=$(xdotool search --onlyvisible --pid "$program_pid" | grep -vx "$window" | head -n1) &&
    [ "$(xdotool getwindowname "$box")" = "Über Quivendel" ] && echo "$box"
}
wait_for "the About box" about_window
sleep 0.5
screenshot about
# Its OK button, at the bottom right: a click closes it.
about_closed() { ! about_window; }
click_ok() {
  local box
  box=$(about_window) || return 0
  eval "$(xdotool getwindowgeometry --shell "$box")"
  xdotool mousemove $((X + WIDTH - 40)) $((Y + HEIGHT - 22)) click 1
  sleep 0.3
  about_closed
}
wait_for "the About box to close" click_ok

# --- Strg+C: the picture on the clipboard, the old content gone ----------
xclip -quiet -selection clipboard <<<"old content" >/dev/null 2>&1 &
pids+=($!)
has_old() { xclip -selection clipboard -o | grep -q "old content"; }
wait_for "the old clipboard content" has_old

# A field's text selected, then a click on the picture: Strg+C copies the clock.
focus
xdotool mousemove $((box_x + 96 + 20)) $((panel_y + 20)) click 1
xdotool key --clearmodifiers ctrl+a
xdotool mousemove $((box_x + 236)) $((box_y + 100)) click 1
copy_from=$(date +%s%3N)
xdotool key --clearmodifiers ctrl+c
copied() {
  xclip -selection clipboard -t TARGETS -o >"$work/targets"
  grep -qx 'image/svg+xml' "$work/targets" && grep -qx 'image/png' "$work/targets"
}
wait_for "image/svg+xml and image/png on the clipboard" copied
copy_to=$(date +%s%3N)
cp "$work/targets" "$artifacts/targets.txt"
for type in UTF8_STRING text/plain 'text/plain;charset=utf-8'; do
  grep -qxF "$type" "$work/targets" || fail "no $type on the clipboard: $(tr '\n' ' ' <"$work/targets")"
done
# The pictures keep their order before the text.
[ "$(grep -nx 'image/png' "$work/targets" | cut -d: -f1)" -lt \
  "$(grep -nx 'text/plain' "$work/targets" | cut -d: -f1)" ] || fail "the text comes before the PNG"
# The text is quivendel-render's for an instant of the copy (one dial,
# clockwise, no labels: the lines keep theirs).
xclip -selection clipboard -t UTF8_STRING -o >"$artifacts/copy.txt"
cmp -s "$artifacts/copy.txt" <(xclip -selection clipboard -t 'text/plain;charset=utf-8' -o) ||
  fail "the text's flavours differ"
iso_utc() { date -u -d "@${1:0:-3}.${1: -3}" +%Y-%m-%dT%H:%M:%S.%3NZ; }
text_of_copy() {
  local ms
  for ((ms = copy_from - 100; ms <= copy_to; ms += 10)); do
    "$render" --at "$(iso_utc "$ms")" --one-dial --clockwise --no-labels >"$work/rendered.txt"
    cmp -s "$work/rendered.txt" "$artifacts/copy.txt" && return 0
  done
  return 1
}
text_of_copy || fail "the text $(cat "$artifacts/copy.txt") is quivendel-render's for no instant of the copy"
xclip -selection clipboard -t image/svg+xml -o >"$artifacts/copy.svg"
grep -q '<svg' "$artifacts/copy.svg" || fail "the SVG is no SVG document"
grep -q 'viewBox="0 0 472 495"' "$artifacts/copy.svg" || fail "the SVG has not the paint box's size"
grep -qE '<svg[^>]* width="[0-9.]+mm"' "$artifacts/copy.svg" || fail "the SVG has no size in mm"
! grep -q '>MMEZ<\|>MMESZ<' "$artifacts/copy.svg" || fail "the SVG has labels although they are off"
xclip -selection clipboard -t image/png -o >"$artifacts/copy.png"
size=$("$convert" "$artifacts/copy.png" -format '%wx%h' info:)
[ "$size" = "472x495" ] || fail "the PNG is $size"
# The metafile under each of its names, the same bytes, beginning with its
# header record (type 1) and the signature " EMF" at byte 40.
for type in image/emf image/x-emf 'application/x-openoffice-emf;windows_formatname="Image EMF"'; do
  grep -qxF "$type" "$work/targets" || fail "no $type on the clipboard"
done
xclip -selection clipboard -t image/emf -o >"$artifacts/copy.emf"
xclip -selection clipboard -t 'application/x-openoffice-emf;windows_formatname="Image EMF"' -o \
  >"$work/copy-openoffice.emf"
cmp -s "$artifacts/copy.emf" "$work/copy-openoffice.emf" || fail "the metafile's names give other bytes"
[ "$(od -An -tx1 -j0 -N4 "$artifacts/copy.emf" | tr -d ' ')" = 01000000 ] ||
  fail "the metafile does not begin with its header"
[ "$(dd if="$artifacts/copy.emf" bs=1 skip=40 count=4 2>/dev/null)" = " EMF" ] ||
  fail "the metafile has no EMF signature"

# --- Ende ----------------------------------------------------------------
menu_item d e
ended() { ! kill -0 "$program_pid" 2>/dev/null; }
wait_for "the program to end" ended
status=0
wait "$program_pid" || status=$?
[ "$status" = 0 ] || fail "the program ended with status $status"
if grep -q . "$work/program.log"; then
  echo "program output:" && cat "$work/program.log"
fi

# --- Strg+Q ends a second run as "Ende" does -------------------------------
"$program" >"$work/program.log" 2>&1 &
program_pid=$!
pids+=("$program_pid")
wait_for "the second window" find_window
window=$(find_window)
focus
xdotool key --clearmodifiers ctrl+q
wait_for "the program to end after Strg+Q" ended
status=0
wait "$program_pid" || status=$?
[ "$status" = 0 ] || fail "after Strg+Q the program ended with status $status"
echo "x11 window test: all checks passed"
