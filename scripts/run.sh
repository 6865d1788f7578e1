#!/usr/bin/env bash
# Installs what is missing, builds, prepares the start folder ~/zobperna and starts the program
# there, with the reading program beside it on a display (one already running for the display
# speaks for this run too); the reader this script started is stopped when the program ends, and
# one that ends while the program runs is started again (the bell rings and the terminal says why
# where it cannot start). Nothing the script made is left behind.
# Without arguments it shows the start screen in windows; when no display is available or it
# cannot be opened, the program says so, and the short demo script runs on the sample address
# list without windows, printing what the program says. Arguments are given to the program as
# they are. When the reader cannot speak, the program is not started: the user hears why through
# espeak-ng (or the terminal bell), and the command ends with status 3.
# ZOB_BUILT names a folder holding zobperna and zobperna-reader already built: installing and
# building are then skipped (the tests run this script so).
set -euo pipefail
repo="$(cd "$(dirname "$0")/.." && pwd)"
built="${ZOB_BUILT:-}"
if [ -z "$built" ]; then
  "$repo/scripts/setup.sh"
  # Only the program and its reader are built here (scripts/test.sh builds the tests); the first
  # build takes a while.
  echo "Building the program in $repo/build ..."
  "$repo/scripts/build.sh" zobperna zobperna-reader
  built="$repo/build"
fi

start="$HOME/zobperna"
# A shipped file is copied only where the start folder has none of its name, so the user's own
# tables, and what the user made of the samples, are never overwritten.
while IFS= read -r -d '' shipped; do
  target="$start/${shipped#"$repo/data/"}"
  [ -e "$target" ] && continue
  mkdir -p "$(dirname "$target")"
  cp "$shipped" "$target.part"
  mv "$target.part" "$target"
done < <(find "$repo/data" -type f -print0)
cd "$start"

program="$built/zobperna"
sample="サンプル住所録.txt"

reader_log=""
reader_err=""
keeper=""
stop_reader() {
  if [ -n "$keeper" ]; then
    kill "$keeper" 2>/dev/null || true
    wait "$keeper" 2>/dev/null || true
  fi
  rm -f "$reader_log" "$reader_err"
}
# A user who cannot see the screen hears why nothing speaks: espeak-ng played directly, where it
# is installed, and the terminal's bell in any case; the words are printed too.
tell_unheard() {
  local why="$1" spoken="$2"
  echo "zobperna: $why" >&2
  echo "Is speech-dispatcher installed (scripts/setup.sh) and does spd-say speak?" >&2
  printf '\a' >&2
  espeak-ng -v ja "$spoken" >/dev/null 2>&1 || true
}
cannot_speak() {
  tell_unheard "the reader cannot speak, so the program is not started: $1" \
    "よみあげが できないので、ぞぶぺるなを はじめません。スピーチディスパッチャーを たしかめてください。"
  exit 3
}
# Keeps a reader running beside the program: one that ends while the program runs (killed,
# crashed) is started again at once, so that the program's next text is heard. The first one's
# failing start is for the caller to tell; a later one's is told here, aloud where it can be, as
# is a reader started again that ends again within moments.
keep_reader() {
  local pid="" since again="" why
  trap '[ -z "$pid" ] || kill "$pid" 2>/dev/null; exit 0' TERM
  while :; do
    since=$SECONDS
    "$built/zobperna-reader" >"$reader_log" 2>>"$reader_err" &
    pid=$!
    wait "$pid" || true
    pid=""
    [ -n "$again" ] || grep -q "reading the clipboard" "$reader_log" || exit 1
    if ! grep -q "reading the clipboard" "$reader_log" || { [ -n "$again" ] && ((SECONDS - since < 10)); }; then
      why="$(grep "^zobperna-reader:" "$reader_err" | tail -n 1 || true)"
      tell_unheard "the reader ended and does not run again, so the program is not heard: ${why:-it ended without saying why}" \
        "よみあげが とまりました。スピーチディスパッチャーを たしかめてください。"
      exit 1
    fi
    echo "zobperna: the reader ended; it is started again" >&2
    again=1
  done
}
# The reader must be watching the clipboard before the program's first words; it says so on its
# output, or ends at once (no speech service, or a reader already running, which it says).
# speech-dispatcher is started first where it is not running, as its clients would start it.
if [ -n "${DISPLAY:-}" ]; then
  speech-dispatcher --spawn >/dev/null 2>&1 || true
  reader_log="$(mktemp)"
  reader_err="$(mktemp)"
  trap stop_reader EXIT
  keep_reader &
  keeper=$!
  ready=""
  for _ in $(seq 300); do
    grep -q "reading the clipboard" "$reader_log" && { ready=1; break; }
    kill -0 "$keeper" 2>/dev/null || { keeper=""; break; }
    sleep 0.1
  done
  # What it said as it started is shown, and what it says later as it comes.
  cat "$reader_err" >&2
  [ -n "$ready" ] && tail -n 0 -f --pid="$keeper" "$reader_err" >&2 &
  # A reader already running speaks for this run; a display that cannot be opened is the
  # program's to say, as it says it without a reader.
  if [ -z "$ready" ] && ! grep -qE "a reader is already running|cannot be opened" "$reader_err"; then
    [ -n "$keeper" ] && cannot_speak "it did not start within 30 seconds"
    why="$(grep "^zobperna-reader:" "$reader_err" | tail -n 1 || true)"
    cannot_speak "${why:-it ended without saying why}"
  fi
fi

if (($#)); then
  "$program" "$@"
  exit
fi
echo "Start folder: $start"
status=0
"$program" || status=$?
# The program answers 2 when it finds no display or cannot open it (see src/host_qt/run.h).
((status == 2)) || exit "$status"
echo "A short demo on $sample without windows; what the program says:"
"$program" --headless --keys "$repo/scripts/demo.keys" "$sample"
