#!/usr/bin/env bash
# The real quivendel.exe under wine and an X server of its own, driven with
# xdotool: its paint box, hubs and hands in screenshots, the hands against
# the Linux quivendel-render's picture of the same moment; "zweite Uhr" by
# keyboard narrows the paint box to 472, "mathematische Richtung" mirrors
# the dial and "Zeitbezeichnungen" takes its label away and back; typed
# fields and the Up key reach the picture, and Tab goes from field to field;
# the focus starts, visibly, in Grundzahl; Shift+Tab enters the radio group
# at its checked button and the arrows go round the group and choose; an
# emptied field takes what is typed after a rest; Tab selects a field's
# text and, with one dial, goes round the two fields the window shows;
# Strg+C puts a metafile on the clipboard whose records are the recording
# canvas's picture of one instant, and that instant's bitmap as PNG and as
# CF_DIBV5 (with CF_DIB and CF_BITMAP made of it), of the same pixels;
# "Ende" ends the program with status 0, and the registry keeps the
# settings it changed: the next run starts where the window was left, as
# it was set, and names a kept value that does not pass, which it copies
# aside and replaces.
#
# A clipboard another program holds: the message box, the old content kept.
# --help, --version and an unknown option answer in a message box with no
# window; "Hilfe" shows the "Über Quivendel" box with the build's version;
# the copy's text is the Linux quivendel-render's for the copied instant;
# Strg+Q ends the program as "Ende" does.
#
# A screen reader names each field by the caption before it and hears its
# number; the radio buttons by their captions, the picture by its readings.
#
# Usage: wine_window_test.sh WINE_RUN QUIVENDEL_EXE CLIPBOARD_PICTURE_EXE CLIPBOARD_HOLDER_EXE
#                            MESSAGE_BOX_EXE ACCESSIBLE_NAMES_EXE LINUX_RENDER ARTIFACTS
#                            VERSION
# Every screenshot lands in ARTIFACTS; a failing step leaves its own.
set -euo pipefail

wine_run=$1 program=$2 clipboard_picture=$3 clipboard_holder=$4 message_box=$5
accessible_names=$6 render=$7 artifacts=$8 version=$9
readonly timeout_s=60
readonly paint_box_height=495 panel_height=41
readonly convert=/usr/bin/convert  # ImageMagick's own

rm -rf "$artifacts"
mkdir -p "$artifacts"
work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

screenshot() { import -window root "$artifacts/$1.png"; }
fail() {
  echo "FAIL: $*" >&2
  screenshot "FAILED-$(date +%H%M%S)" || true
  exit 1
}
wait_for() {
  local what=$1
  shift
  local deadline=$((SECONDS + timeout_s))
  until "$@" >/dev/null 2>&1; do
    ((SECONDS < deadline)) || fail "timed out waiting for $what"
    sleep 0.1
  done
}

exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset >"$work/xvfb.log" 2>&1 &
pids+=($!)
exec 3>&-
wait_for "Xvfb to start" test -s "$work/display"
export DISPLAY=":$(head -n1 "$work/display")"
export QUIVENDEL_WINE_DISPLAY=$DISPLAY
wait_for "the X server" xdpyinfo

# Windows programs of the test, under wine on this X server; wine's own
# (reg) from the build folder, whose wine prefix they share.
windows() { (cd "$(dirname "$program")" && "$wine_run" "$@"); }
# Start values: nothing kept from an earlier run.
windows reg delete 'HKCU\Software\Quivendel' /f >/dev/null 2>&1 || true

pixel() {
  "$convert" "$artifacts/$1.png" -crop "1x1+$2+$3" -depth 8 \
    -format '%[fx:int(255*r)],%[fx:int(255*g)],%[fx:int(255*b)]' info:
}
expect_pixel() {
  local got
  got=$(pixel "$1" "$2" "$3")
  [ "$got" = "$4" ] || fail "$5: pixel ($2,$3) of $1 is $got, expected $4"
}
# The hubs of a paint box: each a disc whose 9 x 9 square around the
# centre is pure blue, and none elsewhere (find_hubs.py gives the middle of
# each disc's such squares, which the hands beside it may shift a pixel).
expect_hubs() {
  local name=$1
  shift
  local found
  found=$(python3 "$(dirname "$0")/../find_hubs.py" "$artifacts/$name-box.png" | tr '\n' ' ')
  local count=0
  for centre in "$@"; do
    count=$((count + 1))
    local extremes
    extremes=$("$convert" "$artifacts/$name-box.png" -crop "9x9+$((centre - 4))+$((247 - 4))" \
      -depth 8 -format '%[fx:int(255*minima.b)],%[fx:int(255*maxima.r)],%[fx:int(255*maxima.g)]' info:)
    [ "$extremes" = "255,0,0" ] || fail "$name: no hub at ($centre, 247); hubs at $found"
  done
  [ "$(wc -w <<<"$found")" = $((2 * count)) ] || fail "$name: hubs at $found, expected $count"
}

