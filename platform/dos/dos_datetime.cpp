#include "platform/dos/dos_datetime.h"

#include <algorithm>

namespace platform::dos {
namespace {

// The span the DOS words can hold: 1980 plus 7 bits of years.
constexpr int kFirstYear = 1980;
constexpr int kLastYear = kFirstYear + 127;

constexpr DateTime kFirstMoment{kFirstYear, 1, 1, 0, 0, 0};
constexpr DateTime kLastMoment{kLastYear, 12, 31, 23, 59, 58};

// The moment itself, or the nearest end of the span when it lies outside.
DateTime Clamped(const DateTime& when) {
  if (when.year < kFirstYear) return kFirstMoment;
  if (when.year > kLastYear) return kLastMoment;
  return when;
}

}  // namespace

std::uint16_t ToDosDate(const DateTime& when) {
  const DateTime moment = Clamped(when);
  const int month = std::clamp(moment.month, 1, 12);
  const int day = std::clamp(moment.day, 1, 31);
  return static_cast<std::uint16_t>(((moment.year - kFirstYear) << 9) | (month << 5) | day);
}

std::uint16_t ToDosTime(const DateTime& when) {
  const DateTime moment = Clamped(when);
  const int hour = std::clamp(moment.hour, 0, 23);
  const int minute = std::clamp(moment.minute, 0, 59);
  const int second = std::clamp(moment.second, 0, 59);
  return static_cast<std::uint16_t>((hour << 11) | (minute << 5) | (second / 2));
}

DosTimestamp ToDosTimestamp(std::time_t when) {
  std::tm local{};
  if (localtime_r(&when, &local) == nullptr) {
    // Only a year beyond what the calendar arithmetic holds gets here.
    const DateTime& end = when < 0 ? kFirstMoment : kLastMoment;
    return {ToDosDate(end), ToDosTime(end)};
  }
  const DateTime moment{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                        local.tm_hour,        local.tm_min,     local.tm_sec};
  return {ToDosDate(moment), ToDosTime(moment)};
}

}  // namespace platform::dos
