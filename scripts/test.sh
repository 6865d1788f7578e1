#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh
cd build
ctest --output-on-failure -j"$(nproc)"

# The fuzz targets in their own build folder (build-fuzz, clang): every reader and evaluator over
# its seed corpus, then a short run of each; a finding fails the test command.
cd ..
scripts/fuzz.sh --check
