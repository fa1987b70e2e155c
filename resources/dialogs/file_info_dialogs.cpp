/*
 * Lays out the dialog that shows one file's facts and lets its description be edited. Captions are
 * labels without an id of their own, while the values are empty fields with ids, through which the
 * program fills them in. FileInfoDialogTemplates returns the table that ties these controls to the
 * dialog's name and size.
 */
#include "resources/dialogs/file_info_dialogs.h"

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
using dialog_controls::Field;
using dialog_controls::GroupBox;
using dialog_controls::kLineHeight;
using dialog_controls::kModalDialog;
using dialog_controls::kTabStop;
using dialog_controls::Label;
using dialog_controls::VerticalScrollBar;

// ---- FileInfo ----
//
// The file's facts on the left, the buttons and the scroll bar that steps
// through the file list on the right, the description below. Long names
// and paths wrap onto a second line.
constexpr int kLabelColumn = 8;
constexpr int kLabelWidth = 48;
constexpr int kValueColumn = 58;
constexpr int kValueWidth = 130;
// Height of the name and directory fields. The row after such a field starts 20 units lower
// instead of 12, as from 8 to 28, so the second line has room; a value that wraps in a one-line
// field is cut off.
constexpr int kTwoLines = 2 * kLineHeight;

// The description is the first tab stop, ahead of the buttons. Its kEsAutoHScroll lets the text
// grow past the visible width, where typing would otherwise stop at the edge. The buttons are 32
// units apart, and the last ends at 104 + 27 = 131, level with the foot of the scroll bar, 8 +
// 123.
constexpr std::array kFileInfoControls = {
    Label("Filename", kLabelColumn, 8, kLabelWidth),
    Field(kIdcFileName, "", kValueColumn, 8, kValueWidth, gui::kSsLeft, kTwoLines),
    Label("On Volume", kLabelColumn, 28, kLabelWidth),
    Field(kIdcFileVolumeId, "", kValueColumn, 28, kValueWidth),
    Label("Directory ", kLabelColumn, 40, kLabelWidth),
    Field(kIdcFileDirectory, "", kValueColumn, 40, kValueWidth, gui::kSsLeft, kTwoLines),
    Label("Size", kLabelColumn, 60, kLabelWidth),
    Field(kIdcFileSize, "", kValueColumn, 60, kValueWidth),
    Label("Date", kLabelColumn, 72, kLabelWidth),
    Field(kIdcFileDate, "", kValueColumn, 72, kValueWidth),
    Label("Time", kLabelColumn, 84, kLabelWidth),
    Field(kIdcFileTime, "", kValueColumn, 84, kValueWidth),
    Label("Group", kLabelColumn, 96, kLabelWidth),
    Field(kIdcFileGroup, "", kValueColumn, 96, kValueWidth),
    Label("Location", kLabelColumn, 108, kLabelWidth),
    Field(kIdcFileLocation, "", kValueColumn, 108, kValueWidth),
    GroupBox(" File description ", 6, 136, 240, 30),
    DialogControlTemplate{.id = kIdcFileDescription,
                          .className = gui::kEditClass,
                          .text = "",
                          .style = kTabStop | gui::kWsBorder | gui::kEsAutoHScroll,
                          .x = 14,
                          .y = 149,
                          .cx = 224,
                          .cy = 12},
    BitButton(kIdcOk, "&O", 196, 8, gui::kBsDefPushButton),
    BitButton(kIdcCancel, "&C", 196, 40),
    BitButton(kIdcShowContents, "&S", 196, 72),
    BitButton(kIdcHelp, "&H", 196, 104),
    VerticalScrollBar(kIdcFileScrollBar, 232, 8, 123),
};

// The size leaves six units around the description box, which reaches 6 + 240 = 246 across and 136
// + 30 = 166 down.
constexpr std::array kTemplates = {
    DialogTemplate{.name = kFileInfoDialog,
                   .caption = "File Information",
                   .style = kModalDialog,
                   .x = 30,
                   .y = 20,
                   .cx = 252,
                   .cy = 172,
                   .controls = kFileInfoControls},
};

}  // namespace

// The span points at a constant with static storage, so it stays valid for the whole run.
std::span<const DialogTemplate> FileInfoDialogTemplates() {
  return kTemplates;
}

}  // namespace voldex::resources