milliseconds() { date +%s%3N; }
iso_utc() { date -u -d "@${1:0:-3}.${1: -3}" +%Y-%m-%dT%H:%M:%S.%3NZ; }

# A Windows path of the test's folders.
windows_path() { echo "Z:${1//\//\\}"; }

# --- the command line: a message box, no window ----------------------------
# answer STATUS NAME ARGUMENT...: the program started with the arguments
# shows a box titled "Quivendel", whose text lands in NAME.txt, and ends
# with STATUS once it is closed.
answer() {
  local expected=$1 name=$2
  shift 2
  "$wine_run" "$program" "$@" >"$work/options.log" 2>&1 &
  local pid=$!
  windows "$message_box" Quivendel "$(windows_path "$artifacts/$name.txt")" ||
    fail "no message box for $*"
  local status=0
  wait "$pid" || status=$?
  [ "$status" = "$expected" ] || fail "$* ended with status $status, expected $expected"
}
answer 0 version --version
[ "$(tr -d '\r' <"$artifacts/version.txt")" = "quivendel $version" ] ||
  fail "--version says $(cat "$artifacts/version.txt")"
answer 0 help --help
for part in "Aufruf: quivendel" "--version" 'HKEY_CURRENT_USER\Software\Quivendel' \
  "quivendel-render --help"; do
  grep -qF -- "$part" "$artifacts/help.txt" || fail "--help does not say $part"
done
! grep -q "Optionen von" "$artifacts/help.txt" || fail "--help names a toolkit's options"
answer 2 refused --nonsense
grep -qF "quivendel: unbekannte Option „--nonsense“" "$artifacts/refused.txt" ||
  fail "an unknown option is refused with: $(cat "$artifacts/refused.txt")"

# --- start the clock -----------------------------------------------------
"$wine_run" "$program" >"$work/program.log" 2>&1 &
program_pid=$!
pids+=("$program_pid")
find_window() { xdotool search --onlyvisible --name '^Quivendel$' | head -n1 | grep .; }
wait_for "the window" find_window
window=$(find_window)

# Without a window manager the X window is the client area and the menu
# bar; the paint box stands above the panel at its left edge.
geometry() {
  eval "$(xdotool getwindowgeometry --shell "$window")"
  box_x=$X
  box_y=$((Y + HEIGHT - panel_height - paint_box_height))
  panel_y=$((Y + HEIGHT - panel_height))
}
focus() { xdotool windowfocus --sync "$window"; }

# A screenshot between two readings of the clock, and its paint box.
shoot() {
  local name=$1 width=$2
  shot_from=$(milliseconds)
  import -window "$window" "$work/window.png"
  shot_to=$(milliseconds)
  geometry
  "$convert" "$work/window.png" -crop "${width}x${paint_box_height}+0+$((box_y - Y))" +repage \
    "$artifacts/$name-box.png"
}

hub_at() {
  shoot "$1" "$WIDTH"
  [ "$(pixel "$1-box" "$2" 247)" = "0,0,255" ]
}
geometry
wait_for "the first picture" hub_at start 235
[ "$WIDTH" = 940 ] || fail "the paint box is $WIDTH wide, expected 940"
menu_height=$((HEIGHT - panel_height - paint_box_height))
((menu_height >= 15 && menu_height <= 40)) || fail "a menu bar of $menu_height pixels"
screenshot start
expect_pixel start $((box_x + 3)) $((box_y + 3)) 255,255,255 "white paint box, top left"
expect_pixel start $((box_x + 936)) $((box_y + 494)) 255,255,255 "white paint box, bottom right"
expect_pixel start $((box_x + 470)) $((panel_y)) 240,240,240 "the panel below the paint box"
expect_pixel start $((box_x + 4)) $((panel_y + 36)) 240,240,240 "the panel"
expect_hubs start 235 705

