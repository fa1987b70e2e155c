#!/usr/bin/env bash
# Installs what is missing, builds the Release tree, and runs the main job:
# catalogues a directory (this checkout unless one is given) into the
# catalog MAIN.CAT of the Voldex home and lists what the catalog holds. With
# a display ($DISPLAY or $WAYLAND_DISPLAY), the desktop program then starts
# with that catalog open.
#   bash tools/run-main.sh [DIRECTORY [VOLUME-ID]]
set -euo pipefail
cd "$(dirname "$0")/.."
source=${1:-$PWD}
volume=${2:-SOURCES}
bash tools/install-deps.sh
bash tools/build.sh build-release Release -DBUILD_TESTING=OFF
cli=build-release/cli/voldex-cli
home=${VOLDEX_HOME:-$HOME/.voldex}
catalog="$home/drive_c/catalogs/MAIN.CAT"
mkdir -p "$(dirname "$catalog")"
[ -f "$catalog" ] || "$cli" new "$catalog"
"$cli" catalog "$catalog" "$source" --id "$volume" --replace
"$cli" volumes "$catalog"
"$cli" files "$catalog" "$volume" | sed -n "1,25p"
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  build-release/bin/voldex "$catalog"
fi
