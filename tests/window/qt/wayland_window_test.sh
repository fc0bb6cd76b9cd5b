#!/usr/bin/env bash
# The real program on Wayland, in compositors of its own:
#   weston headless (pixman): the window paints both dials, read back from
#   weston's screenshot; its app id names its desktop entry; without Qt's
#   Wayland plugin the program names the display and the missing plugin
#   instead of "Keine Anzeige gefunden".
#   weston on X11 inside Xvfb, since the headless compositor has no seat
#   (no keyboard, no clipboard): a click on the picture, Strg+C, and
#   wl-paste finds the PNG first and the SVG second; once the program has
#   ended, weston's clipboard keeps the first type, the PNG.
#
# Usage: wayland_window_test.sh QUIVENDEL ARTIFACTS_DIR
set -uo pipefail

program=$1
artifacts=$2
here=$(cd "$(dirname "$0")" && pwd)
readonly timeout_s=20 paint_box_width=940 paint_box_height=495
readonly convert=/usr/bin/convert

rm -rf "$artifacts"
mkdir -p "$artifacts"
# shellcheck source=scripts/lib.sh
source "$here/../../../scripts/lib.sh"

oks=0
faults=0
ok() {
  echo "ok: $*"
  oks=$((oks + 1))
}
not_ok() {
  echo "FAIL: $*"
  faults=$((faults + 1))
}

# Wayland clients find their compositor's socket in a private runtime folder.
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM QT_QPA_PLATFORMTHEME QT_SCALE_FACTOR

# start_weston NAME BACKEND [DISPLAY]: a weston on socket NAME; --debug lets
# weston-screenshooter take pictures.
start_weston() {
  local socket=$1 backend=$2
  env ${3:+DISPLAY=$3} weston --backend="$backend" --use-pixman --debug --socket="$socket" \
    --width=1280 --height=1024 --no-config >"$work/$socket.log" 2>&1 &
  pids+=($!)
  if ! wait_until "$timeout_s" test -S "$XDG_RUNTIME_DIR/$socket"; then
    cat "$work/$socket.log"
    return 1
  fi
}

# screenshot SOCKET NAME: weston's whole output as ARTIFACTS_DIR/NAME.png.
screenshot() {
  rm -f "$work"/wayland-screenshot-*.png
  (cd "$work" && WAYLAND_DISPLAY=$1 weston-screenshooter) || return 1
  mv "$work"/wayland-screenshot-*.png "$artifacts/$2.png"
}

# Two hubs, 470 pixels apart on one row: the two dials are drawn.
two_hubs() {
  screenshot "$1" "$2" || return 1
  python3 "$here/../find_hubs.py" "$artifacts/$2.png" >"$work/hubs"
  [ "$(wc -l <"$work/hubs")" = 2 ] || return 1
  local x1 y1 x2 y2
  read -r x1 y1 x2 y2 < <(tr '\n' ' ' <"$work/hubs")
  ((x2 - x1 >= 469 && x2 - x1 <= 471 && y2 - y1 >= -1 && y2 - y1 <= 1))
}

start_program() {
  env WAYLAND_DISPLAY="$1" QT_QPA_PLATFORM=wayland "$program" >"$work/program-$1.log" 2>&1 &
  program_pid=$!
  pids+=("$program_pid")
}

# --- weston headless: the window paints ------------------------------------
if start_weston wl-headless headless-backend.so; then
  start_program wl-headless
  if wait_until "$timeout_s" two_hubs wl-headless headless; then
    ok "weston headless: the window paints both dials (hubs at $(tr '\n' ' ' <"$work/hubs"))"
  else
    not_ok "weston headless: no picture with two dials; program said: $(cat "$work/program-wl-headless.log")"
  fi
  kill "$program_pid" 2>/dev/null

  # The app id the window gives the compositor (xdg_toplevel.set_app_id, in
  # the client's protocol log) names the desktop entry that packaging/
  # installs, so that the desktop pairs the window with its menu entry.
  env WAYLAND_DISPLAY=wl-headless QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client "$program" \
    >/dev/null 2>"$work/protocol.log" &
  pids+=($!)
  app_id_sent() { grep -q 'set_app_id(' "$work/protocol.log"; }
  wait_until "$timeout_s" app_id_sent
  kill $! 2>/dev/null
  app_id=$(grep -om1 'set_app_id("[^"]*")' "$work/protocol.log" | cut -d'"' -f2)
  if [ -n "$app_id" ] && [ -e "$here/../../../packaging/desktop/$app_id.desktop" ]; then
    ok "the window's app id $app_id names packaging/desktop/$app_id.desktop"
  else
    not_ok "the window's app id is '$app_id', packaging/desktop has" \
      "$(cd "$here/../../../packaging/desktop" && echo *.desktop)"
  fi

  # The program without Qt's Wayland plugin: a copy whose qt.conf points at
  # a plugin folder that has only the X11 one.
  mkdir -p "$work/bare/bin" "$work/bare/plugins/platforms"
  cp "$program" "$work/bare/bin/"
  ln -s "$(qtpaths6 --query QT_INSTALL_PLUGINS)/platforms/libqxcb.so" \
    "$work/bare/plugins/platforms/"
  printf '[Paths]\nPlugins=%s\n' "$work/bare/plugins" >"$work/bare/bin/qt.conf"
  env WAYLAND_DISPLAY=wl-headless "$work/bare/bin/$(basename "$program")" >/dev/null \
    2>"$work/bare.err"
  status=$?
  message=$(cat "$work/bare.err")
  if [ "$status" = 1 ] && [ "$(wc -l <"$work/bare.err")" = 1 ] &&
    grep -q 'Anzeige „wl-headless“ (Wayland)' <<<"$message" &&
    grep -q 'Plattform-Plugin „wayland“' <<<"$message" && grep -q 'qt6-wayland' <<<"$message" &&
    ! grep -q 'Keine Anzeige gefunden' <<<"$message"; then
    ok "without the Wayland plugin: $message"
  else
    not_ok "without the Wayland plugin: status $status, said: $message"
  fi
