#!/usr/bin/env bash
# Fails, naming the files, when a tracked C++ source is not as clang-format
# would write it (the repository's .clang-format).
set -euo pipefail
cd "$(dirname "$0")/.."
git ls-files -z -- '*.cpp' '*.h' | xargs -0 clang-format --dry-run -Werror
