#!/usr/bin/env bash
# Keys are not held for the accessibility bus: with a client listening to every key there and
# answering each late, as a screen reader's key handling may, the program takes each key without
# waiting for the answer (Qt's bridge, holding it, warns "keyEventError" once the wait runs out),
# and the client is told of every key.
# Run by tests/x11/with_x_server.sh (DISPLAY) under dbus-run-session (a session bus).
# Arguments: the program, the folder of the program's start files.
set -u
program="$(realpath "$1")" data="$(realpath "$2")"
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/../support/script_work.sh"
fail() {
  echo "FAILED: $*"
  for log in program.out listener.out; do echo "--- $log"; cat "$work/$log"; done
  exit 1
}
said() { xclip -o -selection clipboard 2>/dev/null; }

gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus \
  --method org.freedesktop.DBus.Properties.Set org.a11y.Status ScreenReaderEnabled "<true>" \
  >/dev/null || fail "the accessibility bus cannot be switched on"
# pyatspi is a module of the system's Python (Debian's package), not of any other on the PATH.
/usr/bin/python3 "$here/key_listener.py" 400 >"$work/listener.out" 2>&1 &
pids+=("$!")
await 'grep -q listening "$work/listener.out"' "the key listener did not start"

cp -r "$data" "$work/start"
(cd "$work/start" && exec "$program" "サンプル住所録.txt" >"$work/program.out" 2>&1) &
pids+=("$!")
await '[[ "$(said)" == *"。｡." ]]' "the program did not speak"
# A key within a moment of the program's last words goes unsaid: each waits a while.
for record in 2 3 4; do
  sleep 0.5
  before="$(said)"
  xdotool key --clearmodifiers Down
  await '[ "$(said)" != "$before" ]' "the program did not take Down towards record $record"
done
await '[ "$(grep -c "^key Down$" "$work/listener.out")" = 3 ]' \
  "the key listener was not told of every key: $(grep -c "^key Down$" "$work/listener.out") of 3"
! grep -q "keyEventError" "$work/program.out" || fail "keys were held for the accessibility bus"
echo "passed"
