#!/usr/bin/env bash
# The real quivendel.exe under wine and an X server of its own, in a wine
# prefix of its own, and its settings in the registry: values that do not
# pass (a number, bytes, a text too long, out of range, a part of the
# window's place) named in a message box, copied
# under HKCU\Software\Quivendel\Unbrauchbar and replaced, so that the next
# start says nothing; two clocks at once that keep each other's changes,
# the second opened a cascade step aside; a window sized down to 1 x 1 and
# a kept 108 x 1, both ending in a usable window of the least size.
#
# Usage: wine_settings_test.sh WINE_RUN QUIVENDEL_EXE ARTIFACTS
set -euo pipefail

wine_run=$1 program=$2 artifacts=$3
readonly timeout_s=60
# The least client area holds a paint box of 240 above the panel, which
# has three rows at the least width with two dials.
readonly panel_height=41 least_width=369 least_height=$((240 + 3 * 41))
rm -rf "$artifacts"
mkdir -p "$artifacts"
# shellcheck source=scripts/lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../../scripts/lib.sh"
start_xvfb 1280x1024 || fail "no X server"
export QUIVENDEL_WINE_DISPLAY=$DISPLAY QUIVENDEL_WINE_PREFIX=wine-prefix-settings

# Windows programs under wine on this X server; wine's own reg.exe runs
# in the program's folder, whose prefix they share.
windows() { (cd "$(dirname "$program")" && "$wine_run" "$@"); }
forget() { windows reg delete 'HKCU\Software\Quivendel' /f >/dev/null 2>&1 || true; }
# reg_add GROUP NAME TYPE DATA
reg_add() {
  windows reg add "HKCU\\Software\\Quivendel\\$1" /v "$2" /t "$3" /d "$4" /f >/dev/null 2>&1 ||
    fail "reg add $*"
}
# The values of a group as "NAME TYPE DATA" lines, sorted; nothing when
# the group is not there.
values() {
  { windows reg query "HKCU\\Software\\Quivendel\\$1" 2>/dev/null || true; } | tr -d '\r' |
    awk 'NF >= 2 && $2 ~ /^REG_/ {$1 = $1; print}' | sort
}
expect_values() {
  local got
  got=$(values "$1")
  [ "$got" = "$2" ] || fail "$3: $1 holds"$'\n'"$got"$'\n'"expected"$'\n'"$2"
}

# --- the clock's windows -------------------------------------------------

# start_clock NAME: quivendel.exe, its main window in `window` (the widest
# of its windows: a message box has the same caption), its process in
# program_pid, and the number of its visible windows once it is up in
# `shown` (2 with a message box).
start_clock() {
  "$wine_run" "$program" >"$work/$1.log" 2>&1 &
  program_pid=$!
  pids+=("$program_pid")
  wait_for "the window of $1" find_window
  sleep 1  # a message box comes right after the window
  shown=$(visible_windows)
  window=$(find_window)
}
widest() {
  local each
  for each in $(xdotool search --onlyvisible --pid "$program_pid" 2>/dev/null); do
    eval "$(xdotool getwindowgeometry --shell "$each")"
    echo "$WIDTH $each"
  done | sort -n | tail -n1 | cut -d' ' -f2
}
find_window() {
  xdotool search --all --onlyvisible --pid "$program_pid" --name '^Quivendel$' >/dev/null &&
    widest | grep .
}
visible_windows() { xdotool search --onlyvisible --pid "$program_pid" 2>/dev/null | wc -l; }
menu_open() { (($(visible_windows) >= 2)); }
menu_closed() { (($(visible_windows) <= 1)); }

# Without a window manager the X window is the client area with the menu
# bar; the panel is its bottom 41 rows.
geometry() {
  eval "$(xdotool getwindowgeometry --shell "$window")"
  panel_y=$((Y + HEIGHT - panel_height))
}
# On top, and active: a click on its paint box, as a user would give it.
focus() {
  xdotool windowraise "$window"
  xdotool mousemove --window "$window" 10 60 click 1
  xdotool windowfocus --sync "$window"
}

