/*
 * Checks that the available memory is read from meminfo text as bytes, that unusable text gives no
 * value, and that the running host reports a positive amount.
 */
#include "platform/memory/free_memory.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string_view>

namespace platform {
namespace {

TEST(FreeMemoryTest, MemAvailableIsReadInKilobytesFromItsOwnLine) {
  constexpr std::string_view kMeminfo =
      "MemTotal:       16303532 kB\n"
      "MemFree:          811456 kB\n"
      "MemAvailable:    9871204 kB\n"
      "Buffers:          301172 kB\n";
  // The figure is in units of 1024 bytes: 9871204 becomes 10108112896, which needs 64 bits.
  EXPECT_EQ(MemAvailableOf(kMeminfo), std::int64_t{9871204} * 1024);
}

TEST(FreeMemoryTest, AMissingOrDamagedLineGivesNothing) {
  const struct {
    std::string_view text;
  } cases[] = {
      {"MemTotal:       16303532 kB\nMemFree:          811456 kB\n"},
      {"MemAvailable:\n"},
      {"MemAvailable:    lots kB\n"},
      {"XMemAvailable:    5 kB\n"},
      {""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(MemAvailableOf(c.text), std::nullopt) << c.text;
  }
}

TEST(FreeMemoryTest, TheHostAnswersSomeFreeMemory) {
  EXPECT_GT(FreeMemoryBytes(), 0);
}

}  // namespace
}  // namespace platform
