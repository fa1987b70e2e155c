/*
 * Runs the catalog command on a small directory tree and checks what it prints, what the saved
 * catalog holds when loaded again and which files lie beside it. The fixture creates an empty
 * catalog through the new command, so a first cataloguing run already has a file to back up.
 * Failure tests compare the files' bytes or sizes from before and after, because a refused or
 * failed run must leave them as they were. Message boxes go to a scripted service, except in the
 * last test, which puts a console without input in its place.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <iterator>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "catalog/file/catalog_file.h"
#include "catalog/file/catalog_loader.h"
#include "catalog/model/catalog.h"
#include "platform/shell/message_box.h"
#include "tests/cli/cli_run.h"
#include "tests/support/catalog_builder.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/temp_dir.h"

namespace voldex::cli {
namespace {

// A catalog in C:\CATS and a directory tree to catalogue.
class CliCatalogTest : public ::testing::Test {
 protected:
  // Gives three files in two directories, the root and Docs, which the counts in the tests rely
  // on. The line for descript.ion itself is where the volume's description comes from.
  CliCatalogTest() {
    std::filesystem::create_directories(home_.DriveC() / "cats");
    Write("README.TXT", "hello");
    Write("Docs/Long file name.txt", "long");
    Write("Docs/DESCRIPT.ION", "readme.txt not here\r\ndescript.ion Photos of 2026\r\n");
    EXPECT_EQ(RunCommand({"new", catalog_}).status, kExitOk);
  }

  // Creates missing parent directories, so a test can add a file at any depth of the tree.
  void Write(const std::string& relative, const std::string& bytes) const {
    const std::filesystem::path file = tree_.path() / relative;
    std::filesystem::create_directories(file.parent_path());
    test::WriteHostFile(file, bytes);
  }

  // Reads the saved file through its DOS path, the same file that catalog_ names on the host. Each
  // call loads it again, so a reference into the result holds only as long as the returned catalog
  // is kept.
  Catalog Load() const {
    Catalog catalog;
    catalog.path = "C:\\CATS\\HOME.CAT";
    EXPECT_EQ(LoadCatalog(catalog), LoadResult{});
    return catalog;
  }

  // Comes before catalog_, whose initialiser asks it for drive C.
  test::ScopedVoldexHome home_;
  test::ScriptedMessageBox boxes_;
  test::FixedClock clock_{test::kToday};
  test::TempDir tree_;
  std::string catalog_ = (home_.DriveC() / "cats" / "HOME.CAT").string();
};

// The console's own boxes with standard input from /dev/null, as under cron,
// while it lives. It counts the boxes, and after a few it answers Cancel
// itself, so that a program asking again and again fails here instead of
// running on.
class ConsoleWithoutTerminal : public platform::MessageBoxService {
 public:
  // console_ is built from the two streams and so has to be declared after them. Installing this
  // object displaces the fixture's scripted boxes.
  ConsoleWithoutTerminal()
      : input_(std::fopen("/dev/null", "r")), output_(std::tmpfile()), console_(input_, output_) {
    platform::SetMessageBoxService(this);
  }
  // The service is withdrawn before the streams are closed, so that no later box is written to a
  // closed file. It is set to null and not to the earlier service, so the test has to install its
  // own again.
  ~ConsoleWithoutTerminal() override {
    platform::SetMessageBoxService(nullptr);
    std::fclose(input_);
    std::fclose(output_);
  }

  int Show(platform::Hwnd owner, std::string_view text, std::string_view caption,
           unsigned flags) override {
    // The first three boxes reach the console; from the fourth on the answer is Cancel, which ends
    // a loop of retries. The count goes on rising, so the test can still see that there were too
    // many.
    if (++shown_ > kEnough) return platform::kIdCancel;
    return console_.Show(owner, text, caption, flags);
  }
  void Beep() override {}

  int shown() const { return shown_; }
  // Has to be called while the object lives, since the stream is closed with it. The character is
  // kept in an int because EOF lies outside the range of the bytes read.
  std::string Printed() const {
    std::rewind(output_);
    std::string text;
    for (int c; (c = std::fgetc(output_)) != EOF;) text += static_cast<char>(c);
    return text;
  }

 private:
  static constexpr int kEnough = 3;
  std::FILE* input_;
  std::FILE* output_;
  platform::ConsoleMessageBox console_;
  int shown_ = 0;
};

// The ID is given in lower case and stored in upper case. The backup is that of the empty catalog
// made by the fixture.
TEST_F(CliCatalogTest, CataloguesADirectoryAndSavesWithABackup) {
  const CliResult result =
      RunCommand({"catalog", catalog_, tree_.path().string(), "--id", "photos"});
  ASSERT_EQ(result.status, kExitOk) << result.err;
  EXPECT_NE(result.out.find("Catalogued PHOTOS"), std::string::npos) << result.out;
  EXPECT_TRUE(std::filesystem::exists(home_.DriveC() / "cats" / "HOME.BCK"));

  // Held in a local variable because volume refers into it.
  Catalog catalog = Load();
  ASSERT_EQ(catalog.volumes.size(), 1u);
  const Volume& volume = *catalog.volumes[0];
  EXPECT_EQ(volume.Id(), "PHOTOS");
  EXPECT_EQ(volume.FileCount(), 3);
  EXPECT_EQ(volume.DirectoryCount(), 2);
  EXPECT_EQ(volume.Description(), "Photos of 2026");
  // Names are 8 + 3 characters without the dot: DESCRIPT.ION fills all 11, README.TXT is padded
  // with two spaces, and the long name appears under its alias.
  EXPECT_EQ(test::FileNames(volume),
            (std::vector<std::string>{"DESCRIPTION", "LOH0FH~1TXT", "README  TXT"}));
}

TEST_F(CliCatalogTest, AnExistingVolumeIsReplacedOnlyWhenAsked) {
  const std::string tree = tree_.path().string();
  ASSERT_EQ(RunCommand({"catalog", catalog_, tree, "--id", "PHOTOS"}).status, kExitOk);
  // The extra file tells the outcomes apart: a refused run leaves 3 files in the catalog, a
  // replaced volume has 4.
  Write("NEW.TXT", "new");

  const CliResult refused = RunCommand({"catalog", catalog_, tree, "--id", "PHOTOS"});
  EXPECT_EQ(refused.status, kExitFailed);
  EXPECT_NE(refused.err.find("--replace"), std::string::npos);
  EXPECT_EQ(Load().volumes[0]->FileCount(), 3);

  const CliResult replaced = RunCommand({"catalog", catalog_, tree, "--id", "PHOTOS", "--replace"});
  ASSERT_EQ(replaced.status, kExitOk) << replaced.err;
  EXPECT_NE(replaced.out.find("1 new, 0 gone"), std::string::npos) << replaced.out;
  const Catalog catalog = Load();
  ASSERT_EQ(catalog.volumes.size(), 1u);
  EXPECT_EQ(catalog.volumes[0]->FileCount(), 4);
}

// The names as the user typed them, whatever DOS path the drive namespace
// gives them (an alias for a long name).
TEST_F(CliCatalogTest, SavesKeepTheCatalogsHostNameAndSpellTheBackupAlike) {
  const std::string tree = tree_.path().string();
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"photo archive.cat", "photo archive.bck"}, {"mycat.cat", "mycat.bck"}};
  // The tree's lower-case names are host names: the companion and its
  // backup come beside the catalog, spelled alike.
  const auto companionOf = [](std::string name, std::string_view extension) {
    // Works on a copy of the name and swaps its last three characters, so "mycat.cat" with "lfn"
    // gives "mycat.lfn".
    return name.replace(name.size() - 3, 3, extension);
  };
  for (const auto& [catalogName, backupName] : cases) {
    SCOPED_TRACE(catalogName);
    // A new directory for each name, so that the set of files found below belongs to one catalog
    // alone.
    const test::TempDir directory;
    const std::string catalog = (directory.path() / catalogName).string();
    ASSERT_EQ(RunCommand({"new", catalog}).status, kExitOk);
    const CliResult first = RunCommand({"catalog", catalog, tree, "--id", "ONE"});
    ASSERT_EQ(first.status, kExitOk) << first.err;
    // The second save is needed for the companion's backup: at the first there is no companion yet
    // to keep a copy of.
    const CliResult second = RunCommand({"catalog", catalog, tree, "--id", "TWO"});
    ASSERT_EQ(second.status, kExitOk) << second.err;

    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(directory.path())) {
      names.insert(entry.path().filename().string());
    }
    // Comparing the whole set also catches a leftover temporary file or a second catalog written
    // under a DOS alias.
    EXPECT_EQ(names,
              (std::set<std::string>{catalogName, backupName, companionOf(catalogName, "lfn"),
                                     companionOf(catalogName, "lfb")}));
    const CliResult info = RunCommand({"info", catalog});
    EXPECT_EQ(info.status, kExitOk) << info.err;
    EXPECT_NE(info.out.find("Volumes:       2"), std::string::npos) << info.out;
    // The backup holds one volume and the catalog two, so equal contents would mean that the
    // backup was taken too late.
    EXPECT_NE(directory.ReadFile(backupName), directory.ReadFile(catalogName));
  }
  EXPECT_TRUE(boxes_.shown().empty());
}

TEST_F(CliCatalogTest, AFailedSaveSaysTheCatalogWasLeftAsItWas) {
  ASSERT_EQ(RunCommand({"catalog", catalog_, tree_.path().string(), "--id", "FIRST"}).status,
            kExitOk);
  const std::filesystem::path cats = home_.DriveC() / "cats";
  const std::string catalogBefore = test::ReadHostFile(cats / "HOME.CAT");
  const std::string backupBefore = test::ReadHostFile(cats / "HOME.BCK");
  const std::string companionBefore = test::ReadHostFile(cats / "HOME.LFN");
  ASSERT_FALSE(companionBefore.empty());
  // The extra files make the second volume need far more than the 100 bytes by which the limit
  // exceeds the present catalog.
  for (int i = 0; i < 200; ++i) Write("many/file" + std::to_string(i) + ".txt", "x");

  CliResult result;
  {
    // The limit lasts for this block only, so that the checks that follow do not run under it.
    test::FileSizeLimit limit(catalogBefore.size() + 100);
    result = RunCommand({"catalog", catalog_, tree_.path().string(), "--id", "SECOND"});
  }

  EXPECT_EQ(result.status, kExitFailed);
  ASSERT_EQ(boxes_.shown().size(), 1u);
  EXPECT_EQ(boxes_.shown()[0].caption, "Unable to save catalog");
  EXPECT_EQ(boxes_.shown()[0].text,
            "A disk-error occured while saving catalog HOME.CAT ! The catalog file was left as "
            "it was before this run ; nothing was saved.");
  // Backup and companion are compared too: a save that failed after rotating them would leave a
  // catalog that no longer fits its companion.
  EXPECT_EQ(test::ReadHostFile(cats / "HOME.CAT"), catalogBefore);
  EXPECT_EQ(test::ReadHostFile(cats / "HOME.BCK"), backupBefore);
  EXPECT_EQ(test::ReadHostFile(cats / "HOME.LFN"), companionBefore);
  // No temporary file is left: the catalog, its backup and its companion.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(cats), {}), 3);
}

TEST_F(CliCatalogTest, BadSourcesAndArgumentsAreRefusedClearly) {
  struct Case {
    std::vector<std::string> arguments;
    int status;
    std::string error;
  };
  // A malformed command line gives the usage status; a well-formed one whose source cannot be used
  // gives a failure. In the last case the directory is fine, but the run needs an ID for it.
  const std::vector<Case> cases = {
      {{"catalog", catalog_}, kExitUsage, "usage"},
      {{"catalog", catalog_, tree_.path().string(), "--frobnicate"}, kExitUsage, "usage"},
      {{"catalog", catalog_, (tree_.path() / "missing").string(), "--id", "X"},
       kExitFailed,
       "neither a drive nor a directory"},
      {{"catalog", catalog_, "Q:", "--id", "X"}, kExitFailed, "neither a drive nor a directory"},
      {{"catalog", catalog_, tree_.path().string()}, kExitFailed, "give --id"},
  };
  for (const Case& c : cases) {
    const CliResult result = RunCommand(c.arguments);
    EXPECT_EQ(result.status, c.status) << c.arguments.back();
    EXPECT_NE(result.err.find(c.error), std::string::npos) << result.err;
  }
  // None of the refused runs may have added a volume.
  EXPECT_TRUE(Load().volumes.empty());
}

// "Été" was stored as its UTF-8 bytes: listed as mojibake, found by nothing.
TEST_F(CliCatalogTest, NonAsciiVolumeIdIsStoredInWindows1252) {
  const CliResult result =
      RunCommand({"catalog", catalog_, tree_.path().string(), "--id", "\xC3\x89t\xC3\xA9"});
  ASSERT_EQ(result.status, kExitOk) << result.err;
  // Only a to z are upper-cased.
  EXPECT_EQ(result.out.rfind("Catalogued \xC3\x89T\xC3\xA9 from ", 0), 0u) << result.out;
  ASSERT_EQ(Load().volumes.size(), 1u);
  // Two UTF-8 bytes become one: C3 89 is stored as C9 and C3 A9 as E9. The final letter stays
  // lower case.
  EXPECT_EQ(Load().volumes[0]->Id(), "\xC9T\xE9");

  const CliResult volumes = RunCommand({"volumes", catalog_});
  // The newline before and the space after make sure that the ID stands as a whole at the start of
  // a row.
  EXPECT_NE(volumes.out.find("\n\xC3\x89T\xC3\xA9 "), std::string::npos) << volumes.out;
  const CliResult files = RunCommand({"files", catalog_, "\xC3\x89t\xC3\xA9"});
  EXPECT_EQ(files.status, kExitOk) << files.err;
  EXPECT_NE(files.out.find("README.TXT"), std::string::npos) << files.out;

  // The ID has to be found again in its stored form; the output then begins with "Recatalogue"
  // instead of "Catalogued".
  const CliResult again = RunCommand(
      {"catalog", catalog_, tree_.path().string(), "--id", "\xC3\x89t\xC3\xA9", "--replace"});
  EXPECT_EQ(again.status, kExitOk) << again.err;
  EXPECT_EQ(again.out.rfind("Recatalogue \xC3\x89T\xC3\xA9: ", 0), 0u) << again.out;
}

TEST_F(CliCatalogTest, VolumeIdOutsideWindows1252IsRefusedAndNothingWritten) {
  const std::string before = test::ReadHostFile(catalog_);
  // Two characters that Windows-1252 does not have, a lone E9 that is not valid UTF-8 although it
  // is an é in Windows-1252, and an emoji after a letter that would be fine by itself.
  for (const std::string id : {"\xE6\x97\xA5\xE6\x9C\xAC", "caf\xE9", "X\xF0\x9F\x98\x80"}) {
    const CliResult result = RunCommand({"catalog", catalog_, tree_.path().string(), "--id", id});
    EXPECT_EQ(result.status, kExitUsage) << id;
    EXPECT_NE(result.err.find("Windows-1252"), std::string::npos) << result.err;
    EXPECT_EQ(result.out, "");
  }
  EXPECT_EQ(test::ReadHostFile(catalog_), before);
  // No backup means that the save was never begun.
  EXPECT_FALSE(std::filesystem::exists(home_.DriveC() / "cats" / "HOME.BCK"));
}

// A letter pinned to an unplugged stick asked for its disk for ever when no
// one could answer.
TEST_F(CliCatalogTest, PinnedLetterOfAMissingRootFailsOnceWithoutATerminal) {
  std::filesystem::create_directories(home_.home() / "dosdevices");
  // The link's target is never created, and a symbolic link does not need one. The letter is
  // therefore pinned but leads nowhere.
  std::filesystem::create_symlink(home_.home() / "unplugged", home_.home() / "dosdevices" / "m:");
  const std::uintmax_t sizeBefore = std::filesystem::file_size(catalog_);
  CliResult result{};
  int shown = 0;
  std::string printed;
  {
    // The count and the text are copied out before the block ends, because the console and its
    // streams go with it.
    ConsoleWithoutTerminal console;
    result = RunCommand({"catalog", catalog_, "M:", "--id", "STICK"});
    shown = console.shown();
    printed = console.Printed();
  }
  // The console's destructor left no service installed, so the fixture's own is put back.
  platform::SetMessageBoxService(&boxes_);
  EXPECT_EQ(result.status, kExitFailed);
  // One box: the end of the input is taken as Cancel and not as Retry, which would have brought
  // the same question again.
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(printed,
            "Error selecting drive: There is no disk in drive M. \n"
            " Insert a disk, and then try again.\n"
            "[R]etry/[C]ancel? Cancel\n");
  EXPECT_EQ(std::filesystem::file_size(catalog_), sizeBefore);
  EXPECT_FALSE(std::filesystem::exists(home_.DriveC() / "cats" / "HOME.BCK"));
}

}  // namespace
}  // namespace voldex::cli
