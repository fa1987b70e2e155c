// Opening and saving catalogs from the main window's catalog menu, with the
// file dialogs scripted.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "catalog/file/catalog_file.h"
#include "catalog/file/catalog_loader.h"
#include "platform/gui/windows/window.h"
#include "platform/gui/windows/window_messages.h"
#include "platform/profile/private_profile.h"
#include "platform/shell/message_box.h"
#include "resources/command_ids.h"
#include "tests/ui/app_fixture.h"
#include "ui/catalog_commands/catalog_commands.h"
#include "ui/catalog_commands/open_catalog.h"

namespace voldex {
namespace {

namespace gui = platform::gui;
using test::ReadHostFile;

// Scripted answers are queued in dialogs_ and boxes_ before the command that will ask for them;
// afterwards both hold a record of what was asked. Some tests go through the menu command, others
// call OpenCatalog directly to skip the file dialog.
class CatalogCommandsTest : public test::AppTest {
 protected:
  // SendMessage returns after the command has been handled, dialogs included, so results can be
  // checked on the next line.
  void Command(int id) { gui::SendMessage(window_->handle(), gui::kWmCommand, id, 0); }
  // The host side of C:\CATS. The program's paths are in upper case while the host directory is in
  // lower case, so opening relies on names matching without regard to case.
  std::filesystem::path Cats() const { return home_.DriveC() / "cats"; }

