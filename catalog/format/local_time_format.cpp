/*
 * Turns a count of seconds into local-time text, either in the current date order or in ISO form
 * with the UTC offset. Both formatters take the broken-down time from one shared conversion and
 * answer an empty string when it fails.
 */
#include "catalog/format/local_time_format.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <optional>

#include "catalog/format/text_format.h"

namespace voldex {

namespace {

constexpr long kSecondsPerMinute = 60;
constexpr long kMinutesPerHour = 60;

std::optional<std::tm> LocalTimeOf(std::int64_t seconds) {
  const auto time = static_cast<std::time_t>(seconds);
  // Where time_t is narrower than 64 bits, a value it cannot hold is refused here instead of being
  // shown as a wrong date.
  if (static_cast<std::int64_t>(time) != seconds) return std::nullopt;
  std::tm local{};
  if (localtime_r(&time, &local) == nullptr) return std::nullopt;
  return local;
}

// The year in full, at least four digits; tm_year counts from 1900 and may
// reach below year 0.
std::string YearText(const std::tm& local) {
  const long long year = static_cast<long long>(local.tm_year) + 1900;
  std::string digits = std::to_string(year < 0 ? -year : year);
  // The sign stays out of the padding: year 33 gives "0033", year -5 gives "-0005".
  if (digits.size() < 4) digits.insert(0, 4 - digits.size(), '0');
  return year < 0 ? "-" + digits : digits;
}

std::string TwoDigits(int value) {
  return PadNumber(static_cast<unsigned>(value), 2);
}

std::string ClockText(const std::tm& local) {
  return TwoDigits(local.tm_hour) + ":" + TwoDigits(local.tm_min) + ":" + TwoDigits(local.tm_sec);
}

// "+01:00", "-03:30", "+00:00": whole minutes east of UTC.
std::string OffsetText(const std::tm& local) {
  // An offset of -12600 seconds gives -210 minutes, whose magnitude splits into 3 and 30, hence
  // "-03:30". The division cuts toward zero, so -30 seconds shows as "+00:00".
  const long minutes = local.tm_gmtoff / kSecondsPerMinute;
  const long magnitude = std::labs(minutes);
  return std::string(minutes < 0 ? "-" : "+") + TwoDigits(int(magnitude / kMinutesPerHour)) + ":" +
         TwoDigits(int(magnitude % kMinutesPerHour));
}

}  // namespace

std::string FormatLocalDateTime(std::int64_t seconds) {
  const std::optional<std::tm> local = LocalTimeOf(seconds);
  if (!local) return {};
  const std::string day = TwoDigits(local->tm_mday);
  // tm_mon counts from 0, so January needs the added 1.
  const std::string month = TwoDigits(local->tm_mon + 1);
  const std::string date = CurrentDateOrder() == DateOrder::kMonthFirst
                               ? month + "-" + day + "-" + YearText(*local)
                               : day + "-" + month + "-" + YearText(*local);
  return date + " " + ClockText(*local);
}

std::string FormatIsoLocalTime(std::int64_t seconds) {
  const std::optional<std::tm> local = LocalTimeOf(seconds);
  if (!local) return {};
  return YearText(*local) + "-" + TwoDigits(local->tm_mon + 1) + "-" + TwoDigits(local->tm_mday) +
         "T" + ClockText(*local) + OffsetText(*local);
}

}  // namespace voldex
