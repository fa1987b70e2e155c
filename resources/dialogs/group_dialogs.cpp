/*
 * Lays out the dialog that selects a volume group through five lists and a description text. The
 * column constants form a chain, each computed from the one before it, and the button column,
 * description row and dialog size follow from them. Widening one list therefore moves everything
 * to its right and widens the dialog without further edits. GroupDialogTemplates returns the
 * finished table for registration.
 */
#include "resources/dialogs/group_dialogs.h"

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

// ---- SelectGroup ----
//
// The five lists side by side under their names, each a column of its
// own, the description text below them and the buttons on the right. A
// value list is as wide as eight characters and its scroll bar; the disk
// type list holds the longest medium text ("Media 250 ??").
constexpr int kLabelRow = 6;
constexpr int kListRow = 16;
constexpr int kListHeight = 84;
constexpr int kValueListWidth = 50;
constexpr int kColumnGap = 4;
constexpr int kGroupColumn = 6;
// With 50 for the width and 4 for the gap, the columns start at 6, 60, 114, 168 and 218.
constexpr int kLocationColumn = kGroupColumn + kValueListWidth + kColumnGap;
constexpr int kOwnerColumn = kLocationColumn + kValueListWidth + kColumnGap;
constexpr int kFreeSpaceColumn = kOwnerColumn + kValueListWidth + kColumnGap;
constexpr int kFreeSpaceWidth = 46;
constexpr int kDiskTypeColumn = kFreeSpaceColumn + kFreeSpaceWidth + kColumnGap;
constexpr int kDiskTypeWidth = 70;
// Works out as 218 + 70 + 10 = 298.
constexpr int kButtonColumn = kDiskTypeColumn + kDiskTypeWidth + 10;
// Works out as 16 + 84 + 8 = 108, just below the last button, which ends at 16 + 64 + 27 = 107. A
// smaller list height would bring the two closer, as the button steps are fixed.
constexpr int kDescriptionRow = kListRow + kListHeight + 8;

// kLbsNotify makes the list report selection changes and double clicks to the dialog, which would
// otherwise not hear of them. There is no kLbsSort, so entries stay in the order in which they are
// added.
constexpr DialogControlTemplate ChoiceList(int id, int x, int cx) {
  return {.id = id,
          .className = gui::kListBoxClass,
          .text = "",
          .style = kTabStop | gui::kWsBorder | gui::kWsVScroll | gui::kLbsNotify,
          .x = x,
          .y = kListRow,
          .cx = cx,
          .cy = kListHeight};
}

// Each label must come directly before its control: a label cannot take the focus, so its mnemonic
// passes to the next control, as Alt+W does to the owner list. The description label sits two
// units lower to centre its 8-unit line on the 12-unit edit box.
constexpr std::array kSelectGroupControls = {
    Label("&Group", kGroupColumn, kLabelRow, kValueListWidth),
    ChoiceList(kIdcGroupList, kGroupColumn, kValueListWidth),
    Label("&Location", kLocationColumn, kLabelRow, kValueListWidth),
    ChoiceList(kIdcLocationList, kLocationColumn, kValueListWidth),
    Label("O&wner", kOwnerColumn, kLabelRow, kValueListWidth),
    ChoiceList(kIdcOwnerList, kOwnerColumn, kValueListWidth),
    Label("&Free Space", kFreeSpaceColumn, kLabelRow, kFreeSpaceWidth),
    ChoiceList(kIdcFreeSpaceList, kFreeSpaceColumn, kFreeSpaceWidth),
    Label("Disk &Type", kDiskTypeColumn, kLabelRow, kDiskTypeWidth),
    ChoiceList(kIdcDiskTypeList, kDiskTypeColumn, kDiskTypeWidth),
    Label("&Description:", kGroupColumn, kDescriptionRow + 2, 48),
    DialogControlTemplate{.id = kIdcGroupDescription,
                          .className = gui::kEditClass,
                          .text = "",
                          .style = kTabStop | gui::kWsBorder | gui::kEsAutoHScroll,
                          .x = kLocationColumn,
                          .y = kDescriptionRow,
                          .cx = 96,
                          .cy = 12},
    BitButton(kIdcOk, "&O", kButtonColumn, kListRow, gui::kBsDefPushButton),
    BitButton(kIdcCancel, "&C", kButtonColumn, kListRow + 32),
    BitButton(kIdcHelp, "&H", kButtonColumn, kListRow + 64),
};

// The button width of 25 and a margin of 8 give 298 + 25 + 8 = 331; the edit height of 12 and the
// same margin give 108 + 12 + 8 = 128.
constexpr std::array kTemplates = {
    DialogTemplate{.name = kSelectGroupDialog,
                   .caption = "Select Volume Group",
                   .style = kModalDialog,
                   .x = 30,
                   .y = 20,
                   .cx = kButtonColumn + 25 + 8,
                   .cy = kDescriptionRow + 12 + 8,
                   .controls = kSelectGroupControls},
};

}  // namespace

std::span<const DialogTemplate> GroupDialogTemplates() {
  return kTemplates;
}

}  // namespace voldex::resources
