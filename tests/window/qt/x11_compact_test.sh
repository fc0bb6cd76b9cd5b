#!/usr/bin/env bash
# The compact view and staying on top in the real program, under a window
# manager (openbox), driven as a user drives it: Strg+K shows only the
# picture, without the menu bar and the panel, at 240 x 126; the picture's
# context menu (the right button, and the menu key) offers every item of
# the menu bar and carries each out, chosen by its letter ("zweite Uhr",
# "mathematische Richtung", "Zeitbezeichnungen", "Immer im Vordergrund",
# "Über Quivendel …", "Kopieren", "Kompaktansicht" and "Ende"); "Immer im
# Vordergrund"
# keeps the window above another program's window that is raised over it
# (_NET_WM_STATE_ABOVE), and off lets that window cover it; a double click
# leaves the compact view, where the window goes back to its normal place;
# both settings and the compact window's own place are kept and the next
# start opens so.
#
# Usage: x11_compact_test.sh QUIVENDEL ARTIFACTS_DIR
set -euo pipefail

program=$1
artifacts=$2
rm -rf "$artifacts"
mkdir -p "$artifacts"
readonly timeout_s=20
readonly convert=/usr/bin/convert  # ImageMagick's own
# shellcheck source=scripts/lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../../scripts/lib.sh"
start_test_session

readonly compact_width=240 compact_height=126 panel_height=41 panel_grey="240,240,240"

start_openbox() {
  openbox --sm-disable >>"$work/openbox.log" 2>&1 &
  pids+=($!)
  wait_for "openbox" wm_ready
}
wm_ready() {
  xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id' &&
    xprop -root _NET_WORKAREA | grep -q '='
}
start_openbox

readonly home=$work/home
conf=$home/config/Quivendel/Quivendel.conf

start_clock() {
  mkdir -p "$home/config" "$home/runtime"
  chmod 700 "$home/runtime"
  HOME=$home XDG_CONFIG_HOME=$home/config XDG_RUNTIME_DIR=$home/runtime "$program" \
    >"$home/out.log" 2>"$home/err.log" &
  program_pid=$!
  pids+=("$program_pid")
  wait_for "the window" find_window
  window=$(find_window)
  wait_for "the window's frame" framed
  wait_for "the window at its place" settled
  xdotool windowactivate --sync "$window" 2>/dev/null || true
}

find_window() {
  xdotool search --all --onlyvisible --pid "$program_pid" --name '^Quivendel$' | head -n1 | grep .
}
framed() { xprop -id "$window" _NET_FRAME_EXTENTS | grep -q '='; }

# The window inside its frame: x, y, width, height.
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

sized() {
  settled && ((width == $1 && height == $2))
}

pixel() {
  "$convert" "$artifacts/$1.png" -crop "1x1+$2+$3" -depth 8 \
    -format '%[fx:int(255*r)],%[fx:int(255*g)],%[fx:int(255*b)]' info:
}

# The window as the screen shows it now, its top-left and bottom-left
# corners: white in the compact view (the picture's own background), the
# menu bar's and the panel's colours in the normal view.
look() {
  geometry
  screenshot "$1"
  top_left=$(pixel "$1" $((x + 2)) $((y + 2)))
  bottom_left=$(pixel "$1" $((x + 2)) $((y + height - 3)))
}
compact_look() {
  look "$1"
  [ "$top_left" = 255,255,255 ] && [ "$bottom_left" = 255,255,255 ]
}
normal_look() {
  look "$1"
  [ "$top_left" != 255,255,255 ] && [ "$bottom_left" = "$panel_grey" ]
}

