#!/usr/bin/env bash
# Installs what is missing, builds the Debug tree with the benchmarks, and
# runs every test headless.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
bash tools/build.sh build Debug -DBUILD_TESTING=ON -DVOLDEX_BUILD_BENCHMARKS=ON
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure -j "$(nproc)"
