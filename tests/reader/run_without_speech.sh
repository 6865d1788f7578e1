#!/usr/bin/env bash
# scripts/run.sh deciding from the reader's start whether the program may start: with no speech
# service the user hears why (espeak-ng is tried) and the program is not started; with a reader
# that runs, or one already running for the display, it is. A reader that ends while the program
# runs is started again, and one that cannot start again is heard of. Whatever happens, run.sh
# leaves no file of its own behind. The program is a stand-in that notes its start; installing
# and building are skipped (ZOB_BUILT). No X server is needed: the reader looks for its speech
# service before it opens the display.
# Arguments: the repository, the reader.
set -u
repo="$(realpath "$1")" reader="$(realpath "$2")"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0

# Stand-ins on the PATH: espeak-ng and speech-dispatcher note their calls; speech-dispatcher
# starts nothing, as where it cannot run. The speech library's own start of the service is sent
# to the stand-in too.
mkdir -p "$work/bin"
for tool in espeak-ng speech-dispatcher; do
  printf '#!/bin/sh\necho "%s $*" >>"$CALLS"\nexit 1\n' "$tool" >"$work/bin/$tool"
  chmod +x "$work/bin/$tool"
done

# One case: its name, the reader to run (a path, or the text of a stand-in script; $CASE names
# the case's folder), the status run.sh must end with, whether the program starts, whether
# espeak-ng is played, what the printed message holds (nothing when run.sh goes on) and, where
# the program does more than note its start, the text of its stand-in.
check() {
  local name="$1" reader_of_case="$2" status="$3" starts="$4" sound="$5" message="$6"
  local program_of_case="${7:-}"
  local case="$work/$name"
  mkdir -p "$case/built" "$case/home" "$case/runtime" "$case/tmp"
  chmod 700 "$case/runtime"
  printf '#!/bin/sh\necho started >"%s/program"\n%s\n' "$case" "$program_of_case" \
    >"$case/built/zobperna"
  if [ -x "$reader_of_case" ]; then
    ln -s "$reader_of_case" "$case/built/zobperna-reader"
  else
    printf '#!/bin/sh\n%s\n' "$reader_of_case" >"$case/built/zobperna-reader"
  fi
  chmod +x "$case/built/zobperna" "$case/built/zobperna-reader"
  CASE="$case" TMPDIR="$case/tmp" CALLS="$case/calls" ZOB_BUILT="$case/built" HOME="$case/home" XDG_RUNTIME_DIR="$case/runtime" \
    DISPLAY=":4095" SPEECHD_ADDRESS="unix_socket:$case/no-speech.sock" PATH="$work/bin:$PATH" \
    SPEECHD_CMD="$work/bin/speech-dispatcher" \
    timeout 60 "$repo/scripts/run.sh" >"$case/out" 2>&1
  local got=$?
  local wrong=""
  [ "$got" = "$status" ] || wrong+=" ended with $got, not $status;"
  { [ -e "$case/program" ] && [ "$starts" = no ]; } && wrong+=" the program started;"
  { [ ! -e "$case/program" ] && [ "$starts" = yes ]; } && wrong+=" the program did not start;"
  local played=no
  grep -q "^espeak-ng -v ja " "$case/calls" 2>/dev/null && played=yes
  [ "$played" = "$sound" ] || wrong+=" espeak-ng played: $played;"
  grep -qx "speech-dispatcher --spawn" "$case/calls" 2>/dev/null ||
    wrong+=" speech-dispatcher was not started;"
  if [ -n "$message" ] && ! grep -q "$message" "$case/out"; then
    wrong+=" the message does not say: $message;"
  fi
  [ -z "$(ls -A "$case/tmp")" ] || wrong+=" files were left behind: $(ls -A "$case/tmp");"
  if [ -n "$wrong" ]; then
    echo "FAILED $name:$wrong"
    sed 's/^/  | /' "$case/out"
    failures=$((failures + 1))
  fi
}

ready='echo "zobperna-reader: reading the clipboard of $DISPLAY"'
check no-speech-service "$reader" 3 no yes "the reader cannot speak.*zobperna-reader: no speech service"
check reader-runs "$ready; exec sleep 60" 0 yes no ""
check reader-already-running \
  'echo "zobperna-reader: a reader is already running for display $DISPLAY" >&2; exit 1' \
  0 yes no ""
check reader-ends-without-reason 'exit 1' 3 no yes "the reader cannot speak.*ended without saying why"
# The first reader ends (as one killed) a moment after the program started; the program waits for
# the second, which reads its next texts.
starts='echo start >>"$CASE/readers"'
second='for _ in $(seq 100); do [ "$(grep -c . "$CASE/readers")" -ge 2 ] && break; sleep 0.1; done
[ "$(grep -c . "$CASE/readers")" -ge 2 ] || exit 4'
check reader-ends-and-starts-again \
  "$starts; $ready; [ \"\$(grep -c . \"\$CASE/readers\")\" -ge 2 ] && exec sleep 60; sleep 1" \
  0 yes no "the reader ended; it is started again" "$second"
# The second cannot speak: the user hears it and is told why; the program goes on.
check reader-cannot-start-again \
  "$starts; [ \"\$(grep -c . \"\$CASE/readers\")\" -ge 2 ] && { echo 'zobperna-reader: no speech service: gone' >&2; exit 1; }; $ready; sleep 1" \
  0 yes yes "the reader ended and does not run again.*no speech service: gone" \
  "$second; sleep 2"
((failures == 0)) && echo passed
exit $((failures > 0))
