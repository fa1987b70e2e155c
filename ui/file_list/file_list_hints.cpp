/*
 * Translates button and menu item IDs into the command under which a hint is looked up, so that a
 * button and its menu entry share one hint.
 */
#include "ui/file_list/file_list_hints.h"

#include <array>
#include <utility>

#include "resources/command_ids.h"
#include "settings/file_classes.h"

namespace voldex {

namespace {

namespace res = resources;

constexpr std::array<std::pair<int, int>, 7> kButtonCommands = {{
    {res::kIdcExit, res::kCmdCloseFileList},
    {res::kIdcInformation, res::kCmdFileInformation},
    {res::kIdcAssociate, res::kCmdAssociate},
    {res::kIdcRestore, res::kCmdRestore},
    {res::kIdcShowContents, res::kCmdShowContents},
    {res::kIdcTagFile, res::kCmdTagFile},
    {res::kIdcAlternateDisplay, res::kCmdAlternateDisplay},
}};

}  // namespace

int FileListHintCommandOfButton(int buttonId) {
  for (const auto& [button, command] : kButtonCommands) {
    if (button == buttonId) return command;
  }
  return buttonId;
}

int FileListHintCommandOfMenuItem(unsigned itemId) {
  const unsigned first = res::kCmdViewAllClasses;
  // The class items follow "All entries" without a gap, so first + kFileClassCount is the last
  // class and belongs to the range.
  if (itemId >= first && itemId <= first + kFileClassCount) return res::kCmdViewAllClasses;
  return static_cast<int>(itemId);
}

}  // namespace voldex
