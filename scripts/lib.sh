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
#   side_by_side    two programs measured at once, each on its own X server,
#                   and median_range for the rounds' ratios (the measuring
#                   scripts)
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

# start_xvfb SIZE [LOG]: an Xvfb of SIZE (WIDTHxHEIGHT at 24 bits, or
# WIDTHxHEIGHTxDEPTH) on a free display, its log in LOG ($work/xvfb.log if
# not), its process in xvfb_pid and pids, DISPLAY pointing at it once it
# answers. Fails, with its log on standard error, when it does not answer
# within 20 s.
start_xvfb() {
  local log=${2:-$work/xvfb.log} screen=$1
  [[ $screen == *x*x* ]] || screen+=x24
  : >"$work/display"
  # Xvfb writes the display's number to fd 3 once it is ready.
  Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset 3>"$work/display" >"$log" 2>&1 &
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

# --- measuring side by side ----------------------------------------------
# scripts/measure-running and scripts/measure-running-windows hold a program
# against another with both running at once, each on an X server of its
# own: a busy machine then slows both alike, and their ratio holds where
# figures taken one after the other drift by tens of percent. The script
# defines `launch SIDE`, which starts the side's program on $DISPLAY in the
# background and sets launched_pid; it and the hooks see the side's place
# among the sides in side_slot (0, 1, ...). It may define the hooks
#   side_ready SIDE PID     once the program is up, on its display
#   side_cost SIDE PID      the processes whose processor time is the
#                           side's, one a line (PID if not)
#   side_pictures LOG       the pictures shown so far, from the program's
#                           standard error in LOG (0 if not), and when the
#                           program counted them (ns, any clock) if it says
#   side_done SIDE PID      just before the program is ended

# Nanoseconds the processes have run, all their threads together.
cpu_ns() {
  local total=0 pid task ns
  for pid in "$@"; do
    for task in /proc/"$pid"/task/*/schedstat; do
      read -r ns _ <"$task" 2>/dev/null || continue
      total=$((total + ns))
    done
  done
  echo "$total"
}

rss_kib() { awk '/^VmRSS:/ {print $2}' "/proc/$1/status" 2>/dev/null || echo 0; }

# stop_processes PID...: ends the processes and takes them off pids.
stop_processes() {
  local pid kept=()
  for pid in "$@"; do kill "$pid" 2>/dev/null || true; done
  for pid in "$@"; do wait "$pid" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do [[ " $* " == *" $pid "* ]] || kept+=("$pid"); done
  pids=("${kept[@]}")
}

# side_by_side SETTLE SPAN SIDE...: each side started on an Xvfb of its own
# (side_screen, 4000x2400 if not; 24 bits, which Qt takes for 60 Hz), all at
# once; after SETTLE seconds each is sampled, and again SPAN seconds later.
# Prints, for each side in turn, "PROGRAM% X% PICTURES/S RSS_MIB": its
# processor time and its X server's over that span in % of one core, its
# pictures a second and its resident set. Everything it started is ended.
side_by_side() {
  local settle=$1 span=$2
  shift 2
  local -a sides=("$@") displays=() x=() program=() logs=() cost=() costs=()
  local -a p1=() x1=() n1=() c1=() t1=() p2=() x2=() n2=() c2=() t2=() figures=()
  local i
  for i in "${!sides[@]}"; do
    start_xvfb "${side_screen:-4000x2400}" "$work/xvfb-$i.log" || return 1
    displays[i]=$DISPLAY x[i]=$xvfb_pid logs[i]=$work/side-$i.log
  done
  for i in "${!sides[@]}"; do
    side_slot=$i DISPLAY=${displays[i]} launch "${sides[i]}" 2>"${logs[i]}" >/dev/null
    program[i]=$launched_pid
    pids+=("$launched_pid")
  done
  sleep 1
  for i in "${!sides[@]}"; do
    side_slot=$i DISPLAY=${displays[i]} side_ready "${sides[i]}" "${program[i]}"
  done
  sleep "$settle"
  for i in "${!sides[@]}"; do
    mapfile -t cost < <(side_slot=$i side_cost "${sides[i]}" "${program[i]}")
    costs[i]=${cost[*]}
  done
  for i in "${!sides[@]}"; do
    # shellcheck disable=SC2086  # a list of pids
    p1[i]=$(cpu_ns ${costs[i]}) x1[i]=$(cpu_ns "${x[i]}") t1[i]=${EPOCHREALTIME/./}
    read -r "n1[i]" "c1[i]" < <(side_pictures "${logs[i]}")
  done
  sleep "$span"
  for i in "${!sides[@]}"; do
    # shellcheck disable=SC2086
    p2[i]=$(cpu_ns ${costs[i]}) x2[i]=$(cpu_ns "${x[i]}") t2[i]=${EPOCHREALTIME/./}
    read -r "n2[i]" "c2[i]" < <(side_pictures "${logs[i]}")
  done
  for i in "${!sides[@]}"; do
    # The pictures a second over the counter's own span when it gives one.
    figures+=("$(awk -v p=$((p2[i] - p1[i])) -v x=$((x2[i] - x1[i])) -v f=$((n2[i] - n1[i])) \
      -v t=$((t2[i] - t1[i])) -v c=$((${c2[i]:-0} - ${c1[i]:-0})) -v r="$(rss_kib "${program[i]}")" '
      BEGIN {
        rate = c > 0 ? f / (c / 1e9) : f / (t / 1e6)
        printf "%.3f %.3f %.1f %.1f", 100 * p / (t * 1000), 100 * x / (t * 1000), rate, r / 1024
      }')")
  done
  for i in "${!sides[@]}"; do
    side_slot=$i DISPLAY=${displays[i]} side_done "${sides[i]}" "${program[i]}"
  done
  stop_processes "${program[@]}" "${x[@]}"
  echo "${figures[*]}"
}

side_ready() { :; }
side_cost() { echo "$2"; }
side_pictures() { echo 0; }
side_done() { :; }

# median_range: lines "KEY VALUE" in, "KEY MEDIAN LOWEST HIGHEST" out, one
# line a key, in the order the keys first came.
median_range() {
  awk '{ if (!($1 in n)) order[++keys] = $1; v[$1, ++n[$1]] = $2 }
    END {
      for (k = 1; k <= keys; k++) {
        key = order[k]
        m = n[key]
        for (i = 1; i <= m; i++) s[i] = v[key, i]
        for (i = 2; i <= m; i++)
          for (j = i; j > 1 && s[j - 1] > s[j]; j--) { t = s[j]; s[j] = s[j - 1]; s[j - 1] = t }
        print key, (m % 2 ? s[(m + 1) / 2] : (s[m / 2] + s[m / 2 + 1]) / 2), s[1], s[m]
      }
    }'
}
