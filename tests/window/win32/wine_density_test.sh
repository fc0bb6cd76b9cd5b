#!/usr/bin/env bash
# The Windows window at 96, 144 and 192 dots per inch, wine's density set
# in its registry (HKCU\Control Panel\Desktop, LogPixels) in a wine prefix
# of the test's own, under an X server of its own:
#
# - in the test's own process (density_test.cpp) the window made at that
#   density and moved to others as Windows moves it, and back; a window
#   moved to a density is laid out as one made there;
# - the real program: its client area the design's at that density, every
#   control within it, no caption, radio circle or field cut off at the
#   edge of its box (in the screenshot, no ink on its box's edge rows), the
#   picture drawn at the window's ratio with every hand where the readout
#   puts it and not mirrored;
# - the window as wide as one on an 800 x 600 screen at that density (776
#   logical pixels): the radio buttons in a second row, Sternzeit chosen by
#   a click on it, the registry keeping it, the second dial's hands those
#   of Sternzeit.
#
# Usage: wine_density_test.sh WINE_RUN QUIVENDEL_EXE DENSITY_TESTS_EXE WINDOW_BOXES_EXE
#                             LINUX_RENDER BUILD_DIR ARTIFACTS
set -euo pipefail

wine_run=$1 program=$2 density_tests=$3 window_boxes=$4 render=$5 build=$6 artifacts=$7
readonly timeout_s=60 panel_grey="240,240,240"
readonly convert=/usr/bin/convert  # ImageMagick's own
readonly hands_check=$(dirname "$0")/../hands_on_readout.py
rm -rf "$artifacts"
mkdir -p "$artifacts"
# shellcheck source=scripts/lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../../scripts/lib.sh"
start_xvfb 2560x1600 || fail "no X server"
export QUIVENDEL_WINE_DISPLAY=$DISPLAY QUIVENDEL_WINE_PREFIX=wine-prefix-density
readonly prefix=$build/$QUIVENDEL_WINE_PREFIX

windows() { (cd "$(dirname "$program")" && "$wine_run" "$@"); }
windows_path() { echo "Z:${1//\//\\}"; }
# The density for the programs started next: the wine server, which keeps
# the one a process starts with, ends first.
at_density() {
  windows reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f \
    >/dev/null 2>&1 || fail "LogPixels $1 not set"
  WINEPREFIX=$prefix wineserver -w
}
# Arithmetic with fractions, to nearest as the window scales.
scaled() { awk -v n="$1" -v r="$2" 'BEGIN { printf "%d", n * r + 0.5 }'; }
milliseconds() { date +%s%3N; }
iso_utc() { date -u -d "@${1:0:-3}.${1: -3}" +%Y-%m-%dT%H:%M:%S.%3NZ; }

pixel() {
  "$convert" "$1" -crop "1x1+$2+$3" -depth 8 \
    -format '%[fx:int(255*r)],%[fx:int(255*g)],%[fx:int(255*b)]' info:
}

start_clock() {
  windows reg delete 'HKCU\Software\Quivendel' /f >/dev/null 2>&1 || true
  "$wine_run" "$program" >"$work/program.log" 2>&1 &
  program_pid=$!
  pids+=("$program_pid")
  wait_for "the window" find_window
  window=$(find_window)
}
find_window() { xdotool search --onlyvisible --name '^Quivendel$' | head -n1 | grep .; }
end_clock() {
  kill "$program_pid" 2>/dev/null || true
  wait "$program_pid" 2>/dev/null || true
  WINEPREFIX=$prefix wineserver -k 2>/dev/null || true
  WINEPREFIX=$prefix wineserver -w
}

