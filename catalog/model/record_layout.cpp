/*
 * Moves texts and numbers into the fixed widths of catalog records. Reading gives a view into the
 * record's own bytes, valid only while they stay unchanged.
 */
#include "catalog/model/record_layout.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace voldex {

std::string_view ReadTextField(const std::uint8_t* field, std::size_t width) {
  const auto* text = reinterpret_cast<const char*>(field);
  // Needs a width of at least 1; a width of 9 leaves 8 characters.
  const std::size_t limit = width - 1;
  const void* end = std::memchr(text, 0, limit);
  return {text, end ? static_cast<std::size_t>(static_cast<const char*>(end) - text) : limit};
}

void WriteTextField(std::uint8_t* field, std::size_t width, std::string_view text) {
  const std::size_t length = std::min(text.size(), width - 1);
  // An empty view may have no data at all, which memcpy must not be given.
  if (length > 0) std::memcpy(field, text.data(), length);
  // Always writes at least one zero, and clears what a longer earlier text left behind.
  std::memset(field + length, 0, width - length);
}

std::int32_t SaturateToInt32(std::int64_t value) {
  // 3,000,000,000 becomes 2,147,483,647, where a bare cast would turn it negative.
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(
      value, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

std::int16_t SaturateToInt16(std::int64_t value) {
  return static_cast<std::int16_t>(std::clamp<std::int64_t>(
      value, std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max()));
}

}  // namespace voldex
