/*
 * Gathers the program's preferences into one ProgramSettings and writes part of them back.
 * LoadSettings converts an old settings file if needed, then keeps one read of the file in force
 * while the helpers fill a default-constructed object section by section, passing many of its own
 * members as the defaults. SaveSettings writes a smaller set of keys and leaves the others as the
 * file holds them.
 */
#include "settings/program_settings.h"

#include <climits>
#include <cstdint>

#include "platform/profile/private_profile.h"
#include "settings/setting_sections.h"
#include "settings/settings_upgrade.h"

namespace voldex {
namespace {

// Distance between the bases of neighbouring languages: loading multiplies by it and saving
// divides by it.
constexpr int kLanguageBaseStep = 1000;

bool StartsWith(std::string_view text, char first) {
  return !text.empty() && text.front() == first;
}

// Both loaders start from a default-constructed ProgramSettings, whose
// members hold the values that missing keys give.
void LoadDirectories(ProgramSettings& settings) {
  auto read = [](std::string_view key, std::string_view defaultValue) {
    return ReadSettingText(kDirectoriesSection, key, defaultValue, kMaxDirectoryChars);
  };
  settings.editor = read("Editor", settings.editor);
  settings.archiveDirectory = read("Archive_Directory", "");
  // Covers a key that is present but blank as well as a missing one; the other directory texts
  // have no such fallback.
  if (settings.archiveDirectory.empty()) settings.archiveDirectory = kDefaultArchiveDirectory;
  settings.restoreDirectory = read("Restore_Directory", settings.restoreDirectory);
  settings.catalogDirectory = read("Catalog_Directory", settings.catalogDirectory);
  settings.wuna = read("Wuna", settings.wuna);
  settings.winzip = read("Winzip", settings.winzip);
  settings.taskMan = read("TaskMan", settings.taskMan);
  settings.fileMan = read("FileMan", settings.fileMan);
}

void LoadOptions(ProgramSettings& settings) {
  // The default passed in is the member's present value, so the object must arrive fresh for a
  // missing key to give the value declared in ProgramSettings.
  auto flag = [](std::string_view key, bool defaultValue) {
    return ReadSettingFlag(kOptionsSection, key, FlagText(defaultValue));
  };
  // Only the first letter decides, so the saved "MMDDYY" and "DDMMYY" are told apart just like the
  // shorter default "DDMM".
  settings.monthFirst =
      StartsWith(ReadSettingText(kOptionsSection, "Date_Format", "DDMM", kMaxDirectoryChars), 'M');
  settings.use4Dos = flag("Use_4DOS", settings.use4Dos);
  settings.rep4Dos = flag("Rep_4DOS", settings.rep4Dos);
  settings.scanArchives = flag("Scan_Archives", settings.scanArchives);
  settings.confirmRecatalog = flag("Confirm_Recatalog", settings.confirmRecatalog);
  settings.updateLabel = flag("Update_Label", settings.updateLabel);
  settings.autoSave = flag("Auto_Save", settings.autoSave);
  settings.dispVolInfo = flag("Disp_VolInfo", settings.dispVolInfo);
  settings.hideToolbar = flag("Hide_Toolbar", settings.hideToolbar);
  settings.reportOptions = ReadSettingText(kOptionsSection, "Report_Options",
                                           settings.reportOptions, kMaxReportOptionsChars);
  settings.volumeDefaults = LoadVolumeDefaults();
  settings.listColor = LoadListColor();
  settings.languageBase = LanguageBaseOf(ReadSettingNumber(kOptionsSection, "Language", "1"));
}

}  // namespace

// Stored 1 gives 2000. The sum is made in 64 bits because 2147483647 + 1 would overflow int; that
// base is too large for an int and becomes 1000, the base of language 0.
int LanguageBaseOf(std::int32_t storedLanguage) {
  const std::int64_t base = (static_cast<std::int64_t>(storedLanguage) + 1) * kLanguageBaseStep;
  return (base < INT_MIN || base > INT_MAX) ? kLanguageBaseStep : static_cast<int>(base);
}

ProgramSettings LoadSettings(platform::Hwnd owner) {
  // The conversion must come before the read scope opens, so that the reads below see the
  // converted file.
  if (SettingsFileNeedsUpgrade()) UpgradeSettingsFile(owner);
  // Dozens of keys: the file is found and read once for all of them.
  const platform::profile::ProfileReadScope settingsFile(kSettingsFileName);
  ProgramSettings settings;
  LoadDirectories(settings);
  LoadOptions(settings);
  settings.fileClasses = LoadFileClasses();
  settings.recentCatalogs = LoadRecentCatalogs();
  return settings;
}

// After a failed write the later keys are still tried. TaskMan, FileMan, Report_Options, the list
// colour, the volume defaults, the file classes and the recent catalogs are loaded above but not
// written here.
bool SaveSettings(const ProgramSettings& settings) {
  auto text = [](std::string_view key, std::string_view value) {
    return WriteSettingText(kDirectoriesSection, key, value);
  };
  auto flag = [](std::string_view key, bool on) {
    return WriteSettingFlag(kOptionsSection, key, on);
  };
  bool allWritten = text("Editor", settings.editor);
  allWritten &= text("Wuna", settings.wuna);
  allWritten &= text("WinZip", settings.winzip);
  allWritten &= text("Archive_Directory", settings.archiveDirectory);
  allWritten &= text("Restore_Directory", settings.restoreDirectory);
  allWritten &= text("Catalog_Directory", settings.catalogDirectory);
  allWritten &=
      WriteSettingText(kOptionsSection, "Date_Format", settings.monthFirst ? "MMDDYY" : "DDMMYY");
  allWritten &= flag("Use_4DOS", settings.use4Dos);
  allWritten &= flag("Rep_4DOS", settings.rep4Dos);
  allWritten &= flag("Confirm_Recatalog", settings.confirmRecatalog);
  allWritten &= flag("Scan_Archives", settings.scanArchives);
  allWritten &= flag("Update_Label", settings.updateLabel);
  allWritten &= flag("Auto_Save", settings.autoSave);
  allWritten &= flag("Disp_VolInfo", settings.dispVolInfo);
  allWritten &= flag("Hide_Toolbar", settings.hideToolbar);
  // Undoes LanguageBaseOf: 2000 / 1000 - 1 stores 1.
  allWritten &= WriteSettingNumber(kOptionsSection, "Language",
                                   settings.languageBase / kLanguageBaseStep - 1);
  return allWritten;
}

}  // namespace voldex
