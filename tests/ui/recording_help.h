#pragma once

#include <string>
#include <vector>

#include "platform/dos/dos_path.h"
#include "platform/gui/services/help_engine.h"

namespace voldex::test {

// Stands in for the help engine while it lives and records each call with
// the current DOS directory it was made from.
class RecordingHelp : public platform::gui::HelpEngine {
 public:
  RecordingHelp() { platform::gui::SetHelpEngine(this); }
  ~RecordingHelp() override { platform::gui::SetHelpEngine(nullptr); }
  RecordingHelp(const RecordingHelp&) = delete;
  RecordingHelp& operator=(const RecordingHelp&) = delete;

  bool Help(const platform::gui::HelpRequest& request) override {
    requests.push_back(request);
    directories.push_back(platform::dos::CurrentDosDirectory());
    return true;
  }

  std::vector<platform::gui::HelpRequest> requests;
  std::vector<std::string> directories;
};

}  // namespace voldex::test
