#!/usr/bin/env bash
# The real program under an X server of its own beside programs that hold
# the clipboard and never answer (an xclip stopped with SIGSTOP, a
# clipboard manager that reads nothing): a paste by Strg+V, Umschalt+Einfg,
# the middle button or "Einfügen" leaves the field as it was and the clock
# running, its longest time without a new picture well under 0.5 s (Qt's
# own paste stood still for 15 s); quitting after Strg+C takes well under a
# second (Qt waited 5 s for the manager). With owners that answer, every
# paste lands, and a manager that answers keeps the copied picture on the
# clipboard after the program ended.
#
# Usage: x11_clipboard_test.sh QUIVENDEL CLIPBOARD_MANAGER ARTIFACTS_DIR
set -euo pipefail

program=$1
manager=$2
artifacts=$3
rm -rf "$artifacts"
mkdir -p "$artifacts"
readonly timeout_s=20
# shellcheck source=scripts/lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../../scripts/lib.sh"
start_test_session

readonly panel_height=41 paint_box_height=495
# A field's text part in the panel: left top width height.
readonly grundzahl="96 8 57 24"
# Longest time without a new picture that a paste may cause, in µs; a
# frozen clock stands still for the whole time watched.
readonly longest_allowed_gap_us=500000 watched_s=3

find_window() {
  xdotool search --onlyvisible --pid "$program_pid" --name '^Quivendel$' | head -n1 | grep .
}
geometry() { eval "$(xdotool getwindowgeometry --shell "$window")"; }
settled() {
  geometry
  local before="$X $Y $WIDTH $HEIGHT"
  sleep 0.3
  geometry
  [ "$before" = "$X $Y $WIDTH $HEIGHT" ]
}

start_clock() {
  "$program" >"$work/out.log" 2>"$work/err.log" &
  program_pid=$!
  pids+=("$program_pid")
  wait_for "the window" find_window
  window=$(find_window)
  xdotool windowfocus --sync "$window"
  wait_for "the window at its place" settled
}

# Clicks the middle of a panel child given as "left top width height".
field_point() {
  local left top w h
  read -r left top w h <<<"$1"
  geometry
  echo $((left + w / 2)) $((HEIGHT - panel_height + top + h / 2))
}
click_field() {
  # shellcheck disable=SC2046
  xdotool mousemove --window "$window" $(field_point "$1") click "${2:-1}"
}

clipboard() { timeout 5 xclip -selection clipboard -o ${1:+-t "$1"} 2>/dev/null; }

# The field's text, through its selection copied to the clipboard.
field_text() {
  click_field "$1"
  printf 'von-xclip' | xclip -selection clipboard -i
  xdotool key ctrl+a ctrl+c
  taken() { [ "$(clipboard)" != von-xclip ]; }
  wait_for "the field's text on the clipboard" taken
  clipboard
}

expect_field() {
  local got
  got=$(field_text "$1")
  [ "$got" = "$2" ] || fail "$3: the field shows '$got', expected '$2'"
}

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

# --- pastes from owners that never answer -----------------------------------

# Each way to paste into Grundzahl, and the selection it reads.
paste_strg-v() { xdotool key ctrl+v; }
paste_umschalt-einfg() { xdotool key shift+Insert; }
paste_middle-button() { click_field "$grundzahl" 2; }
paste_einfuegen() {
  click_field "$grundzahl" 3
  sleep 0.3
  xdotool key udiaeresis  # "Einf&ügen"
}
readonly ways="strg-v umschalt-einfg middle-button einfuegen"
selection_of() { if [ "$1" = middle-button ]; then echo primary; else echo clipboard; fi; }

start_clock
for how in $ways; do
  selection=$(selection_of "$how")
  click_field "$grundzahl"
  hang_owner "$selection" 12
  "paste_$how"
  expect_running "$how from an owner that never answers"
  release_owner
  expect_field "$grundzahl" 100 "$how from an owner that never answers"
done
screenshot after-hung-pastes

# --- pastes from owners that answer -----------------------------------------

# The text pasted replaces the field's selection; the middle button pastes
# into the emptied field, since it lets go of the selection first.
for how in $ways; do
  selection=$(selection_of "$how")
  click_field "$grundzahl"
  xdotool key ctrl+a
  [ "$how" = middle-button ] && xdotool key BackSpace
  printf 42 | xclip -selection "$selection" -i
  "paste_$how"
  sleep 0.5
  expect_field "$grundzahl" 42 "$how"
  echo "ok: $how pastes 42"
done

# --- quitting after Strg+C beside a manager that never answers ---------------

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

# Strg+C on the picture, then "Datei", "Ende"; the time from the menu's
# key to the program's end in ms, in quit_ms.
copy_and_quit() {
  geometry
  xdotool mousemove --window "$window" 236 $((HEIGHT - panel_height - 200)) click 1
  xdotool key ctrl+c
  copied() { clipboard TARGETS | grep -qx 'image/svg+xml'; }
  wait_for "the picture on the clipboard" copied
  clipboard image/svg+xml >"$work/copied.svg"
  xdotool key --clearmodifiers alt+d
  sleep 0.5
  local from=${EPOCHREALTIME/./}
  xdotool key e
  ended() { ! kill -0 "$program_pid" 2>/dev/null; }
  wait_for "the program to end" ended
  quit_ms=$(((${EPOCHREALTIME/./} - from) / 1000))
  wait "$program_pid" || fail "exit status $?: $(cat "$work/err.log")"
}

start_manager silent
copy_and_quit
((quit_ms < 1000)) || fail "quitting beside a manager that never answers took $quit_ms ms"
echo "ok: quitting beside a manager that never answers took $quit_ms ms"
stop_manager

# --- a manager that answers keeps the copy -----------------------------------

start_manager keeper
start_clock
copy_and_quit
((quit_ms < 1000)) || fail "quitting beside a manager that answers took $quit_ms ms"
grep -q '^saved [1-9]' "$work/manager.log" || fail "the manager took nothing: $(cat "$work/manager.log")"
kept() { clipboard image/svg+xml >"$work/kept.svg"; }
wait_for "the manager to hold the clipboard" kept
cmp -s "$work/copied.svg" "$work/kept.svg" || fail "the manager holds another picture"
echo "ok: the manager holds the copied picture after the end ($quit_ms ms to quit)"
stop_manager

echo "x11 clipboard test: all checks passed"