# The window's controls (window_boxes.cpp) in $work/boxes.txt; without a
# window manager the X window is the client area below the menu bar.
read_boxes() {
  windows "$window_boxes" "$(windows_path "$work/boxes.txt")" || fail "the controls could not be read"
  tr -d '\r' <"$work/boxes.txt" >"$work/boxes" && mv "$work/boxes" "$work/boxes.txt"
  read -r _ client_width client_height < <(head -n1 "$work/boxes.txt")
  eval "$(xdotool getwindowgeometry --shell "$window")"
  menu_height=$((HEIGHT - client_height))
  read -r _ box_left box_top box_right box_bottom _ < <(grep '^QuivendelPaintBox1 ' "$work/boxes.txt")
  paint_width=$((box_right - box_left)) paint_height=$((box_bottom - box_top))
}
# The box of the control with the text: "left top right bottom".
box_of() { awk -v t="$1" '$7 == t && $6 == "shown" {print $2, $3, $4, $5; exit}' "$work/boxes.txt"; }

# The panel the same in two screenshots a moment apart: drawn whole.
panel_settled() {
  local panel="${client_width}x$((client_height - paint_height))+0+$((menu_height + paint_height))"
  local before
  before=$(import -window "$window" -crop "$panel" rgb:- | md5sum)
  sleep 0.3
  [ "$(import -window "$window" -crop "$panel" rgb:- | md5sum)" = "$before" ]
}

# Every shown control within the client area; in the screenshot NAME no
# ink (a pixel far from the panel's grey) on the top, bottom or right edge
# row of a caption's or a radio button's box, where a cut-off text or
# circle would reach.
expect_whole_controls() {
  local name=$1 kind left top right bottom shown text
  wait_for "the panel drawn" panel_settled
  import -window "$window" "$artifacts/$name.png"
  while read -r kind left top right bottom shown text; do
    [ "$kind" != client ] && [ "$shown" = shown ] || continue
    ((left >= 0 && right <= client_width && bottom <= client_height)) ||
      fail "$name: $kind '$text' at $left,$top..$right,$bottom outside the client area" \
        "$client_width x $client_height"
    [ "$kind" = Static ] || [ "$kind" = Button ] || continue
    # A box ends where the next begins, as Weltzeit's ends in Sternzeit's.
    right=$(awk -v l="$left" -v r="$right" -v t="$top" \
      '$6 == "shown" && $3 == t && $2 > l && $2 < r {r = $2} END {print r}' "$work/boxes.txt")
    local w=$((right - left)) h=$((bottom - top)) y=$((menu_height + top)) edge
    for edge in "${w}x1+$left+$y" "${w}x1+$left+$((y + h - 1))" "1x$h+$((right - 1))+$y"; do
      local ink
      ink=$("$convert" "$artifacts/$name.png" -crop "$edge" +repage -fx 'abs(r-0.941)+abs(g-0.941)+abs(b-0.941)>0.3' \
        -format '%[fx:round(mean*w*h)]' info:)
      ((ink == 0)) || fail "$name: '$text' is cut off: $ink pixels of ink on the edge $edge of its box"
    done
  done <"$work/boxes.txt"
}

# A screenshot of the paint box between two readings of the clock, its
# hands against the readouts of those instants; the picture a WIDTH x
# HEIGHT logical one at RATIO; quivendel-render's options after them.
hands_on_readout() {
  local name=$1 width=$2 height=$3 ratio=$4
  shift 4
  local from to
  from=$(milliseconds)
  import -window "$window" "$work/window.png"
  to=$(milliseconds)
  ((to - from < 1000)) || return 1
  "$convert" "$work/window.png" -crop "${paint_width}x${paint_height}+$box_left+$((menu_height + box_top))" \
    +repage "$artifacts/$name-box.png"
  "$render" --at "$(iso_utc "$from")" "$@" >"$work/$name-from.txt"
  "$render" --at "$(iso_utc "$to")" "$@" >"$work/$name-to.txt"
  local base=100 hours=100 direction=1 option
  for option in "$@"; do
    case $option in
      --base=*) base=${option#--base=} ;;
      --hours=*) hours=${option#--hours=} ;;
      --clockwise) direction=-1 ;;
    esac
  done
  python3 "$hands_check" "$artifacts/$name-box.png" "$width" "$height" "$ratio" "$base" "$hours" \
    "$direction" "$work/$name-from.txt" "$work/$name-to.txt" >"$artifacts/$name-hands.txt"
}
expect_hands() {
  local deadline=$((SECONDS + timeout_s))
  until hands_on_readout "$@"; do
    ((SECONDS < deadline)) || fail "$1: $(cat "$artifacts/$1-hands.txt" 2>/dev/null)"
  done
  cat "$artifacts/$1-hands.txt"
}

