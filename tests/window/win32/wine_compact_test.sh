#!/usr/bin/env bash
# The compact view and staying on top in the real quivendel.exe, under wine,
# an X server and a window manager (openbox) of its own, in a wine prefix of
# its own: Strg+K shows only the picture, without the menu and the panel, at
# 240 x 126; the picture's context menu (the right button, and the menu
# key) offers every item of the menu and carries each out, chosen by its
# letter ("zweite Uhr", "mathematische Richtung", "Zeitbezeichnungen",
# "Kopieren", "Über Quivendel …", "Immer im Vordergrund", "Kompaktansicht"
# and "Ende"); "Immer im Vordergrund" makes the window topmost, which wine
# tells the window manager (_NET_WM_STATE_ABOVE), and keeps it above
# another program's window raised over it, and off lets that window cover
# it; a double click leaves the compact view, back at the normal place; the
# registry keeps both settings and the compact window's own place, and the
# next start opens so.
#
# Usage: wine_compact_test.sh WINE_RUN QUIVENDEL_EXE ARTIFACTS
set -euo pipefail

wine_run=$1 program=$2 artifacts=$3
readonly timeout_s=60
readonly compact_width=240 compact_height=126 panel_grey="240,240,240"
rm -rf "$artifacts"
mkdir -p "$artifacts"
# shellcheck source=scripts/lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../../scripts/lib.sh"
start_xvfb 1280x1024 || fail "no X server"
export QUIVENDEL_WINE_DISPLAY=$DISPLAY QUIVENDEL_WINE_PREFIX=wine-prefix-compact

openbox --sm-disable >>"$work/openbox.log" 2>&1 &
pids+=($!)
wm_ready() {
  xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id' &&
    xprop -root _NET_WORKAREA | grep -q '='
}
wait_for "openbox" wm_ready

windows() { (cd "$(dirname "$program")" && "$wine_run" "$@"); }
windows reg delete 'HKCU\Software\Quivendel' /f >/dev/null 2>&1 || true
# A value kept under the group, or nothing.
kept_in() {
  { windows reg query "HKCU\\Software\\Quivendel\\$1" /v "$2" 2>/dev/null || true; } | tr -d '\r' |
    awk -v name="$2" '$1 == name && $2 ~ /^REG_/ {print $3}'
}
kept_is() { [ "$(kept_in Uhr "$1")" = "$2" ]; }

start_clock() {
  "$wine_run" "$program" >"$work/program.log" 2>&1 &
  program_pid=$!
  pids+=("$program_pid")
  wait_for "the window" find_window
  window=$(find_window)
  wait_for "the window at its place" settled
  xdotool windowactivate --sync "$window" 2>/dev/null || true
}
# The widest of the program's windows with the caption (a message box has
# the same caption).
find_window() {
  local each
  for each in $(xdotool search --onlyvisible --name '^Quivendel$' 2>/dev/null); do
    eval "$(xdotool getwindowgeometry --shell "$each")"
    echo "$WIDTH $each"
  done | sort -n | tail -n1 | cut -d' ' -f2 | grep .
}
visible_windows() { xdotool search --onlyvisible --pid "$program_pid" 2>/dev/null | wc -l; }
menu_shown() { (($(visible_windows) >= 2)); }
menu_closed() { (($(visible_windows) <= 1)); }

# The window's X window: the client area with the menu bar, inside the
# window manager's frame.
geometry() {
  local info
  info=$(xwininfo -id "$window")
  x=$(awk '/Absolute upper-left X/ {print $4}' <<<"$info")
  y=$(awk '/Absolute upper-left Y/ {print $4}' <<<"$info")
  width=$(awk '/Width:/ {print $2}' <<<"$info")
  height=$(awk '/Height:/ {print $2}' <<<"$info")
}
settled() {
  geometry
  local before="$x $y $width $height"
  sleep 0.3
  geometry
  [ "$before" = "$x $y $width $height" ]
}
sized() { settled && ((width == $1 && height == $2)); }