kept() { sed -n "s/^$1=//p" "$conf" 2>/dev/null; }
kept_in() {
  awk -v group="[$1]" -v key="$2" '
    /^\[/ { inside = ($0 == group); next }
    inside && index($0, key "=") == 1 { print substr($0, length(key) + 2) }' "$conf" 2>/dev/null
}
kept_is() { [ "$(kept "$1")" = "$2" ]; }
above() { xprop -id "$window" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE; }
not_above() { ! above; }

# The picture's context menu, at the middle of the picture, and one of its
# items by its letter. A click that comes while Qt still closes the menu
# before is taken by that one: the click is tried again.
context_item() {
  geometry
  xdotool mousemove $((x + width / 2)) $((y + height / 2))
  local tries
  for tries in 1 2 3 4 5; do
    xdotool click 3
    wait_until 2 menu_shown && break
  done
  menu_shown || fail "no context menu after $tries clicks"
  sleep 0.2
  xdotool key "$1"
}
menu_shown() {
  local id
  for id in $(xdotool search --onlyvisible --pid "$program_pid" 2>/dev/null); do
    [[ $(xwininfo -id "$id" 2>/dev/null) == *"Override Redirect State: yes"* ]] && return 0
  done
  return 1
}

stop_clock() {
  kill "$program_pid" 2>/dev/null || true
  wait "$program_pid" 2>/dev/null || true
}

# --- the normal view, then Strg+K -------------------------------------------

start_clock
normal_look normal || fail "the normal view shows no menu bar and panel: $top_left, $bottom_left"
normal_place="$x $y $width $height"
xdotool key ctrl+k
wait_for "the compact window of 240 x 126" sized $compact_width $compact_height
compact_look compact || fail "the compact view still shows the menu bar or the panel: $top_left, $bottom_left"
((x == ${normal_place%% *})) || fail "the compact window left the normal one's corner: $x $y"
echo "ok: Strg+K shows only the picture, $width x $height, at the window's corner"

# --- the context menu --------------------------------------------------------

# "zweite Uhr": one dial at the same scale, half as wide; and back.
context_item z
wait_for "the one-dial compact window" sized 120 $compact_height
context_item z
wait_for "the two-dial compact window" sized 239 $compact_height
echo "ok: \"zweite Uhr\" from the context menu narrows the compact window to 120 and back"

# "mathematische Richtung" and "Zeitbezeichnungen": kept as the menu bar's would be.
context_item m
context_item b
kept_off() { [ "$(kept MathematischeRichtung)" = false ] && [ "$(kept Zeitbezeichnungen)" = false ]; }
wait_for "both items kept off" kept_off
context_item m
context_item b
kept_on() { [ "$(kept MathematischeRichtung)" = true ] && [ "$(kept Zeitbezeichnungen)" = true ]; }
wait_for "both items kept on" kept_on
echo "ok: \"mathematische Richtung\" and \"Zeitbezeichnungen\" from the context menu"

# "Kopieren": the picture and the readings on the clipboard.
printf 'von-xclip' | xclip -selection clipboard -i
context_item k
copied() { timeout 5 xclip -selection clipboard -o 2>/dev/null | grep -q '^MMES\?Z '; }
wait_for "the readings on the clipboard" copied
timeout 5 xclip -selection clipboard -o -t image/png >"$artifacts/copied.png"
copied_size=$(identify -format '%wx%h' "$artifacts/copied.png")
[ "$copied_size" = 239x126 ] || fail "the compact view copied a $copied_size picture"
echo "ok: \"Kopieren\" from the context menu copies the picture as shown, $copied_size"

# "Über Quivendel …": its box, closed again.
context_item udiaeresis
# Without a UTF-8 locale (an ordinary user's login shell may set none) the
# box's WM_NAME is a STRING that xdotool does not read as UTF-8, so its Ü
# is not matched; the rest of the title is.
about() { xdotool search --onlyvisible --name 'ber Quivendel$' | grep -q .; }
wait_for "the Über Quivendel box" about
screenshot about
xdotool key Return
no_about() { ! about; }
wait_for "the box closed" no_about
echo "ok: \"Über Quivendel …\" from the context menu"

# --- staying on top ------------------------------------------------------------

# Another program's window raised over the clock covers it, until the clock
# stays on top; then it stays visible however that window is raised.
readonly cover_colour="51,102,153"
xmessage -geometry 600x400+0+0 -bg '#336699' -fg '#336699' "Ein anderes Fenster" &
cover_pid=$!
pids+=("$cover_pid")
cover_window() { xdotool search --onlyvisible --name '^xmessage$' | head -n1 | grep .; }
wait_for "the other window" cover_window
cover=$(cover_window)
xdotool windowmove --sync "$window" 100 100 || true
wait_for "the clock under the other window" settled
covered() {
  xdotool windowactivate --sync "$cover" windowraise "$cover" >/dev/null 2>&1 || true
  sleep 0.3
  look "$1"
  middle=$(pixel "$1" $((x + width / 2)) $((y + height / 2)))
  [ "$middle" = "$cover_colour" ] && [ "$top_left" = "$cover_colour" ]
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
sleep 0.2
# The menu key opens the context menu too.
for tries in 1 2 3 4 5; do
  xdotool key Menu
  wait_until 2 menu_shown && break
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
geometry
xdotool mousemove $((x + width / 2)) $((y + height / 2)) click --repeat 2 --delay 80 1
wait_for "the normal view" normal_look double-clicked
[ "$x $y $width $height" = "$normal_place" ] ||
  fail "the normal view came back at $x $y $width $height, not at $normal_place"
wait_for "Kompaktansicht kept off" kept_is Kompaktansicht false
echo "ok: a double click leaves the compact view, back at the normal place ($normal_place)"

# Strg+K again: where the compact window was left.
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

# "Ende" from the context menu ends the clock, which keeps it all.
context_item e
wait_for "the clock ended" sh -c "! kill -0 $program_pid 2>/dev/null"
cp "$conf" "$artifacts/Quivendel.conf"
for key in Kompaktansicht ImmerImVordergrund; do
  [ "$(kept "$key")" = true ] || fail "Uhr/$key is kept as \"$(kept "$key")\""
done
[ "$(kept_in Kompaktfenster Breite)x$(kept_in Kompaktfenster Hoehe)" = 239x126 ] ||
  fail "the compact window is kept as $(kept_in Kompaktfenster Breite)x$(kept_in Kompaktfenster Hoehe)"
start_clock
wait_for "the compact window at the start" compact_look restarted
[ "$x $y" = "$compact_place" ] || fail "the next start opened the compact view at $x $y"
((width == 239 && height == compact_height)) || fail "the next start opened $width x $height"
wait_for "_NET_WM_STATE_ABOVE at the start" above
[ ! -s "$home/err.log" ] || fail "the start said: $(cat "$home/err.log")"
echo "ok: both settings and the compact place are kept, and the next start opens so"
# "Kompaktansicht" from the context menu leaves the view too; the normal
# window, never moved from where it first opened, opens there again.
context_item a
wait_for "the normal view after the start" normal_look restarted-normal
[ "$x $y $width $height" = "$normal_place" ] ||
  fail "after the restart the normal view came back at $x $y $width $height"
stop_clock

echo "x11 compact test: all checks passed"
