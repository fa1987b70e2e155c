#include "ops/associations/run_command_line.h"

#include <string>

#include "catalog/messages/message_numbers.h"
#include "catalog/messages/show_message.h"
#include "platform/gui/services/program_start.h"
#include "platform/gui/windows/application.h"
#include "platform/shell/message_box.h"

namespace voldex {

namespace {

constexpr unsigned kWarning = platform::kMbOk | platform::kMbIconExclamation;

// Starts the command line, beeps and warns when it could not be started, and
// then lets pending messages run while the new program comes up.
template <typename Warning>
void StartProgramOrWarn(std::string_view commandLine, Warning warn) {
  if (!platform::gui::ProgramStarted(platform::gui::StartProgram(commandLine))) {
    platform::MessageBeep();
    warn();
  }
  platform::gui::ProcessPendingMessages();
}

}  // namespace

void RunCommandLine(platform::gui::Hwnd window, std::string_view commandLine) {
  StartProgramOrWarn(commandLine,
                     [&] { ShowMessage(window, kMsgCannotRun, kWarning, commandLine); });
}

void OpenInEditor(platform::gui::Hwnd window, std::string_view editor, std::string_view fileName) {
  const std::string commandLine = std::string(editor) + ' ' + std::string(fileName);
  StartProgramOrWarn(commandLine, [&] {
    platform::MessageBox(window, "Unable to run editor " + std::string(editor), "Error", kWarning);
  });
}

}  // namespace voldex
