/*
 * Loads the print dialog's three choices and saves them by comparing, key by key, the state at
 * opening with the state chosen.
 */
#include "settings/print_options.h"

#include "settings/profile_values.h"
#include "settings/setting_sections.h"

namespace voldex {
namespace {

constexpr std::size_t kMaxDestChars = 79;

}  // namespace

PrintOptions LoadPrintOptions() {
  PrintOptions options;
  const std::string dest = ReadSettingText(kOptionsSection, "PrintDest", "File", kMaxDestChars);
  // Only an upper-case F in first place counts: "file" or an empty text means the printer.
  options.toFile = !dest.empty() && dest.front() == 'F';
  options.append = ReadSettingFlag(kOptionsSection, "PrintAppend", "YES");
  options.edit = ReadSettingFlag(kOptionsSection, "PrintEdit", "YES");
  return options;
}

bool SavePrintOptions(const PrintOptions& opened, const PrintOptions& chosen) {
  bool allWritten = true;
  // An unchanged choice leaves its key as it was, even missing.
  if (chosen.toFile != opened.toFile) {
    allWritten &=
        WriteSettingText(kOptionsSection, "PrintDest", chosen.toFile ? "File" : "Printer");
  }
  if (chosen.append != opened.append) {
    allWritten &= WriteSettingFlag(kOptionsSection, "PrintAppend", chosen.append);
  }
  if (chosen.edit != opened.edit) {
    allWritten &= WriteSettingFlag(kOptionsSection, "PrintEdit", chosen.edit);
  }
  return allWritten;
}

}  // namespace voldex
