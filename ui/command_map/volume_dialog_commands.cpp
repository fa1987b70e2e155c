/*
 * Maps button and menu ids to the functions that open the volume dialogs; a button and its menu
 * command share one function, so both act alike.
 */
#include "ui/command_map/volume_dialog_commands.h"

#include <array>

#include "resources/command_ids.h"
#include "ui/cataloguing/rename_volume_dialog.h"
#include "ui/cataloguing/statistics_dialog.h"
#include "ui/cataloguing/volume_info_dialog.h"

namespace voldex {

namespace {

namespace res = resources;

constexpr std::array<VolumeDialogCommand, 5> kCommands = {{
    {res::kIdcInformation, &ShowVolumeInformation},
    {res::kCmdVolumeInformation, &ShowVolumeInformation},
    {res::kIdcRename, &RenameSelectedVolume},
    {res::kCmdRenameVolume, &RenameSelectedVolume},
    {res::kCmdStatistics, &ShowStatistics},
}};

}  // namespace

// The span views a constant with static storage, so it never dangles.
std::span<const VolumeDialogCommand> VolumeDialogCommands() {
  return kCommands;
}

}  // namespace voldex
