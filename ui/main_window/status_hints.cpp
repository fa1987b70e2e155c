/*
 * Turns a toolbar button or a highlighted menu item into the command whose hint is shown, so that
 * a button and its menu command share one hint.
 */
#include "ui/main_window/status_hints.h"

#include <array>
#include <utility>

#include "resources/command_ids.h"

namespace voldex {

namespace {

namespace res = resources;

// The toolbar buttons that stand for a menu command.
constexpr std::array<std::pair<int, int>, 9> kButtonCommands = {{
    {res::kIdcExit, res::kCmdExit},
    {res::kIdcInformation, res::kCmdVolumeInformation},
    {res::kIdcFiles, res::kCmdVolumeFiles},
    {res::kIdcDirectories, res::kCmdVolumeDirectories},
    {res::kIdcRename, res::kCmdRenameVolume},
    {res::kIdcErase, res::kCmdEraseVolume},
    {res::kIdcAddVolume, res::kCmdAddVolume},
    {res::kIdcSearch, res::kCmdSearchFiles},
    {res::kIdcSelectGroup, res::kCmdSelectGroup},
}};

// The recent catalogs are tested before this limit, so it never turns one of them into 0.
constexpr unsigned kMenuCommandLimit = 1000;

}  // namespace

int HintCommandOfButton(int buttonId) {
  for (const auto& [button, command] : kButtonCommands) {
    if (button == buttonId) return command;
  }
  return buttonId;
}

int HintCommandOfMenuItem(unsigned itemId) {
  if (itemId >= res::kCmdFirstRecentCatalog && itemId <= res::kCmdLastRecentCatalog) {
    return res::kCmdFirstRecentCatalog;
  }
  // 999 stays 999 and 1000 gives 0; comparing before the cast keeps huge unsigned values from
  // becoming negative commands.
  return itemId < kMenuCommandLimit ? static_cast<int>(itemId) : 0;
}

}  // namespace voldex
