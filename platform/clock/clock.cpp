/*
 * Answers the local time through one shared clock pointer, read afresh on each call, or from the
 * system while it is null.
 */
#include "platform/clock/clock.h"

#include <ctime>

namespace platform {
namespace {

const Clock* installedClock = nullptr;

DateTime SystemNow() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // tm counts years from 1900 and months from 0, so 94 and 0 become January 1994.
  return DateTime{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                  local.tm_hour,        local.tm_min,     local.tm_sec};
}

}  // namespace

DateTime Now() {
  return installedClock != nullptr ? installedClock->Now() : SystemNow();
}

void SetClock(const Clock* clock) {
  installedClock = clock;
}

}  // namespace platform
