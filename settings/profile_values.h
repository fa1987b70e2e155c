#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace voldex {

// Every setting lives in this file of the Windows directory.
inline constexpr std::string_view kSettingsFileName = "VOLDEX.INI";

// An RGB colour value: red in bits 0-7, green in bits 8-15, blue in 16-23.
using Color = std::uint32_t;
constexpr Color MakeRgb(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
  return static_cast<Color>(red) | static_cast<Color>(green) << 8 | static_cast<Color>(blue) << 16;
}

// A flag is on exactly when its text starts with an upper-case "Y".
bool IsFlagOn(std::string_view text);
// How flags are written: "YES" or "NO".
std::string_view FlagText(bool on);

// A number setting: leading blanks, an optional sign, then decimal digits or
// "$" and hexadecimal digits, and nothing after them. Decimal values must fit
// a signed 32-bit number; hexadecimal ones give the 32-bit pattern, so
// $FFFFFFFF is -1. Anything else, the empty text included, reads as 0.
std::int32_t ParseProfileNumber(std::string_view text);

// Reads of one key of the settings file, each with the default it gives
// when the key is missing.
std::string ReadSettingText(std::string_view section, std::string_view key,
                            std::string_view defaultValue, std::size_t maxChars);
bool ReadSettingFlag(std::string_view section, std::string_view key, std::string_view defaultValue);
std::int32_t ReadSettingNumber(std::string_view section, std::string_view key,
                               std::string_view defaultValue);
// The platform's integer read: digits up to the first other character.
int ReadSettingInteger(std::string_view section, std::string_view key, int defaultValue);

// Writes of one key; false when the file could not be written.
[[nodiscard]] bool WriteSettingText(std::string_view section, std::string_view key,
                                    std::string_view value);
[[nodiscard]] bool WriteSettingFlag(std::string_view section, std::string_view key, bool on);
[[nodiscard]] bool WriteSettingNumber(std::string_view section, std::string_view key,
                                      std::int64_t value);

}  // namespace voldex
