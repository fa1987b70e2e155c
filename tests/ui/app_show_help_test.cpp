// The help call: the busy cursor, the start-up directory made current
// again, and the help book with the command and its data.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "platform/dos/dos_path.h"
#include "platform/gui/application.h"
#include "platform/gui/help_engine.h"
#include "tests/support/test_environment.h"
#include "ui/app/app_state.h"
#include "ui/app/show_help.h"

namespace voldex {
namespace {

namespace gui = platform::gui;

class RecordingHelp : public gui::HelpEngine {
 public:
  RecordingHelp() { gui::SetHelpEngine(this); }
  ~RecordingHelp() override { gui::SetHelpEngine(nullptr); }
  bool Help(const gui::HelpRequest& request) override {
    requests.push_back(request);
    directories.push_back(platform::dos::CurrentDosDirectory());
    return true;
  }
  std::vector<gui::HelpRequest> requests;
  std::vector<std::string> directories;
};

TEST(ShowHelpTest, TheBookOpensFromTheStartUpDirectoryUnderTheBusyCursor) {
  const test::ScopedVoldexHome home;
  ResetAppState();
  std::filesystem::create_directories(home.DriveC() / "program");
  std::filesystem::create_directories(home.DriveC() / "elsewhere");
  App().startupDirectory = "C:\\PROGRAM";
  ASSERT_EQ(platform::dos::SetCurrentDosDirectory("C:\\ELSEWHERE"), 0);
  RecordingHelp help;
  ShowHelp(7, gui::kHelpContext, 1170);
  ASSERT_EQ(help.requests.size(), 1u);
  EXPECT_EQ(help.requests[0].owner, 7);
  EXPECT_EQ(help.requests[0].helpFile, "VOLDEX.HLP");
  EXPECT_EQ(help.requests[0].command, gui::kHelpContext);
  EXPECT_EQ(help.requests[0].data, 1170u);
  EXPECT_EQ(help.directories[0], "C:\\PROGRAM");
  EXPECT_TRUE(gui::IsBusyCursorShown());
  gui::ShowArrowCursor();
  ResetAppState();
}

}  // namespace
}  // namespace voldex
