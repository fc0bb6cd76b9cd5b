# shellcheck shell=bash disable=SC2120,SC2119,SC2154  # the callers set artifacts, timeout_s
# What the scripts and the X11 tests share, sourced by them (bash):
#
#   work, pids      a scratch folder, and the processes a script started;
#                   on any exit, also on Ctrl+C or a time-out's TERM, the
#                   script's own on_exit runs if it has one, every process
#                   in pids is ended and the folder removed
#   wait_until      waiting for a command to succeed, with a time-out
#   start_xvfb      an X server on a display it picks itself, DISPLAY set
#   own_session     the program kept from the desktop around the script
#   check           named checks, each reported and counted, and their sum
#   find_faketime   where libfaketime is, for holding a program's clock
#   the X11 tests'  start_test_session, wait_for, fail and screenshot
#
# Sourcing it only defines these and makes the scratch folder.

work=$(mktemp -d)
pids=()

lib_cleanup() {
  if declare -F on_exit >/dev/null; then on_exit || true; fi
  local pid
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap lib_cleanup EXIT
trap 'exit 130' INT TERM

# wait_until SECONDS COMMAND...: runs the command every 50 ms, its output
# dropped, until it succeeds; fails when SECONDS pass first.
wait_until() {
  local deadline=$((SECONDS + $1))
  shift
  until "$@" >/dev/null 2>&1; do
    ((SECONDS < deadline)) || return 1
    sleep 0.05
  done
}

# start_xvfb SIZE [LOG]: an Xvfb of SIZE (WIDTHxHEIGHT) at 24 bits on a free
# display, its log in LOG ($work/xvfb.log if not), its process in xvfb_pid
# and pids, DISPLAY pointing at it once it answers. Fails, with its log on
# standard error, when it does not answer within 20 s.
start_xvfb() {
  local log=${2:-$work/xvfb.log}
  : >"$work/display"
  # Xvfb writes the display's number to fd 3 once it is ready.
  Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp -noreset 3>"$work/display" >"$log" 2>&1 &
  xvfb_pid=$!
  pids+=("$xvfb_pid")
  if wait_until 20 test -s "$work/display"; then
    DISPLAY=":$(head -n1 "$work/display")"
    export DISPLAY
    wait_until 20 xdpyinfo && return 0
  fi
  echo "Xvfb did not start:" >&2
  cat "$log" >&2
  return 1
}

# own_session [CONFIG]: neither a Wayland compositor, a chosen platform, a
# scale factor nor a desktop's session bus from outside reaches the program;
# it keeps its settings in CONFIG ($work/config if not), not in the user's
# own folder, and has a runtime folder of its own.
own_session() {
  unset WAYLAND_DISPLAY QT_QPA_PLATFORM QT_SCALE_FACTOR DBUS_SESSION_BUS_ADDRESS
  export XDG_CONFIG_HOME=${1:-$work/config} XDG_RUNTIME_DIR=$work/runtime
  mkdir -p "$XDG_RUNTIME_DIR"
  chmod 700 "$XDG_RUNTIME_DIR"
}

# check NAME COMMAND...: runs the command and reports NAME as passed or
# failed, after check_label if the script set one.
passed=()
failed=()
check() {
  local name=$1
  shift
  if "$@"; then
    passed+=("$name")
    echo "${check_label:+$check_label: }PASS: $name"
    return 0
  fi
  failed+=("$name")
  echo "${check_label:+$check_label: }FAIL: $name"
  return 1
}

# check_summary: every check with its outcome, and the counts; fails when
# a check failed.
check_summary() {
  local name
  echo
  for name in "${passed[@]}"; do echo "PASS  $name"; done
  for name in "${failed[@]}"; do echo "FAIL  $name"; done
  echo "${check_label:-checks}: ${#passed[@]} passed, ${#failed[@]} failed"
  [ ${#failed[@]} -eq 0 ]
}

# --- the X11 tests -------------------------------------------------------
# A test sets artifacts (its screenshot folder) and timeout_s, and may set
# screen_size (WIDTHxHEIGHT, 1280x1024 if not) and define screenshot NAME
# its own way; fail takes one on failure.

fail() {
  echo "FAIL: $*" >&2
  screenshot "FAILED-$(date +%H%M%S)" || true
  exit 1
}

# wait_for WHAT COMMAND...: waits until the command succeeds, failing the
# test after timeout_s.
wait_for() {
  local what=$1
  shift
  wait_until "$timeout_s" "$@" || fail "timed out waiting for $what"
}

screenshot() {
  import -window root "$artifacts/$1.png"
}

# The X server of an X11 test, the program in a session of its own.
start_test_session() {
  start_xvfb "${screen_size:-1280x1024}" || fail "no X server"
  own_session
}

# The path of libfaketime on standard output; fails when it is missing.
find_faketime() {
  local candidate
  for candidate in /usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1 \
    /usr/lib/*/faketime/libfaketime.so.1 /usr/lib/faketime/libfaketime.so.1; do
    [ -e "$candidate" ] && echo "$candidate" && return 0
  done
  return 1
}
