/*
 * Checks which printers the program lists, which one it takes as the default, and for which it
 * makes a device or shows properties. Scripted printers stand in for the host's, and a home
 * directory of the test's own holds their PDF files. A default is one string of name, driver and
 * port, parted by commas.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/gui/printing/printers.h"
#include "platform/profile/private_profile.h"
#include "tests/support/scripted_printers.h"
#include "tests/support/test_environment.h"

namespace voldex::test {
namespace {

class PrinterProfileTest : public testing::Test {
 protected:
  // Laser names no driver or port and so shows what is filled in for them, while Plotter gives its
  // own. The PDF paths come from home_, which is therefore declared first.
  PrinterProfileTest() {
    printers_.Add({.name = "Laser", .pdf = home_.home() / "laser.pdf"});
    printers_.Add({.name = "Plotter",
                   .pdf = home_.home() / "plotter.pdf",
                   .driver = "HPGL",
                   .port = "LPT2:"});
  }

  ScopedVoldexHome home_;
  ScriptedPrinters printers_;
};

TEST_F(PrinterProfileTest, ListsTheInstalledPrintersWithTheirDevicesEntries) {
  EXPECT_EQ(gui::InstalledPrinterNames(), (std::vector<std::string>{"Laser", "Plotter"}));
  EXPECT_EQ(gui::PrinterDevicesEntry("Laser"), "CUPS,CUPS:");
  EXPECT_EQ(gui::PrinterDevicesEntry("Plotter"), "HPGL,LPT2:");
  EXPECT_EQ(gui::PrinterDevicesEntry("Gone"), "");
}

// With no default anywhere the caller's ",," comes back; the host's printer replaces it, and an
// entry in WIN.INI then goes before the host's.
TEST_F(PrinterProfileTest, TheDefaultPrinterIsWinIniFirstThenTheHostsThenNone) {
  EXPECT_EQ(gui::DefaultPrinterDevice(",,", 80), ",,");
  printers_.SetHostDefault("Laser");
  EXPECT_EQ(gui::DefaultPrinterDevice(",,", 80), "Laser,CUPS,CUPS:");
  // The size cuts the answer: the first 7 characters of "Laser,CUPS,CUPS:" are "Laser,C".
  EXPECT_EQ(gui::DefaultPrinterDevice(",,", 7), "Laser,C");
  ASSERT_TRUE(gui::SetDefaultPrinterDevice("Plotter,HPGL,LPT2:"));
  EXPECT_EQ(gui::DefaultPrinterDevice(",,", 80), "Plotter,HPGL,LPT2:");
  // WIN.INI is the program's own: the host's default stays as it was.
  EXPECT_EQ(printers_.HostDefaultPrinter(), "Laser");
  EXPECT_EQ(platform::profile::GetPrivateProfileString("windows", "device", "", 80, "WIN.INI"),
            "Plotter,HPGL,LPT2:");
}

// A host default missing from the installed printers is passed over, and the caller's fallback is
// answered.
TEST_F(PrinterProfileTest, AHostDefaultThatIsNotInstalledIsNoDefault) {
  printers_.SetHostDefault("Gone");
  EXPECT_EQ(gui::DefaultPrinterDevice(",,", 80), ",,");
}

TEST_F(PrinterProfileTest, PrinterDevicesAreMadeForInstalledPrintersOnly) {
  EXPECT_NE(gui::CreatePrinterDevice("CUPS", "Laser", "CUPS:"), nullptr);
  EXPECT_EQ(gui::CreatePrinterDevice("CUPS", "Gone", "CUPS:"), nullptr);
  EXPECT_EQ(gui::CreatePrinterDevice("", "", ""), nullptr);
}

TEST_F(PrinterProfileTest, PropertiesOpenForInstalledPrintersOnly) {
  EXPECT_TRUE(gui::ShowPrinterProperties(0, "Plotter"));
  EXPECT_FALSE(gui::ShowPrinterProperties(0, "Gone"));
  // The refused request for "Gone" never reached the host's properties dialog.
  EXPECT_EQ(printers_.propertiesShown(), std::vector<std::string>{"Plotter"});
}

}  // namespace
}  // namespace voldex::test