# The picture's logical size and ratio in the paint box: drawn at the
# window's ratio, its logical size the fewest logical pixels that cover
# the box.
picture_size() {
  local ratio=$1
  picture_width=$(awk -v d="$paint_width" -v r="$ratio" 'BEGIN { l = int(d / r); while (int(l * r + 0.5) < d) l++; print l }')
  picture_height=$(awk -v d="$paint_height" -v r="$ratio" 'BEGIN { l = int(d / r); while (int(l * r + 0.5) < d) l++; print l }')
}

for dots in 96 144 192; do
  ratio=$(awk -v d="$dots" 'BEGIN { print d / 96 }')
  at_density "$dots"
  mkdir -p "$artifacts/layouts"

  # --- in the test's process: made there, moved, back ---------------------
  QUIVENDEL_DENSITY_DUMPS=$(windows_path "$artifacts/layouts") windows "$density_tests" \
    >"$artifacts/density-tests-$dots.log" 2>&1 ||
    fail "the window at $dots dpi in the test's process: $(cat "$artifacts/density-tests-$dots.log")"
  echo "ok: at $dots dpi the window made and moved to others is laid out whole and comes back as it was"

  # --- the real program ------------------------------------------------------
  start_clock
  read_boxes
  ((client_width == $(scaled 940 "$ratio") && client_height == $(scaled 536 "$ratio"))) ||
    fail "at $dots dpi the client area is $client_width x $client_height"
  expect_whole_controls "window-$dots-dpi"
  picture_size "$ratio"
  expect_hands "hands-$dots-dpi" "$picture_width" "$picture_height" "$ratio"
  echo "ok: at $dots dpi the window is $client_width x $client_height, every control whole in it," \
    "the picture's hands where the readout puts them"

  # --- as wide as on an 800 x 600 screen ------------------------------------
  xdotool windowsize "$window" "$(scaled 776 "$ratio")" "$HEIGHT"
  narrow() {
    read_boxes
    ((client_width == $(scaled 776 "$ratio")))
  }
  wait_for "the narrow window" narrow
  expect_whole_controls "narrow-$dots-dpi"
  read -r left top right bottom < <(box_of Sternzeit)
  read -r _ field_top _ field_bottom < <(awk '$1 == "Edit" {print $2, $3, $4, $5; exit}' "$work/boxes.txt")
  ((top >= field_bottom)) || fail "at $dots dpi Sternzeit ($top) is not below the fields ($field_bottom)"
  xdotool mousemove --window "$window" $((left + (bottom - top) / 2)) $((menu_height + (top + bottom) / 2)) click 1
  kept_sternzeit() {
    windows reg query 'HKCU\Software\Quivendel\Uhr' /v Anzeige 2>/dev/null | grep -q sternzeit
  }
  wait_for "Sternzeit kept" kept_sternzeit
  picture_size "$ratio"
  expect_hands "sternzeit-$dots-dpi" "$picture_width" "$picture_height" "$ratio" --mode sternzeit
  echo "ok: at $dots dpi, $client_width wide, Sternzeit stands below the fields and a click chose it"
  end_clock
done

# A window moved to a density is laid out as one made there.
for moved in "144 192" "192 144" "144 96" "192 96"; do
  read -r from to <<<"$moved"
  cmp "$artifacts/layouts/moved-$from-$to.txt" "$artifacts/layouts/made-$to.txt" ||
    fail "moved from $from to $to dpi the window differs from one made at $to: $(diff "$artifacts/layouts/moved-$from-$to.txt" "$artifacts/layouts/made-$to.txt")"
done
echo "ok: a window moved to another density is laid out as one made there"
echo "wine density test: all checks passed"
