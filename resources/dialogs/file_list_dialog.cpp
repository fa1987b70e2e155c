#include "resources/dialogs/file_list_dialog.h"

#include <array>

#include "platform/gui/windows/window_messages.h"
#include "resources/command_ids.h"
#include "resources/dialogs/control_builders.h"

namespace voldex::resources {

namespace {

using platform::gui::DialogTemplate;
namespace gui = platform::gui;
using dialog_controls::BitButton;
using dialog_controls::BlackFrame;
using dialog_controls::Field;

// The toolbar along the top, the status line at the bottom; the list comes
// at run time between them.
constexpr std::array kFileListControls = {
    BitButton(kIdcExit, "&X", 2, 0),
    BitButton(kIdcInformation, "&I", 27, 0, gui::kBsDefPushButton),
    BitButton(kIdcAssociate, "&A", 52, 0),
    BitButton(kIdcRestore, "&R", 77, 0),
    BitButton(kIdcShowContents, "&S", 102, 0),
    BitButton(kIdcTagFile, "&T", 127, 0),
    BitButton(kIdcAlternateDisplay, "&D", 152, 0),
    BitButton(kIdcHelp, "&H", 177, 0),
    // The frames before the fields inside them, which stay on top.
    BlackFrame(kIdcFileListLeftStatusFrame, 1, 161, 79, 11),
    BlackFrame(kIdcFileListRightStatusFrame, 81, 161, 127, 11),
    Field(kIdcFileListLeftStatus, "Text", 6, 163, 70),
    Field(kIdcFileListRightStatus, "", 86, 163, 118),
};

// A pop-up of its owner with a sizing border and no system menu: it is
// closed by its own button and menu, which only hide it.
constexpr std::array kTemplates = {DialogTemplate{
    .name = kFileListDialog,
    .caption = "Files",
    .style = gui::kWsPopup | gui::kWsCaption | gui::kWsThickFrame | gui::kWsMinimizeBox |
             gui::kWsMaximizeBox | gui::kDsSetFont,
    .x = 40,
    .y = 40,
    .cx = 210,
    .cy = 174,
    .controls = kFileListControls,
}};

}  // namespace

std::span<const DialogTemplate> FileListDialogTemplates() {
  return kTemplates;
}

}  // namespace voldex::resources
