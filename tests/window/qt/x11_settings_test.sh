#!/usr/bin/env bash
# The real program under an X server of its own, as a user meets it: typing
# into the fields key by key (xdotool at 5 ms and 200 ms a key), the
# keyboard's focus at the start, in an emptied field and by Tab, starting it
# again with every setting kept, two clocks at once that keep each other's
# changes, starting it on a settings file that is damaged, truncated,
# binary, huge, holds an unusable or out-of-range value, is unreadable,
# read-only, a folder or a pipe (for each the line it says, what the file
# holds afterwards and what the copy set aside beside it holds), and
# pasting beside programs that hold the clipboard and never answer (an
# xclip stopped with SIGSTOP, a clipboard manager that reads nothing).
# Fields are read back through the clipboard (Strg+A, Strg+C), the dials
# through the picture that Strg+C copies.
#
# Usage: x11_settings_test.sh QUIVENDEL QUIVENDEL_RENDER ARTIFACTS_DIR CLIPBOARD_MANAGER
# The unreadable and read-only files are tried by a user whom the file's
# mode binds: the caller, or "nobody" when the caller is root, who reads and
# writes any file.
set -euo pipefail

program=$1
render=$2
artifacts=$3
manager=$4
rm -rf "$artifacts"
mkdir -p "$artifacts"
readonly timeout_s=20
readonly convert=/usr/bin/convert  # ImageMagick's own
# shellcheck source=scripts/lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../../scripts/lib.sh"
start_test_session

readonly panel_height=41 start_width=940 one_dial_width=472
# In the panel, left top width height: a field's text part, a radio button.
readonly grundzahl="96 8 57 24" tagstunden="280 8 57 24" laenge="600 8 49 24"
readonly ortszeit="680 12 73 17" sternzeit="840 12 89 17"
# As root, the runs as "nobody" start a copy of the program in a folder
# that every user may enter: the build folder may lie in a home that only
# its owner may enter.
bound_user=""
if [ "$(id -u)" = 0 ]; then
  bound_user=nobody
  chmod 755 "$work"
  mkdir -m 755 "$work/bin"
  install -m 755 "$program" "$work/bin/quivendel"
fi
readonly bound_user

# --- the clock and its controls --------------------------------------------

# What the clipboard holds, in the given type (text by default).
clipboard() {
  timeout 5 xclip -selection clipboard -o ${1:+-t "$1"} 2>/dev/null
}

# start_clock HOME [USER]: the program with its settings under HOME/config,
# as USER if given (root only, with the copy in $work/bin); its standard
# error goes to HOME/$clock_log.log (err.log unless clock_log says other).
start_clock() {
  home=$1
  local user=${2:-} clock=$program
  mkdir -p "$home/config" "$home/runtime" "$home/cache"
  chmod 700 "$home/runtime"
  [ -z "$user" ] || clock=$work/bin/quivendel
  local run=(env HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_RUNTIME_DIR="$home/runtime"
    XDG_CACHE_HOME="$home/cache" "$clock")
  if [ -n "$user" ]; then
    chown "$user" "$home" "$home/runtime" "$home/cache"
    run=(setpriv --reuid="$user" --regid=nogroup --clear-groups "${run[@]}")
  fi
  "${run[@]}" >"$home/out.log" 2>"$home/${clock_log:-err}.log" &
  program_pid=$!
  pids+=("$program_pid")
  wait_for "the window" find_window
  window=$(find_window)
  xdotool windowfocus --sync "$window"
  wait_for "the window at its place" settled
}

find_window() {
  xdotool search --all --onlyvisible --pid "$program_pid" --name '^Quivendel$' | head -n1 | grep .
}

geometry() {
  eval "$(xdotool getwindowgeometry --shell "$window")"
}

# The window has stopped moving into its place.
settled() {
  geometry
  local before="$X $Y $WIDTH $HEIGHT"
  sleep 0.3
  geometry
  [ "$before" = "$X $Y $WIDTH $HEIGHT" ]
}

# The panel's top row in the window: below the paint box's last white
# pixel in the column 4 pixels from the left, which no dial reaches. A
# window narrower than the design's may have the panel in rows.
panel_top() {
  geometry
  import -window "$window" -crop "1x$HEIGHT+4+0" +repage -depth 8 txt:- |
    awk -F'[,:]' '/#FFFFFF/ {last = $2} END {print last + 1}'
}

