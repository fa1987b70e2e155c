#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each for a few seconds from its
# seeds, which are made afresh; does nothing when clang++ is not installed.
# Seconds per target: tools/fuzz-smoke.sh [SECONDS] (default 10).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-10}
if ! command -v clang++ >/dev/null; then
  echo "fuzz-smoke.sh: clang++ is not installed; the fuzz targets are not run"
  exit 0
fi
formats=(zip arj lzh arc_pak zoo catalog_companion listing_companion)
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ -DBUILD_TESTING=OFF -DVOLDEX_BUILD_FUZZERS=ON -DVOLDEX_WERROR=ON
cmake --build build-fuzz -j "$(nproc)" --target "${formats[@]/#/fuzz_}"
rm -rf build-fuzz/seeds
bash fuzz/make_seeds.sh build-fuzz/seeds
mkdir -p build-fuzz/findings
corpus=$(mktemp -d)
trap 'rm -rf "$corpus"' EXIT
for format in "${formats[@]}"; do
  mkdir "$corpus/$format"
  # The first directory takes what the run finds; the seeds are only read.
  "build-fuzz/fuzz/fuzz_$format" "$corpus/$format" "build-fuzz/seeds/$format" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=32768 \
    -artifact_prefix="build-fuzz/findings/$format-"
done