# --- what a screen reader hears -------------------------------------------
windows "$accessible_names" "$(windows_path "$artifacts/accessible.txt")" ||
  fail "the window's controls could not be read"
cat "$artifacts/accessible.txt"
for line in "text | Grundzahl | 100" "text | Stunden/Tag | 100" "text | geogr.Länge | 13"; do
  grep -qxF "$line" "$artifacts/accessible.txt" || fail "a screen reader does not hear: $line"
done
for caption in Ortszeit Weltzeit Sternzeit; do
  grep -qE "^[^|]* \| $caption \| \$" "$artifacts/accessible.txt" || fail "no control named $caption"
done
grep -qE '^[^|]* \| MMEZ [0-9:]+, [0-9:]+; MWZ [0-9:]+, [0-9:]+ \| $' "$artifacts/accessible.txt" ||
  fail "the picture is not named by its readings"

# --- the hands against the Linux program's picture -----------------------
# A picture's blue pixels black, all others white.
blue_mask() {
  "$convert" "$1" -alpha off -separate \( -clone 0 -clone 1 -compose Lighten -composite \) \
    -delete 0,1 -compose Minus_Src -composite -threshold 30% -negate "$2"
}
# How many black pixels of the first mask have no black pixel of the
# second within two pixels (GDI draws without antialiasing, Qt with).
unmatched() {
  "$convert" \( "$1" -negate \) \( "$2" -morphology Erode Disk:2 \) -compose Darken -composite \
    -format '%[fx:round(mean*w*h)]' info:
}
# The window's paint box against quivendel-render's pictures of the
# instants from the screenshot's start to its end, 20 a second (the second
# hand sweeps; its tip moves less than a pixel in 50 ms):
# every blue pixel of the window lies near blue of one of them, and every
# pixel blue in all of them lies near the window's.
hands_match() {
  local name=$1
  shift
  local ms=$shot_from masks=()
  while :; do
    local mask=$work/$name-$ms-mask.png
    "$render" --at "$(iso_utc "$ms")" "$@" -o "$work/$name-$ms.png"
    blue_mask "$work/$name-$ms.png" "$mask"
    masks+=("$mask")
    ((ms < shot_to)) || break
    ms=$((ms + 50 > shot_to ? shot_to : ms + 50))
  done
  "$render" --at "$(iso_utc "$shot_from")" "$@" >"$artifacts/$name-from.txt"
  "$render" --at "$(iso_utc "$shot_to")" "$@" >"$artifacts/$name-to.txt"
  blue_mask "$artifacts/$name-box.png" "$work/$name-mask.png"
  "$convert" "${masks[@]}" -evaluate-sequence Min "$work/$name-any.png"
  "$convert" "${masks[@]}" -evaluate-sequence Max "$work/$name-all.png"
  local stray missing
  stray=$(unmatched "$work/$name-mask.png" "$work/$name-any.png")
  missing=$(unmatched "$work/$name-all.png" "$work/$name-mask.png")
  # For a look: the window's picture with its stray pixels in red.
  "$convert" \( "$work/$name-mask.png" -negate \) \( "$work/$name-any.png" -morphology Erode Disk:2 \) \
    -compose Darken -composite "$work/$name-stray-map.png"
  "$convert" "$artifacts/$name-box.png" \( +clone -fill red -colorize 100 \) \
    "$work/$name-stray-map.png" -composite "$artifacts/$name-stray.png"
  echo "$stray blue pixels of the window far from quivendel-render's, $missing of its missing" \
    "($(tr '\n' ' ' <"$artifacts/$name-from.txt"))" >"$work/hands"
  ((stray == 0 && missing == 0))
}
# A screenshot of the paint box WIDTH wide whose hands are quivendel-render's,
# taken again while the machine is too busy for a quick one.
shot_matches() {
  local name=$1 width=$2
  shift 2
  shoot "$name" "$width"
  echo "the screenshot took $((shot_to - shot_from)) ms" >"$work/hands"
  ((shot_to - shot_from < 1000)) && hands_match "$name" "$@"
}
same_hands() {
  local deadline=$((SECONDS + timeout_s))
  until shot_matches "$@"; do
    ((SECONDS < deadline)) || fail "$1: $(cat "$work/hands")"
  done
}
same_hands start 940