# Clicks the middle of a panel child given as "left top width height" in
# the panel's first row, with the button given (the left one if not).
click_panel() {
  local left top w h
  read -r left top w h <<<"$1"
  local panel_y
  panel_y=$(panel_top)
  xdotool mousemove --window "$window" $((left + w / 2)) $((panel_y + top + h / 2)) \
    click "${2:-1}"
}

# The clipboard is the test's until the program takes it.
take_clipboard() {
  printf 'von-xclip' | xclip -selection clipboard -i
}
clipboard_taken() { [ "$(clipboard)" != von-xclip ]; }

# A field's text, through its selection copied to the clipboard.
field_text() {
  click_panel "$1"
  take_clipboard
  xdotool key ctrl+a ctrl+c
  wait_for "the field's text on the clipboard" clipboard_taken
  clipboard
}

# type_into FIELD DELAY TEXT: selects all of the field and types the text,
# a key every DELAY ms.
type_into() {
  click_panel "$1"
  xdotool key ctrl+a
  xdotool type --delay "$2" -- "$3"
}

# The picture as Strg+C copies it, into $artifacts/NAME.svg.
copy_picture() {
  take_clipboard
  xdotool key End ctrl+c
  has_svg() { clipboard TARGETS | grep -qx 'image/svg+xml'; }
  wait_for "the picture on the clipboard" has_svg
  clipboard image/svg+xml >"$artifacts/$1.svg"
}

# The texts hh:mm:ss of the picture, in drawing order: division and civil
# text of the first dial, then of the second.
clock_texts() {
  grep -oE '>[0-9]{2,3}:[0-9]{2,3}:[0-9]{2,3}<' "$artifacts/$1.svg" | tr -d '<>'
}

visible_windows() { xdotool search --onlyvisible --pid "$program_pid" | wc -l; }
menu_open() { (($(visible_windows) >= 2)); }
menu_closed() { (($(visible_windows) <= 1)); }

# Alt + the menu's mnemonic, then the item's.
menu_item() {
  xdotool windowfocus --sync "$window"
  wait_for "no menu open" menu_closed
  xdotool key --clearmodifiers "alt+$1"
  wait_for "the menu to open" menu_open
  xdotool key "$2"
  wait_for "the menu to close" menu_closed
}

# "Datei", "Ende": the program ends with status 0.
end_clock() {
  menu_item d e
  ended() { ! kill -0 "$program_pid" 2>/dev/null; }
  wait_for "the program to end" ended
  local status=0
  wait "$program_pid" || status=$?
  [ "$status" = 0 ] || fail "the program ended with status $status: $(cat "$home/err.log")"
}

expect_field() {
  local got
  got=$(field_text "$1")
  [ "$got" = "$2" ] || fail "$3: the field shows '$got', expected '$2'"
}

# --- typing ------------------------------------------------------------------

# Local mean time for 75 degrees west at the moment of the first dial, as
# quivendel-render gives it, and a second later (the second dial reads the
# clock after the first).
mean_time_west() {
  "$render" --at "$(date +%F)T$1" --mode ortszeit --longitude -75 | sed -n '2s/.* //p'
}

