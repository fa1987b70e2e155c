// Command 907 of the main window opens the printer setup.
#include <gtest/gtest.h>

#include "platform/gui/windows/window.h"
#include "platform/gui/windows/window_messages.h"
#include "resources/command_ids.h"
#include "tests/support/scripted_printers.h"
#include "tests/ui/app_fixture.h"

namespace voldex {
namespace {

namespace gui = platform::gui;

class PrinterSetupCommandTest : public test::AppTest {
 protected:
  test::ScriptedPrinters printers_;
};

// Without a printer the setup tells so rather than show an empty list.
TEST_F(PrinterSetupCommandTest, OpensThePrinterSetupWithoutACatalog) {
  MainWindow& window = OpenWindow();
  gui::SendMessage(window.handle(), gui::kWmCommand, resources::kCmdPrinterSetup, 0);
  ASSERT_EQ(boxes_.shown().size(), 1u);
  EXPECT_EQ(boxes_.shown()[0].text, "There is no printer installed");
  EXPECT_EQ(boxes_.shown()[0].owner, window.handle());
  EXPECT_TRUE(gui::IsWindowEnabled(window.handle()));
}

}  // namespace
}  // namespace voldex
