#pragma once

namespace platform {

// A local calendar date and time of day.
struct DateTime {
  int year = 1980;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;
};

// Where "now" comes from; tests put a fixed clock in its place.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual DateTime Now() const = 0;
};

// The local time of the installed clock (the system clock unless replaced).
DateTime Now();
// Installs a clock; nullptr puts the system clock back. The caller keeps
// ownership and must keep the clock alive while it is installed.
void SetClock(const Clock* clock);

}  // namespace platform
