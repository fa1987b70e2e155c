/*
 * Reads and writes single keys of the settings file as text, converting flags and numbers on the
 * way. Flag and number reads pass through ReadSettingText, so a default is parsed by the same
 * rules as a stored value; ReadSettingInteger instead leaves the parsing to the platform. The flag
 * and number writes end in WriteSettingText.
 */
#include "settings/profile_values.h"

#include <cstdint>
#include <string>

#include "platform/profile/private_profile.h"

namespace voldex {
namespace {

// Numbers and flags are short; a longer value is garbage either way.
constexpr std::size_t kMaxValueChars = 255;

constexpr std::uint64_t kMaxHexMagnitude = 0xFFFFFFFF;
constexpr std::uint64_t kMaxPositiveDecimal = 0x7FFFFFFF;
// One more than the positive limit, since -2147483648 fits a signed 32-bit number and 2147483648
// does not.
constexpr std::uint64_t kMaxNegativeDecimal = 0x80000000;

// Answers -1 for a character that is no digit in this radix: B gives 11, which passes for 16 and
// fails for 10.
int DigitValue(char c, unsigned radix) {
  int value = -1;
  if (c >= '0' && c <= '9') value = c - '0';
  if (c >= 'A' && c <= 'F') value = c - 'A' + 10;
  if (c >= 'a' && c <= 'f') value = c - 'a' + 10;
  return value < static_cast<int>(radix) ? value : -1;
}

}  // namespace

bool IsFlagOn(std::string_view text) {
  return !text.empty() && text.front() == 'Y';
}

std::string_view FlagText(bool on) {
  return on ? "YES" : "NO";
}

// The sign comes before the "$": "-$10" has magnitude 16 and gives -16, while "$-10" stops at the
// minus and gives 0.
std::int32_t ParseProfileNumber(std::string_view text) {
  std::size_t pos = text.find_first_not_of(" \t");
  if (pos == std::string_view::npos) return 0;
  const bool negative = text[pos] == '-';
  if (text[pos] == '-' || text[pos] == '+') ++pos;
  const bool hex = pos < text.size() && text[pos] == '$';
  if (hex) ++pos;
  const unsigned radix = hex ? 16 : 10;
  const std::uint64_t limit =
      hex ? kMaxHexMagnitude : (negative ? kMaxNegativeDecimal : kMaxPositiveDecimal);

  if (pos == text.size()) return 0;
  std::uint64_t magnitude = 0;
  for (; pos < text.size(); ++pos) {
    const int digit = DigitValue(text[pos], radix);
    if (digit < 0) return 0;
    magnitude = magnitude * radix + static_cast<unsigned>(digit);
    // Checking after each digit keeps the magnitude below 2^32, so the next step cannot overflow
    // 64 bits.
    if (magnitude > limit) return 0;
  }
  // The negation wraps in unsigned arithmetic, and its low 32 bits are the two's complement
  // pattern.
  const auto pattern = static_cast<std::uint32_t>(negative ? 0 - magnitude : magnitude);
  return static_cast<std::int32_t>(pattern);
}

std::string ReadSettingText(std::string_view section, std::string_view key,
                            std::string_view defaultValue, std::size_t maxChars) {
  return platform::profile::GetPrivateProfileString(section, key, defaultValue, maxChars,
                                                    kSettingsFileName);
}

bool ReadSettingFlag(std::string_view section, std::string_view key,
                     std::string_view defaultValue) {
  return IsFlagOn(ReadSettingText(section, key, defaultValue, kMaxValueChars));
}

std::int32_t ReadSettingNumber(std::string_view section, std::string_view key,
                               std::string_view defaultValue) {
  return ParseProfileNumber(ReadSettingText(section, key, defaultValue, kMaxValueChars));
}

int ReadSettingInteger(std::string_view section, std::string_view key, int defaultValue) {
  return platform::profile::GetPrivateProfileInt(section, key, defaultValue, kSettingsFileName);
}

bool WriteSettingText(std::string_view section, std::string_view key, std::string_view value) {
  return platform::profile::WritePrivateProfileString(section, key, value, kSettingsFileName);
}

bool WriteSettingFlag(std::string_view section, std::string_view key, bool on) {
  return WriteSettingText(section, key, FlagText(on));
}

// The value is written in decimal, so ReadSettingNumber gives it back only within the signed
// 32-bit range; one beyond that reads as 0.
bool WriteSettingNumber(std::string_view section, std::string_view key, std::int64_t value) {
  return WriteSettingText(section, key, std::to_string(value));
}

}  // namespace voldex
