#pragma once

#include <cstddef>
#include <string_view>

#include "platform/base/window_handle.h"

namespace voldex {

// Lines of the old settings file longer than this are skipped by the
// upgrade: the program never wrote such lines, and cutting one would store
// a value the user never gave.
inline constexpr std::size_t kMaxUpgradeLineChars = 80;

// Whether the settings file is still in the layout of an earlier release,
// which kept everything in section VOLDEX (recognised by its VLTop key).
bool SettingsFileNeedsUpgrade();

// The section a line of the old file moves to, or an empty view when the
// line is dropped. Prefix tests are case-sensitive substring tests.
std::string_view UpgradeSectionOf(std::string_view line);

// Tells the user, renames VOLDEX.INI to VOLDEX.OLD (replacing an older
// copy) and writes the lines of VOLDEX.OLD that are still used into a new
// VOLDEX.INI, each into its section. VOLDEX.OLD stays.
void UpgradeSettingsFile(platform::Hwnd owner);

}  // namespace voldex
