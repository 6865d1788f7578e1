#!/usr/bin/env bash
# Installs what is missing, builds, prepares the start folder ~/zobperna and starts the program
# there, with the reading program beside it on a display (one already running for the display
# speaks for this run too); the reader this script started is stopped when the program ends. Without arguments it shows the start screen in windows; when no display is available or
# it cannot be opened, the program says so, and the short demo script runs on the sample address
# list without windows, printing what the program says. Arguments are given to the program as
# they are.
set -euo pipefail
repo="$(cd "$(dirname "$0")/.." && pwd)"
"$repo/scripts/setup.sh"
# Only the program and its reader are built here (scripts/test.sh builds the tests); the first
# build takes a while.
echo "Building the program in $repo/build ..."
"$repo/scripts/build.sh" zobperna zobperna-reader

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

program="$repo/build/zobperna"
sample="サンプル住所録.txt"

reader=""
reader_log=""
stop_reader() {
  [ -n "$reader" ] && kill "$reader" 2>/dev/null
  rm -f "$reader_log"
}
# The reader must be watching the clipboard before the program's first words; it says so on its
# output, or ends at once (no speech service, or a reader already running, which it says).
if [ -n "${DISPLAY:-}" ]; then
  reader_log="$(mktemp)"
  trap stop_reader EXIT
  "$repo/build/zobperna-reader" >"$reader_log" &
  reader=$!
  for _ in $(seq 300); do
    grep -q "reading the clipboard" "$reader_log" && break
    kill -0 "$reader" 2>/dev/null || { reader=""; break; }
    sleep 0.1
  done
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
