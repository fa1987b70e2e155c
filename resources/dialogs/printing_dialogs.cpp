/*
 * Lays out the two dialogs of printing: one picks and sets up a printer, the other offers to stop
 * a running job. Each has its own control array, and both end up in a single table that
 * PrintingDialogTemplates returns, so one registration covers them. The frame around the stop text
 * is written out in full because GroupBox gives its controls no id of their own, and this one has
 * kIdcStopFrame.
 */
#include "resources/dialogs/printing_dialogs.h"

#include <array>

#include "platform/gui/windows/window_messages.h"
#include "resources/command_ids.h"
#include "resources/dialogs/control_builders.h"

namespace voldex::resources {

namespace {

using platform::gui::DialogControlTemplate;
using platform::gui::DialogTemplate;
namespace gui = platform::gui;
using dialog_controls::GroupBox;
using dialog_controls::kModalDialog;
using dialog_controls::kTabStop;
using dialog_controls::Label;
using dialog_controls::PushButton;

// ---- PRINTERSETUP ----
//
// The printers in their box on the left, the three buttons on the right.
// There is no cancel button: Escape and the close box leave everything as
// it was.
constexpr std::array kPrinterSetupControls = {
    GroupBox(" Available printers ", 6, 4, 150, 86),
    DialogControlTemplate{.id = kIdcPrinterList,
                          .className = gui::kListBoxClass,
                          .style = kTabStop | gui::kWsBorder | gui::kWsVScroll | gui::kLbsSort,
                          .x = 12,
                          .y = 16,
                          .cx = 138,
                          .cy = 68},
    PushButton(kIdcPrinterOk, "&OK", 166, 10, gui::kBsDefPushButton),
    PushButton(kIdcPrinterProperties, "&Setup...", 166, 32),
    PushButton(kIdcPrinterControl, "Con&trol...", 166, 54),
};

// ---- ABORTDIAG ----
//
// Modeless while a listing prints; any command it gets stops the job.
constexpr std::array kAbortControls = {
    DialogControlTemplate{.id = kIdcStopFrame,
                          .className = gui::kButtonClass,
                          .text = "",
                          .style = gui::kWsVisible | gui::kBsGroupBox,
                          .x = 4,
                          .y = 2,
                          .cx = 100,
                          .cy = 34},
    Label("Click here or press Esc to stop.", 10, 11, 88, 18),
    PushButton(kIdcStopPrinting, "&Stop", 110, 13, gui::kBsDefPushButton),
};

// Both entries use kModalDialog, which only sets the look: caption, close box and frame. Whether a
// dialog blocks its owner depends on the call that creates it, so the stop dialog can still run
// modeless. The printer dialog names its font face, while the other leaves that member at its
// default.
constexpr std::array kTemplates = {
    DialogTemplate{.name = kPrinterSetupDialog,
                   .caption = "Printer Setup",
                   .style = kModalDialog,
                   .fontFace = "Helv",
                   .x = 40,
                   .y = 30,
                   .cx = 224,
                   .cy = 96,
                   .controls = kPrinterSetupControls},
    DialogTemplate{.name = kAbortPrintingDialog,
                   .caption = "Printing Voldex Listing...",
                   .style = kModalDialog,
                   .x = 60,
                   .y = 50,
                   .cx = 163,
                   .cy = 40,
                   .controls = kAbortControls},
};

}  // namespace

// The length of the span follows the array, so a dialog added to kTemplates is included without a
// change here.
std::span<const DialogTemplate> PrintingDialogTemplates() {
  return kTemplates;
}

}  // namespace voldex::resources
