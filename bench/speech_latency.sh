#!/usr/bin/env bash
# The time from a key to the voice: the program in windows on a table of 1,000,000 records, with
# the reader alone beside it (no screen reader) on an X server of its own (Xvfb) with a session
# bus, and a speech-dispatcher whose voice notes the moment each text reaches it. Keys go in
# through the X server; bench/speech_latency.py prints the median and the longest time per key,
# split into the program (key to clipboard), the clipboard (to the reader), the readings, the
# reader's commands to speech-dispatcher and speech-dispatcher, and the slowest key's parts;
# before them, how long the program took to its first words on the table. Run by hand, on a
# build without the sanitizers:
#     bench/speech_latency.sh [BUILD_FOLDER [KEYS [KEY [BUS]]]]
# (build/, 50 keys, Down: the next record). BUS puts the accessibility bus beside them, switched
# on as a screen reader switches it on, with tests/accessibility/key_listener.py on it: `focus`
# listening to focus changes alone, a number N listening to every key too, answering each after
# N ms; `orca` runs an Orca of the bench's own (tests/support/own_orca.sh: the user's own screen
# reader runs on), speaking through the same voice, whose words the times pass over. Status 1
# when a key went unspoken.
set -euo pipefail
repo="$(cd "$(dirname "$0")/.." && pwd)"
build="$(realpath "${1:-$repo/build}")" keys="${2:-50}" key="${3:-Down}" bus="${4:-}"
if [ -z "${ZOB_LATENCY_ON_X:-}" ]; then
  ZOB_LATENCY_ON_X=1 exec "$repo/tests/x11/with_x_server.sh" dbus-run-session -- \
    "$0" "$build" "$keys" "$key" "$bus"
fi
export LC_ALL=C.UTF-8

work="$(mktemp -d)"
pids=()
# speech-dispatcher may not end on a plain kill while its voice runs. A process that already
# ended is no fault: the folder goes in any case.
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  sleep 0.5
  for pid in "${pids[@]}"; do kill -KILL "$pid" 2>/dev/null || true; done
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
await() {
  for _ in $(seq 600); do
    eval "$1" && return 0
    sleep 0.1
  done
  echo "$2" >&2
  exit 2
}

# The table: the sample address list's records over and over.
table="大きな住所録"
mkdir "$work/start"
cp "$repo/data/kサンプル住所録.txt" "$work/start/k$table.txt"
python3 - "$repo/data/サンプル住所録.txt" "$work/start/$table.txt" <<'PY'
import sys
records = open(sys.argv[1], "rb").read().splitlines(keepends=True)
with open(sys.argv[2], "wb") as table:
    for start in range(0, 1000000, len(records)):
        table.write(b"".join(records[:1000000 - start]))
PY

# The voice hands each text it is given to a loop that notes the moment, then takes a while, as
# speaking does. The module starts the voice through a shell; the shell's own printf reaches the
# loop at once, where a script and a clock program started for each text took a further 70 ms
# on a loaded machine, which the figures counted as speech-dispatcher's.
mkdir -p "$work/conf/modules"
mkfifo "$work/voice.fifo"
# Each text ends with a control character no text holds.
while IFS= read -r -d $'\a' text; do printf '%s %s\n' "$EPOCHREALTIME" "$text"; done \
  3<>"$work/voice.fifo" <"$work/voice.fifo" >"$work/voice.log" &
pids+=("$!")
cat >"$work/conf/speechd.conf" <<CONF
AddModule "timed" "sd_generic" "timed.conf"
DefaultModule timed
DefaultLanguage "ja"
AudioOutputMethod "libao"
CONF
echo "default_driver=null" >"$work/.libao"
cat >"$work/conf/modules/timed.conf" <<CONF
GenericLanguage "ja" "ja" "utf-8"
AddVoice "ja" "MALE1" "ja"
DefaultVoice "ja"
GenericMaxChunkLength 100000
CONF
end=$'\a'
echo "GenericDelimiters \"$end\"" >>"$work/conf/modules/timed.conf"
echo "GenericExecuteSynth \"printf '%s$end' \\'\$DATA\\' >>$work/voice.fifo; sleep 3\"" \
  >>"$work/conf/modules/timed.conf"
export SPEECHD_ADDRESS="unix_socket:$work/speechd.sock"
HOME="$work" speech-dispatcher -s -t 0 -C "$work/conf" -L "$work" -c unix_socket \
  -S "$work/speechd.sock" >"$work/speechd.out" 2>&1 &
pids+=("$!")
await '[ -S "$work/speechd.sock" ]' "speech-dispatcher did not start"

ZOB_READER_TIMES="$work/reader.times" "$build/zobperna-reader" >"$work/reader.out" 2>&1 &
pids+=("$!")
await 'grep -q "reading the clipboard" "$work/reader.out"' "the reader did not start"

if [ "$bus" = orca ]; then
  "$repo/tests/support/own_orca.sh" --check ||
    { echo "no process namespace can be made here to run Orca apart from the user's" >&2; exit 2; }
  "$repo/tests/support/own_orca.sh" "$work/orca" >"$work/orca.out" 2>&1 &
  pids+=("$!")
  await 'grep -q "Screen reader on" "$work/voice.log"' "Orca did not start"
elif [ -n "$bus" ]; then
  gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus \
    --method org.freedesktop.DBus.Properties.Set org.a11y.Status ScreenReaderEnabled "<true>" \
    >/dev/null
  delay=()
  [ "$bus" != focus ] && delay=("$bus")
  /usr/bin/python3 "$repo/tests/accessibility/key_listener.py" "${delay[@]}" >"$work/listener.out" 2>&1 &
  pids+=("$!")
  await 'grep -q listening "$work/listener.out"' "the accessibility listener did not start"
fi

started="$EPOCHREALTIME"
(cd "$work/start" && exec "$build/zobperna" "$table.txt" >"$work/program.out" 2>&1) &
pids+=("$!")
# The table's first words, then a moment for the window to settle.
await 'grep -qs " taken$" "$work/reader.times"' "the program did not speak"
sleep 3
awk -v started="$started" 'NR == FNR { if (!taken && $2 == "taken") taken = $1; next }
  !said && $1 >= taken { said = $1 }
  END { printf "first words: %.0f ms after the program started, %.0f ms of it to the reader\n",
        (said - started) * 1000, (taken - started) * 1000 }' "$work/reader.times" "$work/voice.log"
status=0
screen_reader=()
[ "$bus" = orca ] && screen_reader=(orca)
python3 "$repo/bench/speech_latency.py" "$keys" "$key" "$work/voice.log" "$work/reader.times" \
  "${screen_reader[@]}" || status=$?
if [ -n "$bus" ] && [ "$bus" != focus ] && [ "$bus" != orca ]; then
  echo "keys the listener on the accessibility bus was told of: $(grep -c "^key $key\$" "$work/listener.out")"
fi
# The program's own complaints about keys, where it made any.
{ grep -h "keyEventError" "$work/program.out" || true; } | head -n 3
exit "$status"
