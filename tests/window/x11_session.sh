# The X server of an X11 test, sourced by it: a scratch folder, processes
# ended on exit, waiting with a time-out, and an Xvfb on a display number it
# picks itself, with DISPLAY pointing at it.
#
# The test sets artifacts (its screenshot folder) and timeout_s before
# sourcing this, and screen_size (WIDTHxHEIGHT, 1280x1024 if not), and may
# define screenshot NAME; fail takes one on failure.

work=$(mktemp -d)
pids=()

cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  screenshot "FAILED-$(date +%H%M%S)" || true
  exit 1
}

# Waits until the command succeeds, up to the time-out.
wait_for() {
  local what=$1
  shift
  local deadline=$((SECONDS + timeout_s))
  until "$@" >/dev/null 2>&1; do
    ((SECONDS < deadline)) || fail "timed out waiting for $what"
    sleep 0.05
  done
}

screenshot() {
  import -window root "$artifacts/$1.png"
}

exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 "${screen_size:-1280x1024}x24" -nolisten tcp -noreset \
  >"$work/xvfb.log" 2>&1 &
pids+=($!)
exec 3>&-
wait_for "Xvfb to start" test -s "$work/display"
export DISPLAY=":$(head -n1 "$work/display")"
# Neither a Wayland compositor, a chosen platform nor a desktop's session
# bus from outside reaches the program.
unset WAYLAND_DISPLAY QT_QPA_PLATFORM DBUS_SESSION_BUS_ADDRESS
# The program keeps its settings here, not in the user's own folder.
export XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
wait_for "the X server" xdpyinfo
