#!/usr/bin/env bash
# Runs a command on a fresh X server (Xvfb) under a small window manager (openbox), as a desktop
# holds the program's windows: DISPLAY names the server for the command. Exits with the
# command's status, or with 77 (ctest's "skipped") and a message when no X server or window
# manager can start here. ZOB_X_SCREEN sizes the screen (1280x1024 unless it is set).
set -u
skip() {
  echo "skipped: $*"
  exit 77
}
for tool in Xvfb openbox xdotool xclip xprop xmodmap; do
  command -v "$tool" >/dev/null || skip "$tool is not installed (scripts/setup.sh installs it)"
done

work="$(mktemp -d)"
xserver=""
wm=""
# Ends the window manager and the server, those of them that were started.
stop_x() {
  [ -n "$wm" ] && kill "$wm" 2>/dev/null
  [ -n "$xserver" ] && kill "$xserver" 2>/dev/null
  wait 2>/dev/null
  wm="" xserver=""
}
cleanup() {
  stop_x
  rm -rf "$work"
}
trap cleanup EXIT

# Waits for a condition (a command) as long as process $2 lives, up to two minutes: a server that
# has not started by then is taken as one that cannot start here.
await() {
  local condition="$1" process="$2"
  for _ in $(seq 2400); do
    eval "$condition" && return 0
    kill -0 "$process" 2>/dev/null || return 1
    sleep 0.05
  done
  return 1
}

# Xvfb picks a free display and writes its number once it accepts connections. Servers that pick
# at the same moment can take the same display and one's socket replaces the other's, so servers
# of tests run side by side start one at a time.
command -v flock >/dev/null || skip "flock is not installed"
lock="/tmp/zob-xvfb-start-$(id -u).lock"

# Starts the server and the window manager, or says why not and leaves neither running.
start_x() {
  exec 4>"$lock"
  flock 4
  : >"$work/display"
  Xvfb -displayfd 3 -screen 0 "${ZOB_X_SCREEN:-1280x1024}x24" -nolisten tcp 3>"$work/display" 4>&- 2>"$work/xvfb.log" &
  xserver=$!
  if ! await '[ -s "$work/display" ]' "$xserver"; then
    exec 4>&-
    why="Xvfb did not start: $(tail -n 3 "$work/xvfb.log")"
    return 1
  fi
  exec 4>&-
  export DISPLAY=":$(head -n 1 "$work/display")"
  openbox --sm-disable >"$work/openbox.log" 2>&1 &
  wm=$!
  await 'xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"' "$wm" && return 0
  why="openbox did not start on $DISPLAY: $(tail -n 3 "$work/openbox.log")"
  return 1
}

# The programs' settings, caches and sockets stay in this run's folder, which goes with it.
mkdir -m 700 "$work/runtime"
export XDG_CONFIG_HOME="$work/config" XDG_CACHE_HOME="$work/cache" XDG_RUNTIME_DIR="$work/runtime"

# A start that fails once is tried again, so that a passing trouble does not skip the test; each
# failure is said, in the log ctest keeps of the run.
why=""
for attempt in 1 2 3; do
  start_x && break
  echo "X server start $attempt of 3 failed: $why" >&2
  stop_x
  [ "$attempt" = 3 ] && skip "$why"
done

"$@"
