/*
 * Describes, as compile-time data, the layout of three dialogs: the fields of a report, the
 * destination of a listing and the volumes to print disk labels for. Each dialog is one array of
 * controls, built mostly with the helpers of control_builders.h, and one entry in kTemplates that
 * adds its name, caption, position and size. ReportDialogTemplates hands out that table. Nothing
 * here reacts to input; code that works with a dialog finds a control by the id it gets here.
 * Order matters as much as coordinates: as in Windows dialog templates, it sets the tab order and
 * decides which radio buttons form a group.
 */
#include "resources/dialogs/report_dialogs.h"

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
using dialog_controls::Label;

using dialog_controls::kCheckBox;
using dialog_controls::kFirstRadio;
using dialog_controls::kNextRadio;

// ---- ReportOptions ----
//
// The volume columns on the left with the statistics below them, the file
// columns on the right, the picture buttons under those.
constexpr int kLeftColumn = 6;
// The left column ends at 6 + 92 = 98, so a gap of 4 separates the two. This one ends at 102 + 92
// = 194, which leaves the same margin of 6 in the 200 wide dialog as on the left.
constexpr int kRightColumn = 102;
constexpr int kColumnWidth = 92;
constexpr int kBoxInset = 8;
// The inset comes off both sides, 92 - 16 = 76, which keeps an option within the frame of its
// group box.
constexpr int kBoxTextWidth = kColumnWidth - 2 * kBoxInset;
// Counted from the top of the dialog, 12 below the group boxes that start at 28. Those boxes have
// literal tops and heights, so they do not follow a change of kFirstRow or kRowStep.
constexpr int kFirstRow = 40;
constexpr int kRowStep = 12;

// Rows count from 0 in either column and share one grid, so equal rows line up across the dialog.
// Owner, in the left column at row 5, lands at x = 6 + 8 = 14 and y = 40 + 5 * 12 = 100.
constexpr DialogControlTemplate OptionBox(int id, const char* text, int column, int row) {
  return ChoiceButton(id, text, kCheckBox, column + kBoxInset, kFirstRow + row * kRowStep,
                      kBoxTextWidth);
}

// A new row needs a taller group box as well. " Volume entries " spans 28 to 112 for six rows, the
// last at 100, and " General " follows at 118; " File entries " ends at 100 for five rows, the
// last at 88. "Description" appears in both columns, so only the ids tell the volume's option from
// the file's.
constexpr std::array kReportOptionsControls = {
    Label("Select below which fields you want included in the volume and file reports :", 8, 6, 184,
          16),
    GroupBox(" Volume entries ", kLeftColumn, 28, kColumnWidth, 84),
    OptionBox(kIdcReportFreeSpace, "Free space", kLeftColumn, 0),
    OptionBox(kIdcReportFileCount, "Nr. of files", kLeftColumn, 1),
    OptionBox(kIdcReportVolumeDescription, "Description", kLeftColumn, 2),
    OptionBox(kIdcReportGroup, "Group", kLeftColumn, 3),
    OptionBox(kIdcReportLocation, "Location", kLeftColumn, 4),
    OptionBox(kIdcReportOwner, "Owner", kLeftColumn, 5),
    GroupBox(" File entries ", kRightColumn, 28, kColumnWidth, 72),
    OptionBox(kIdcReportSize, "Size", kRightColumn, 0),
    OptionBox(kIdcReportDate, "Date", kRightColumn, 1),
    OptionBox(kIdcReportFileDescription, "Description", kRightColumn, 2),
    OptionBox(kIdcReportVolume, "Volume", kRightColumn, 3),
    OptionBox(kIdcReportDirectory, "Directory", kRightColumn, 4),
    GroupBox(" General ", kLeftColumn, 118, kColumnWidth, 26),
    ChoiceButton(kIdcReportStatistics, "Statistics section", kCheckBox, kLeftColumn + kBoxInset,
                 130, kBoxTextWidth),
    BitButton(kIdcOk, "&O", 116, 118, gui::kBsDefPushButton),
    BitButton(kIdcCancel, "&C", 154, 118),
};