typing() {
  local delay=$1 texts
  start_clock "$work/typing-$delay"
  click_panel "$ortszeit"
  type_into "$laenge" "$delay" -75
  sleep 2  # past the pause that ends the typing
  screenshot "typed-minus-75-at-$delay-ms"
  expect_field "$laenge" -75 "-75 typed at $delay ms a key in Ortszeit"
  copy_picture "minus-75-at-$delay-ms"
  grep -q '>MOZ<' "$artifacts/minus-75-at-$delay-ms.svg" || fail "no MOZ label after typing -75"
  mapfile -t texts < <(clock_texts "minus-75-at-$delay-ms")
  [ "${#texts[@]}" = 4 ] || fail "the picture's texts: ${texts[*]}"
  local want later
  want=$(mean_time_west "${texts[1]}")
  later=$(date -u -d "1970-01-01 $want 1 second" +%T)
  [ "${texts[3]}" = "$want" ] || [ "${texts[3]}" = "$later" ] ||
    fail "the second dial shows ${texts[3]} beside ${texts[1]}, local mean time at 75° west is $want"
  echo "ok: -75 typed at $delay ms a key stays -75; MOZ ${texts[3]} beside MMEZ ${texts[1]}"

  click_panel "$grundzahl"
  xdotool key ctrl+a Delete
  xdotool type --delay "$delay" 60
  sleep 2
  expect_field "$grundzahl" 60 "60 typed at $delay ms a key into the emptied Grundzahl"
  echo "ok: Grundzahl emptied and 60 typed at $delay ms a key gives 60"

  type_into "$grundzahl" "$delay" abc
  xdotool key Tab
  expect_field "$grundzahl" 1 "abc and Tab in Grundzahl"
  type_into "$laenge" "$delay" abc
  xdotool key Tab
  expect_field "$laenge" 0 "abc and Tab in geogr.Länge in Ortszeit"
  echo "ok: abc then Tab gives 1 in Grundzahl and 0 in geogr.Länge"

  # The digits before the point keep their minus sign: west, not east.
  type_into "$laenge" "$delay" -13.5
  xdotool key Tab
  expect_field "$laenge" -13 "-13.5 and Tab in geogr.Länge"
  echo "ok: -13.5 then Tab gives -13 in geogr.Länge"
  end_clock
}

typing 5
typing 200

# --- the keyboard's focus ----------------------------------------------------

# The window's pixels of a field's text part, as "left top width height".
field_pixels() {
  local left top w h
  read -r left top w h <<<"$1"
  local panel_y
  panel_y=$(panel_top)
  "$convert" "$work/window.png" -crop "${w}x${h}+${left}+$((panel_y + top))" +repage \
    "$work/$2.png"
}
# Grundzahl, which has the focus, looks unlike Stunden/Tag, which shows the
# same text: a frame or the caret marks it.
focus_shown() {
  import -window "$window" "$work/window.png"
  field_pixels "$grundzahl" first
  field_pixels "$tagstunden" second
  local differing
  differing=$("$convert" "$work/first.png" "$work/second.png" -compose Difference -composite \
    -threshold 0 -format '%[fx:round(mean*w*h)]' info:)
  ((differing > 0))
}

keyboard() {
  local conf
  conf=$(conf_of "$work/keyboard")
  start_clock "$work/keyboard"
  wait_for "the focus shown in Grundzahl" focus_shown
  screenshot keyboard-start
  # Space goes into Grundzahl ("100 " reads 100), not to a radio button.
  xdotool key space
  sleep 2
  copy_picture keyboard-space
  grep -q '>MWZ<' "$artifacts/keyboard-space.svg" || fail "Space at the start chose another second dial"
  expect_field "$grundzahl" 100 "Grundzahl after a Space at the start"
  echo "ok: the focus starts, visibly, in Grundzahl; a Space there chooses nothing"

  # Emptied, a rest past the pause, 24 typed, Tab: 24, not 124.
  click_panel "$tagstunden"
  xdotool key ctrl+a BackSpace
  sleep 2
  xdotool type --delay 50 24
  xdotool key Tab
  sleep 2
  expect_field "$tagstunden" 24 "Stunden/Tag emptied, 2 s, 24 typed and Tab"
  echo "ok: Stunden/Tag emptied, a rest, 24 typed: 24"

  # With one dial Tab goes round the two fields the window shows, selecting
  # each one's text: 7 typed after Tab from Stunden/Tag is Grundzahl's,
  # not the unseen geogr.Länge's.
  menu_item i z
  narrow() { geometry && [ "$WIDTH" = "$one_dial_width" ]; }
  wait_for "one dial" narrow
  click_panel "$tagstunden"
  xdotool key Tab
  xdotool type 7
  xdotool key Tab
  xdotool type 30
  sleep 2
  end_clock
  for line in Grundzahl=7 StundenTag=30; do
    expect_kept "$line" "$conf"
  done
  # geogr.Länge did not change, so it is not written at all.
  ! grep -q '^Laenge=' "$conf" || fail "geogr.Länge changed: $(grep '^Laenge=' "$conf")"
  echo "ok: with one dial Tab stays within the window: 7 into Grundzahl, 30 into Stunden/Tag"
}

# --- every setting kept ------------------------------------------------------

conf_of() { echo "$1/config/Quivendel/Quivendel.conf"; }

