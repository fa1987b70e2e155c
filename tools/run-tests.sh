#!/usr/bin/env bash
# Installs what is missing, checks the formatting, builds the Debug tree
# (with the benchmarks, so they keep compiling) and a sanitizer tree with
# warnings as errors, runs every test headless in both, and runs each fuzz
# target briefly over its seeds when clang is installed.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/check-layers.sh
bash tools/install-deps.sh
export QT_QPA_PLATFORM=offscreen
bash tools/check-format.sh
bash tools/build.sh build Debug -DBUILD_TESTING=ON -DVOLDEX_BUILD_BENCHMARKS=ON -DVOLDEX_WERROR=ON
ctest --test-dir build --output-on-failure -j "$(nproc)"
bash tools/build.sh build-sanitize Debug -DBUILD_TESTING=ON -DVOLDEX_SANITIZE=ON -DVOLDEX_WERROR=ON
ctest --test-dir build-sanitize --output-on-failure -j "$(nproc)"
bash tools/fuzz-smoke.sh
