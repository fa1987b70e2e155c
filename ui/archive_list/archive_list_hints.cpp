/*
 * Translates the archive list window's button and menu numbers into the command whose hint is
 * shown. A button goes through the button table to its menu command and then through the menu
 * lookup, so both show the same hint. Numbers found in neither table come back unchanged.
 */
#include "ui/archive_list/archive_list_hints.h"

#include <array>
#include <utility>

#include "resources/command_ids.h"
#include "settings/file_classes.h"

namespace voldex {

namespace {

namespace res = resources;

constexpr std::array<std::pair<int, int>, 3> kButtonCommands = {{
    {res::kIdcExit, res::kCmdCloseArchiveList},
    {res::kIdcRestore, res::kCmdRestoreMember},
    {res::kIdcShowContents, res::kCmdShowMemberArchive},
}};

// The window's command and the file list's command whose hint it shows.
constexpr std::array<std::pair<int, int>, 12> kHintCommands = {{
    {res::kCmdRestoreMember, res::kCmdRestore},
    {res::kCmdShowMemberArchive, res::kCmdShowContents},
    {res::kCmdCloseArchiveList, res::kCmdCloseFileList},
    {res::kCmdPrintMembers, res::kCmdPrintFiles},
    {res::kCmdSortMembersByName, res::kCmdSortFilesByName},
    {res::kCmdSortMembersByExtension, res::kCmdSortFilesByExtension},
    {res::kCmdSortMembersByArchive, 0},
    {res::kCmdSortMembersByVolume, res::kCmdSortFilesByVolume},
    {res::kCmdSortMembersByDateAscending, res::kCmdSortFilesByDateAscending},
    {res::kCmdSortMembersBySizeAscending, res::kCmdSortFilesBySizeAscending},
    {res::kCmdSortMembersByDateDescending, res::kCmdSortFilesByDateDescending},
    {res::kCmdSortMembersBySizeDescending, res::kCmdSortFilesBySizeDescending},
}};

}  // namespace

int ArchiveListHintCommandOfButton(int buttonId) {
  for (const auto& [button, command] : kButtonCommands) {
    // For example, kIdcExit becomes kCmdCloseArchiveList here, which the menu lookup turns into
    // kCmdCloseFileList.
    if (button == buttonId) return ArchiveListHintCommandOfMenuItem(static_cast<unsigned>(command));
  }
  return buttonId;
}

int ArchiveListHintCommandOfMenuItem(unsigned itemId) {
  const unsigned firstClass = res::kCmdViewAllClasses;
  // The range includes both ends: class 0 is firstClass itself and the last class is firstClass +
  // kFileClassCount. They share one hint, and the table is not consulted for them.
  if (itemId >= firstClass && itemId <= firstClass + kFileClassCount) {
    return res::kCmdViewAllClasses;
  }
  for (const auto& [command, hint] : kHintCommands) {
    if (static_cast<unsigned>(command) == itemId) return hint;
  }
  return static_cast<int>(itemId);
}

}  // namespace voldex