// ---- PrintList ----
//
// Where the report goes: the file, with what to do when it exists and
// whether to show it, or the printer. The two destinations are one group
// of radio buttons and the file's two ways another, so the template
// lists each group's buttons together wherever they stand.
constexpr std::array kPrintListControls = {
    GroupBox(" Report options ", 6, 4, 143, 108),
    ChoiceButton(kIdcPrintToFile, "Print to file VOLDEX.LST", kFirstRadio, 12, 17, 130),
    ChoiceButton(kIdcPrintToPrinter, "Print directly to printer", kNextRadio, 12, 95, 130),
    GroupBox(" If VOLDEX.LST already exists ", 20, 30, 123, 38),
    ChoiceButton(kIdcPrintAppend, "Append to end of file", kFirstRadio, 28, 42, 110),
    ChoiceButton(kIdcPrintOverwrite, "Overwrite existing file", kNextRadio, 28, 54, 110),
    ChoiceButton(kIdcPrintShowFile, "Display file when ready", kCheckBox | gui::kWsGroup, 22, 74,
                 118),
    BitButton(kIdcOk, "&O", 40, 118, gui::kBsDefPushButton),
    BitButton(kIdcCancel, "&C", 90, 118),
};

// ---- PrintLabels ----
//
// The two explanations, the volumes in the fixed-pitch font (which the
// dialog sets), and the two push buttons.
constexpr std::array kPrintLabelsControls = {
    Label("This function will create a DLABEL.INP file to be used by the DLABEL Disk Label "
          "Edit/Print utility.",
          8, 6, 204, 16),
    Label("Select below for which volumes you want to print labels, and then click the 'Run "
          "DLABEL ' button.",
          8, 26, 204, 16),
    DialogControlTemplate{.id = kIdcLabelVolumes,
                          .className = gui::kListBoxClass,
                          .text = "",
                          .style = kTabStop | gui::kWsBorder | gui::kWsVScroll |
                                   gui::kLbsMultipleSel | gui::kLbsNoIntegralHeight,
                          .x = 8,
                          .y = 46,
                          .cx = 204,
                          .cy = 142},
    DialogControlTemplate{.id = kIdcLabelRun,
                          .className = gui::kButtonClass,
                          .text = "&Run &DLABEL ",
                          .style = kTabStop | gui::kWsGroup | gui::kBsDefPushButton,
                          .x = 40,
                          .y = 196,
                          .cx = 64,
                          .cy = 14},
    DialogControlTemplate{.id = kIdcLabelCancel,
                          .className = gui::kButtonClass,
                          .text = "&Cancel",
                          .style = kTabStop | gui::kBsPushButton,
                          .x = 116,
                          .y = 196,
                          .cx = 64,
                          .cy = 14},
};

// The control arrays must stand above this table, because its constant initializer reads them.
// Sizes are set by hand to fit the controls: in the print listing dialog the outer box ends at 6 +
// 143 = 149 of 155, and in the label dialog the list ends at 8 + 204 = 212 of 220. Moving a
// control outwards therefore means checking cx and cy here too.
constexpr std::array kTemplates = {
    DialogTemplate{.name = kReportOptionsDialog,
                   .caption = "Select Report Options",
                   .style = kModalDialog,
                   .x = 40,
                   .y = 30,
                   .cx = 200,
                   .cy = 167,
                   .controls = kReportOptionsControls},
    DialogTemplate{.name = kPrintListDialog,
                   .caption = "Print Listing",
                   .style = kModalDialog,
                   .x = 60,
                   .y = 40,
                   .cx = 155,
                   .cy = 151,
                   .controls = kPrintListControls},
    DialogTemplate{.name = kPrintLabelsDialog,
                   .caption = "Print Disklabels",
                   .style = kModalDialog,
                   .x = 30,
                   .y = 20,
                   .cx = 220,
                   .cy = 218,
                   .controls = kPrintLabelsControls},
};

}  // namespace

// The span views a constant with static storage, so it stays valid for the whole run and the
// caller neither frees nor copies anything.
std::span<const DialogTemplate> ReportDialogTemplates() {
  return kTemplates;
}

}  // namespace voldex::resources