# The message box closed with Enter.
close_message() {
  local box
  box=$(xdotool search --onlyvisible --pid "$program_pid" | grep -vx "$window" | head -n1)
  xdotool windowfocus --sync "$box"
  xdotool key Return
  wait_for "the message box to close" menu_closed
}

menu_item() {
  focus
  wait_for "no menu open" menu_closed
  xdotool key --clearmodifiers "alt+$1"
  wait_for "the menu to open" menu_open
  xdotool key "$2"
  wait_for "the menu to close" menu_closed
}

ended() { ! kill -0 "$program_pid" 2>/dev/null; }
# "Datei", "Ende": the program ends with status 0.
end_clock() {
  menu_item d e
  wait_for "the program to end" ended
  local status=0
  wait "$program_pid" || status=$?
  [ "$status" = 0 ] || fail "the program ended with status $status"
}

# type_into LEFT TEXT: into the field at LEFT in the panel, its old text
# away and the new typed.
type_into() {
  focus
  geometry
  xdotool mousemove $((X + $1 + 20)) $((panel_y + 20)) click 1
  xdotool key End BackSpace BackSpace BackSpace BackSpace
  xdotool type --delay 50 "$2"
}
readonly grundzahl=96 tagstunden=280

pixel() {
  convert "$artifacts/$1.png" -crop "1x1+$2+$3" -depth 8 \
    -format '%[fx:int(255*r)],%[fx:int(255*g)],%[fx:int(255*b)]' info:
}

# The window of the least size, usable: 369 wide, the paint box white and
# 240 high above the panel's grey, the two fields in the panel's first
# row, Sternzeit in its third.
expect_least() {
  geometry
  screenshot "$1"
  ((WIDTH == least_width)) || fail "$1: the window is $WIDTH wide, not $least_width"
  local menu=$((HEIGHT - least_height)) panel_top=$((Y + HEIGHT - 3 * panel_height))
  ((menu >= 15 && menu <= 40)) || fail "$1: the window is $HEIGHT high, a menu bar of $menu"
  [ "$(pixel "$1" $((X + 4)) $((Y + menu + 2)))" = 255,255,255 ] || fail "$1: no paint box at its top"
  [ "$(pixel "$1" $((X + 4)) $((panel_top - 1)))" = 255,255,255 ] || fail "$1: no paint box at its foot"
  [ "$(pixel "$1" $((X + 4)) $((panel_top + 2)))" = 240,240,240 ] || fail "$1: no panel"
  [ "$(pixel "$1" $((X + 337 + 8)) $((panel_top + 20)))" != 240,240,240 ] ||
    fail "$1: no spin arrows of Stunden/Tag"
  local sternzeit
  sternzeit=$(convert "$artifacts/$1.png" -crop "89x17+$((X + 176))+$((panel_top + 2 * panel_height + 12))" \
    -depth 8 txt:- | grep -vc '#F0F0F0' || true)
  ((sternzeit > 20)) || fail "$1: no Sternzeit in the panel's third row"
}

# --- values that do not pass ---------------------------------------------

# bad_value NAME GROUP VALUE TYPE DATA CLOCK_AFTER PLACE_AFTER: the value put
# beside a good Stunden/Tag (and a whole place for the place's group); the
# start shows a message box; the registry then holds CLOCK_AFTER in Uhr and
# PLACE_AFTER in Fenster, the copy both groups as they were; the next start
# shows none.
bad_value() {
  local name=$1 group=$2 value=$3 type=$4 data=$5 clock_after=$6 place_after=$7
  forget
  reg_add Uhr StundenTag REG_SZ 24
  if [ "$group" = Fenster ]; then
    for each in X=10 Y=20 Breite=700 Hoehe=400; do reg_add Fenster "${each%=*}" REG_SZ "${each#*=}"; done
  fi
  reg_add "$group" "$value" "$type" "$data"
  local clock_before place_before
  clock_before=$(values Uhr) place_before=$(values Fenster)
  start_clock "bad-$name"
  ((shown == 2)) || fail "$name: no message box"
  screenshot "bad-$name"
  close_message
  expect_values Uhr "$clock_after" "$name"
  expect_values Fenster "$place_after" "$name"
  expect_values 'Unbrauchbar\Uhr' "$clock_before" "$name: the copy"
  expect_values 'Unbrauchbar\Fenster' "$place_before" "$name: the copy"
  end_clock
  start_clock "bad-$name-next"
  ((shown == 1)) || fail "$name: the next start shows a message box"
  end_clock
  expect_values 'Unbrauchbar\Uhr' "$clock_before" "$name: the copy after the next start"
  echo "ok: $name: named, copied under Unbrauchbar and replaced; the next start says nothing"
}

