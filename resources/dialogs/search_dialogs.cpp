#include "resources/dialogs/search_dialogs.h"

#include <array>
#include <cstdint>

#include "platform/gui/windows/window_messages.h"
#include "resources/command_ids.h"
#include "resources/dialogs/control_builders.h"

namespace voldex::resources {

namespace {

using platform::gui::DialogControlTemplate;
using platform::gui::DialogTemplate;
namespace gui = platform::gui;
using dialog_controls::BitButton;
using dialog_controls::Field;
using dialog_controls::GroupBox;
using dialog_controls::kModalDialog;
using dialog_controls::kTabStop;
using dialog_controls::Label;

constexpr int kLabelColumn = 8;
constexpr int kLabelWidth = 62;
constexpr int kFieldColumn = 72;
constexpr int kFieldHeight = 12;

constexpr DialogControlTemplate Edit(int id, int y, int cx) {
  return {.id = id,
          .className = gui::kEditClass,
          .text = "",
          .style = kTabStop | gui::kWsBorder | gui::kEsAutoHScroll,
          .x = kFieldColumn,
          .y = y,
          .cx = cx,
          .cy = kFieldHeight};
}

// A label beside the field of the same row.
constexpr DialogControlTemplate FieldLabel(const char* text, int y) {
  return Label(text, kLabelColumn, y + 2, kLabelWidth);
}

// The first of the radio buttons starts their group and is their tab stop.
constexpr std::uint32_t kFirstOfGroup = gui::kWsGroup | gui::kWsTabStop;

constexpr DialogControlTemplate DateMode(int id, const char* text, int y,
                                         std::uint32_t extraStyle = 0) {
  return {.id = id,
          .className = gui::kButtonClass,
          .text = text,
          .style = gui::kWsVisible | gui::kBsAutoRadioButton | extraStyle,
          .x = 14,
          .y = y,
          .cx = 64,
          .cy = 10};
}

// The bars of the criterion date lie side by side with their names in
// front.
constexpr int kBarColumn = 118;
constexpr int kBarWidth = 104;
constexpr DialogControlTemplate DatePart(int id, int y, std::uint32_t extraStyle = 0) {
  return {.id = id,
          .className = gui::kScrollBarClass,
          .text = "",
          .style = kTabStop | gui::kSbsHorz | extraStyle,
          .x = kBarColumn,
          .y = y,
          .cx = kBarWidth,
          .cy = 9};
}

// ---- Search ----
//
// The criteria on the left, the buttons in a column on the right, the
// criterion date in its box below them, and the group's counts (or the
// progress of a search in archives) along the foot.
constexpr int kButtonColumn = 236;
constexpr std::array kSearchControls = {
    FieldLabel("Filename", 6),
    Edit(kIdcSearchName, 6, 44),
    FieldLabel("Extension/Class :", 22),
    DialogControlTemplate{
        .id = kIdcSearchExtension,
        .className = gui::kComboBoxClass,
        .text = "",
        .style = kTabStop | gui::kWsVScroll | gui::kCbsDropDown | gui::kCbsAutoHScroll,
        .x = kFieldColumn,
        .y = 22,
        .cx = 78,
        .cy = 90},
    FieldLabel("Directory", 38),
    Edit(kIdcSearchDirectory, 38, 56),
    FieldLabel("Comment", 54),
    Edit(kIdcSearchDescription, 54, 56),
    FieldLabel("Size > ", 70),
    Edit(kIdcSearchSize, 70, 28),
    Label("KBytes", kFieldColumn + 32, 72, 30),
    GroupBox(" Date ", 6, 88, 222, 62),
    DialogControlTemplate{.id = kIdcSearchDateBox,
                          .className = gui::kButtonClass,
                          .text = "",
                          .style = kTabStop | gui::kBsAutoCheckBox,
                          .x = 14,
                          .y = 100,
                          .cx = 64,
                          .cy = 10},
    DateMode(kIdcSearchOlder, "Older than...", 112, kFirstOfGroup),
    DateMode(kIdcSearchFrom, "From...", 123),
    DateMode(kIdcSearchNewer, "Newer than...", 134),
    // The year bar closes the group of the radio buttons.
    DatePart(kIdcSearchYear, 100, gui::kWsGroup),
    DatePart(kIdcSearchMonth, 114),
    DatePart(kIdcSearchDay, 128),
    Label("Set Year", 84, 100, 32),
    Label("Month", 84, 114, 32),
    Label("Day", 84, 128, 32),
    Field(kIdcSearchDate, "", kBarColumn, 140, kBarWidth, gui::kSsCenter),
    Field(kIdcSearchStatus, "", 6, 156, 222, gui::kSsCenter),
    BitButton(kIdcFiles, "&S", kButtonColumn, 4, gui::kBsDefPushButton),
    BitButton(kIdcSearchArchives, "&A", kButtonColumn, 34),
    BitButton(kIdcSearchClear, "&L", kButtonColumn, 64),
    BitButton(kIdcCancel, "&C", kButtonColumn, 104),
    BitButton(kIdcHelp, "&H", kButtonColumn, 134),
};

constexpr std::array kTemplates = {
    DialogTemplate{.name = kSearchDialog,
                   .caption = "Search Files",
                   .style = kModalDialog,
                   .x = 30,
                   .y = 20,
                   .cx = 268,
                   .cy = 168,
                   .controls = kSearchControls},
};

}  // namespace

std::span<const DialogTemplate> SearchDialogTemplates() {
  return kTemplates;
}

}  // namespace voldex::resources
