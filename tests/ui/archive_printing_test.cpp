// The main window's search in archives, which fills and shows the archive
// list window, and the print commands of the archive views: the archive
// contents dialog's members and the archive list's entries, each through
// the print listing dialog into VOLDEX.LST.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/dos/dos_path.h"
#include "platform/gui/controls/controls.h"
#include "platform/gui/windows/window.h"
#include "resources/command_ids.h"
#include "tests/gui/modal_step.h"
#include "tests/ui/archive_views_fixture.h"

namespace voldex {
namespace {

namespace gui = platform::gui;
namespace res = resources;

class ArchivePrintingTest : public test::ArchiveViewsTest {
 protected:
  static void Press(gui::Hwnd dialog, int id) {
    gui::SendMessage(dialog, gui::kWmCommand, static_cast<gui::WParam>(id), 0);
  }

  // Sends the command to the window; the print listing dialog it opens
  // sends the report to VOLDEX.LST.
  static bool PrintToListing(gui::Hwnd window, int command) {
    return test::InModalDialog(
        window, [&] { Press(window, command); },
        [](gui::Hwnd printList) { Press(printList, res::kIdcOk); });
  }

  static std::string Listing() {
    std::filesystem::path host;
    EXPECT_EQ(platform::dos::ResolveDosPath("VOLDEX.LST", platform::dos::PathUse::kExisting, host),
              platform::dos::kNoError);
    const std::string text = test::ReadHostFile(host);
    std::filesystem::remove(host);
    return text;
  }
};

TEST_F(ArchivePrintingTest, ASearchInArchivesShowsTheListWhosePrintListsItsEntries) {
  CatalogueZips();
  gui::ListBox(window_->volumeList()).SetCurSel(0);
  const bool searched = test::InModalDialog(
      window_->handle(), [&] { MainCommand(res::kCmdSearchFiles); },
      [](gui::Hwnd search) {
        gui::SetDlgItemText(search, res::kIdcSearchExtension, "DOC");
        Press(search, res::kIdcSearchArchives);
      });
  ASSERT_TRUE(searched);
  ASSERT_NE(App().archiveListWindow, 0u);
  EXPECT_TRUE(gui::IsWindowVisible(App().archiveListWindow));
  EXPECT_EQ(gui::GetWindowText(App().archiveListWindow),
            "2 Files in archives matched selection criteria");
  ASSERT_EQ(App().archiveMatches.size(), 2u);

  ASSERT_TRUE(PrintToListing(App().archiveListWindow, res::kCmdPrintMembers));
  const std::string listing = Listing();
  EXPECT_NE(listing.find("Selected Archivefiles"), std::string::npos) << listing;
  EXPECT_NE(listing.find("2 Files in archives matched selection criteria"), std::string::npos);
  // Each member with the archive that holds it and the volume.
  EXPECT_NE(listing.find("NEW      DOC"), std::string::npos) << listing;
  EXPECT_NE(listing.find("OLD      DOC"), std::string::npos) << listing;
  EXPECT_NE(listing.find("BACKUP    ZIP  ZIPS"), std::string::npos) << listing;
}

TEST_F(ArchivePrintingTest, TheArchiveContentsPrintListsTheMembersAsTheDialogShowsThem) {
  CatalogueZips();
  ShowFilesOf("ZIPS");
  SelectFile(ListedIndexOf("SRC.ZIP"));
  std::string firstLine;
  const bool shown = test::InModalDialog(
      App().fileListWindow, [&] { FileCommand(res::kCmdShowContents); },
      [&](gui::Hwnd contents) {
        firstLine = gui::ListBox(gui::GetDlgItem(contents, res::kIdcArchiveMembers)).Text(0);
        EXPECT_TRUE(gui::IsWindowEnabled(gui::GetDlgItem(contents, res::kIdcPrintList)));
        EXPECT_TRUE(PrintToListing(contents, res::kIdcPrintList));
      });
  ASSERT_TRUE(shown);
  ASSERT_FALSE(firstLine.empty());
  const std::string listing = Listing();
  EXPECT_NE(listing.find("Archive Contents"), std::string::npos) << listing;
  EXPECT_NE(listing.find("Contents of archive SRC.ZIP\r\n"), std::string::npos) << listing;
  EXPECT_NE(listing.find("\r\n" + firstLine + "\r\n"), std::string::npos) << listing;
}

}  // namespace
}  // namespace voldex