# --- the keyboard's focus ------------------------------------------------
# The window's pixels of an edit control's box in the panel, "left top w h".
edit_pixels() {
  local left top w h
  read -r left top w h <<<"$1"
  geometry
  "$convert" "$work/window.png" -crop "${w}x${h}+${left}+$((HEIGHT - panel_height + top))" +repage \
    "$work/$2.png"
}
# Grundzahl, which has the focus, looks unlike Stunden/Tag, which shows the
# same text, in some screenshot: its caret blinks.
focus_shown() {
  import -window "$window" "$work/window.png"
  edit_pixels "96 8 57 24" first
  edit_pixels "280 8 57 24" second
  (($("$convert" "$work/first.png" "$work/second.png" -compose Difference -composite \
    -threshold 0 -format '%[fx:round(mean*w*h)]' info:) > 0))
}
focus
wait_for "the caret in Grundzahl" focus_shown
cp "$work/window.png" "$artifacts/focus-at-start.png"
# Up there steps Grundzahl.
xdotool key Up
same_hands focus-at-start 940 --base 101
xdotool key Down
# Shift+Tab enters the radio group at Weltzeit; Right goes on to Sternzeit,
# round the end to Ortszeit, Left back: each chosen as the focus reaches it.
xdotool key shift+Tab Right
same_hands sternzeit-by-arrow 940 --mode sternzeit
screenshot sternzeit-by-arrow
xdotool key Right
same_hands ortszeit-by-arrow 940 --mode ortszeit
xdotool key Left Left
same_hands weltzeit-by-arrow 940
# Tab from the group to Grundzahl, its text selected: 100 typed replaces it.
xdotool key Tab
xdotool type --delay 50 100
same_hands tab-to-grundzahl 940

# --- the menu by keyboard ------------------------------------------------
# The menu is a window of its own while it is open.
visible_windows() { xdotool search --onlyvisible --pid "$program_pid" | wc -l; }
menu_open() { (($(visible_windows) >= 2)); }
menu_closed() { (($(visible_windows) <= 1)); }
menu_item() {
  focus
  wait_for "no menu open" menu_closed
  xdotool key --clearmodifiers "alt+$1"
  wait_for "the menu to open" menu_open
  xdotool key "$2"
  wait_for "the menu to close" menu_closed
}

menu_item i z
narrow() {
  geometry
  [ "$WIDTH" = 472 ]
}
wait_for "the paint box to narrow to 472" narrow
wait_for "the single dial" hub_at one-dial 236
expect_hubs one-dial 236
same_hands one-dial 472 --one-dial --size 472x495

# "mathematische Richtung" off: the dial runs clockwise; "Zeitbezeichnungen"
# off: no red label at the top left. Then both on again.
menu_item i m
same_hands clockwise 472 --one-dial --size 472x495 --clockwise
red_pixels() { "$convert" "$artifacts/$1.png" -crop "$2" -depth 8 txt:- | grep -c '#FF0000' || true; }
(($(red_pixels clockwise-box 100x30+15+15) > 20)) || fail "no red label at the top left"
menu_item i b
labels_gone() {
  shoot no-labels 472
  (($(red_pixels no-labels-box 100x30+15+15) == 0))
}
wait_for "the label to go" labels_gone
same_hands no-labels 472 --one-dial --size 472x495 --clockwise --no-labels
menu_item i m
menu_item i b
labels_back() {
  shoot labels-back 472
  (($(red_pixels labels-back-box 100x30+15+15) > 20))
}
wait_for "the label to come back" labels_back
same_hands counter-clockwise 472 --one-dial --size 472x495

# --- Hilfe: the "Über Quivendel" box ----------------------------------------
focus
wait_for "no menu open" menu_closed
xdotool key --clearmodifiers alt+h
wait_for "the Hilfe menu to open" menu_open
xdotool key Return
# Without a UTF-8 locale (an ordinary user's login shell may set none) the
# box's WM_NAME is a STRING that xdotool does not read as UTF-8, so its Ü
# is not matched; the rest of the title is.
about_open() { xdotool search --onlyvisible --name 'ber Quivendel$' | grep -q .; }
wait_for "the About box" about_open
sleep 0.5
screenshot about
windows "$message_box" "Über Quivendel" "$(windows_path "$artifacts/about.txt")" ||
  fail "the About box could not be read"