readonly good_hours='StundenTag REG_SZ 24'
readonly good_place=$'Breite REG_SZ 700\nHoehe REG_SZ 400\nX REG_SZ 10\nY REG_SZ 20'
bad_value number Uhr Grundzahl REG_DWORD 60 $'Grundzahl REG_SZ 100\n'"$good_hours" ""
bad_value binary Uhr Anzeige REG_BINARY 7700ff12 $'Anzeige REG_SZ weltzeit\n'"$good_hours" ""
bad_value too_long Uhr Grundzahl REG_SZ "$(printf '7%.0s' $(seq 2000))" \
  $'Grundzahl REG_SZ 100\n'"$good_hours" ""
bad_value out_of_range Uhr Grundzahl REG_SZ 250 $'Grundzahl REG_SZ 100\n'"$good_hours" ""
bad_value place_part Fenster X REG_DWORD 10 "$good_hours" "$(grep -v '^X ' <<<"$good_place")"

# --- two clocks at once --------------------------------------------------

# The first sets Grundzahl 60, the second Stunden/Tag 24; the first ends,
# then the second: both are kept. The second opens 30 pixels right of and
# below the first.
forget
start_clock first
first_window=$window first_pid=$program_pid
geometry
first_at="$X $Y"
start_clock second
second_window=$window second_pid=$program_pid
geometry
[ "$X $Y" = "$((${first_at% *} + 30)) $((${first_at#* } + 30))" ] ||
  fail "the second clock opened at $X,$Y, the first at ${first_at/ /,}"
screenshot two-clocks
window=$first_window program_pid=$first_pid
type_into $grundzahl 60
sleep 1.5  # past the keeper's delay
expect_values Uhr 'Grundzahl REG_SZ 60' "after the first clock's change"
window=$second_window program_pid=$second_pid
type_into $tagstunden 24
sleep 1.5
expect_values Uhr $'Grundzahl REG_SZ 60\nStundenTag REG_SZ 24' "after the second clock's change"
window=$first_window program_pid=$first_pid
end_clock
window=$second_window program_pid=$second_pid
end_clock
expect_values Uhr $'Grundzahl REG_SZ 60\nStundenTag REG_SZ 24' "after both ended"
expect_values Fenster "" "the places the clocks opened at"
echo "ok: two clocks keep each other's changes; the second opened 30 pixels right and down"

# --- 1 x 1 ---------------------------------------------------------------

forget
start_clock one-by-one
xdotool windowsize "$window" 1 1
sleep 1.5  # past the keeper's delay
end_clock
expect_values Fenster "$({ values Fenster | grep -E '^(X|Y) '
  printf 'Breite REG_SZ %s\nHoehe REG_SZ %s\n' $least_width $least_height; } | sort)" "sized to 1 x 1"
start_clock one-by-one-next
((shown == 1)) || fail "the start after 1 x 1 shows a message box"
expect_least one-by-one-next
end_clock
echo "ok: sized to 1 x 1 the window is kept at its least size, $least_width x $least_height," \
  "and opens so"

forget
reg_add Fenster X REG_SZ 100
reg_add Fenster Y REG_SZ 80
reg_add Fenster Breite REG_SZ 108
reg_add Fenster Hoehe REG_SZ 1
start_clock kept-one-by-one
((shown == 1)) || fail "a kept 108 x 1 shows a message box"
expect_least kept-one-by-one
end_clock
echo "ok: a kept 108 x 1 opens at the least size without a word"
forget
echo "wine settings test: all checks passed"
