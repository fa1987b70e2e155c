/*
 * Lets the user change a list's layout, font and colours on a working copy of its display. The
 * controls' handlers write into that copy, and Ok completes it by reading the layout buttons and
 * building the brush and fonts. CustomizeListDisplay runs the dialog, writes the accepted copy to
 * the settings file and only then assigns it to the caller's display. Cancelling or a failed write
 * therefore leaves the caller's display untouched.
 */
#include "ui/display_dialog/display_dialog.h"

#include <array>
#include <string>
#include <utility>

#include "platform/gui/controls/controls.h"
#include "platform/gui/services/common_dialogs.h"
#include "platform/gui/windows/window.h"
#include "platform/gui/windows/window_messages.h"
#include "platform/shell/message_box.h"
#include "resources/command_ids.h"
#include "resources/dialogs/display_dialogs.h"

namespace voldex {

namespace {

namespace gui = platform::gui;
namespace res = resources;
using gui::LParam;
using gui::LResult;
using gui::WParam;

constexpr char kNotStored[] =
    "The display settings could not be written to VOLDEX.INI; the list keeps its settings.";
constexpr int kBoldWeight = 700;
constexpr int kDescriptionWeight = 400;

const char* CaptionOf(int list) {
  switch (list) {
    case kVolumeListNumber:
      return "Customize Volume List Display";
    case kFileListNumber:
      return "Customize File List Display";
    case kArchiveListNumber:
      return "Customize Archive List Display";
    default:
      return "Customize Directory List Display";
  }
}

// The directory list reads the first four layouts as trees and paths.
constexpr std::array<const char*, 4> kDirectoryModes = {"Tree List, 3D", "Tree List",
                                                        "Full Pathname, 3D", "Full Pathname"};

// Layouts count from 1 and the buttons follow one another, so layout 3 is the first button's id
// plus 2. Ok turns this round; the two must change together.
int ButtonOfLayout(int listType) {
  return res::kIdcFirstDisplayMode + listType - 1;
}

}  // namespace

// Takes the display by value, which is what lets Cancel drop the changes without undoing them.
DisplayDialog::DisplayDialog(ListDisplay working)
    : DialogWindow(res::kConfigDisplayDialog), working_(std::move(working)) {
  OnMessage(gui::kWmInitDialog, &DisplayDialog::SetUp);
  OnCommand(res::kIdcDisplayFont, &DisplayDialog::ChooseFont);
  OnCommand(res::kIdcDisplayColour, &DisplayDialog::ChooseColour);
  OnCommand(res::kIdcOk, &DisplayDialog::Ok);
  OnCommand(res::kIdcCancel, [this] { EndDialog(platform::kIdCancel); });
}

LResult DisplayDialog::SetUp(WParam, LParam) {
  gui::SetWindowText(handle(), CaptionOf(working_.listNumber));
  if (working_.listNumber == kDirectoryListNumber) {
    for (std::size_t mode = 0; mode < kDirectoryModes.size(); ++mode) {
      gui::SetDlgItemText(handle(), res::kIdcFirstDisplayMode + static_cast<int>(mode),
                          kDirectoryModes[mode]);
    }
    // Four labels leave the last button without a meaning for directories, so it is hidden.
    gui::ShowWindow(gui::GetDlgItem(handle(), res::kIdcLastDisplayMode), gui::kSwHide);
  }
  // A layout the list does not offer checks nothing.
  const int lastOffered = working_.listNumber == kDirectoryListNumber ? res::kIdcLastDisplayMode - 1
                                                                      : res::kIdcLastDisplayMode;
  const int button = ButtonOfLayout(working_.listType);
  // The range test matters because a layout of 0 would name the id just before the first button,
  // which may be another control or none.
  if (button >= res::kIdcFirstDisplayMode && button <= lastOffered) {
    gui::CheckDlgButton(handle(), button, 1);
  }
  return 1;
}

void DisplayDialog::ChooseFont() {
  LogicalFont& description = working_.fontDescription;
  // Strike-out, colour and point size travel beside the font in the choice, so they are filled in
  // here and copied back separately below.
  gui::FontChoice choice{.font = FontOf(description, description.weight),
                         .strikeOut = description.strikeOut != 0,
                         .colour = working_.textColour,
                         .pointSizeTenths = working_.fontSize};
  // Returning here keeps the whole former description; nothing has been copied yet.
  if (!gui::ChooseFont(handle(), choice)) return;
  // Longer face names are cut to the length that the description allows.
  description.faceName = choice.font.face.substr(0, kMaxFaceNameChars);
  description.height = choice.font.height;
  description.weight = choice.font.weight;
  description.italic = choice.font.italic ? 1 : 0;
  description.underline = choice.font.underline ? 1 : 0;
  description.strikeOut = choice.strikeOut ? 1 : 0;
  working_.fontSize = choice.pointSizeTenths;
  working_.textColour = choice.colour;
}

void DisplayDialog::ChooseColour() {
  gui::CustomColours customColours;
  // The custom colours start white on each call and are dropped on return, so colours mixed in one
  // visit are not offered in the next.
  customColours.fill(gui::Rgb(255, 255, 255));
  gui::ChooseColour(handle(), working_.backgroundColour, customColours);
}

void DisplayDialog::Ok() {
  for (int button = res::kIdcFirstDisplayMode; button <= res::kIdcLastDisplayMode; ++button) {
    if (gui::IsDlgButtonChecked(handle(), button) != 0) {
      // With no button checked, the layout the dialog was opened with stays. The third button
      // gives 2 + 1 = 3.
      working_.listType = button - res::kIdcFirstDisplayMode + 1;
    }
  }
  // Built only now, since the colour may have been chosen several times while the dialog was open.
  working_.backgroundBrush = gui::Brush{.colour = working_.backgroundColour};
  LogicalFont& description = working_.fontDescription;
  working_.normalFont = FontOf(description, description.weight);
  working_.boldFont = FontOf(description, kBoldWeight);
  // Has to follow the two fonts: normalFont needs the chosen weight, for example 700, while the
  // description goes on with 400. A dialog opened later on this display therefore starts from 400.
  description.weight = kDescriptionWeight;
  // CustomizeListDisplay goes by this flag and not by the dialog's result, so it must be set on
  // this path alone.
  accepted_ = true;
  EndDialog(platform::kIdOk);
}

// Gathers the values that go to the file. The font's weight and strike-out are not among them, nor
// are the brush and the built fonts, which derive from other fields. The window position passes
// through as the display holds it.
ListDisplaySettings StoredSettingsOf(const ListDisplay& display) {
  const LogicalFont& font = display.fontDescription;
  return {.listType = display.listType,
          .textColor = display.textColour,
          .backColor = display.backgroundColour,
          .fontSize = display.fontSize,
          .lfHeight = font.height,
          .lfWidth = font.width,
          .lfItalic = font.italic,
          .lfUnderline = font.underline,
          .lfPitchAndFamily = font.pitchAndFamily,
          .faceName = font.faceName,
          .top = display.top,
          .left = display.left,
          .width = display.width,
          .height = display.height};
}

bool CustomizeListDisplay(gui::Hwnd owner, ListDisplay& display) {
  DisplayDialog dialog(display);
  dialog.Execute(owner);
  if (!dialog.accepted()) return false;
  // The lists are rebuilt from the file, so a choice that could not be
  // written is not taken: the list stays as the file describes it.
  if (!SaveListDisplay(StoredSettingsOf(dialog.working()),
                       ListDisplaySection(dialog.working().listNumber))) {
    platform::MessageBox(owner, kNotStored, "Voldex",
                         platform::kMbIconExclamation | platform::kMbOk);
    return false;
  }
  // Assigned in place, because list windows and list boxes may hold references to this very
  // display. They see the new values at once, but the caller still has to rebuild the list on
  // true.
  display = dialog.working();
  return true;
}

}  // namespace voldex
