#!/usr/bin/env bash
# tools/check-layers.sh over small trees of its own: a tree within the rules
# passes, and each include across them fails naming the file, the line and
# the forbidden folder.
set -euo pipefail
check="$(cd "$(dirname "$0")/../.." && pwd)/tools/check-layers.sh"
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT

Fail() {
  echo "FAILED: $*" >&2
  exit 1
}

mkdir -p "$tree"/{platform/base,platform/gui,catalog,ui/lists,tests/ui,build/catalog}
printf '#pragma once\n#include <cstdint>\n' >"$tree/platform/base/window_handle.h"
printf '#include <QWidget>\n#include "platform/base/window_handle.h"\n' >"$tree/platform/gui/window.cpp"
printf '#include "platform/base/window_handle.h"\n#include "local.h"\n' >"$tree/catalog/catalog.cpp"
printf '#include "catalog/catalog.h"\n#include "ui/list_painting/painter.h"\n' >"$tree/ui/lists/list.cpp"
printf '#include <QTest>\n#include "ui/lists/list.h"\n' >"$tree/tests/ui/list_test.cpp"
# Build trees are not sources.
printf '#include "ui/lists/list.h"\n' >"$tree/build/catalog/generated.cpp"
bash "$check" "$tree" 2>"$tree/messages" || Fail "a tree within the rules was refused: $(cat "$tree/messages")"

declare -A FORBIDDEN=(
  [platform/shell/box.h]='#include "platform/gui/gui_types.h"|platform may not include platform/gui'
  [catalog/file.cpp]='  #  include <QString>|catalog may not include Qt'
  [scan/scan.cpp]='#include "ui/lists/list.h"|scan may not include ui/lists'
  [ui/lists/box.cpp]='#include "ui/app/app_state.h"|ui/lists may not include ui/app'
)
for file in "${!FORBIDDEN[@]}"; do
  include=${FORBIDDEN[$file]%%|*}
  message=${FORBIDDEN[$file]#*|}
  mkdir -p "$tree/$(dirname "$file")"
  printf '#pragma once\n%s\n' "$include" >"$tree/$file"
  if bash "$check" "$tree" 2>"$tree/messages"; then
    Fail "$file: '$include' passed"
  fi
  grep -qF "$file:2: $message" "$tree/messages" || Fail "$file: got $(cat "$tree/messages")"
  rm "$tree/$file"
done
echo "check-layers: all cases as expected"