pixel() {
  convert "$artifacts/$1.png" -crop "1x1+$2+$3" -depth 8 \
    -format '%[fx:int(255*r)],%[fx:int(255*g)],%[fx:int(255*b)]' info:
}
# Its top-left and bottom-left corners: white in the compact view; in the
# normal view the menu's captions in black on the top rows and the panel's
# grey at the bottom.
look() {
  geometry
  screenshot "$1"
  top_left=$(pixel "$1" $((x + 2)) $((y + 2)))
  bottom_left=$(pixel "$1" $((x + 2)) $((y + height - 3)))
  menu_text=$(convert "$artifacts/$1.png" -crop "120x15+$x+$y" -depth 8 txt:- | grep -c '#000000' || true)
}
compact_look() { look "$1" && [ "$top_left" = 255,255,255 ] && [ "$bottom_left" = 255,255,255 ]; }
normal_look() { look "$1" && ((menu_text > 10)) && [ "$bottom_left" = "$panel_grey" ]; }
above() { xprop -id "$window" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE; }
not_above() { ! above; }

# An item of the picture's context menu by its letter.
context_item() {
  geometry
  xdotool mousemove $((x + width / 2)) $((y + height / 2))
  local tries
  for tries in 1 2 3 4 5; do
    xdotool click 3
    wait_until 3 menu_shown && break
  done
  menu_shown || fail "no context menu after $tries clicks"
  sleep 0.3
  xdotool key "$1"
  wait_for "the context menu to close" menu_closed
}

ended() { ! kill -0 "$program_pid" 2>/dev/null; }

# --- the normal view, then Strg+K -------------------------------------------

start_clock
normal_look normal || fail "the normal view shows no menu and panel: $menu_text, $bottom_left"
normal_place="$x $y $width $height"
xdotool key ctrl+k
wait_for "the compact window of 240 x 126" sized $compact_width $compact_height
compact_look compact || fail "the compact view still shows the menu or the panel: $top_left, $bottom_left"
((x == ${normal_place%% *})) || fail "the compact window left the normal one's corner: $x $y"
echo "ok: Strg+K shows only the picture, $width x $height, at the window's corner"

# --- the context menu --------------------------------------------------------

context_item z
wait_for "the one-dial compact window" sized 120 $compact_height
context_item z
wait_for "the two-dial compact window" sized 239 $compact_height
echo "ok: \"zweite Uhr\" from the context menu narrows the compact window to 120 and back"

context_item m
context_item b
kept_off() { kept_is MathematischeRichtung false && kept_is Zeitbezeichnungen false; }
wait_for "both items kept off" kept_off
context_item m
context_item b
kept_on() { kept_is MathematischeRichtung true && kept_is Zeitbezeichnungen true; }
wait_for "both items kept on" kept_on
echo "ok: \"mathematische Richtung\" and \"Zeitbezeichnungen\" from the context menu"

printf 'von-xclip' | xclip -selection clipboard -i
context_item k
copied() { timeout 5 xclip -selection clipboard -o 2>/dev/null | grep -q '^MMES\?Z '; }
wait_for "the readings on the clipboard" copied
echo "ok: \"Kopieren\" from the context menu puts the readings on the clipboard"

geometry
xdotool mousemove $((x + width / 2)) $((y + height / 2))
for tries in 1 2 3 4 5; do
  xdotool click 3
  wait_until 3 menu_shown && break
done
xdotool key udiaeresis
# Without a UTF-8 locale (an ordinary user's login shell may set none) the
# box's WM_NAME is a STRING that xdotool does not read as UTF-8, so its Ü
# is not matched; the rest of the title is.
about() { xdotool search --onlyvisible --name 'ber Quivendel$' | grep -q .; }
wait_for "the Über Quivendel box" about
screenshot about
xdotool key Return
wait_for "the box closed" menu_closed
echo "ok: \"Über Quivendel …\" from the context menu"

# --- staying on top ------------------------------------------------------------

