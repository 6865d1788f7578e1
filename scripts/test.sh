#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh
cd build
ctest --output-on-failure -j"$(nproc)"

# The whole suite once more under AddressSanitizer and UndefinedBehaviorSanitizer, in build-asan.
# The mismatch check is off because libstdc++ 12's stable_sort returns its buffer in a way the
# checker reports as new/free; the suppressions name leaks of system libraries, not ours.
cd ..
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZOB_SANITIZE=ON >/dev/null
cmake --build build-asan -j"$(nproc)" --target zobperna zob_tests zob_qt_tests zob_x11_tests
(cd build-asan &&
  ASAN_OPTIONS=alloc_dealloc_mismatch=0 LSAN_OPTIONS=suppressions="$PWD/../scripts/lsan.supp" \
    ctest --output-on-failure -j"$(nproc)")

# The fuzz targets in their own build folder (build-fuzz, clang): every reader and evaluator over
# its seed corpus, then a short run of each; a finding fails the test command.
scripts/fuzz.sh --check
