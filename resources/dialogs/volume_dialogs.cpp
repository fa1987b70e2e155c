/*
 * Lays out three volume dialogs at compile time: the facts and editable details of a volume, the
 * change of its volume-ID, and the statistics of catalog and group. Local helpers fix the sizes
 * that repeated controls share, and each dialog's controls form one array that kTemplates joins
 * with a name, caption and size. VolumeDialogTemplates returns that table. Values shown to the
 * user are Field controls with an id, empty or "n/a" at first, so that code running the dialog can
 * replace their text; plain captions come from Label. Coordinates are dialog units relative to the
 * dialog, and the order of an array is its tab order, as in Windows dialog templates.
 */
#include "resources/dialogs/volume_dialogs.h"

#include <array>

#include "platform/gui/windows/window_messages.h"
#include "resources/command_ids.h"
#include "resources/dialogs/control_builders.h"

namespace voldex::resources {

namespace {

using platform::gui::DialogControlTemplate;
using platform::gui::DialogTemplate;
using platform::gui::kUnnamedControl;
namespace gui = platform::gui;
using dialog_controls::BitButton;
using dialog_controls::Field;
using dialog_controls::GroupBox;
using dialog_controls::kModalDialog;
using dialog_controls::kTabStop;
using dialog_controls::Label;
using dialog_controls::VerticalScrollBar;

// The fixed width of 68 suits the one column these buttons stand in: from x = 186 they end at 254,
// level with the right edge of the description box.
constexpr DialogControlTemplate PushButton(int id, const char* text, int x, int y) {
  return {.id = id,
          .className = gui::kButtonClass,
          .text = text,
          .style = kTabStop | gui::kBsPushButton,
          .x = x,
          .y = y,
          .cx = 68,
          .cy = 14};
}

// A combo box whose text the user may type; its height holds the list.
constexpr DialogControlTemplate Combo(int id, int y, int cx) {
  // x repeats the value of kValueColumn, which is declared further down; change both together or
  // the boxes no longer line up with the fields above them. The height of 80 counts only while the
  // list is open. The owner box at y = 166 would reach 246 in a dialog 186 high, but a Windows
  // drop-down list is not clipped by the dialog.
  return {.id = id,
          .className = gui::kComboBoxClass,
          .text = "",
          .style = kTabStop | gui::kWsVScroll | gui::kCbsDropDown | gui::kCbsAutoHScroll,
          .x = 62,
          .y = y,
          .cx = cx,
          .cy = 80};
}

// The statistics' boxes span the dialog.
constexpr DialogControlTemplate WideGroupBox(const char* text, int y, int cy) {
  // 6 + 240 = 246, which leaves a margin of 6 on either side of the 252 wide statistics dialog.
  return GroupBox(text, 6, y, 240, cy);
}

// ---- VolumeInfo2 ----
//
// The volume's facts on the left with the usage bar under them, the
// buttons and the scroll bar that steps through the volume list on the
// right, the four editable fields below. The usage bar's picture is 226 ×
// 34 pixels, which the control's 151 × 21 dialog units hold.
constexpr int kValueColumn = 62;
// Tab visits the four combo boxes first and then the three push buttons, although "&Memorize "
// stands beside the group box, because the array lists them in that order. The usage bar has
// kWsVisible in place of kTabStop, so Tab passes it by; as an owner-drawn button it stays blank
// until the dialog's code paints it. Labels of the combo boxes sit 2 lower than the boxes, 114
// against 112, to bring the text level with the text inside the frame.
constexpr std::array kVolumeInfoControls = {
    Label("Disk:", 8, 8, 52),
    Field(kIdcVolumeDisk, "", kValueColumn, 8, 126),
    Label("Files:", 8, 20, 52),
    Field(kIdcVolumeFileCount, "", kValueColumn, 20, 126),
    Label("Catalogued on:", 8, 32, 52),
    Field(kIdcVolumeCataloguedOn, "", kValueColumn, 32, 126),
    Label("ACT file:", 8, 44, 52),
    Field(kIdcVolumeListingName, "", kValueColumn, 44, 126),
    Label("Used:", 8, 56, 52),
    Field(kIdcVolumeUsed, "", kValueColumn, 56, 126),
    Label("Free:", 8, 68, 52),
    Field(kIdcVolumeFree, "", kValueColumn, 68, 126),
    DialogControlTemplate{.id = kIdcUsageBar,
                          .className = gui::kButtonClass,
                          .text = "",
                          .style = gui::kWsVisible | gui::kBsOwnerDraw,
                          .x = 8,
                          .y = 82,
                          .cx = 151,
                          .cy = 21},
    Label("Description:", 8, 114, 52),
    Combo(kIdcVolumeDescription, 112, 192),
    Label("Group:", 8, 132, 52),
    Combo(kIdcVolumeGroup, 130, 56),
    Label("Location:", 8, 150, 52),
    Combo(kIdcVolumeLocation, 148, 56),
    Label("Owner:", 8, 168, 52),
    Combo(kIdcVolumeOwner, 166, 56),
    PushButton(kIdcMemorizeDescription, "&Memorize ", 186, 130),
    PushButton(kIdcSetDefaultGroup, "&Set dflt. group", 186, 148),
    PushButton(kIdcGetDefaultGroup, "&Get dflt. group", 186, 166),
    BitButton(kIdcOk, "&O", 196, 8, gui::kBsDefPushButton),
    BitButton(kIdcCancel, "&C", 196, 40),
    BitButton(kIdcHelp, "&H", 196, 72),
    VerticalScrollBar(kIdcVolumeScrollBar, 232, 8, 91),
};

// ---- RenameVol ----
constexpr std::array kRenameVolumeControls = {
    Label("Current volume-ID:", 8, 10, 70),
    Field(kIdcCurrentVolumeId, "", 80, 10, 70),
    Label("New volume-ID:", 8, 28, 70),
    DialogControlTemplate{.id = kIdcNewVolumeId,
                          .className = gui::kEditClass,
                          .text = "",
                          .style = kTabStop | gui::kWsBorder | gui::kEsAutoHScroll,
                          .x = 80,
                          .y = 26,
                          .cx = 70,
                          .cy = 12},
    BitButton(kIdcOk, "&O", 48, 44, gui::kBsDefPushButton),
    BitButton(kIdcCancel, "&C", 90, 44),
};

// ---- Statistics ----
//
// Two columns of figures, the catalog's and the group's, then the catalog
// file and the host's memory. Every figure reads "n/a" until a catalog
// fills it.
constexpr int kCatalogColumn = 100;
// The catalog's figures end at 100 + 66 = 166, which leaves 4 before this column; it ends at 236,
// inside the box that reaches 246.
constexpr int kGroupColumn = 170;
constexpr int kFigureWidth = 66;
// The two lower boxes have one value per row, so they use a wider column of their own. It starts
// at 112, past the 96 wide captions that end at 110, and ends at 238.
constexpr int kInfoColumn = 112;
constexpr int kInfoWidth = 126;
// The headings "Catalog" and "Group" are Fields rather than Labels so that they can take kSsRight
// and end flush with the right-aligned figures below. They carry kUnnamedControl because their
// text stays as it is. Each figure needs its own id, and a row pairs the catalog's id with the
// group's. Rows are 10 apart and the first starts 12 below the top of its box; the boxes end at
// 68, 128 and 178, so an added row means moving everything beneath it, including the buttons at
// 184.
constexpr std::array kStatisticsControls = {
    WideGroupBox(" Volume/File Statistics ", 4, 64),
    Field(kUnnamedControl, "Catalog", kCatalogColumn, 16, kFigureWidth, gui::kSsRight),
    Field(kUnnamedControl, "Group", kGroupColumn, 16, kFigureWidth, gui::kSsRight),
    Label("Volumes:", 14, 28, 80),
    Field(kIdcStatVolumes, "n/a", kCatalogColumn, 28, kFigureWidth, gui::kSsRight),
    Field(kIdcStatGroupVolumes, "n/a", kGroupColumn, 28, kFigureWidth, gui::kSsRight),
    Label("Files:", 14, 38, 80),
    Field(kIdcStatFiles, "n/a", kCatalogColumn, 38, kFigureWidth, gui::kSsRight),
    Field(kIdcStatGroupFiles, "n/a", kGroupColumn, 38, kFigureWidth, gui::kSsRight),
    Label("Used space:", 14, 48, 80),
    Field(kIdcStatUsed, "n/a", kCatalogColumn, 48, kFigureWidth, gui::kSsRight),
    Field(kIdcStatGroupUsed, "n/a", kGroupColumn, 48, kFigureWidth, gui::kSsRight),
    Label("Free space:", 14, 58, 80),
    Field(kIdcStatFree, "n/a", kCatalogColumn, 58, kFigureWidth, gui::kSsRight),
    Field(kIdcStatGroupFree, "n/a", kGroupColumn, 58, kFigureWidth, gui::kSsRight),
    WideGroupBox(" Catalog Information ", 72, 56),
    Label("File name:", 14, 84, 96),
    Field(kIdcStatCatalogName, "n/a", kInfoColumn, 84, kInfoWidth),
    Label("File size:", 14, 94, 96),
    Field(kIdcStatCatalogSize, "n/a", kInfoColumn, 94, kInfoWidth),
    Label("Created:", 14, 104, 96),
    Field(kIdcStatCreated, "n/a", kInfoColumn, 104, kInfoWidth),
    Label("Last updated:", 14, 114, 96),
    Field(kIdcStatUpdated, "n/a", kInfoColumn, 114, kInfoWidth),
    WideGroupBox(" Memory Information ", 132, 46),
    Label("Free memory:", 14, 144, 96),
    Field(kIdcStatFreeMemory, "n/a", kInfoColumn, 144, kInfoWidth),
    Label("Free graphics resources:", 14, 154, 96),
    Field(kIdcStatGraphicsResources, "n/a", kInfoColumn, 154, kInfoWidth),
    Label("Free window resources:", 14, 164, 96),
    Field(kIdcStatWindowResources, "n/a", kInfoColumn, 164, kInfoWidth),
    BitButton(kIdcOk, "&O", 90, 184, gui::kBsDefPushButton),
    BitButton(kIdcHelp, "&H", 136, 184),
};

// Each name is the constant from the header, so a dialog opened through that constant matches its
// template. The heights follow the lowest control: in the volume dialog the last push button ends
// at 166 + 14 = 180 of 186. The control arrays have to be defined before this table, since it is
// itself a constant expression.
constexpr std::array kTemplates = {
    DialogTemplate{.name = kVolumeInfoDialog,
                   .caption = "Volume Information",
                   .style = kModalDialog,
                   .x = 30,
                   .y = 20,
                   .cx = 262,
                   .cy = 186,
                   .controls = kVolumeInfoControls},
    DialogTemplate{.name = kRenameVolumeDialog,
                   .caption = "Rename volume",
                   .style = kModalDialog,
                   .x = 60,
                   .y = 40,
                   .cx = 164,
                   .cy = 76,
                   .controls = kRenameVolumeControls},
    DialogTemplate{.name = kStatisticsDialog,
                   .caption = "Statistics",
                   .style = kModalDialog,
                   .x = 40,
                   .y = 20,
                   .cx = 252,
                   .cy = 216,
                   .controls = kStatisticsControls},
};

}  // namespace

// Returns a view of all three templates; the table has static storage, so the span may be kept for
// as long as the program runs.
std::span<const DialogTemplate> VolumeDialogTemplates() {
  return kTemplates;
}

}  // namespace voldex::resources
