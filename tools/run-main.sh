#!/usr/bin/env bash
# Installs what is missing, builds the Release tree, and runs the main job:
# creates a catalog in the Voldex home (once) and shows what it holds.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
bash tools/build.sh build-release Release -DBUILD_TESTING=OFF
cli=build-release/cli/voldex-cli
home=${VOLDEX_HOME:-$HOME/.voldex}
catalog="$home/drive_c/catalogs/MAIN.CAT"
mkdir -p "$(dirname "$catalog")"
[ -f "$catalog" ] || "$cli" new "$catalog"
"$cli" info "$catalog"