expect_kept() {
  grep -qx "$1" "$2" || fail "the settings file has no line '$1':"$'\n'"$(cat "$2")"
}

kept_settings() {
  local conf
  conf=$(conf_of "$work/kept")
  start_clock "$work/kept"
  type_into "$grundzahl" 5 60
  type_into "$tagstunden" 5 24
  type_into "$laenge" 5 -75
  click_panel "$sternzeit"
  menu_item i m
  menu_item i b
  menu_item i z
  narrow() { geometry && [ "$WIDTH" = "$one_dial_width" ]; }
  wait_for "one dial" narrow
  xdotool windowmove --sync "$window" 200 150
  end_clock
  for line in Grundzahl=60 StundenTag=24 Laenge=-75 Anzeige=sternzeit ZweiteUhr=false \
    MathematischeRichtung=false Zeitbezeichnungen=false X=200 Y=150 Breite=$one_dial_width; do
    expect_kept "$line" "$conf"
  done
  cp "$conf" "$work/kept.conf"

  start_clock "$work/kept"
  screenshot kept-restarted
  geometry
  [ "$X $Y $WIDTH" = "200 150 $one_dial_width" ] || fail "restarted at $X,$Y, $WIDTH wide"
  expect_field "$grundzahl" 60 "Grundzahl after the restart"
  expect_field "$tagstunden" 24 "Stunden/Tag after the restart"
  copy_picture kept-restarted
  grep -q "viewBox=\"0 0 $one_dial_width " "$artifacts/kept-restarted.svg" || fail "not one dial"
  ! grep -qE '>(MMEZ|MMESZ)<' "$artifacts/kept-restarted.svg" || fail "labels after the restart"
  end_clock
  cmp -s "$conf" "$work/kept.conf" || fail "a run that changed nothing rewrote the settings file"

  start_clock "$work/kept"
  menu_item i z
  wide() { geometry && [ "$WIDTH" = "$start_width" ]; }
  wait_for "two dials" wide
  expect_field "$laenge" -75 "geogr.Länge after the restart"
  end_clock
  expect_kept ZweiteUhr=true "$conf"
  expect_kept Anzeige=sternzeit "$conf"
  expect_kept MathematischeRichtung=false "$conf"
  echo "ok: every setting and the window's place are kept from one start to the next"
}

kept_settings
keyboard

# --- two clocks at once ----------------------------------------------------

# The first clock sets Grundzahl 60, the second, started beside it, Stunden/Tag
# 24; the first ends, then the second: both changes are kept. The second
# opens a cascade step right of and below the first.
two_clocks() {
  local home=$work/two conf first_window first_pid first_at
  conf=$(conf_of "$home")
  start_clock "$home"
  first_window=$window first_pid=$program_pid
  geometry
  first_at="$X $Y"
  clock_log=err-second start_clock "$home"
  geometry
  [ "$X $Y" = "$((${first_at% *} + 30)) $((${first_at#* } + 30))" ] ||
    fail "the second clock opened at $X,$Y, the first at ${first_at/ /,}"
  screenshot two-clocks
  local second_window=$window second_pid=$program_pid
  window=$first_window program_pid=$first_pid
  xdotool windowraise "$window"
  type_into "$grundzahl" 5 60
  sleep 1.5 # past the keeper's delay
  expect_kept Grundzahl=60 "$conf"
  window=$second_window program_pid=$second_pid
  xdotool windowraise "$window"
  type_into "$tagstunden" 5 24
  sleep 1.5
  expect_kept StundenTag=24 "$conf"
  window=$first_window program_pid=$first_pid
  end_clock
  window=$second_window program_pid=$second_pid
  end_clock
  expect_kept Grundzahl=60 "$conf"
  expect_kept StundenTag=24 "$conf"
  ! grep -q '^[XY]=' "$conf" || fail "the places the clocks opened at were kept: $(cat "$conf")"
  [ ! -s "$home/err.log" ] && [ ! -s "$home/err-second.log" ] ||
    fail "the clocks said: $(cat "$home"/err*.log)"
  start_clock "$home"
  expect_field "$grundzahl" 60 "Grundzahl after two clocks"
  expect_field "$tagstunden" 24 "Stunden/Tag after two clocks"
  end_clock
  echo "ok: two clocks keep each other's changes; the second opened 30 pixels right and down"
}

two_clocks

