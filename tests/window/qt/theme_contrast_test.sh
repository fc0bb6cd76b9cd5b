#!/usr/bin/env bash
# The window's captions stay readable whatever colours the desktop's theme
# brings: the real program under an X server of its own, once in the light
# default, once with a dark Fusion palette from qt6ct and once with GTK's
# dark Adwaita. In each screenshot the panel's labels, radio captions and
# field texts, the menu bar's captions and an open menu's items must
# contrast with their background by at least 4.5:1 (WCAG's figure), and the
# menu bar must follow the theme: dark in the dark themes, light otherwise.
#
# Usage: theme_contrast_test.sh QUIVENDEL ARTIFACTS_DIR
set -uo pipefail

program=$1
artifacts=$2
here=$(cd "$(dirname "$0")" && pwd)
readonly timeout_s=20 paint_box_height=495 panel_height=41 minimum=4.5
readonly convert=/usr/bin/convert

rm -rf "$artifacts"
mkdir -p "$artifacts"
# shellcheck source=scripts/lib.sh
source "$here/../../../scripts/lib.sh"
program_pid=""
on_exit() { [ -z "$program_pid" ] || kill "$program_pid" 2>/dev/null; }

# --- the X server --------------------------------------------------------
start_xvfb 1280x1024 || { echo "FAIL: no X server"; exit 1; }
unset WAYLAND_DISPLAY QT_QPA_PLATFORM QT_QPA_PLATFORMTHEME QT_STYLE_OVERRIDE GTK_THEME

# qt6ct's dark colour scheme with the Fusion style, in a configuration of its own.
mkdir -p "$work/config/qt6ct"
cat >"$work/config/qt6ct/qt6ct.conf" <<CONF
[Appearance]
style=Fusion
custom_palette=true
color_scheme_path=/usr/share/qt6ct/colors/darker.conf
CONF

# Columns: name; "dark" when the menu bar must be dark, else "light"; the
# environment of the program.
themes=(
  "light|light|XDG_CONFIG_HOME=$work/config"
  "qt6ct-darker|dark|QT_QPA_PLATFORMTHEME=qt6ct XDG_CONFIG_HOME=$work/config"
  "gtk3-adwaita-dark|dark|QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark XDG_CONFIG_HOME=$work/config"
)

themes_passed=0
faults=0
theme_fault() {
  echo "FAIL ($theme): $*"
  faults=$((faults + 1))
}

# The relative luminance of the region's most common colour, 0 to 1.
background_luminance() {
  "$convert" "$artifacts/$1.png" -crop "$2" +repage -depth 8 -format '%c' histogram:info:- |
    sort -rn | head -n1 | sed -E 's/.*\(([0-9]+),([0-9]+),([0-9]+).*/\1 \2 \3/' |
    python3 -c 'import sys; r,g,b=(int(v)/255 for v in sys.stdin.read().split())
lin=lambda c: c/12.92 if c<=0.04045 else ((c+0.055)/1.055)**2.4
print("%.3f" % (0.2126*lin(r)+0.7152*lin(g)+0.0722*lin(b)))'
}

visible_windows() { xdotool search --onlyvisible --pid "$program_pid" 2>/dev/null | wc -l; }
menu_open() { (($(visible_windows) >= 2)); }
menu_closed() { (($(visible_windows) <= 1)); }
find_window() {
  xdotool search --onlyvisible --pid "$program_pid" --name '^Quivendel$' | head -n1 | grep .
}

check_theme() {
  local environment=$1 menu_bar=$2
  # shellcheck disable=SC2086  # the environment is a list of words
  env $environment "$program" >"$work/$theme.log" 2>&1 &
  program_pid=$!
  wait_until "$timeout_s" find_window || { theme_fault "no window"; return; }
  local window
  window=$(find_window)
  xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window"
  sleep 0.5  # the first pictures and the theme's colours
  eval "$(xdotool getwindowgeometry --shell "$window")"
  local menu_height=$((HEIGHT - paint_box_height - panel_height))
  local px=$X py=$((Y + HEIGHT - panel_height))
  screenshot "$theme"
  # Regions: the captions without the radio buttons' circles, the fields'
  # texts without their frames and arrows, the menu bar's captions.
  python3 "$here/caption_contrast.py" "$artifacts/$theme.png" "$minimum" \
    "Grundzahl=$((px + 16)),$((py + 12)),64,16" \
    "Stunden/Tag=$((px + 184)),$((py + 12)),86,16" \
    "geogr.Länge=$((px + 512)),$((py + 12)),81,16" \
    "Ortszeit=$((px + 700)),$((py + 12)),53,17" \
    "Weltzeit=$((px + 780)),$((py + 12)),61,17" \
    "Sternzeit=$((px + 860)),$((py + 12)),69,17" \
    "se_grundzahl=$((px + 99)),$((py + 11)),40,18" \
    "se_tagstunden=$((px + 283)),$((py + 11)),40,18" \
    "se_laenge=$((px + 603)),$((py + 11)),32,18" \
    "menu bar=$((X + 2)),$((Y + 2)),180,$((menu_height - 4))" >"$work/contrast" 2>&1 ||
    theme_fault "captions too faint (below)"
  sed 's/^/    /' "$work/contrast"

  local luminance
  luminance=$(background_luminance "$theme" "180x$((menu_height - 4))+$((X + 2))+$((Y + 2))")
  echo "    menu bar background: relative luminance $luminance"
  if [ "$menu_bar" = dark ]; then
    python3 -c "import sys; sys.exit(not $luminance < 0.2)" || theme_fault "the menu bar is not dark"
  else
    python3 -c "import sys; sys.exit(not $luminance > 0.6)" || theme_fault "the menu bar is not light"
  fi

  # The "Datei" menu open: its items in the theme's colours, readable.
  xdotool key --clearmodifiers alt+d
  if wait_until "$timeout_s" menu_open; then
    local menu
    menu=$(xdotool search --onlyvisible --pid "$program_pid" | grep -vx "$window" | head -n1)
    eval "$(xdotool getwindowgeometry --shell "$menu")"
    screenshot "$theme-menu"
    python3 "$here/caption_contrast.py" "$artifacts/$theme-menu.png" "$minimum" \
      "menu Datei=$((X + 4)),$((Y + 4)),$((WIDTH - 8)),$((HEIGHT - 8))" >"$work/contrast" 2>&1 ||
      theme_fault "menu items too faint"
    sed 's/^/    /' "$work/contrast"
    xdotool key Escape
    wait_until "$timeout_s" menu_closed
  else
    theme_fault "the menu did not open"
  fi
  kill "$program_pid" 2>/dev/null
  wait "$program_pid" 2>/dev/null
  program_pid=""
}

for row in "${themes[@]}"; do
  IFS='|' read -r theme menu_bar environment <<<"$row"
  echo "--- $theme"
  before=$faults
  check_theme "$environment" "$menu_bar"
  if [ "$faults" = "$before" ]; then themes_passed=$((themes_passed + 1)); fi
done
echo "theme contrast: $themes_passed passed, $((${#themes[@]} - themes_passed)) failed"
[ "$faults" = 0 ]
