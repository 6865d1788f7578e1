#!/usr/bin/env bash
# The program talking on a real X server: the reader beside it speaks through a speech-dispatcher
# started here, whose voice (its generic module) writes each text it is given to a file, writes
# what espeak-ng's Japanese voice makes of it to a WAV file, and then takes a while, as speaking
# does. Keys go through the X server with xdotool; the user's copies are made with xclip. The
# reader reads the program's windows from the accessibility bus, and then leaves them to an Orca of
# the test's own, which speaks beside it.
# Run by tests/x11/with_x_server.sh (DISPLAY) under dbus-run-session (a session bus).
# Arguments: the program, the reader, the folder of the program's start files.
set -u
program="$(realpath "$1")" reader="$(realpath "$2")" data="$(realpath "$3")"
repo="$(cd "$(dirname "$0")/../.." && pwd)"
export LC_ALL=C.UTF-8

source "$(dirname "$0")/../support/script_work.sh"

fail() {
  echo "FAILED: $*"
  for log in spoken reader.err program.out; do
    [ -s "$work/$log" ] && { echo "--- $log"; cat "$work/$log"; }
  done
  exit 1
}

said() { grep -qxF "said $1" "$work/spoken" 2>/dev/null; }
finished() { grep -qxF "done $1" "$work/spoken" 2>/dev/null; }

# The voice: what it is given, the Japanese voice's audio, then the time speaking takes, which a
# cancel cuts short.
mkdir -p "$work/voice" "$work/conf/modules"
cat >"$work/voice.sh" <<'VOICE'
#!/bin/sh
dir="$1" text="$2"
n=$(($(grep -c '^said ' "$dir/../spoken" 2>/dev/null) + 1))
printf '%s' "$text" >"$dir/text.$n"
printf 'said %s\n' "$text" >>"$dir/../spoken"
espeak-ng -v ja -w "$dir/audio.$n.wav" "$text" 2>/dev/null
sleep 4
printf 'done %s\n' "$text" >>"$dir/../spoken"
VOICE
chmod +x "$work/voice.sh"
# The module opens a sound device it does not use: libao's null device, chosen in its settings
# file in the home folder speech-dispatcher is given.
cat >"$work/conf/speechd.conf" <<CONF
AddModule "capture" "sd_generic" "capture.conf"
DefaultModule capture
DefaultLanguage "ja"
AudioOutputMethod "libao"
CONF
echo "default_driver=null" >"$work/.libao"
cat >"$work/conf/modules/capture.conf" <<CONF
GenericExecuteSynth "$work/voice.sh $work/voice \'\$DATA\'"
GenericLanguage "ja" "ja" "utf-8"
AddVoice "ja" "MALE1" "ja"
DefaultVoice "ja"
GenericMaxChunkLength 100000
CONF
# Each text whole, not cut at its full stops: the one delimiter is a control character no text has.
printf 'GenericDelimiters "\a"\n' >>"$work/conf/modules/capture.conf"
export SPEECHD_ADDRESS="unix_socket:$work/speechd.sock"
start_speech() {
  HOME="$work" speech-dispatcher -s -t 0 -C "$work/conf" -L "$work" -c unix_socket -S "$work/speechd.sock" \
    >>"$work/speechd.out" 2>&1 &
  speechd=$!
  pids+=("$speechd")
  await '[ -S "$work/speechd.sock" ]' "speech-dispatcher did not start: $(tail -n 5 "$work/speechd.out")"
}
start_reader() {
  "$reader" "$@" >"$work/reader.out" 2>"$work/reader.err" &
  reader_pid=$!
  pids+=("$reader_pid")
  await 'grep -q "reading the clipboard" "$work/reader.out"' "the reader did not start"
}
copy() { printf '%s' "$1" | xclip -selection clipboard; }
key() { xdotool key --clearmodifiers "$@"; }
# The voice was handed text number $1 that holds no kanji, which the Japanese voice reads without
# switching to English for "Chinese letter", and made audio of it that is not silence.
heard_in_japanese() {
  local text="$work/voice/text.$1" audio="$work/voice/audio.$1.wav"
  local kanji='[\x{3400}-\x{4DBF}\x{4E00}-\x{9FFF}\x{F900}-\x{FAFF}\x{20000}-\x{3FFFF}々〆]'
  ! grep -qP "$kanji" "$text" || fail "the voice was given kanji: $(cat "$text")"
  ! espeak-ng -v ja -x -q "$(cat "$text")" | grep -q "tS'aIni:z" ||
    fail "espeak-ng names a Chinese letter in: $(cat "$text")"
  python3 - "$audio" <<'PY' || fail "the voice's audio is silent or missing: $audio"
import array, sys, wave
with wave.open(sys.argv[1]) as w:
    samples = array.array("h", w.readframes(w.getnframes()))
sys.exit(0 if samples and max(abs(s) for s in samples) > 1000 else 1)
PY
}

