// The statistics dialog: the catalog's and the group's figures, the catalog
// file, and the host's memory.
#include "ui/cataloguing/statistics_dialog.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "catalog/volumes/volume_table.h"
#include "platform/gui/drawing/image_surface.h"
#include "platform/gui/drawing/window_capture.h"
#include "tests/gui/image_screenshots.h"
#include "tests/ui/volume_dialogs_fixture.h"

namespace voldex {
namespace {

namespace gui = platform::gui;
namespace res = resources;

// The dialog's item IDs, in the order volumes, files, used, free. kGroupColumn keeps the same
// order, so the two columns can be compared as whole vectors. All three arrays must stay four
// long: the test without a catalog puts them in one braced list, which needs one type, and expects
// 3 x 4 = 12 texts.
constexpr std::array kCatalogColumn = {res::kIdcStatVolumes, res::kIdcStatFiles, res::kIdcStatUsed,
                                       res::kIdcStatFree};
constexpr std::array kGroupColumn = {res::kIdcStatGroupVolumes, res::kIdcStatGroupFiles,
                                     res::kIdcStatGroupUsed, res::kIdcStatGroupFree};
constexpr std::array kCatalogFile = {res::kIdcStatCatalogName, res::kIdcStatCatalogSize,
                                     res::kIdcStatCreated, res::kIdcStatUpdated};

// The texts come back in the order of the IDs, so an expected vector must follow the order of its
// array.
std::vector<std::string> Texts(gui::Hwnd dialog, std::span<const int> ids) {
  std::vector<std::string> texts;
  for (const int id : ids) texts.push_back(gui::GetDlgItemText(dialog, id, 80));
  return texts;
}

TEST(FreeMemoryTextTest, WholeKilobytesRoundedWithSeparators) {
  EXPECT_EQ(FreeMemoryText(0), "0K");
  EXPECT_EQ(FreeMemoryText(1535), "1K");
  EXPECT_EQ(FreeMemoryText(1536), "2K");
  EXPECT_EQ(FreeMemoryText(std::int64_t{9871204} * 1024), "9,871,204K");
  EXPECT_EQ(FreeMemoryText(std::int64_t{23400000} * 1024), "23.96G");
}

class StatisticsDialogTest : public test::VolumeDialogTest {
 protected:
  // Each call runs a new dialog through the fixture's InDialog for dialog objects. False means it
  // never became visible and the step did not run, so callers assert the answer before they look
  // at what the step collected.
  bool InStatistics(const std::function<void(gui::Hwnd)>& step) {
    StatisticsDialog dialog;
    return InDialog(dialog, step);
  }
};

TEST_F(StatisticsDialogTest, AllVolumesInTheGroupShowEqualColumnsWithWholeDiskTotals) {
  PutVolumes("home.cat", {{{.id = "ALPHA", .freeBytes = 700000, .usedBytes = 300000}, ""},
                          {{.id = "BRAVO", .freeBytes = 5000, .usedBytes = 1000}, ""}});
  OpenWithCatalog("HOME.CAT");
  Volume& alpha = VolumeWithId("ALPHA");
  alpha.hostUsedBytes = 5'000'000'000;
  alpha.hostFreeBytes = 3'000'000'000;
  alpha.SetHostOnlyCounts(70000, 0);
  // The host figures were set after the catalog was loaded, so the totals are computed again
  // before the dialog reads them.
  RecomputeTotals(App().catalog);
  std::vector<std::string> catalog;
  std::vector<std::string> group;
  std::vector<std::string> file;
  std::vector<std::string> memory;
  // The controls are gone once the dialog closes, so the step only copies texts out and the checks
  // follow afterwards.
  ASSERT_TRUE(InStatistics([&](gui::Hwnd dialog) {
    catalog = Texts(dialog, kCatalogColumn);
    group = Texts(dialog, kGroupColumn);
    file = Texts(dialog, kCatalogFile);
    memory = Texts(dialog, std::array{res::kIdcStatFreeMemory, res::kIdcStatGraphicsResources,
                                      res::kIdcStatWindowResources});
  }));
  // Used is 5,000,000,000 for ALPHA plus 1000 for BRAVO, which rounds to 5.00G. From ALPHA's
  // record alone it would have been 301,000 bytes.
  EXPECT_EQ(catalog, (std::vector<std::string>{"2", "70,000", "5.00G", "3.00G"}));
  EXPECT_EQ(group, catalog);
  // Taken from the file on the host, so the expectation holds when the builder's records change
  // length.
  const std::string size =
      std::to_string(std::filesystem::file_size(home_.DriveC() / "cats" / "home.cat"));
  // The dates are kCreated and kUpdated, packed as year since 1980, month and day: 14, 3, 5 reads
  // 05-03-94.
  EXPECT_EQ(file, (std::vector<std::string>{"HOME.CAT", size, "05-03-94", "20-11-96"}));
  ASSERT_EQ(memory.size(), 3u);
  // The host's memory changes from one reading to the next: only its form.
  EXPECT_TRUE(memory[0].ends_with("K") || memory[0].ends_with("G")) << memory[0];
  EXPECT_NE(memory[0], "0K");
  EXPECT_EQ(memory[1], "100%");
  EXPECT_EQ(memory[2], "100%");
}

TEST_F(StatisticsDialogTest, WithoutACatalogTheCatalogFiguresReadNotAvailable) {
  OpenWindow();
  std::vector<std::string> figures;
  std::string memory;
  ASSERT_TRUE(InStatistics([&](gui::Hwnd dialog) {
    for (const auto& column : {kCatalogColumn, kGroupColumn, kCatalogFile}) {
      for (const std::string& text : Texts(dialog, column)) figures.push_back(text);
    }
    memory = gui::GetDlgItemText(dialog, res::kIdcStatFreeMemory, 80);
  }));
  // Three columns of four items each, and not one left blank or at zero.
  EXPECT_EQ(figures, std::vector<std::string>(12, "n/a"));
  // Free memory comes from the host, so it has a figure even with no catalog open.
  EXPECT_NE(memory, "n/a");
}

TEST_F(StatisticsDialogTest, Screenshot) {
  // Volumes in two groups, so that the group's column can differ from the catalog's, unlike in the
  // first test.
  PutVolumes("home.cat", {{{.id = "BACKUP",
                            .freeBytes = 120000,
                            .usedBytes = 1336000,
                            .fileCount = 212,
                            .group = "WORK"},
                           ""},
                          {{.id = "DISK1",
                            .freeBytes = 310000,
                            .usedBytes = 1147000,
                            .fileCount = 48,
                            .group = "WORK"},
                           ""},
                          {{.id = "PHOTOS", .group = "HOME", .mediumCode = 0xF7}, ""}});
  OpenWithCatalog("HOME.CAT");
  Volume& photos = VolumeWithId("PHOTOS");
  photos.hostUsedBytes = 412'300'000'000;
  photos.hostFreeBytes = 87'600'000'000;
  photos.SetHostOnlyCounts(52311, 0);
  RecomputeTotals(App().catalog);
  std::unique_ptr<gui::Bitmap> shot;
  ASSERT_TRUE(InStatistics([&](gui::Hwnd dialog) {
    // Lets the pending paint messages through first; a capture taken before them could show
    // unpainted controls.
    gui::ProcessPendingMessages();
    // Captured within the step, because the fixture cancels the dialog as soon as the step
    // returns.
    shot = gui::CaptureWindow(dialog);
  }));
  ASSERT_NE(shot, nullptr);
  test::SaveScreenshot(gui::ImageSurface(*shot), "Statistics");
}

}  // namespace
}  // namespace voldex
