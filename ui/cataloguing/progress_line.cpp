/*
 * Sets a dialog's progress text and processes pending messages at limited intervals.
 */
#include "ui/cataloguing/progress_line.h"

#include "platform/gui/controls/controls.h"
#include "platform/gui/windows/application.h"

namespace voldex {

namespace {

constexpr std::chrono::milliseconds kPumpInterval{50};

}  // namespace

void ProgressLine::Show(std::string_view text) {
  platform::gui::SetDlgItemText(dialog_, controlId_, text);
  Pump();
}

void ProgressLine::Pump() {
  const auto now = std::chrono::steady_clock::now();
  if (now - lastPump_ < kPumpInterval) return;
  // Stored before processing, so a Pump called from a handled message within the interval returns
  // immediately.
  lastPump_ = now;
  platform::gui::ProcessPendingMessages();
}

}  // namespace voldex
