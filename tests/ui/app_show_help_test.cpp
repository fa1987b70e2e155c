// The help call: the busy cursor, the start-up directory made current
// again, and the help book with the command and its data.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "platform/dos/dos_path.h"
#include "platform/gui/services/help_engine.h"
#include "platform/gui/windows/application.h"
#include "tests/support/test_environment.h"
#include "tests/ui/recording_help.h"
#include "ui/app/app_state.h"
#include "ui/app/show_help.h"
#include "ui/command_map/help_commands.h"

namespace voldex {
namespace {

namespace gui = platform::gui;

using test::RecordingHelp;

// A program started in C:\PROGRAM whose current directory has moved on to
// C:\ELSEWHERE.
class HelpTest : public ::testing::Test {
 protected:
  HelpTest() {
    ResetAppState();
    std::filesystem::create_directories(home_.DriveC() / "program");
    std::filesystem::create_directories(home_.DriveC() / "elsewhere");
    App().startupDirectory = "C:\\PROGRAM";
    MoveAway();
  }
  ~HelpTest() override {
    gui::ShowArrowCursor();
    ResetAppState();
  }
  static void MoveAway() { ASSERT_EQ(platform::dos::SetCurrentDosDirectory("C:\\ELSEWHERE"), 0); }

  const test::ScopedVoldexHome home_;
  RecordingHelp help_;
};

TEST_F(HelpTest, TheBookOpensFromTheStartUpDirectoryUnderTheBusyCursor) {
  ShowHelp(7, gui::kHelpContext, 1170);
  ASSERT_EQ(help_.requests.size(), 1u);
  EXPECT_EQ(help_.requests[0].owner, 7);
  EXPECT_EQ(help_.requests[0].helpFile, "VOLDEX.HLP");
  EXPECT_EQ(help_.requests[0].command, gui::kHelpContext);
  EXPECT_EQ(help_.requests[0].data, 1170u);
  EXPECT_EQ(help_.directories[0], "C:\\PROGRAM");
  EXPECT_TRUE(gui::IsBusyCursorShown());
}

TEST_F(HelpTest, ContentsAndSearchCallTheBookFromTheStartUpDirectory) {
  ShowHelpContents(7);
  gui::ShowArrowCursor();
  MoveAway();
  SearchHelp(7);
  ASSERT_EQ(help_.requests.size(), 2u);
  EXPECT_EQ(help_.requests[0].command, gui::kHelpContents);
  EXPECT_EQ(help_.requests[0].data, 0u);
  EXPECT_EQ(help_.requests[1].command, gui::kHelpPartialKey);
  EXPECT_EQ(help_.requests[1].key, "");
  for (std::size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(help_.requests[i].helpFile, "VOLDEX.HLP") << i;
    EXPECT_EQ(help_.directories[i], "C:\\PROGRAM") << i;
  }
  // The search leaves the cursor as it was.
  EXPECT_FALSE(gui::IsBusyCursorShown());
}

}  // namespace
}  // namespace voldex