# --- settings files the program cannot use -----------------------------------

good_file() {
  printf '[Fenster]\nBreite=700\nHoehe=400\nX=10\nY=20\n\n[Uhr]\nAnzeige=sternzeit\nGrundzahl=60\n'
}

file_damaged() { printf 'Das ist keine Einstellungsdatei.\nsondern ein Brief\n'; }
file_truncated() { good_file | head -c 70; }  # ends in the middle of a key
file_binary() { for _ in $(seq 200); do printf '\x00\x01\x7f\xfe\xff\x80\xc0[=]\n'; done; }
file_unreadable() { good_file; }
file_read_only() { good_file; }
# 20 MB; `yes` ends by the broken pipe.
file_huge() { yes Kommentar="$(printf 'a%.0s' $(seq 70))" | head -c 20000000 || true; }
file_unusable() { printf '[Uhr]\nAnzeige=utc\nGrundzahl=sechzig\n'; }
file_out_of_range() { printf '[Fenster]\nBreite=700\nHoehe=400\nX=10\nY=20\n\n[Uhr]\nGrundzahl=250\n'; }

# What a file set aside holds once the run has turned "Zeitbezeichnungen"
# off: the start values for what was unusable, and that change.
after_damaged='[Uhr]
Zeitbezeichnungen=false'
after_truncated=$after_damaged after_binary=$after_damaged after_huge=$after_damaged
after_unusable='[Uhr]
Anzeige=weltzeit
Grundzahl=100
Zeitbezeichnungen=false'
after_out_of_range='[Fenster]
Breite=700
Hoehe=400
X=10
Y=20

[Uhr]
Grundzahl=100
Zeitbezeichnungen=false'

# bad_file NAME MODE WHO SHOWN PHRASE OUTCOME: the file that file_NAME
# writes with permissions MODE (a folder or a pipe for those names), and
# the program started by WHO (caller: the test's own user; bound: a user
# whom MODE binds, see bound_user). It says PHRASE in its one line on
# standard error and shows what SHOWN says (start: the start values; file:
# good_file's; placed: 700 wide with the start values). Then a change, and
# the end: with OUTCOME kept, the file is as it was and no copy is made;
# with AFTER, the line names the copy, which holds the file as it was, the
# file holds what after_NAME says, and the next start says nothing.
bad_file() {
  local name=$1 mode=$2 who=$3 shown=$4 phrase=$5 outcome=$6 user=""
  [ "$who" = caller ] || user=$bound_user
  local want_grundzahl=100 want_label=MWZ want_width=$start_width
  [ "$shown" = file ] && want_grundzahl=60 want_label=MSZ want_width=700
  [ "$shown" = placed ] && want_width=700
  local home=$work/bad-$name conf before
  conf=$(conf_of "$home")
  mkdir -p "$(dirname "$conf")"
  case $name in
    folder) mkdir "$conf" && before=folder ;;
    pipe) mkfifo "$conf" && before=pipe ;;
    *)
      "file_$name" >"$conf"
      before=$(sha256sum <"$conf")
      chmod "$mode" "$conf"
      ;;
  esac
  # The folder is the user's to write in: only the file is protected.
  [ -z "$user" ] || chown "$user" "$(dirname "$conf")"
  start_clock "$home" "$user"
  screenshot "bad-$name"
  local lines
  lines=$(wc -l <"$home/err.log")
  [ "$lines" = 1 ] || fail "$name: standard error has $lines lines:"$'\n'"$(cat "$home/err.log")"
  grep -q "^Quivendel: .*$phrase" "$home/err.log" ||
    fail "$name: standard error does not say '$phrase': $(cat "$home/err.log")"
  expect_field "$grundzahl" "$want_grundzahl" "$name: Grundzahl"
  copy_picture "bad-$name"
  grep -q ">$want_label<" "$artifacts/bad-$name.svg" || fail "$name: no $want_label label"
  grep -q "viewBox=\"0 0 $want_width " "$artifacts/bad-$name.svg" || fail "$name: not $want_width wide"
  menu_item i b  # a change, which the program would write
  sleep 1
  end_clock
  [ "$(wc -l <"$home/err.log")" = 1 ] || fail "$name: more lines: $(cat "$home/err.log")"
  local copies
  copies=$(cd "$(dirname "$conf")" && ls -A | grep -v -x -e Quivendel.conf -e Quivendel.conf.lock || true)
  case $outcome in
    kept)
      [ -z "$copies" ] || fail "$name: copies made: $copies"
      case $before in
        folder) [ -d "$conf" ] || fail "$name: the folder is gone" ;;
        pipe) [ -p "$conf" ] || fail "$name: the pipe is gone" ;;
        *)
          local mode_after
          mode_after=$(stat -c %03a "$conf")
          [ "$mode_after" = "$mode" ] || fail "$name: the settings file's mode is $mode_after, not $mode"
          chmod u+r "$conf" # for the test's own reading, when its owner may not read it
          [ "$(sha256sum <"$conf")" = "$before" ] || fail "$name: the settings file was changed"
          ;;
      esac
      echo "ok: $name settings file, left as it was: $(cat "$home/err.log")"
      ;;
    after)
      [ "$copies" = Quivendel.conf.unbrauchbar ] || fail "$name: the copies are '$copies'"
      grep -qF "Der alte Inhalt ist in „$conf.unbrauchbar“ aufbewahrt." "$home/err.log" ||
        fail "$name: the copy is not named: $(cat "$home/err.log")"
      [ "$(sha256sum <"$conf.unbrauchbar")" = "$before" ] ||
        fail "$name: the copy does not hold the file as it was"
      local after_var=after_$name
      [ "$(cat "$conf")" = "${!after_var}" ] ||
        fail "$name: the file holds"$'\n'"$(cat "$conf")"$'\n'"expected"$'\n'"${!after_var}"
      mv "$home/err.log" "$home/first.log"
      start_clock "$home" "$user"
      end_clock
      [ ! -s "$home/err.log" ] || fail "$name: the next start said: $(cat "$home/err.log")"
      echo "ok: $name settings file, set aside and replaced: $(cat "$home/first.log")"
      ;;
  esac
}

