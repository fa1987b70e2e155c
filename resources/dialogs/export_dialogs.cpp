/*
 * Lays out the dialog that explains the .DBF export and lets the user tick the fields to include.
 * FieldBox derives the place of a check box from its id, so the numbering of the export field ids
 * is part of the layout. The controls go into kExportControls, kTemplates wraps them with the
 * caption and size, and ExportDialogTemplates returns that table for registration.
 */
#include "resources/dialogs/export_dialogs.h"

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
using dialog_controls::kModalDialog;
using dialog_controls::kTabStop;
using dialog_controls::Label;

// ---- Export ----
//
// The three texts across the top, the field check boxes below them on the
// left, and OK, Cancel and Help side by side in the lower right.
constexpr int kTextColumn = 8;
// The texts end at 8 + 183 = 191, the same edge as the Help button, 166 + 25.
constexpr int kTextWidth = 183;
constexpr int kBoxColumn = 16;
constexpr int kBoxWidth = 80;
// The last text ends at 66 + 16 = 82, which leaves four units above the first box.
constexpr int kFirstBoxRow = 86;
constexpr int kBoxRowStep = 12;
constexpr int kButtonRow = 124;

// The row follows the id: one that is two above kIdcFirstExportField lands at 86 + 12 * 2 = 110.
// Ids that are not consecutive leave gaps, and one below the first would climb into the texts.
// kTabStop also brings kWsVisible, without which the box would stay hidden.
constexpr DialogControlTemplate FieldBox(int id, const char* text) {
  return {.id = id,
          .className = gui::kButtonClass,
          .text = text,
          .style = kTabStop | gui::kBsAutoCheckBox,
          .x = kBoxColumn,
          .y = kFirstBoxRow + kBoxRowStep * (id - kIdcFirstExportField),
          .cx = kBoxWidth,
          .cy = 10};
}

// The order here sets the Tab order, while the ids set the rows of the check boxes, so a new field
// needs both in step.
constexpr std::array kExportControls = {
    Label("This function exports the Voldex catalog to a .DBF format database file, which can be "
          "processed with products like dBase IV, Paradox, Excel etc. ",
          kTextColumn, 6, kTextWidth, 32),
    Label("For each file in the Voldex catalog (or in the currently active group) a record will "
          "be created in the .DBF file.",
          kTextColumn, 40, kTextWidth, 24),
    Label("Select below which fields (in addition to the filename) you want included in these "
          "records :   ",
          kTextColumn, 66, kTextWidth, 16),
    FieldBox(kIdcExportDirectory, "Directory"),
    FieldBox(kIdcExportVolumeId, "Volume-ID"),
    FieldBox(kIdcExportDate, "Date modified"),
    FieldBox(kIdcExportSize, "Filesize"),
    FieldBox(kIdcExportDescription, "Description"),
    BitButton(kIdcOk, "&O", 110, kButtonRow, gui::kBsDefPushButton),
    BitButton(kIdcCancel, "&C", 138, kButtonRow),
    BitButton(kIdcHelp, "&H", 166, kButtonRow),
};

constexpr std::array kTemplates = {
    DialogTemplate{.name = kExportDialog,
                   .caption = "Export to .DBF file",
                   .style = kModalDialog,
                   .x = 40,
                   .y = 30,
                   .cx = 199,
                   .cy = 157,
                   .controls = kExportControls},
};

}  // namespace

std::span<const DialogTemplate> ExportDialogTemplates() {
  return kTemplates;
}

}  // namespace voldex::resources