cp -r "$data" "$work/start"
: >"$work/spoken"
start_speech

# The user's own text is on the clipboard before the program starts; it is never read aloud.
copy "自分で写した文"

start_reader
"$reader" 2>"$work/second.err" && fail "a second reader started on the same display"
grep -q "a reader is already running" "$work/second.err" ||
  fail "the second reader did not say why it ended: $(cat "$work/second.err")"

# The start screen's welcome, with kana readings, through espeak-ng's Japanese voice.
(cd "$work/start" && exec "$program" >"$work/program.out" 2>&1) &
program_pid=$!
pids+=("$program_pid")
# The welcome follows the first button's words after a few seconds.
welcome() { grep -l "スタート ガメン" "$work"/voice/text.* 2>/dev/null | head -n 1; }
await '[ -n "$(welcome)" ]' "the program's welcome was not spoken in kana"
n="$(welcome)"
heard_in_japanese "${n##*.}"

# The rest with its kanji, for a voice that reads kanji; numbers, signs and Latin letters are still
# said in katakana, and brackets as pauses.
kill "$reader_pid"
wait "$reader_pid" 2>/dev/null
start_reader --kanji

# Tab walks the start screen's buttons from the first, each said in turn, each text whole, and
# nothing else: the reader, which reads the windows here, does not read again the buttons the
# program announces itself. Esc ends the program with its closing words. speech-dispatcher hands its voices the texts in
# Unicode's compatibility form (half-width katakana as full-width).
# One Python for every text: started for each, and again at each look while waiting, it took
# seconds on a loaded machine.
coproc NORMALIZER {
  python3 -u -c 'import sys, unicodedata
for line in sys.stdin: print(unicodedata.normalize("NFKC", line.rstrip("\n")), flush=True)'
}
pids+=("$NORMALIZER_PID")
exec {to_normalizer}>&"${NORMALIZER[1]}" {from_normalizer}<&"${NORMALIZER[0]}"
nfkc() {
  local normal
  printf '%s\n' "$1" >&"$to_normalizer"
  IFS= read -r normal <&"$from_normalizer"
  printf '%s\n' "$normal"
}
before="$(grep -c '^said ' "$work/spoken")"
texts=("新規作成 、 ワイ 、 、コマンドぼたん"
  "イチ 行 ヨンジュウ バイト原稿用紙 ピクチャーボックス 。 リターンまたはクリックで実行します"
  "ニジュウ バイト ジュウ 項目集計表 ピクチャーボックス 。 リターンまたはクリックで実行します")
# The program says nothing of a control reached within 0.2 s of its last words, so each Tab waits
# a while after the words before it have been heard.
for text in "${texts[@]}"; do
  sleep 0.5
  key Tab
  normal="$(nfkc "$text")"
  await 'said "$normal"' "the program's words were not spoken: $text"
done
key Escape
texts+=("ｿﾞﾌﾞﾍﾟﾙﾅ ｼｭｳﾘｮｳ")
normal="$(nfkc "${texts[-1]}")"
await 'said "$normal"' "the closing words were not spoken"
await '! kill -0 "$program_pid" 2>/dev/null' "the program did not end"
for text in "${texts[@]}"; do echo "said $(nfkc "$text")"; done >"$work/expected"
grep '^said ' "$work/spoken" | tail -n +"$((before + 1))" >"$work/said"
diff "$work/expected" "$work/said" ||
  fail "the voice was given other texts than the program's, or in another order"
! grep -q "自分で写した文" "$work/spoken" || fail "the user's own text was read aloud"

# The user's text, put back at the end, outlives the program.
sleep 5
[ "$(xclip -o -selection clipboard)" = "自分で写した文" ] ||
  fail "the user's clipboard text is gone after the program ended: $(xclip -o -selection clipboard)"

# A second text cancels the first while it is still being spoken.
copy "一つ目の文。｡."
await 'said "一つ目の文"' "the first text was not spoken"
copy "二つ目の文。｡."
await 'finished "二つ目の文"' "the second text was not spoken to its end"
! finished "一つ目の文" || fail "the first text was spoken to its end despite the second"

# The speech service restarts: the reader goes on with the new one.
kill "$speechd"
wait "$speechd" 2>/dev/null
rm -f "$work/speechd.sock"
start_speech
copy "再開の後の文。｡."
await 'said "再開の後の文"' "the reader did not go on after the speech service restarted"
kill -0 "$reader_pid" || fail "the reader ended when the speech service restarted"

