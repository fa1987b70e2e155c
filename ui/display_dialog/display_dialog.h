#pragma once

#include "platform/gui/dialogs/dialog.h"
#include "platform/gui/gui_types.h"
#include "settings/list_display_settings.h"
#include "ui/list_painting/list_display.h"

namespace voldex {

// Dialog "CONFIGDISPLAY": the layout, the font with its text colour and the
// background colour of one catalog list. It works on a copy of the list's
// display; only OK hands the copy back, with its brush and fonts made anew.
class DisplayDialog : public platform::gui::DialogWindow {
 public:
  // working is the list's display with its list number set.
  explicit DisplayDialog(ListDisplay working);

  bool accepted() const { return accepted_; }
  const ListDisplay& working() const { return working_; }

 private:
  platform::gui::LResult SetUp(platform::gui::WParam, platform::gui::LParam);
  void ChooseFont();
  void ChooseColour();
  void Ok();

  ListDisplay working_;
  bool accepted_ = false;
};

// What the list's display section stores of a display.
ListDisplaySettings StoredSettingsOf(const ListDisplay& display);

// Runs the dialog modal over owner for display. On OK the choice is
// written to the list's section of the settings file and display takes it;
// a choice that cannot be written is refused with a message and display
// stays as it was. Answers whether display took a choice; the caller
// rebuilds the list.
bool CustomizeListDisplay(platform::gui::Hwnd owner, ListDisplay& display);

}  // namespace voldex
