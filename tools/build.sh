#!/usr/bin/env bash
# Configures and builds one build tree: tools/build.sh DIR Debug|Release [cmake options...]
set -euo pipefail
cd "$(dirname "$0")/.."
dir=$1
type=$2
shift 2
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="$type" "$@"
cmake --build "$dir" -j "$(nproc)"