# With a clipboard manager running, the user's text put back at the end is in its care after the
# program has ended. The manager has started once it owns its selection: waited for as `await`
# waits, in one Python.
manager_started() {
  python3 - <<'PY'
import ctypes, sys, time
x = ctypes.CDLL("libX11.so.6")
x.XOpenDisplay.restype = ctypes.c_void_p
x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
x.XInternAtom.restype = ctypes.c_ulong
x.XGetSelectionOwner.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
x.XGetSelectionOwner.restype = ctypes.c_ulong
display = x.XOpenDisplay(None)
manager = x.XInternAtom(display, b"CLIPBOARD_MANAGER", 0) if display else 0
for _ in range(1200):
    if manager and x.XGetSelectionOwner(display, manager):
        sys.exit(0)
    time.sleep(0.1)
sys.exit(1)
PY
}
xfce4-clipman >"$work/clipman.out" 2>&1 &
pids+=("$!")
manager_started || fail "the clipboard manager did not start: $(tail -n 3 "$work/clipman.out")"
copy "管理に任せた文"
welcomes="$(grep -c '^said ようこそ' "$work/spoken")"
(cd "$work/start" && exec "$program" >"$work/program2.out" 2>&1) &
program_pid=$!
pids+=("$program_pid")
# Keys wait for the welcome, as at the first start: the start screen has then taken the keyboard.
await '[ "$(grep -c "^said ようこそ" "$work/spoken")" -gt "$welcomes" ]' "the program's welcome was not spoken"
key Escape
await '! kill -0 "$program_pid" 2>/dev/null' "the program did not end"
sleep 5
[ "$(xclip -o -selection clipboard)" = "管理に任せた文" ] ||
  fail "with a clipboard manager the user's text is gone after the program ended: $(xclip -o -selection clipboard)"
