#!/usr/bin/env bash
# The program in real windows on the sample address list with the accessibility bus switched on as
# a screen reader switches it on, and windows_on_the_bus.py reading what the bus shows of it.
# Run by tests/x11/with_x_server.sh (DISPLAY) under dbus-run-session (a session bus).
# Arguments: the program, the folder of the program's start files.
set -u
program="$(realpath "$1")" data="$(realpath "$2")"
here="$(cd "$(dirname "$0")" && pwd)"
work="$(mktemp -d)"
program_pid=""
cleanup() {
  [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# The bus's own launcher starts on the first request; a screen reader sets this switch, which
# toolkits read at start to decide whether to expose their windows.
gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus \
  --method org.freedesktop.DBus.Properties.Set org.a11y.Status ScreenReaderEnabled "<true>" \
  >/dev/null || { echo "FAILED: the accessibility bus cannot be switched on"; exit 1; }

cp -r "$data" "$work/start"
(cd "$work/start" && exec "$program" "サンプル住所録.txt" >"$work/program.out" 2>&1) &
program_pid=$!
# pyatspi is a module of the system's Python (Debian's package), not of any other on the PATH.
/usr/bin/python3 "$here/windows_on_the_bus.py"
status=$?
((status == 0)) || { echo "--- program"; cat "$work/program.out"; }
exit "$status"