wait_for "the About box to close" menu_closed
grep -q "^Quivendel $version" "$artifacts/about.txt" || fail "the About box says $(head -n1 "$artifacts/about.txt")"
grep -q "GPL-3.0-or-later" "$artifacts/about.txt" || fail "the About box names no licence"
! grep -q "Qt" "$artifacts/about.txt" || fail "the Windows About box names Qt"

# --- typing into the fields ----------------------------------------------
# Into a field at its place in the panel: its old text away, the new typed.
type_into() {
  focus
  xdotool mousemove $((box_x + $1 + 20)) $((panel_y + 20)) click 1
  xdotool key End BackSpace BackSpace BackSpace BackSpace
  xdotool type --delay 50 "$2"
}
type_into 96 59  # Grundzahl, then one step up with the arrow key
xdotool key Up
# Tab to the next field, Stunden/Tag.
xdotool key Tab End BackSpace BackSpace BackSpace BackSpace
xdotool type --delay 50 24
# The picture of the ordinary hours, whose hour numbers are 3, 6, ...
same_hands typed 472 --one-dial --size 472x495 --base 60 --hours 24

# Stunden/Tag emptied, a rest past the pause, 24 typed and Tab: 24, not the
# 124 that typing after a shown "1" would make.
type_into 280 ""
sleep 2
xdotool type --delay 50 24
xdotool key Tab
same_hands emptied-then-24 472 --one-dial --size 472x495 --base 60 --hours 24
# That Tab went round to Grundzahl, the window showing nothing beyond
# Stunden/Tag, and selected its text: what is typed replaces it. Tab and
# Shift+Tab go on between the two.
xdotool type --delay 50 30
same_hands tab-round 472 --one-dial --size 472x495 --base 30 --hours 24
xdotool key Tab
xdotool type --delay 50 12
same_hands tab-round-again 472 --one-dial --size 472x495 --base 30 --hours 12
xdotool key shift+Tab
xdotool type --delay 50 60
xdotool key Tab
xdotool type --delay 50 24
same_hands shift-tab-round 472 --one-dial --size 472x495 --base 60 --hours 24

# --- Strg+C: the picture on the clipboard --------------------------------
copy_from=$(milliseconds)
xdotool key --clearmodifiers ctrl+c
sleep 1
copy_to=$(milliseconds)
windows "$clipboard_picture" "Z:${artifacts//\//\\}" \
  472 60 24 13 weltzeit 0 1 1 $((copy_from - 200)) "$copy_to" >"$work/clipboard.log" 2>&1 ||
  fail "the clipboard: $(cat "$work/clipboard.log")"
cat "$work/clipboard.log"
# The text is the Linux quivendel-render's for the copied instant, in lines
# that end in CR LF; the pictures come first.
copied_ms=$(cat "$artifacts/instant-ms.txt")
"$render" --at "$(iso_utc "$copied_ms")" --one-dial --base 60 --hours 24 >"$work/rendered.txt"
[ "$(tr -d '\r' <"$artifacts/copy.txt")" = "$(cat "$work/rendered.txt")" ] ||
  fail "the clipboard's text is $(cat "$artifacts/copy.txt"), quivendel-render says $(cat "$work/rendered.txt")"
[ "$(grep -c $'\r$' "$artifacts/copy.txt")" = "$(wc -l <"$work/rendered.txt")" ] ||
  fail "the clipboard's lines do not end in CR LF"
[ "$(head -n2 "$artifacts/formats.txt" | tr '\n' ' ')" = "CF_ENHMETAFILE PNG " ] ||
  fail "the clipboard's formats: $(tr '\n' ' ' <"$artifacts/formats.txt")"
grep -qx CF_UNICODETEXT "$artifacts/formats.txt" || fail "no CF_UNICODETEXT"
grep -qx CF_DIBV5 "$artifacts/formats.txt" || fail "no CF_DIBV5"
# The bitmaps for programs that paste bitmaps only, decoded by ImageMagick
# as the PNG is: the same pixels.
for bitmap in copy-dibv5 copy-dib; do
  [ "$("$convert" "$artifacts/$bitmap.bmp" -format '%wx%h' info:)" = 472x495 ] ||
    fail "$bitmap.bmp is not 472 x 495"
  differing=$(compare -metric AE "$artifacts/copy.png" "$artifacts/$bitmap.bmp" null: 2>&1) || true
  [ "$differing" = 0 ] || fail "$bitmap.bmp differs from the PNG in $differing pixels"