start_program() {
  (cd "$work/start" && exec "$program" "$@" >>"$work/program.out" 2>&1) &
  program_pid=$!
  pids+=("$program_pid")
}
said_lines() { grep -c '^said ' "$work/spoken"; }
times() { grep -cxF "$1" "$work/spoken"; }
# Presses a key and waits for one more line of the log (said or done, and the text).
press_for() {
  local pressed="$1" line="$2 $(nfkc "$3")"
  local before
  before="$(times "$line")"
  key "$pressed"
  await '[ "$(times "$line")" -gt "$before" ]' "after $pressed the voice's log has no new line: $line"
}
# Presses each key of the pairs (key, text) and waits for the text to be said (nothing to wait
# for where the text is empty); then the voice must have been given exactly the texts, in order,
# since the count of said lines `before`.
walk() {
  local before="$1" expected=()
  shift
  while (($# >= 2)); do
    local pressed="$1" text="$2"
    shift 2
    if [ -z "$text" ]; then
      key "$pressed"
    else
      expected+=("$text")
      press_for "$pressed" said "$text"
    fi
  done
  for text in "${expected[@]}"; do echo "said $(nfkc "$text")"; done >"$work/expected"
  grep '^said ' "$work/spoken" | tail -n +"$((before + 1))" >"$work/said"
  diff "$work/expected" "$work/said" ||
    fail "the voice was given other texts than the program's and the windows', or in another order"
}

# No screen reader runs: the reader reads the menus as F10 and the arrows walk them, and the
# buttons of the item-jump dialog that the program does not announce, each by name and kind.
before="$(said_lines)"
start_program "サンプル住所録.txt"
entry="データ入力ﾃｷｽﾄﾎﾞｯｸｽ"
normal="$(nfkc "$entry")"
await 'said "$normal"' "the table's input box was not announced"
# As for the Tabs above, the first key waits a while after the words before it.
sleep 0.5
question="どの項目に飛びますか ？ 項目番号を ！ なお、ﾌﾟﾗｽまたはﾏｲﾅｽ符号付きで数値を指定すると、今の項目からの相対指定になります"
walk "$((before + 1))" F10 "ファイル 、 エフ 、 メニュー" Right "項目移動 、 ジェイ 、 メニュー" \
  Down "記録ジャンプ メニューコウモク コントロール プラス ジェイ" Escape "項目移動 、 ジェイ 、 メニュー" Escape "" \
  ctrl+h "$question" Tab "オーケー ボタン" Tab "ｷｬﾝｾﾙ ボタン" Escape "$entry"
# One voice, the newest first: the button's words cut the question off.
! finished "$(nfkc "$question")" || fail "the question was spoken to its end over the button's words"

# The same with the kana readings: the menu's name is heard without kanji.
kill "$reader_pid"
wait "$reader_pid" 2>/dev/null
start_reader
before="$(said_lines)"
key F10
await '[ "$(said_lines)" -gt "$before" ]' "the menu was not read with the kana readings"
heard_in_japanese "$((before + 1))"
grep -q "メニュー$" "$work/voice/text.$((before + 1))" ||
  fail "the menu was read as: $(cat "$work/voice/text.$((before + 1))")"
key Escape
key Escape
await '! kill -0 "$program_pid" 2>/dev/null' "the program did not end"
kill "$reader_pid"
wait "$reader_pid" 2>/dev/null
start_reader --kanji

# scripts/run.sh keeps a reader beside the program: one killed while the program runs is started
# again and the program's next words are heard; at the program's end run.sh ends with 0 and
# leaves nothing of its own.
kill "$reader_pid"
wait "$reader_pid" 2>/dev/null
mkdir -p "$work/built" "$work/home" "$work/tmp"
ln -s "$program" "$work/built/zobperna"
ln -s "$reader" "$work/built/zobperna-reader"
welcomes="$(grep -c '^said ようこそ' "$work/spoken")"
HOME="$work/home" TMPDIR="$work/tmp" ZOB_BUILT="$work/built" "$repo/scripts/run.sh" \
  >"$work/run.out" 2>&1 &
run_pid=$!
pids+=("$run_pid")
await '[ "$(grep -c "^said ようこそ" "$work/spoken")" -gt "$welcomes" ]' \
  "the program run.sh started was not heard: $(cat "$work/run.out")"
readers_of_run() { pgrep -x zobperna-reader -P "$(pgrep -d, -P "$run_pid")"; }
first_reader="$(readers_of_run)"
[ -n "$first_reader" ] || fail "run.sh started no reader"
kill "$first_reader"
await '[ -n "$(readers_of_run)" ] && [ "$(readers_of_run)" != "$first_reader" ]' \
  "run.sh did not start the reader again: $(cat "$work/run.out")"
# The new reader reads the clipboard a moment after it starts: Tab until the program is heard.
heard_again=""
for _ in $(seq 20); do
  lines="$(said_lines)"
  key Tab
  sleep 1.5
  [ "$(said_lines)" -gt "$lines" ] && { heard_again=1; break; }
done
[ -n "$heard_again" ] || fail "the program was not heard after its reader was killed"
key Escape
await '! kill -0 "$run_pid" 2>/dev/null' "run.sh did not end with the program"
wait "$run_pid"
run_status=$?
((run_status == 0)) || fail "run.sh ended with $run_status: $(cat "$work/run.out")"
[ -z "$(ls -A "$work/tmp")" ] || fail "run.sh left files behind: $(ls -A "$work/tmp")"
start_reader --kanji

# Orca, the screen reader, speaking at its priority as the focus moves: the reader leaves the
# windows to it, and every text of the program is still said to its end, in order, before the
# next key, through the start screen, a table, a menu and the item-jump dialog. This Orca is the
# test's own and leaves the user's screen reader running (tests/support/own_orca.sh).
"$repo/tests/support/own_orca.sh" --check || {
  echo "skipped: no process namespace can be made here to run Orca apart from the user's"
  exit 77
}
"$repo/tests/support/own_orca.sh" "$work/orca" >"$work/orca.out" 2>&1 &
pids+=("$!")
await 'said "Screen reader on."' "Orca did not start: $(tail -n 5 "$work/orca.out")"
from="$(wc -l <"$work/spoken")"
heard=()
# Presses a key and waits for the program's text to be spoken to its end.
hear() {
  heard+=("$2")
  press_for "$1" done "$2"
}
welcomes="$(grep -c '^done ようこそ' "$work/spoken")"
start_program
await '[ "$(grep -c "^done ようこそ" "$work/spoken")" -gt "$welcomes" ]' \
  "the program's welcome was not spoken to its end"
hear Tab "新規作成 、 ワイ 、 、コマンドぼたん"
hear Escape "ｿﾞﾌﾞﾍﾟﾙﾅ ｼｭｳﾘｮｳ"
await '! kill -0 "$program_pid" 2>/dev/null' "the program did not end"
entry_done="done $(nfkc "$entry")"
entries="$(times "$entry_done")"
start_program "サンプル住所録.txt"
heard+=("$entry")
await '[ "$(times "$entry_done")" -gt "$entries" ]' "the table's input box was not announced to its end"
before="$(said_lines)"
for pressed in F10 Right Down Escape Escape; do key "$pressed"; done
await '[ "$(said_lines)" -gt "$before" ]' "Orca did not speak the menus"
hear ctrl+h "$question"
hear Escape "$entry"
hear Escape "ｿﾞﾌﾞﾍﾟﾙﾅ ｼｭｳﾘｮｳ"
await '! kill -0 "$program_pid" 2>/dev/null' "the program did not end"
tail -n +"$((from + 1))" "$work/spoken" >"$work/beside"
for text in "${heard[@]}"; do echo "done $(nfkc "$text")"; done >"$work/expected"
grep -xFf "$work/expected" "$work/beside" >"$work/heard"
diff "$work/expected" "$work/heard" || fail "the program's words were not all heard, in order"
! grep -E '^said .* (メニュー|メニューコウモク|ボタン)( |$)' "$work/beside" ||
  fail "the reader read the windows beside Orca"
echo "passed"