  test::ScriptedFileDialogs dialogs_;
};

TEST_F(CatalogCommandsTest, OpenAsksInTheCatalogDirectoryAndOpensTheChoice) {
  PutCatalog("home.cat", {"DISK1", "DISK2"});
  // Written before the window opens, so the value is in place whenever the program reads its
  // settings.
  platform::profile::WritePrivateProfileString("Directories", "Catalog_Directory", "C:\\CATS",
                                               "VOLDEX.INI");
  OpenWindow();
  dialogs_.Answer("c:\\cats\\home.cat");
  Command(resources::kCmdOpenCatalog);
  ASSERT_EQ(dialogs_.requests.size(), 1u);
  EXPECT_EQ(dialogs_.kinds[0], gui::FileDialogKind::kOpen);
  EXPECT_EQ(dialogs_.requests[0].title, "Open/Create Catalog");
  EXPECT_EQ(dialogs_.requests[0].filters, "Catalog files (*.CAT)|*.CAT");
  EXPECT_EQ(dialogs_.requests[0].initialDirectory, "C:\\CATS");
  EXPECT_EQ(dialogs_.requests[0].fileName, "");
  EXPECT_TRUE(App().catalog.open);
  // The path was answered in lower case and is held in upper case.
  EXPECT_EQ(App().catalog.path, "C:\\CATS\\HOME.CAT");
  EXPECT_EQ(App().catalog.volumes.size(), 2u);

  // Cancel leaves the open catalog alone.
  Command(resources::kCmdOpenCatalog);
  // The one scripted answer was used up by the first command, so this second dialog comes back
  // without a choice.
  EXPECT_TRUE(App().catalog.open);
  EXPECT_EQ(App().catalog.path, "C:\\CATS\\HOME.CAT");
}

TEST_F(CatalogCommandsTest, AMissingCatalogIsCreatedOnYesAndNotOnNo) {
  std::filesystem::create_directories(Cats());
  OpenWindow();
  boxes_.Answer(platform::kIdNo);
  OpenCatalog(App(), *window_, "c:\\cats\\new.cat");
  EXPECT_FALSE(App().catalog.open);
  // Answering No must leave no file behind; the directory was created empty for this check.
  EXPECT_TRUE(std::filesystem::is_empty(Cats()));
  boxes_.Answer(platform::kIdYes);
  OpenCatalog(App(), *window_, "c:\\cats\\new.cat");
  EXPECT_TRUE(App().catalog.open);
  // Created under the name as typed; shown in upper case.
  EXPECT_EQ(std::filesystem::file_size(Cats() / "new.cat"), 75u);
  EXPECT_EQ(App().catalog.path, "C:\\CATS\\NEW.CAT");
  EXPECT_TRUE(App().catalog.volumes.empty());
  ASSERT_EQ(boxes_.shown().size(), 2u);
  EXPECT_EQ(boxes_.shown()[0].text,
            "File NEW.CAT does not exist. Do you want to create a new catalog with this name ?");
}

TEST_F(CatalogCommandsTest, RefusedFilesKeepTheOpenCatalog) {
  PutCatalog("home.cat", {"DISK1"});
  // Ten bytes are fewer than the 75 of an empty catalog, so the file is refused as an error before
  // any volume could be read.
  test::WriteHostFile(Cats() / "SHORT.CAT", std::string(10, 'x'));
  std::string version2(75, ' ');
  // Full length but marked as version 2: replace() writes the five letters from offset 1 and "V 2"
  // from offset 11. That leads to the conversion message rather than the general error.
  version2.replace(1, 5, "OLDEX");
  version2.replace(11, 3, "V 2");
  test::WriteHostFile(Cats() / "OLD.CAT", version2);
  OpenWindow({"C:\\CATS\\HOME.CAT"});
  const struct {
    const char* path;
    const char* caption;
  } cases[] = {
      {"c:\\cats\\home.txt", "Invalid filename"},
      {"c:\\cats\\short.cat", "Catalog error"},
      {"c:\\cats\\old.cat", "Conversion needed"},
  };
  for (const auto& c : cases) {
    // The record of boxes grows over the whole test, so each case compares with the count just
    // before it.
    const std::size_t before = boxes_.shown().size();
    OpenCatalog(App(), *window_, c.path);
    ASSERT_EQ(boxes_.shown().size(), before + 1) << c.path;
    EXPECT_EQ(boxes_.shown().back().caption, c.caption) << c.path;
    EXPECT_TRUE(App().catalog.open) << c.path;
    EXPECT_EQ(App().catalog.path, "C:\\CATS\\HOME.CAT") << c.path;
  }
}

TEST_F(CatalogCommandsTest, AModifiedCatalogIsSavedOrGivenUpBeforeAnotherOpens) {
  PutCatalog("home.cat", {"DISK1"});
  PutCatalog("work.cat", {"WORK1", "WORK2"});
  // Both answers run in one test. Either way WORK.CAT ends up open and unmodified, so the backup
  // file is what tells saving from giving up.
  for (const int answer : {platform::kIdNo, platform::kIdYes}) {
    ResetAppState();
    // Clears a backup left by an earlier round, so that its presence below speaks for this round
    // alone. remove() simply returns false when there is no such file.
    std::filesystem::remove(Cats() / "home.bck");
    OpenWindow({"C:\\CATS\\HOME.CAT"});
    MarkCatalogModified(App().catalog);
    boxes_.Answer(answer);
    OpenCatalog(App(), *window_, "C:\\CATS\\WORK.CAT");
    EXPECT_EQ(boxes_.shown().back().caption, "Modifications not saved");
    EXPECT_EQ(App().catalog.path, "C:\\CATS\\WORK.CAT");
    EXPECT_FALSE(App().catalog.modified);
    // Saving HOME.CAT leaves home.bck beside it, so the backup exists exactly when the answer was
    // Yes.
    EXPECT_EQ(std::filesystem::exists(Cats() / "home.bck"), answer == platform::kIdYes);
  }
}

TEST_F(CatalogCommandsTest, SaveAsAndSaveGroupAsWriteACopyAndKeepTheOpenCatalog) {
  PutCatalog("home.cat", {"DISK1", "DISK2"});
  OpenWindow({"C:\\CATS\\HOME.CAT"});
  MarkCatalogModified(App().catalog);
  // Takes DISK1 out of the group, so the whole copy holds both volumes and the group copy DISK2
  // alone.
  App().catalog.volumes[0]->inGroup = false;
  dialogs_.Answer("C:\\CATS\\COPY.CAT");
  Command(resources::kCmdSaveCatalogAs);
  dialogs_.Answer("C:\\CATS\\GROUP.CAT");
  Command(resources::kCmdSaveGroupAs);
  ASSERT_EQ(dialogs_.requests.size(), 2u);
  EXPECT_EQ(dialogs_.requests[0].title, "Save Catalog As");
  EXPECT_EQ(dialogs_.requests[1].title, "Save Group As");
  EXPECT_EQ(dialogs_.requests[0].filters, "*.CAT|*.CAT");
  EXPECT_EQ(App().catalog.path, "C:\\CATS\\HOME.CAT");
  // The changes went to a copy, not to HOME.CAT, so the open catalog still counts as modified.
  EXPECT_TRUE(App().catalog.modified);
  EXPECT_FALSE(App().catalog.groupOnly);

  // Reading the copies back through the loader checks what was written to disk, not what is in
  // memory. A default LoadResult stands for a load without complaints.
  Catalog copy;
  copy.path = "C:\\CATS\\COPY.CAT";
  ASSERT_EQ(LoadCatalog(copy), LoadResult{});
  EXPECT_EQ(test::VolumeIds(copy), (std::vector<std::string>{"DISK1", "DISK2"}));
  CloseCatalogFile(copy);
  Catalog group;
  group.path = "C:\\CATS\\GROUP.CAT";
  ASSERT_EQ(LoadCatalog(group), LoadResult{});
  EXPECT_EQ(test::VolumeIds(group), std::vector<std::string>{"DISK2"});
  CloseCatalogFile(group);
}

TEST_F(CatalogCommandsTest, SaveWritesTheOpenCatalogAndClearsTheModifiedFlag) {
  PutCatalog("home.cat", {"DISK1"});
  OpenWindow({"C:\\CATS\\HOME.CAT"});
  MarkCatalogModified(App().catalog);
  Command(resources::kCmdSaveCatalog);
  EXPECT_FALSE(App().catalog.modified);
  EXPECT_TRUE(App().catalog.open);
  // The file keeps its own name; its backup is spelled alike.
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(Cats())) {
    names.insert(entry.path().filename().string());
  }
  // The catalog was opened as HOME.CAT, yet the host must show the original spelling and no second
  // file. Comparing the full set also catches leftovers.
  EXPECT_EQ(names, (std::set<std::string>{"home.bck", "home.cat"}));
}

TEST_F(CatalogCommandsTest, OpeningACatalogCutShortWarnsAndItsSaveKeepsTheBackup) {
  const std::filesystem::path host = PutCatalog("home.cat", {"DISK1", "DISK2"});
  const std::string whole = ReadHostFile(host);
  test::WriteHostFile(Cats() / "home.bck", whole);
  // Cutting the last 20 bytes damages the end of the file, which belongs to DISK2; the warning is
  // expected to name that volume.
  test::WriteHostFile(host, whole.substr(0, whole.size() - 20));
  OpenWindow();

  OpenCatalog(App(), *window_, "C:\\CATS\\HOME.CAT");

  EXPECT_TRUE(App().catalog.open);
  ASSERT_EQ(boxes_.shown().size(), 1u);
  EXPECT_EQ(boxes_.shown()[0].caption, "Catalog incomplete");
  // rfind() from position 0 can match only at the start, so this tests the beginning of the text
  // and leaves the rest open.
  EXPECT_EQ(boxes_.shown()[0].text.rfind("Catalog HOME.CAT (volume DISK2) is incomplete", 0), 0u)
      << boxes_.shown()[0].text;
  MarkCatalogModified(App().catalog);
  Command(resources::kCmdSaveCatalog);
  EXPECT_FALSE(App().catalog.modified);
  // An ordinary save leaves a new backup of the catalog. Here the file on disk is the cut one, and
  // replacing the backup with it would lose the last complete copy.
  EXPECT_EQ(ReadHostFile(Cats() / "home.bck"), whole);
}

}  // namespace
}  // namespace voldex
