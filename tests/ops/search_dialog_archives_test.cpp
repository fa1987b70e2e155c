// The search dialog's search in archives over archive contents files that
// the cataloguing service listed from real zip archives: the progress in
// text 111, the messages that keep running meanwhile, the sort, and the
// hand-over to the archive list window.
#include "ops/search_dialog/search_dialog.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <list>
#include <string>
#include <vector>

#include "catalog/volumes/catalog_views.h"
#include "platform/dos/drive_table.h"
#include "scan/cataloguing.h"
#include "tests/ops/search_dialog_fixture.h"

namespace voldex {
namespace {

namespace fs = std::filesystem;
namespace gui = platform::gui;
namespace res = resources;

// A catalogue run that asks nothing.
class QuietRun : public CataloguingEvents, public NoCatalogViews {
 public:
  void Progress(std::string_view) override {}
  bool ConfirmRecatalog(const Volume&, const Volume&, const RecatalogDifferences&) override {
    return true;
  }
  bool CancelRequested() override { return false; }
};

// ZIPS1 with z.zip (ZULU.TXT, YANKEE.DOC) and a.zip (ALPHA.TXT), PLAIN
// without archives, ZIPS2 with c.zip (CHARLIE.TXT), and OUT with o.zip
// (OSCAR.TXT) outside the current group.
class SearchInArchivesTest : public test::SearchDialogTest {
 protected:
  SearchInArchivesTest() {
    fs::create_directories(home_.WindowsDir() / "voldex" / "archives");
    archiveDirectory_ = std::string(kDefaultArchiveDirectory);
    Catalogue("ZIPS1", {{"z.zip", {"ZULU.TXT", "YANKEE.DOC"}}, {"a.zip", {"ALPHA.TXT"}}});
    Catalogue("PLAIN", {});
    Catalogue("ZIPS2", {{"c.zip", {"CHARLIE.TXT"}}});
    Volume& out = Catalogue("OUT", {{"o.zip", {"OSCAR.TXT"}}});
    std::unique_ptr<Volume> moved = RemoveVolume(catalog_, &out);
    Insert(std::move(moved), false);
  }

  struct ZipFile {
    std::string name;
    std::vector<std::string> members;
  };

  Volume& Catalogue(const std::string& id, const std::vector<ZipFile>& zips) {
    const test::TempDir& disk = disks_.emplace_back();
    disk.WriteFile("readme.txt", "read me");
    for (const ZipFile& zip : zips) {
      const test::TempDir staging;
      std::string command = "cd '" + staging.path().string() + "' && zip -q -X '" +
                            (disk.path() / zip.name).string() + "'";
      for (const std::string& member : zip.members) {
        staging.WriteFile(member, "content of " + member);
        command += " " + member;
      }
      EXPECT_EQ(std::system(command.c_str()), 0) << command;
    }
    platform::dos::Drives().Map(test::DriveAt('D', disk.path()));
    CatalogueOptions options;
    options.volumeIdText = id;
    QuietRun run;
    const CatalogueResult result = CatalogueDrive(catalog_, 'D', options, run, run, 0);
    EXPECT_EQ(result.outcome, CatalogueOutcome::kInserted) << id;
    return *result.volume;
  }

  std::list<test::TempDir> disks_;
};

TEST_F(SearchInArchivesTest, TellsEachVolumeThenTheSortAndHandsTheSortedMatchesOver) {
  std::vector<std::string> progress;
  ASSERT_TRUE(InSearch([&](gui::Hwnd dialog) {
    const gui::MessageTap tap(gui::GetDlgItem(dialog, res::kIdcSearchStatus),
                              [&](unsigned message, gui::WParam, gui::LParam text) {
                                if (message == gui::kWmSetText) {
                                  progress.emplace_back(gui::ParamAs<const char>(text));
                                }
                              });
    gui::SetDlgItemText(dialog, res::kIdcSearchExtension, "txt");
    // Asked for while the search runs: the search lets them through, and
    // they wait for it rather than close the dialog or search again.
    for (const int button : {res::kIdcSearchArchives, res::kIdcFiles, res::kIdcCancel}) {
      gui::PostMessage(dialog, gui::kWmCommand, static_cast<gui::WParam>(button), 0);
    }
    gui::PostMessage(dialog, gui::kWmCommand, platform::kIdCancel, 0);
    Press(dialog, res::kIdcSearchArchives);
    gui::ProcessPendingMessages();
    EXPECT_TRUE(gui::IsWindowVisible(dialog)) << "the dialog stays open";
  }));
  const std::string group = "[ current group : 3 volumes, 6 files ]";
  EXPECT_EQ(progress,
            (std::vector<std::string>{"Scanning volume ZIPS1...", "Scanning volume ZIPS2...",
                                      "Sorting entries...", group}));
  ASSERT_EQ(archiveSearches_.size(), 1u) << "one search, however often it was asked for";
  EXPECT_EQ(archiveSearches_[0].members,
            (std::vector<std::string>{"A.ZIP:ALPHA.TXT@ZIPS1", "C.ZIP:CHARLIE.TXT@ZIPS2",
                                      "Z.ZIP:ZULU.TXT@ZIPS1"}));
  EXPECT_EQ(archiveSearches_[0].statusThen, group) << "handed over after the sort";
  EXPECT_TRUE(fileSearches_.empty());
  EXPECT_EQ(criteria_.extensionText, "TXT");
}

TEST_F(SearchInArchivesTest, TheArchiveListsSortKeyOrdersTheMatches) {
  sortKey_ = 3;  // archive name, then member name
  ASSERT_TRUE(InSearch([&](gui::Hwnd dialog) {
    gui::SetDlgItemText(dialog, res::kIdcSearchName, "A");
    Press(dialog, res::kIdcSearchArchives);
  }));
  ASSERT_EQ(archiveSearches_.size(), 1u);
  EXPECT_EQ(archiveSearches_[0].members,
            (std::vector<std::string>{"A.ZIP:ALPHA.TXT@ZIPS1", "C.ZIP:CHARLIE.TXT@ZIPS2",
                                      "Z.ZIP:YANKEE.DOC@ZIPS1"}));
}

}  // namespace
}  // namespace voldex
