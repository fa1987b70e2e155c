/*
 * Lays out the main window: a row of picture buttons along the top and two framed status texts at
 * the bottom, with the space from 27 to 233 left free between them. Its template is identified by
 * a number, where the other dialogs here use a name. MainWindowDialogTemplates returns the
 * one-entry table for registration.
 */
#include "resources/dialogs/main_window_dialog.h"

#include <array>

#include "platform/gui/windows/window_messages.h"
#include "resources/command_ids.h"
#include "resources/dialogs/control_builders.h"

namespace voldex::resources {

namespace {

using platform::gui::DialogControlTemplate;
using platform::gui::DialogTemplate;
namespace gui = platform::gui;
using dialog_controls::BlackFrame;
using dialog_controls::Field;
using dialog_controls::kBitButtonClass;

// Fixes the plain push button kind, so a default button cannot be made with ToolButton.
constexpr std::uint32_t kToolButton = gui::kWsVisible | gui::kWsTabStop | gui::kBsPushButton;

// Only the column varies. Buttons are 25 wide and placed 25 apart, so they touch: 27, 52, 77 and
// so on up to 202, which ends at 227, just before the logo.
constexpr DialogControlTemplate ToolButton(int id, const char* text, int x) {
  return {.id = id,
          .className = kBitButtonClass,
          .text = text,
          .style = kToolButton,
          .x = x,
          .y = 0,
          .cx = 25,
          .cy = 27};
}

// Exit is written out because it is the default button, the one Enter presses. The logo is
// owner-drawn, so its parent has to paint it, and without kWsTabStop the Tab key passes it by.
// Array order is also Tab order and stacking order, so a new button belongs at its visual place in
// the row.
constexpr std::array kMainWindowControls = {
    DialogControlTemplate{.id = kIdcExit,
                          .className = kBitButtonClass,
                          .text = "&X",
                          .style = gui::kWsVisible | gui::kWsTabStop | gui::kBsDefPushButton,
                          .x = 2,
                          .y = 0,
                          .cx = 25,
                          .cy = 27},
    ToolButton(kIdcInformation, "&I", 27),
    ToolButton(kIdcFiles, "&F", 52),
    ToolButton(kIdcDirectories, "&D", 77),
    ToolButton(kIdcRename, "&R", 102),
    ToolButton(kIdcErase, "&E", 127),
    ToolButton(kIdcAddVolume, "&A", 152),
    ToolButton(kIdcSearch, "&S", 177),
    ToolButton(kIdcSelectGroup, "&G", 202),
    DialogControlTemplate{.id = kIdcLogo,
                          .className = gui::kButtonClass,
                          .text = "",
                          .style = gui::kWsVisible | gui::kBsOwnerDraw,
                          .x = 228,
                          .y = 0,
                          .cx = 80,
                          .cy = 27},
    ToolButton(kIdcFileManager, "", 308),
    ToolButton(kIdcTaskManager, "", 333),
    // The frames before the fields inside them, which stay on top.
    BlackFrame(kIdcLeftStatusFrame, 1, 233, 204, 12),
    BlackFrame(kIdcRightStatusFrame, 206, 233, 146, 12),
    Field(kIdcLeftStatus, "Text", 4, 235, 204),
    Field(kIdcRightStatus, "Text", 212, 235, 137),
};

// A top-level window of the layer has a caption, a system menu, a sizing
// border and the minimize and maximize boxes.
constexpr std::array kTemplates = {DialogTemplate{
    .number = kMainWindowDialog,
    .caption = "Voldex Disk Catalog",
    .style = gui::kWsVisible | gui::kDsSetFont,
    .x = 20,
    .y = 20,
    .cx = 354,
    .cy = 248,
    .controls = kMainWindowControls,
}};

}  // namespace

std::span<const DialogTemplate> MainWindowDialogTemplates() {
  return kTemplates;
}

}  // namespace voldex::resources
