#pragma once

#include <cstdint>
#include <span>

#include "platform/gui/dialogs/dialog_template.h"

namespace voldex::resources {

// Dialog resource 100: the main window with its toolbar and status line.
inline constexpr std::uint16_t kMainWindowDialog = 100;

// Control IDs of the main window.
enum MainWindowControl : int {
  kMainExitButton = 302,
  kMainInfoButton = 310,
  kMainFilesButton = 311,
  kMainDirectoriesButton = 312,
  kMainRenameButton = 313,
  kMainEraseButton = 314,
  kMainAddButton = 315,
  kMainSearchButton = 316,
  kMainGroupButton = 317,
  kMainFileManagerButton = 318,
  kMainTaskManagerButton = 320,
  kMainLogo = 350,
  kMainRightFrame = 202,
  kMainLeftStatus = 203,
  kMainRightStatus = 204,
  kMainLeftFrame = 205,
  kMainVolumeList = 501,
};

// The dialog templates of the main window, for RegisterDialogTemplates.
std::span<const platform::gui::DialogTemplate> MainWindowDialogTemplates();

}  // namespace voldex::resources