readonly cover_colour="51,102,153"
xmessage -geometry 600x400+0+0 -bg '#336699' -fg '#336699' "Ein anderes Fenster" &
pids+=($!)
cover_pid=$!
cover_window() { xdotool search --onlyvisible --name '^xmessage$' | head -n1 | grep .; }
wait_for "the other window" cover_window
cover=$(cover_window)
xdotool windowmove --sync "$window" 100 100 || true
wait_for "the clock under the other window" settled
covered() {
  xdotool windowactivate --sync "$cover" windowraise "$cover" >/dev/null 2>&1 || true
  sleep 0.5
  look "$1"
  middle=$(pixel "$1" $((x + width / 2)) $((y + height / 2)))
  [ "$middle" = "$cover_colour" ]
}
covered covered-before || fail "the other window does not cover the clock ($middle)"
not_above || fail "the window is kept above before it was asked"
xdotool windowactivate --sync "$window"
context_item i
wait_for "_NET_WM_STATE_ABOVE" above
wait_for "Immer im Vordergrund kept" kept_is ImmerImVordergrund true
! covered above-the-other || fail "raised over the clock, the other window covers it"
echo "ok: \"Immer im Vordergrund\" keeps the clock above another window raised over it"
xdotool windowactivate --sync "$window"
sleep 0.3
for tries in 1 2 3 4 5; do
  xdotool key Menu
  wait_until 3 menu_shown && break
done
menu_shown || fail "no context menu by the menu key"
xdotool key i
wait_for "no _NET_WM_STATE_ABOVE" not_above
covered covered-again || fail "no longer on top, the clock is not covered by the other window"
stop_processes "$cover_pid"
echo "ok: the menu key opens the context menu; \"Immer im Vordergrund\" off lets the other window cover it"

# --- leaving by a double click, and the places of both views -------------------

xdotool windowactivate --sync "$window"
xdotool windowmove --sync "$window" 700 500 || true
wait_for "the moved compact window" settled
compact_place="$x $y"
compact_place_kept() { [ -n "$(kept_in Kompaktfenster X)" ]; }
wait_for "the compact place kept" compact_place_kept
xdotool mousemove $((x + width / 2)) $((y + height / 2)) click --repeat 2 --delay 80 1
wait_for "the normal view" normal_look double-clicked
[ "$x $y $width $height" = "$normal_place" ] ||
  fail "the normal view came back at $x $y $width $height, not at $normal_place"
wait_for "Kompaktansicht kept off" kept_is Kompaktansicht false
echo "ok: a double click leaves the compact view, back at the normal place ($normal_place)"

xdotool key ctrl+k
wait_for "the compact window again" compact_look compact-again
[ "$x $y" = "$compact_place" ] || fail "the compact view came back at $x $y, not at $compact_place"
context_item i
wait_for "_NET_WM_STATE_ABOVE again" above
echo "ok: the compact view comes back where it was left ($compact_place)"
# Strg+K works without the menu bar too: out of the view and back.
xdotool key ctrl+k
wait_for "the normal view by Strg+K" normal_look left-by-key
xdotool key ctrl+k
wait_for "the compact view by Strg+K" compact_look entered-by-key
[ "$x $y" = "$compact_place" ] || fail "Strg+K twice moved the compact window to $x $y"
echo "ok: Strg+K leaves the compact view and enters it again"

# --- kept across a restart -----------------------------------------------------

context_item e
wait_for "the clock ended" ended
status=0
wait "$program_pid" || status=$?
((status == 0)) || fail "\"Ende\" ended the program with status $status"
for key in Kompaktansicht ImmerImVordergrund; do
  kept_is "$key" true || fail "Uhr\\$key is kept as \"$(kept_in Uhr "$key")\""
done
[ "$(kept_in Kompaktfenster Breite)x$(kept_in Kompaktfenster Hoehe)" = 239x126 ] ||
  fail "the compact window is kept as $(kept_in Kompaktfenster Breite)x$(kept_in Kompaktfenster Hoehe)"
start_clock
wait_for "the compact window at the start" compact_look restarted
[ "$x $y" = "$compact_place" ] || fail "the next start opened the compact view at $x $y"
((width == 239 && height == compact_height)) || fail "the next start opened $width x $height"
wait_for "_NET_WM_STATE_ABOVE at the start" above
(($(visible_windows) == 1)) || fail "the start showed a message box"
echo "ok: both settings and the compact place are kept, and the next start opens so"
context_item a
wait_for "the normal view after the start" normal_look restarted-normal
xdotool key ctrl+q
wait_for "the clock ended" ended
windows reg delete 'HKCU\Software\Quivendel' /f >/dev/null 2>&1 || true
echo "wine compact test: all checks passed"
