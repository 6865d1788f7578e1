# For the test scripts that run the program beside other processes: sourced after `set -u`.
# Gives a work folder $work, the list $pids of background processes to end at exit (the folder
# goes with them), and `await CONDITION WHAT`, which waits up to two minutes for the shell
# condition and otherwise calls the script's own `fail WHAT`.
work="$(mktemp -d)"
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

await() {
  local condition="$1" what="$2"
  for _ in $(seq 1200); do
    eval "$condition" && return 0
    sleep 0.1
  done
  fail "$what"
}