bad_file damaged 644 caller start "beschädigt (Zeile 1 ist keine Einstellung)" after
bad_file truncated 644 caller start "beschädigt (Zeile 9 ist keine Einstellung)" after
bad_file binary 644 caller start "beschädigt" after
bad_file huge 644 caller start "zu groß" after
bad_file unusable 644 caller start "sind unbrauchbar: Uhr/Grundzahl „sechzig“, Uhr/Anzeige „utc“" after
bad_file out_of_range 644 caller placed "ist unbrauchbar: Uhr/Grundzahl „250“" after
bad_file unreadable 000 bound start "kann nicht gelesen werden (Zugriff verweigert)" kept
bad_file read_only 444 bound file "schreibgeschützt" kept
bad_file folder - caller start "kann nicht gelesen werden (keine gewöhnliche Datei)" kept
bad_file pipe - caller start "kann nicht gelesen werden (keine gewöhnliche Datei)" kept

# --- pasting beside owners of the clipboard ----------------------------------
# Qt's own paste stood still for 15 s beside an owner that never answers,
# and quitting after Strg+C waited 5 s for a manager that never answers.

readonly paint_box_height=495
# Longest time without a new picture that a paste may cause, in µs; a
# frozen clock stands still for the whole time watched.
readonly longest_allowed_gap_us=500000 watched_s=3

# The longest time, in µs, in which the left dial showed no new picture,
# watched for watched_s seconds.
longest_gap_us() {
  geometry
  local crop="470x$paint_box_height+0+$((HEIGHT - panel_height - paint_box_height))"
  local last="" shot now changed=${EPOCHREALTIME/./} longest=0
  local end=$((changed + watched_s * 1000000))
  while now=${EPOCHREALTIME/./} && ((now < end)); do
    shot=$(import -window "$window" -crop "$crop" rgb:- 2>/dev/null | md5sum)
    now=${EPOCHREALTIME/./}
    if [ "$shot" != "$last" ]; then
      last=$shot
      ((now - changed > longest)) && longest=$((now - changed))
      changed=$now
    fi
  done
  ((now - changed > longest)) && longest=$((now - changed))
  echo "$longest"
}

expect_running() {
  local gap
  gap=$(longest_gap_us)
  ((gap < longest_allowed_gap_us)) || fail "$1: no new picture for $((gap / 1000)) ms"
  echo "ok: $1: the clock ran on, longest $((gap / 1000)) ms without a new picture"
}

