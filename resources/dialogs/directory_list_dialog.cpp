#include "resources/dialogs/directory_list_dialog.h"

#include <array>

#include "platform/gui/windows/window_messages.h"
#include "resources/command_ids.h"
#include "resources/dialogs/control_builders.h"

namespace voldex::resources {

namespace {

using platform::gui::DialogControlTemplate;
using platform::gui::DialogTemplate;
namespace gui = platform::gui;
using dialog_controls::BitButton;
using dialog_controls::kTabStop;
using dialog_controls::Label;

// The toolbar and the filter above the list, which the window makes at
// run time below them. The files button is the default: Enter opens the
// files of the selected directory.
constexpr std::array kDirectoryListControls = {
    BitButton(kIdcExit, "&X", 2, 0),
    BitButton(kIdcFiles, "&F", 27, 0, gui::kBsDefPushButton),
    Label("Only display directories that", 58, 3, 94),
    Label("contain this string :", 59, 15, 64),
    // Sorted, as the filters used before come back in the list.
    DialogControlTemplate{.id = kIdcDirectoryFilter,
                          .className = gui::kComboBoxClass,
                          .text = "",
                          .style = kTabStop | gui::kWsVScroll | gui::kCbsDropDown |
                                   gui::kCbsAutoHScroll | gui::kCbsSort,
                          .x = 124,
                          .y = 13,
                          .cx = 54,
                          .cy = 71},
    BitButton(kIdcOk, "&O", 185, 0),
    BitButton(kIdcCancel, "&C", 210, 0),
};

// A window of its own beside the main window, made hidden: the main window
// shows it when it has loaded a volume's directories. It has a sizing
// border and the minimize and maximize boxes.
constexpr std::array kTemplates = {DialogTemplate{
    .name = kDirectoryListDialog,
    .caption = "Directory",
    .style = gui::kWsCaption | gui::kWsThickFrame | gui::kWsMinimizeBox | gui::kWsMaximizeBox |
             gui::kDsSetFont,
    .x = 40,
    .y = 30,
    .cx = 240,
    .cy = 210,
    .controls = kDirectoryListControls,
}};

}  // namespace

std::span<const DialogTemplate> DirectoryListDialogTemplates() {
  return kTemplates;
}

}  // namespace voldex::resources
