/*
 * Lays out the dialog that chooses a list's layout, font and colours, as constant data only. The
 * control helpers fill kConfigDisplayControls, kTemplates joins that array to the resource name
 * and size, and DisplayDialogTemplates hands the result to whoever registers it. Everything is
 * constexpr, so the tables are ready before any run-time initialisation.
 */
#include "resources/dialogs/display_dialogs.h"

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
using dialog_controls::ChoiceButton;
using dialog_controls::GroupBox;
using dialog_controls::kModalDialog;
using dialog_controls::kTabStop;

// ---- CONFIGDISPLAY ----
//
// The layouts in a group box on the left, the font and colour buttons and
// the picture buttons on the right. The caption names the list at run
// time.
constexpr int kModeColumn = 13;
// The buttons end at 13 + 95 = 108, inside the group box, whose right edge is at 6 + 107 = 113.
constexpr int kModeWidth = 95;
// Leaves out kWsGroup and kWsTabStop, which the first button alone adds; with them on each button,
// each would be a group of its own and picking one would not clear the rest.
constexpr std::uint32_t kModeStyle = gui::kBsAutoRadioButton;

// PushButton fixes its size at 50 by 14, so these two have their own helper. They end at 116 + 51
// = 167, level with the Cancel button below, 142 + 25.
constexpr DialogControlTemplate ChooserButton(int id, const char* text, int y) {
  return {.id = id,
          .className = gui::kButtonClass,
          .text = text,
          .style = kTabStop | gui::kBsPushButton,
          .x = 116,
          .y = y,
          .cx = 51,
          .cy = 16};
}

// The middle ids are counted from kIdcFirstDisplayMode, so the ids of the modes form one run only
// while kIdcLastDisplayMode is four above it.
constexpr std::array kConfigDisplayControls = {
    GroupBox(" Display mode ", 6, 3, 107, 75),
    ChoiceButton(kIdcFirstDisplayMode, "Icon, dual line, 3D",
                 kModeStyle | gui::kWsGroup | gui::kWsTabStop, kModeColumn, 16, kModeWidth),
    ChoiceButton(kIdcFirstDisplayMode + 1, "Icon, dual line", kModeStyle, kModeColumn, 28,
                 kModeWidth),
    ChoiceButton(kIdcFirstDisplayMode + 2, "Single line, 3D ", kModeStyle, kModeColumn, 40,
                 kModeWidth),
    ChoiceButton(kIdcFirstDisplayMode + 3, "Single line, 3D-button", kModeStyle, kModeColumn, 52,
                 kModeWidth),
    ChoiceButton(kIdcLastDisplayMode, "Single line, standard", kModeStyle, kModeColumn, 64,
                 kModeWidth),
    ChooserButton(kIdcDisplayFont, "&Font...", 7),
    ChooserButton(kIdcDisplayColour, "C&olor...", 24),
    BitButton(kIdcOk, "&O", 117, 51, gui::kBsDefPushButton),
    BitButton(kIdcCancel, "&C", 142, 51),
};

constexpr std::array kTemplates = {
    DialogTemplate{.name = kConfigDisplayDialog,
                   .caption = "",
                   .style = kModalDialog,
                   .x = 40,
                   .y = 30,
                   .cx = 173,
                   .cy = 84,
                   .controls = kConfigDisplayControls},
};

}  // namespace

std::span<const DialogTemplate> DisplayDialogTemplates() {
  return kTemplates;
}

}  // namespace voldex::resources
