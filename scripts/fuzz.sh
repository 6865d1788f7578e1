#!/usr/bin/env bash
# Builds the fuzz targets (clang, libFuzzer with the address and undefined-behaviour checks) in
# build-fuzz and runs them.
#   scripts/fuzz.sh [SECONDS] [TARGET...]   each target (all by default) for SECONDS (60)
#   scripts/fuzz.sh --check                 each target over its seed corpus, then 1 second
# New inputs of the timed runs go to build-fuzz/corpus/<target> (and are run again by the next),
# findings to build-fuzz/findings/<target>; a finding makes the script fail. A fixed finding's
# input belongs in fuzz/corpus/<target> as a seed.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

check=0
seconds=60
if [ "${1:-}" = "--check" ]; then
  check=1
  shift
elif [[ "${1:-}" =~ ^[0-9]+$ ]]; then
  seconds=$1
  shift
fi

CC=clang CXX=clang++ cmake -S . -B build-fuzz -DZOB_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-fuzz -j"${ZOB_FUZZ_BUILD_JOBS:-$(nproc)}" >/dev/null

targets=("$@")
if ((${#targets[@]} == 0)); then
  for source in fuzz/fuzz_*.cpp; do
    name=${source#fuzz/fuzz_}
    targets+=("${name%.cpp}")
  done
fi

# The line readers take a line in pieces of 64 KiB; their inputs must reach past a piece.
maxLength() {
  case $1 in
    item_file | text_conversion) echo 140000 ;;
    *) echo 4096 ;;
  esac
}

failed=()
for target in "${targets[@]}"; do
  binary=$root/build-fuzz/fuzz/zob_fuzz_$target
  seeds=$root/fuzz/corpus/$target
  found=$root/build-fuzz/corpus/$target
  findings=$root/build-fuzz/findings/$target
  mkdir -p "$found" "$findings"
  log=$root/build-fuzz/findings/$target.log
  common=(-timeout=10 -rss_limit_mb=2048 -max_len="$(maxLength "$target")"
    -artifact_prefix="$findings/")
  ok=1
  if ((check)); then
    # The seeds run first, whole; what the short run finds new is dropped with the scratch folder.
    scratch=$(mktemp -d)
    "$binary" "${common[@]}" -max_total_time=1 -print_final_stats=1 "$scratch" "$seeds" \
      >"$log" 2>&1 || ok=0
    rm -rf "$scratch"
  else
    "$binary" "${common[@]}" -max_total_time="$seconds" -print_final_stats=1 "$found" "$seeds" \
      >"$log" 2>&1 || ok=0
  fi
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' | tail -1)
  if ((ok)); then
    echo "fuzz $target: ok${runs:+, $runs runs}"
  else
    echo "fuzz $target: FINDING (see $log and $findings)"
    failed+=("$target")
  fi
done
((${#failed[@]} == 0)) || { echo "fuzz findings in: ${failed[*]}"; exit 1; }
