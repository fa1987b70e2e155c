#pragma once

#include <array>

#include "platform/gui/dialogs/dialog_template.h"
#include "platform/gui/windows/window_messages.h"
#include "resources/command_ids.h"

namespace voldex::test {

namespace gui = platform::gui;

// The window that opens the file information dialog, standing in for the
// file list window: its owner-drawn list 502, whose items carry only the
// addresses of files.
inline constexpr std::array kFileListHostControls = {
    gui::DialogControlTemplate{resources::kIdcFileList, gui::kListBoxClass, "",
                               gui::kWsVisible | gui::kWsTabStop | gui::kWsBorder |
                                   gui::kWsVScroll | gui::kLbsNotify | gui::kLbsOwnerDrawFixed,
                               4, 4, 160, 90}};
inline constexpr std::array kFileListHostDialog = {
    gui::DialogTemplate{.name = "FileListHost",
                        .caption = "Files",
                        .cx = 168,
                        .cy = 98,
                        .controls = kFileListHostControls}};

}  // namespace voldex::test
