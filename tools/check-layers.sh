#!/usr/bin/env bash
# Fails when a source file includes a folder its own folder may not use.
# The table below is the one place that says which folder may include
# which; the folder READMEs state the same rules in words. A file belongs to
# the longest folder of the table that holds it, and so does an included
# header; a folder may always include its own files.
#
#   usage: tools/check-layers.sh [REPOSITORY-ROOT]
set -euo pipefail
cd "${1:-$(dirname "$0")/..}"

# "Qt" stands for any header of Qt (<Q…>): only the windowing layer sees it.
declare -A ALLOWED=(
  # The stand-in for DOS and Windows: nothing above it, and below the
  # windowing layer nothing of that layer either.
  [platform]=""
  [platform/gui]="platform Qt"
  # Typed tables of strings, menus, dialogs and pictures. Menus, dialogs and
  # pictures fill the windowing layer's template and resource-directory
  # types, which are plain structs: they include those headers and link none
  # of the layer.
  [resources]="platform platform/gui"
  [resources/pictures]=""
  [resources/bitbutton]="platform/gui resources/pictures"
  [resources/program]="platform/gui resources/pictures"
  # The libraries beside the program.
  [arclist]="platform"
  [bitbutton]="platform platform/gui resources/bitbutton resources/pictures"
  # The catalog store and the program's own code without windows.
  [catalog]="platform resources"
  [settings]="platform catalog"
  [scan]="platform catalog settings arclist"
  [cli]="platform catalog settings scan arclist reports/dbase reports/generator"
  # The reports without windows: the generator reads the catalog and, for
  # the archive contents report, the listings through the scan's reader.
  [reports/generator]="platform catalog settings scan arclist"
  # The program's own code with windows.
  [widgets]="platform platform/gui catalog resources resources/program"
  [ops]="platform platform/gui catalog settings scan resources"
  # The report options, print listing and disk label dialogs.
  [reports/dialogs]="platform platform/gui catalog settings resources ops reports/generator
                     reports/printing"
  # Reports, printing and export.
  [reports/printing]="platform platform/gui catalog resources"
  [ui]="platform platform/gui resources resources/program catalog settings bitbutton widgets
        ops"
  [ui/app]="platform platform/gui resources resources/program catalog settings bitbutton widgets
            ops ui/archive_list ui/catalog_commands ui/cataloguing ui/command_map ui/directory_list ui/file_list
            ui/languages ui/list_painting ui/lists ui/main_window reports/dialogs
            reports/generator"
  [ui/catalog_commands]="platform platform/gui catalog settings widgets ui/app"
  [ui/cataloguing]="platform platform/gui resources resources/program catalog settings scan arclist
                    bitbutton widgets ui/app ui/lists ui/list_painting"
  [ui/file_list]="platform platform/gui resources resources/program catalog settings bitbutton
                   widgets ops ui/app ui/languages ui/lists ui/list_painting reports/generator"
  [ui/archive_list]="platform platform/gui resources resources/program catalog settings bitbutton
                      ops ui/app ui/languages ui/lists ui/list_painting reports/generator"
  [ui/directory_list]="platform platform/gui resources resources/program catalog settings bitbutton
                        ui/app ui/languages ui/lists ui/list_painting"
  [ui/command_map]="platform platform/gui resources catalog settings scan ui/app ui/lists
                    ui/cataloguing reports/dialogs reports/generator ui/languages"
  [ui/languages]="platform/gui resources catalog settings ui/app"
  # The settings dialog applies the toolbar and the language at once.
  [ui/settings_dialog]="platform platform/gui resources catalog settings ui/app ui/languages"
  [ui/list_painting]="platform platform/gui resources catalog settings bitbutton"
  [ui/lists]="platform platform/gui catalog ui/list_painting"
  [ui/main_window]="platform platform/gui resources resources/program catalog settings bitbutton
                    widgets ops ui/app ui/archive_list ui/catalog_commands ui/cataloguing ui/command_map
                    ui/directory_list ui/file_list ui/languages ui/list_painting ui/lists
                    reports/export_dialog reports/printing ui/display_dialog
                    ui/settings_dialog"
  [ui/display_dialog]="platform platform/gui resources settings ui/list_painting"
  # The dBase export: the table without windows, and its dialog.
  [reports/dbase]="platform catalog settings"
  [reports/export_dialog]="platform platform/gui catalog settings resources reports/dbase"
  # Tests, benchmarks and fuzz targets reach whatever they exercise.
  [tests]="*"
  [bench]="*"
  [fuzz]="platform arclist catalog"
)

# The folders of the table, longest first, so that the first match wins.
mapfile -t FOLDERS < <(printf '%s\n' "${!ALLOWED[@]}" | awk '{ print length, $0 }' |
  sort -rn | cut -d' ' -f2-)

# Sets FOLDER to the folder of the table that holds path $1, or to nothing.
FolderOf() {
  local path=$1
  for FOLDER in "${FOLDERS[@]}"; do
    [[ $path == "$FOLDER"/* ]] && return
  done
  FOLDER=
}

status=0
# Build trees and hidden folders hold no sources of the table's folders.
mapfile -t sources < <(find . \( -path './.*' -o -path './build*' \) -prune -o \
  -type f \( -name '*.h' -o -name '*.cpp' \) -printf '%P\n')
while IFS=: read -r file line text; do
  FolderOf "$file"
  folder=$FOLDER
  [[ -z $folder ]] && continue
  allowed=" ${ALLOWED[$folder]//$'\n'/ } "
  [[ $allowed == *" * "* ]] && continue
  if [[ $text =~ \#[[:space:]]*include[[:space:]]*\<(Q[A-Za-z]*|qt[^>]*)\> ]]; then
    target=Qt
  elif [[ $text =~ \#[[:space:]]*include[[:space:]]*\"([^\"]+/[^\"]+)\" ]]; then
    FolderOf "${BASH_REMATCH[1]}"
    target=$FOLDER
    [[ -z $target ]] && continue
  else
    continue
  fi
  [[ $target == "$folder" || $allowed == *" $target "* ]] && continue
  echo "$file:$line: $folder may not include $target: ${text#"${text%%[![:space:]]*}"}" >&2
  status=1
done < <(grep -nE '^[[:space:]]*#[[:space:]]*include' "${sources[@]}" /dev/null)

if ((status)); then
  echo "check-layers: includes across the layers above; the table is in tools/check-layers.sh" >&2
fi
exit "$status"
