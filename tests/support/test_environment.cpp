/*
 * Replaces process-wide state for the length of a test: the home variable, the drive table, the
 * current DOS directory, and the message-box and clock services. The home variable gets its former
 * value back, but the services are reset to null, so two objects of one kind must not be nested.
 */
#include "tests/support/test_environment.h"

#include <cstdlib>

#include "platform/dos/dos_path.h"
#include "platform/dos/drive_table.h"

namespace voldex::test {

ScopedVoldexHome::ScopedVoldexHome() {
  // An unset variable is told apart from an empty one, so that the destructor can unset it again.
  if (const char* home = std::getenv("VOLDEX_HOME")) {
    hadHome_ = true;
    savedHome_ = home;
  }
  setenv("VOLDEX_HOME", dir_.path().c_str(), 1);
  platform::dos::Drives().ResetToDefaults();
  platform::dos::PrepareVoldexHome();
  // C:\ was laid out just now.
  static_cast<void>(platform::dos::SetCurrentDosDirectory("C:\\"));
}

ScopedVoldexHome::~ScopedVoldexHome() {
  if (hadHome_) {
    setenv("VOLDEX_HOME", savedHome_.c_str(), 1);
  } else {
    unsetenv("VOLDEX_HOME");
  }
  platform::dos::Drives().ResetToDefaults();
  // Only where the next test starts; the home may be gone already.
  static_cast<void>(platform::dos::SetCurrentDosDirectory("C:\\"));
}

ScriptedMessageBox::ScriptedMessageBox() {
  platform::SetMessageBoxService(this);
}
ScriptedMessageBox::~ScriptedMessageBox() {
  platform::SetMessageBoxService(nullptr);
}

int ScriptedMessageBox::Show(platform::Hwnd owner, std::string_view text, std::string_view caption,
                             unsigned flags) {
  shown_.push_back({owner, std::string(text), std::string(caption), flags});
  if (!answers_.empty()) {
    const int answer = answers_.front();
    answers_.pop_front();
    return answer;
  }
  // With the script used up, the low four bits of the flags give the button set; masking keeps
  // icon bits such as kMbIconStop from spoiling the match.
  switch (flags & 0x0F) {
    case platform::kMbYesNo:
    case platform::kMbYesNoCancel:
      return platform::kIdYes;
    case platform::kMbRetryCancel:
      return platform::kIdRetry;
    default:
      return platform::kIdOk;
  }
}

FixedClock::FixedClock(platform::DateTime now) : now_(now) {
  platform::SetClock(this);
}
FixedClock::~FixedClock() {
  platform::SetClock(nullptr);
}

}  // namespace voldex::test
