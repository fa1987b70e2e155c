#pragma once

#include <deque>
#include <string>
#include <vector>

#include "platform/base/window_handle.h"
#include "platform/clock/clock.h"
#include "platform/dos/drive_table.h"
#include "platform/shell/message_box.h"
#include "tests/support/temp_dir.h"

namespace voldex::test {

// A temporary $VOLDEX_HOME for one test: C: is its drive_c (laid out with
// C:\WINDOWS), the drive table and the current DOS directory start from their
// defaults, and everything is put back afterwards.
class ScopedVoldexHome {
 public:
  ScopedVoldexHome();
  ~ScopedVoldexHome();
  ScopedVoldexHome(const ScopedVoldexHome&) = delete;
  ScopedVoldexHome& operator=(const ScopedVoldexHome&) = delete;

  const std::filesystem::path& home() const { return dir_.path(); }
  std::filesystem::path DriveC() const { return dir_.path() / "drive_c"; }
  std::filesystem::path WindowsDir() const { return DriveC() / "windows"; }

 private:
  TempDir dir_;
  std::string savedHome_;
  bool hadHome_ = false;
};

// A drive letter standing for a host directory, with the defaults of a
// fixed disk; tests change the other fields as they need.
inline platform::dos::Drive DriveAt(char letter, std::filesystem::path root) {
  platform::dos::Drive drive;
  drive.letter = letter;
  drive.root = std::move(root);
  return drive;
}

// One message box as it was shown.
struct ShownMessage {
  platform::Hwnd owner = 0;
  std::string text;
  std::string caption;
  unsigned flags = 0;
};

// Stands in for the message-box service while it lives: records every box
// and beep, and answers from a script (the first button when the script is
// used up).
class ScriptedMessageBox : public platform::MessageBoxService {
 public:
  ScriptedMessageBox();
  ~ScriptedMessageBox() override;

  void Answer(int answer) { answers_.push_back(answer); }
  const std::vector<ShownMessage>& shown() const { return shown_; }
  int beeps() const { return beeps_; }

  int Show(platform::Hwnd owner, std::string_view text, std::string_view caption,
           unsigned flags) override;
  void Beep() override { ++beeps_; }

 private:
  std::deque<int> answers_;
  std::vector<ShownMessage> shown_;
  int beeps_ = 0;
};

// Fixes "now" while it lives.
class FixedClock : public platform::Clock {
 public:
  explicit FixedClock(platform::DateTime now);
  ~FixedClock() override;
  platform::DateTime Now() const override { return now_; }
  void Set(platform::DateTime now) { now_ = now; }

 private:
  platform::DateTime now_;
};

}  // namespace voldex::test