# hang_owner SELECTION TEXT: an xclip holds the selection and is stopped
# before it answers anyone; its process in hung_owner.
hang_owner() {
  printf '%s' "$2" | xclip -selection "$1" -i -quiet >/dev/null 2>&1 &
  hung_owner=$!
  pids+=("$hung_owner")
  owned() { xclip -selection "$1" -o -t TARGETS >/dev/null 2>&1; }
  wait_for "xclip on the $1 selection" owned "$1"
  kill -STOP "$hung_owner"
}
# A stopped process ends only once it may run again.
on_exit() { [ -z "${hung_owner:-}" ] || kill -CONT "$hung_owner" 2>/dev/null; }
release_owner() {
  kill -CONT "$hung_owner" 2>/dev/null || true
  kill "$hung_owner" 2>/dev/null || true
  wait "$hung_owner" 2>/dev/null || true
}

# Each way to paste into Grundzahl, and the selection it reads.
paste_strg-v() { xdotool key ctrl+v; }
paste_umschalt-einfg() { xdotool key shift+Insert; }
paste_middle-button() { click_panel "$grundzahl" 2; }
paste_einfuegen() {
  click_panel "$grundzahl" 3
  sleep 0.3
  xdotool key udiaeresis  # "Einf&ügen"
}
readonly ways="strg-v umschalt-einfg middle-button einfuegen"
selection_of() { if [ "$1" = middle-button ]; then echo primary; else echo clipboard; fi; }

start_clock "$work/pastes"
for how in $ways; do
  click_panel "$grundzahl"
  hang_owner "$(selection_of "$how")" 12
  "paste_$how"
  expect_running "$how from an owner that never answers"
  release_owner
  expect_field "$grundzahl" 100 "$how from an owner that never answers"
done

# The text pasted replaces the field's selection; the middle button pastes
# into the emptied field, since it lets go of the selection first.
for how in $ways; do
  click_panel "$grundzahl"
  xdotool key ctrl+a
  [ "$how" = middle-button ] && xdotool key BackSpace
  printf 42 | xclip -selection "$(selection_of "$how")" -i
  "paste_$how"
  sleep 0.5
  expect_field "$grundzahl" 42 "$how"
  echo "ok: $how pastes 42"
done
end_clock

# start_manager MODE: the test's clipboard manager, its lines in manager.log.
start_manager() {
  "$manager" "$1" >"$work/manager.log" 2>&1 &
  manager_pid=$!
  pids+=("$manager_pid")
  wait_for "the clipboard manager" grep -qx ready "$work/manager.log"
}
stop_manager() {
  kill "$manager_pid" 2>/dev/null || true
  wait "$manager_pid" 2>/dev/null || true
}

# Strg+C on the picture, then "Datei", "Ende"; the time from the item's key
# to the program's end in ms, in quit_ms.
copy_and_quit() {
  copy_picture copied
  xdotool key --clearmodifiers alt+d
  wait_for "the menu to open" menu_open
  local from=${EPOCHREALTIME/./}
  xdotool key e
  ended() { ! kill -0 "$program_pid" 2>/dev/null; }
  wait_for "the program to end" ended
  quit_ms=$(((${EPOCHREALTIME/./} - from) / 1000))
  wait "$program_pid" || fail "exit status $?: $(cat "$home/err.log")"
}

start_manager silent
start_clock "$work/silent-manager"
copy_and_quit
((quit_ms < 1000)) || fail "quitting beside a manager that never answers took $quit_ms ms"
echo "ok: quitting beside a manager that never answers took $quit_ms ms"
stop_manager

# A manager that answers holds the copy after the end.
start_manager keeper
start_clock "$work/keeping-manager"
copy_and_quit
((quit_ms < 1000)) || fail "quitting beside a manager that answers took $quit_ms ms"
grep -q '^saved [1-9]' "$work/manager.log" || fail "the manager took nothing: $(cat "$work/manager.log")"
kept() { clipboard image/svg+xml >"$work/kept.svg"; }
wait_for "the manager to hold the clipboard" kept
cmp -s "$artifacts/copied.svg" "$work/kept.svg" || fail "the manager holds another picture"
echo "ok: the manager holds the copied picture after the end ($quit_ms ms to quit)"
stop_manager

echo "x11 settings test: all checks passed"
