#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test.
#
# Everything is built once, under AddressSanitizer and UndefinedBehaviorSanitizer, in build-asan,
# and the whole suite runs there: every test, the window tests, the reading program's, and every
# fuzz target over its seed corpus. The kills at timed moments of every whole-table job (ctest -L
# long) are left out: they take an hour of machine time, and the kills at each step on the disk
# check the same jobs here. The walk through every window the menus open runs with the rest (ctest
# -L walk runs it alone).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh

cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZOB_SANITIZE=ON >/dev/null
cmake --build build-asan -j"$(nproc)"
cd build-asan
# The suppressions name leaks of system libraries, not ours.
LSAN_OPTIONS=suppressions="$PWD/../scripts/lsan.supp" ctest --output-on-failure -j"$(nproc)" -LE long
# ctest shows nothing of a skipped test: what the X tests said of their servers is shown here.
grep -h "^skipped: \|^X server start" Testing/Temporary/LastTest.log || true
