#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/gui/services/program_start.h"

namespace voldex::test {

// Stands in for the program starts while it lives: records the command
// lines started and answers them with its result.
class RecordingStarter : public platform::gui::ProgramStarter {
 public:
  RecordingStarter() { platform::gui::SetProgramStarter(this); }
  ~RecordingStarter() override { platform::gui::SetProgramStarter(nullptr); }
  RecordingStarter(const RecordingStarter&) = delete;
  RecordingStarter& operator=(const RecordingStarter&) = delete;

  platform::gui::ProgramStartResult Start(std::string_view commandLine) override {
    started.emplace_back(commandLine);
    return result;
  }

  platform::gui::ProgramStartResult result = platform::gui::kStartSucceeded;
  std::vector<std::string> started;
};

}  // namespace voldex::test
