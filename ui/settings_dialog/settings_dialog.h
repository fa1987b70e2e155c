#pragma once

#include "platform/gui/dialogs/dialog.h"
#include "platform/gui/gui_types.h"
#include "settings/program_settings.h"

namespace voldex {

// Dialog "Settings": the directories, programs, cataloguing and general
// options, date order and language of the program's settings. OK copies
// them into the settings, shows or hides the toolbars and reloads the menus
// when those changed, and writes VOLDEX.INI, saying so when it could not;
// Cancel changes nothing. The settings are the program's own (App()'s),
// which the toolbars and menus are drawn from.
class SettingsDialog : public platform::gui::DialogWindow {
 public:
  explicit SettingsDialog(ProgramSettings& settings);

  // Whether OK wrote the file; false after Cancel and after a failed write.
  bool saved() const { return saved_; }

 private:
  platform::gui::LResult SetUp(platform::gui::WParam, platform::gui::LParam);
  platform::gui::LResult ControlColour(platform::gui::WParam dc, platform::gui::LParam control);
  void Ok();
  void Help();
  bool Checked(int id) const;

  ProgramSettings& settings_;
  bool saved_ = false;
};

// Command 911: runs the dialog modal over owner on the program's settings.
void ConfigureVoldex(platform::gui::Hwnd owner);

}  // namespace voldex
