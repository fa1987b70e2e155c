#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/base/window_handle.h"
#include "settings/file_classes.h"
#include "settings/list_color.h"
#include "settings/recent_catalogs.h"
#include "settings/report_options.h"
#include "settings/volume_defaults.h"

namespace voldex {

// Directory and program texts hold at most this many characters.
inline constexpr std::size_t kMaxDirectoryChars = 79;
inline constexpr std::size_t kMaxReportOptionsChars = 19;
inline constexpr std::string_view kDefaultArchiveDirectory = "c:\\windows\\voldex\\archives\\";
// Language 1 (English) as a base number: (language + 1) * 1000.
inline constexpr int kEnglishLanguageBase = 2000;

// The preferences read once at start-up. Every member starts at the value
// a missing key gives.
struct ProgramSettings {
  // Section Directories.
  std::string editor = "c:\\windows\\notepad.exe";
  std::string archiveDirectory = std::string(kDefaultArchiveDirectory);
  std::string restoreDirectory = "C:\\";
  std::string catalogDirectory;
  std::string wuna = "WUNA < -p>";
  std::string winzip = "WINZIP <";
  std::string taskMan = "TASKMAN.EXE";
  std::string fileMan = "WINFILE.EXE";

  // Section Options.
  bool monthFirst = false;  // Date_Format
  bool use4Dos = true;
  bool rep4Dos = false;
  bool scanArchives = true;
  bool confirmRecatalog = true;
  bool updateLabel = false;
  bool autoSave = false;
  bool dispVolInfo = true;
  bool hideToolbar = false;
  std::string reportOptions = std::string(kDefaultReportOptions);
  VolumeDefaults volumeDefaults;
  Color listColor = kDefaultListColor;
  int languageBase = kEnglishLanguageBase;

  FileClassTable fileClasses;
  RecentCatalogs recentCatalogs;

  bool operator==(const ProgramSettings&) const = default;
};

// Reads sections Directories, Options (but for DBF_Fields and the print
// keys, which their dialogs read), Classes and Catalogs. A file in the
// layout of an earlier release is converted first, with a message box owned
// by owner.
ProgramSettings LoadSettings(platform::Hwnd owner);

// Writes what the settings dialog changes. False when a write failed.
[[nodiscard]] bool SaveSettings(const ProgramSettings& settings);

// (stored language + 1) * 1000. A stored number whose base would not fit an
// int reads like any other unreadable number, as 0.
int LanguageBaseOf(std::int32_t storedLanguage);

}  // namespace voldex