else
  not_ok "weston headless did not start"
fi

# --- weston on X11: Strg+C offers the picture ------------------------------
# The X screen is larger than weston's window, so that the pointer can
# enter the window from outside. Only weston and xdotool are told its display.
if start_xvfb 1400x1100 && x_display=$DISPLAY && unset DISPLAY &&
  start_weston wl-x11 x11-backend.so "$x_display"; then
  start_program wl-x11
  if wait_until "$timeout_s" two_hubs wl-x11 x11; then
    read -r hub_x hub_y _ < <(head -n1 "$work/hubs")
    # A click on the picture above the first hub, then Strg+C; weston's
    # window stands at the X screen's origin. The copy draws three flavours,
    # which takes a moment in a debug build: wait for the offer before
    # pressing again, so that a second click cannot land on what the first
    # opened.
    # weston follows the pointer from the moment it enters its window: the
    # pointer comes in from outside before it moves to the picture.
    press_copy() {
      DISPLAY=$x_display xdotool mousemove 1390 1090 sleep 0.3 \
        mousemove "$hub_x" $((hub_y - 120)) sleep 0.3 mousemove_relative 1 1 sleep 0.3 click 1
      sleep 0.5
      DISPLAY=$x_display xdotool key --clearmodifiers ctrl+c
    }
    offered() {
      WAYLAND_DISPLAY=wl-x11 timeout 5 wl-paste --list-types >"$work/types" 2>&1 &&
        grep -qx image/png "$work/types"
    }
    copied() {
      press_copy
      wait_until "$timeout_s" offered && return 0
      press_copy
      wait_until "$timeout_s" offered
    }
    if copied; then
      if [ "$(head -n2 "$work/types" | tr '\n' ' ')" = "image/png image/svg+xml " ]; then
        ok "Strg+C offers $(tr '\n' ' ' <"$work/types")"
      else
        not_ok "Strg+C offers $(tr '\n' ' ' <"$work/types"), not the PNG first and the SVG second"
      fi
      WAYLAND_DISPLAY=wl-x11 timeout 5 wl-paste --type image/png >"$artifacts/copy.png"
      size=$("$convert" "$artifacts/copy.png" -format '%wx%h' info: 2>/dev/null)
      if [ "$size" = "${paint_box_width}x${paint_box_height}" ]; then
        ok "the PNG pasted is the paint box, $size"
      else
        not_ok "the PNG pasted is '$size'"
      fi
      WAYLAND_DISPLAY=wl-x11 timeout 5 wl-paste --type image/svg+xml >"$artifacts/copy.svg"
      if grep -q "viewBox=\"0 0 $paint_box_width $paint_box_height\"" "$artifacts/copy.svg"; then
        ok "the SVG pasted has the paint box's view box"
      else
        not_ok "the SVG pasted is no picture of the paint box"
      fi
      # The program ends; weston's clipboard keeps one type of the offer.
      kill "$program_pid"
      wait "$program_pid" 2>/dev/null
      kept() {
        WAYLAND_DISPLAY=wl-x11 timeout 5 wl-paste --list-types >"$work/kept" &&
          [ "$(cat "$work/kept")" = image/png ]
      }
      if wait_until "$timeout_s" kept; then
        ok "after the program ended weston's clipboard keeps the PNG"
      else
        not_ok "after the program ended weston's clipboard keeps: $(tr '\n' ' ' <"$work/kept")"
      fi
    else
      screenshot wl-x11 x11-no-copy
      cp "$work/wl-x11.log" "$artifacts/weston-x11.log"
      not_ok "Strg+C put nothing on the clipboard; wl-paste said: $(cat "$work/types");" \
        "program said: $(cat "$work/program-wl-x11.log")"
    fi
  else
    not_ok "weston on X11: no picture with two dials"
  fi
else
  not_ok "weston on X11 inside Xvfb did not start"
fi

echo "wayland window test: $oks passed, $faults failed"
[ "$faults" = 0 ]
