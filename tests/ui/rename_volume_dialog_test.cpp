// The rename dialog over the catalog's rename: the IDs it refuses, the ID it
// stores, and the archive contents file and companions following it.
#include "ui/cataloguing/rename_volume_dialog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "catalog/file/catalog_file.h"
#include "platform/gui/drawing/image_surface.h"
#include "platform/gui/drawing/window_capture.h"
#include "tests/gui/image_screenshots.h"
#include "tests/ui/volume_dialogs_fixture.h"

namespace voldex {
namespace {

namespace gui = platform::gui;
namespace res = resources;

class RenameVolumeDialogTest : public test::VolumeDialogTest {
 protected:
  void SetUp() override {
    PutVolumes("home.cat", {{{.id = "ALPHA", .listingName = "VX000001"}, "First"},
                            {{.id = "BRAVO", .cataloguedOn = "06-03-94"}, "Second"}});
    OpenWithCatalog("HOME.CAT");
  }

  // Opens the dialog on the list's item, types the text and presses OK;
  // when retry is given, types that and presses OK again, for a dialog the
  // first text left open.
  void RenameItem(int item, const std::string& text, const std::string& retry = {}) {
    SelectItem(item);
    EXPECT_TRUE(InDialog(res::kCmdRenameVolume, [&](gui::Hwnd dialog) {
      EXPECT_EQ(gui::GetDlgCtrlID(gui::GetFocus()), res::kIdcNewVolumeId);
      gui::SetDlgItemText(dialog, res::kIdcNewVolumeId, text);
      Press(dialog, res::kIdcOk);
      if (retry.empty()) return;
      gui::SetDlgItemText(dialog, res::kIdcNewVolumeId, retry);
      Press(dialog, res::kIdcOk);
    }));
  }

  std::string CurrentId() const {
    const gui::ListBox list(window_->volumeList());
    return std::string(reinterpret_cast<const Volume*>(list.Data(list.CurSel()))->Id());
  }

  std::filesystem::path ArchiveDirectory() const {
    return home_.DriveC() / "windows" / "voldex" / "archives";
  }
};

TEST_F(RenameVolumeDialogTest, RefusedIdsLeaveTheVolumeAndTheDialogOpenForAnotherTry) {
  // An empty text stands for the volume's own ID.
  const struct {
    std::string text;
    std::string caption;
  } cases[] = {
      {"", "Invalid volume ID"}, {"A.B", "Invalid volume ID"}, {"A*B", "Invalid volume ID"},
      {"ALPHA", "ALPHA"},        {"alpha  ", "ALPHA"},         {"<own>", "<own>"},
  };
  // Each try after a refusal renames the volume to R1, R2 ...: all sort
  // after ALPHA.
  int attempt = 0;
  for (const auto& c : cases) {
    SelectItem(1);
    const std::string own = CurrentId();
    const std::string retry = "R" + std::to_string(++attempt);
    const std::size_t shown = boxes_.shown().size();
    RenameItem(1, c.text == "<own>" ? own : c.text, retry);
    ASSERT_EQ(boxes_.shown().size(), shown + 1) << c.text;
    EXPECT_EQ(boxes_.shown().back().caption, c.caption == "<own>" ? own : c.caption) << c.text;
    EXPECT_EQ(Listed(), (std::vector<std::string>{"ALPHA", retry})) << c.text;
  }
}

TEST_F(RenameVolumeDialogTest, TheTypedIdIsStoredCleanedAndTheListFollows) {
  const struct {
    std::string text;
    std::string stored;
    std::vector<std::string> listed;
  } cases[] = {
      {"disk 2  ", "DISK 2", {"ALPHA", "DISK 2"}},
      {" aaron", " AARON", {" AARON", "ALPHA"}},
  };
  for (const auto& c : cases) {
    RenameItem(1, c.text);
    EXPECT_EQ(Listed(), c.listed) << c.text;
    EXPECT_EQ(CurrentId(), c.stored) << c.text;
  }
  EXPECT_TRUE(boxes_.shown().empty());
  EXPECT_TRUE(App().catalog.modified);
}

TEST_F(RenameVolumeDialogTest, TheArchiveListingAndBothCompanionsFollowTheNewId) {
  // The archive contents file: its volume record, one archive record, and
  // the listing's companion beside it.
  std::string contents(25, '\0');
  contents[0] = 'V';
  contents.replace(1, 5, "ALPHA");
  std::string archive(25, '\0');
  archive[0] = 'A';
  archive.replace(1, 11, "LETTERS.ZIP");
  contents += archive;
  std::filesystem::create_directories(ArchiveDirectory());
  test::WriteHostFile(ArchiveDirectory() / "VX000001.ACT", contents);
  test::WriteHostFile(ArchiveDirectory() / "VX000001.LFN", "long names of the members");
  // What only the catalog's companion holds.
  Volume& alpha = VolumeWithId("ALPHA");
  alpha.hostUsedBytes = 6'000'000'000;
  alpha.SetUsedBytes(alpha.hostUsedBytes);
  MarkCatalogModified(App().catalog);

  RenameItem(0, "omega");
  std::string expected = contents;
  expected.replace(1, 11, std::string("OMEGA") + std::string(6, '\0'));
  EXPECT_EQ(test::ReadHostFile(ArchiveDirectory() / "VX000001.ACT"), expected);
  EXPECT_EQ(test::ReadHostFile(ArchiveDirectory() / "VX000001.LFN"), "long names of the members");

  boxes_.Answer(platform::kIdYes);
  Command(res::kCmdSaveCatalog);
  window_.reset();
  ResetAppState();
  OpenWithCatalog("HOME.CAT");
  EXPECT_EQ(Listed(), (std::vector<std::string>{"BRAVO", "OMEGA"}));
  EXPECT_EQ(VolumeWithId("OMEGA").WholeUsedBytes(), 6'000'000'000);
  EXPECT_EQ(VolumeWithId("OMEGA").ListingName(), "VX000001");
}

TEST_F(RenameVolumeDialogTest, Screenshot) {
  SelectItem(0);
  std::unique_ptr<gui::Bitmap> shot;
  std::string current;
  ASSERT_TRUE(InDialog(res::kIdcRename, [&](gui::Hwnd dialog) {
    current = gui::GetDlgItemText(dialog, res::kIdcCurrentVolumeId, 20);
    gui::SetDlgItemText(dialog, res::kIdcNewVolumeId, "LETTERS");
    gui::ProcessPendingMessages();
    shot = gui::CaptureWindow(dialog);
  }));
  EXPECT_EQ(current, "ALPHA");
  ASSERT_NE(shot, nullptr);
  test::SaveScreenshot(gui::ImageSurface(*shot), "RenameVol");
}

}  // namespace
}  // namespace voldex
