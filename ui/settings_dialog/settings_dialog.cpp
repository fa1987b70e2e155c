#include "ui/settings_dialog/settings_dialog.h"

#include <array>
#include <cstdint>
#include <string>

#include "catalog/messages/message_numbers.h"
#include "catalog/messages/show_message.h"
#include "platform/gui/controls/controls.h"
#include "platform/gui/services/help_engine.h"
#include "platform/gui/windows/application.h"
#include "platform/gui/windows/window.h"
#include "platform/gui/windows/window_messages.h"
#include "platform/shell/message_box.h"
#include "resources/command_ids.h"
#include "resources/dialogs/settings_dialogs.h"
#include "resources/help/help_book.h"
#include "settings/profile_values.h"
#include "settings/program_settings.h"
#include "ui/app/app_state.h"
#include "ui/languages/language_menus.h"
#include "ui/languages/toolbar.h"

namespace voldex {

namespace {

namespace gui = platform::gui;
namespace res = resources;
using gui::LParam;
using gui::LResult;
using gui::WParam;

constexpr std::uint32_t kSettingsHelp = 1050;
// One short of the dialog's 80 characters: the settings file is read back
// at 79, and a longer text would come back cut.
constexpr auto kFieldLength = static_cast<int>(kMaxDirectoryChars);
// Read past the limit, so that pasted text is cut as typed text is.
constexpr int kFieldReadLength = 256;
constexpr int kLanguageBaseStep = 1000;

// Each edit field with the text it shows, in the order OK copies them.
struct SettingsField {
  int id;
  std::string ProgramSettings::*text;
};
constexpr std::array<SettingsField, 6> kFields = {{
    {res::kIdcSettingsWuna, &ProgramSettings::wuna},
    {res::kIdcSettingsWinzip, &ProgramSettings::winzip},
    {res::kIdcSettingsEditor, &ProgramSettings::editor},
    {res::kIdcSettingsArchiveDirectory, &ProgramSettings::archiveDirectory},
    {res::kIdcSettingsRestoreDirectory, &ProgramSettings::restoreDirectory},
    {res::kIdcSettingsCatalogDirectory, &ProgramSettings::catalogDirectory},
}};

// Each option box with the setting it stands for.
struct SettingsOption {
  int id;
  bool ProgramSettings::*on;
};
constexpr std::array<SettingsOption, 7> kOptions = {{
    {res::kIdcSettingsUse4Dos, &ProgramSettings::use4Dos},
    {res::kIdcSettingsRep4Dos, &ProgramSettings::rep4Dos},
    {res::kIdcSettingsConfirmRecatalog, &ProgramSettings::confirmRecatalog},
    {res::kIdcSettingsScanArchives, &ProgramSettings::scanArchives},
    {res::kIdcSettingsUpdateLabel, &ProgramSettings::updateLabel},
    {res::kIdcSettingsAutoSave, &ProgramSettings::autoSave},
    {res::kIdcSettingsDispVolInfo, &ProgramSettings::dispVolInfo},
}};

unsigned CheckState(bool on) {
  return on ? gui::kBstChecked : gui::kBstUnchecked;
}

// The language button of a base; a base the program does not know shows
// English, as its menus do.
int LanguageButtonOf(int languageBase) {
  const int number = languageBase / kLanguageBaseStep - 1;
  const int button = res::kIdcFirstLanguage + number - 1;
  return button >= res::kIdcFirstLanguage && button <= res::kIdcLastLanguage
             ? button
             : res::kIdcFirstLanguage;
}

}  // namespace

SettingsDialog::SettingsDialog(ProgramSettings& settings)
    : DialogWindow(res::kSettingsDialog), settings_(settings) {
  OnMessage(gui::kWmInitDialog, &SettingsDialog::SetUp);
  OnMessage(gui::kWmCtlColor, &SettingsDialog::ControlColour);
  OnCommand(res::kIdcOk, &SettingsDialog::Ok);
  OnCommand(res::kIdcCancel, [this] { EndDialog(platform::kIdCancel); });
  OnCommand(res::kIdcHelp, &SettingsDialog::Help);
}

LResult SettingsDialog::SetUp(WParam, LParam) {
  for (const SettingsField& field : kFields) {
    gui::SendDlgItemMessage(handle(), field.id, gui::kEmLimitText, kFieldLength, 0);
    gui::SetDlgItemText(handle(), field.id, settings_.*field.text);
  }
  for (const SettingsOption& option : kOptions) {
    gui::CheckDlgButton(handle(), option.id, CheckState(settings_.*option.on));
  }
  gui::CheckDlgButton(handle(), res::kIdcSettingsShowToolbar, CheckState(!settings_.hideToolbar));
  gui::CheckRadioButton(
      handle(), res::kIdcSettingsDayFirst, res::kIdcSettingsMonthFirst,
      settings_.monthFirst ? res::kIdcSettingsMonthFirst : res::kIdcSettingsDayFirst);
  gui::CheckRadioButton(handle(), res::kIdcFirstLanguage, res::kIdcLastLanguage,
                        LanguageButtonOf(settings_.languageBase));
  gui::ShowArrowCursor();
  return 1;
}

// The program's colours are those of the window that opened the dialog.
LResult SettingsDialog::ControlColour(WParam dc, LParam control) {
  const gui::Hwnd owner = gui::GetParent(handle());
  return owner != 0 ? gui::SendMessage(owner, gui::kWmCtlColor, dc, control) : 0;
}

bool SettingsDialog::Checked(int id) const {
  return gui::IsDlgButtonChecked(handle(), id) == gui::kBstChecked;
}

void SettingsDialog::Ok() {
  gui::ShowBusyCursor();
  const bool hideToolbar = !Checked(res::kIdcSettingsShowToolbar);
  if (hideToolbar != settings_.hideToolbar) {
    settings_.hideToolbar = hideToolbar;
    ShowAllToolbars(!hideToolbar);
  }
  gui::ProcessPendingMessages();
  for (const SettingsField& field : kFields) {
    settings_.*field.text =
        gui::GetDlgItemText(handle(), field.id, kFieldReadLength).substr(0, kFieldLength);
  }
  settings_.monthFirst = !Checked(res::kIdcSettingsDayFirst);
  for (const SettingsOption& option : kOptions) settings_.*option.on = Checked(option.id);
  const int oldBase = settings_.languageBase;
  for (int button = res::kIdcFirstLanguage; button <= res::kIdcLastLanguage; ++button) {
    const int number = button - res::kIdcFirstLanguage + 1;
    if (Checked(button)) settings_.languageBase = number * kLanguageBaseStep + kLanguageBaseStep;
  }
  if (settings_.languageBase != oldBase) SwitchLanguage();
  saved_ = SaveSettings(settings_);
  gui::ShowArrowCursor();
  if (!saved_)
    ShowMessage(handle(), kMsgSettingsNotSaved, platform::kMbIconStop, kSettingsFileName);
  EndDialog(platform::kIdOk);
}

void SettingsDialog::Help() {
  gui::ShowBusyCursor();
  gui::ShowHelpFile(handle(), res::kHelpFileName, gui::kHelpContext, kSettingsHelp);
  gui::ShowArrowCursor();
}

void ConfigureVoldex(gui::Hwnd owner) {
  SettingsDialog dialog(App().settings);
  dialog.Execute(owner);
}

}  // namespace voldex