done

# --- Strg+C while another program holds the clipboard -------------------
windows "$clipboard_holder" hold "Z:${work//\//\\}\\release" >"$work/holder.log" 2>&1 &
holder_pid=$!
pids+=("$holder_pid")
wait_for "the other program to hold the clipboard" grep -q held "$work/holder.log"
focus
xdotool key --clearmodifiers ctrl+c
wait_for "the message box" menu_open
screenshot clipboard-held
box=$(xdotool search --onlyvisible --pid "$program_pid" | grep -v "^$window\$" | head -n1)
xdotool windowfocus --sync "$box"
xdotool key Return
wait_for "the message box to close" menu_closed
touch "$work/release"
wait "$holder_pid" || fail "the other program: $(cat "$work/holder.log")"
windows "$clipboard_holder" check >"$work/check.log" 2>&1 ||
  fail "after the message: $(cat "$work/check.log")"
# The clock goes on.
wait_for "a picture after the message" shot_matches after-message 472 --one-dial --size 472x495 \
  --base 60 --hours 24

# --- Ende ----------------------------------------------------------------
geometry
left_at=$X top_at=$Y
end_program() {
  menu_item d e
  wait_for "the program to end" ended
  local status=0
  wait "$program_pid" || status=$?
  [ "$status" = 0 ] || fail "the program ended with status $status: $(cat "$work/program.log")"
}
ended() { ! kill -0 "$program_pid" 2>/dev/null; }
end_program

# The settings kept for the next run.
kept_values() { windows reg query 'HKCU\Software\Quivendel\Uhr' >"$artifacts/registry.txt" 2>&1; }
kept_values || fail "nothing kept in the registry"
kept() { grep -qE "^\s*$1\s+REG_SZ\s+$2\s*$" "$artifacts/registry.txt" || fail "registry: $1 is not $2"; }
kept Grundzahl 60
kept StundenTag 24
kept ZweiteUhr false
# Only what changed is written: geogr.Länge, which Tab never reached, is not.
! grep -q Laenge "$artifacts/registry.txt" || fail "registry: Laenge, never changed, is written"

# --- the next run: where it was left, as it was set ----------------------
# A value that does not pass is named in a message box; the start value
# takes its place, in the registry too, and a copy of the groups as they
# were stands under Unbrauchbar.
windows reg add 'HKCU\Software\Quivendel\Uhr' /v Grundzahl /t REG_SZ /d abc /f >/dev/null 2>&1
"$wine_run" "$program" >"$work/program.log" 2>&1 &
program_pid=$!
pids+=("$program_pid")
wait_for "the window and the message" menu_open
# The window is the wider of the two.
window=$(for each in $(xdotool search --onlyvisible --pid "$program_pid"); do
  eval "$(xdotool getwindowgeometry --shell "$each")"
  echo "$WIDTH $each"
done | sort -n | tail -n1 | cut -d' ' -f2)
screenshot kept-value-message
box=$(xdotool search --onlyvisible --pid "$program_pid" | grep -v "^$window\$" | head -n1)
xdotool windowfocus --sync "$box"
xdotool key Return
wait_for "the message to close" menu_closed
geometry
[ "$WIDTH" = 472 ] || fail "the next run's paint box is $WIDTH wide, not the 472 kept"
[ "$X,$Y" = "$left_at,$top_at" ] || fail "the next run's window at $X,$Y, kept at $left_at,$top_at"
same_hands next-run 472 --one-dial --size 472x495 --hours 24
# Strg+Q ends it as "Ende" does.
focus
xdotool key --clearmodifiers ctrl+q
wait_for "the program to end after Strg+Q" ended
status=0
wait "$program_pid" || status=$?
[ "$status" = 0 ] || fail "after Strg+Q the program ended with status $status"
kept_values || fail "the registry is gone"
kept Grundzahl 100
windows reg query 'HKCU\Software\Quivendel\Unbrauchbar\Uhr' >"$artifacts/registry.txt" 2>&1 ||
  fail "no copy under Unbrauchbar"
kept Grundzahl abc
echo "wine window test: all checks passed"
