#include "platform/dos/name_lookup.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "platform/dos/dos_file.h"
#include "platform/dos/dos_find.h"
#include "platform/dos/dos_path.h"
#include "platform/dos/drive_table.h"
#include "tests/support/test_environment.h"

namespace {

using platform::dos::DosError;
using platform::dos::DosFile;
namespace dos = platform::dos;

// Generated aliases resolve back to their host entries wherever a DOS path
// is resolved.
class NameLookupTest : public testing::Test {
 protected:
  NameLookupTest() {
    dos::Drive drive;
    drive.letter = 'D';
    drive.root = tree_.path();
    dos::Drives().Map(drive);
  }

  // The contents of the file a DOS path opens, or "error N".
  std::string Read(std::string_view dosPath) {
    DosFile file;
    if (const DosError error = file.Open(dosPath, dos::OpenMode::kRead)) {
      return "error " + std::to_string(error);
    }
    char buffer[64];
    std::size_t got = 0;
    EXPECT_EQ(file.Read(buffer, sizeof buffer, got), dos::kNoError);
    return std::string(buffer, got);
  }

  // Gives a directory a modification time long past, so that a listing of
  // it counts as settled.
  void AgeDirectory(const std::filesystem::path& directory) {
    const timespec times[2] = {{0, UTIME_OMIT}, {946684800, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, directory.c_str(), times, 0), 0);
  }

  voldex::test::ScopedVoldexHome home_;
  voldex::test::TempDir tree_;
};

TEST_F(NameLookupTest, AliasesAndLongNamesOpenTheirHostFiles) {
  tree_.WriteFile("Long File Name.txt", "long");
  tree_.WriteFile("README.TXT", "upper");
  tree_.WriteFile("readme.txt", "lower");
  tree_.WriteFile("Docs dir/inner file.txt", "inner");
  tree_.WriteFile("Notes/Readme.txt", "first");
  tree_.WriteFile("Notes/readme.txt", "second");
  const struct {
    std::string_view dosPath;
    std::string_view contents;
  } cases[] = {
      {"D:\\LOG13X~1.TXT", "long"},
      {"D:\\log13x~1.txt", "long"},
      {"D:\\Long File Name.txt", "long"},  // the whole host name still does
      {"D:\\LONG FILE NAME.TXT", "long"},
      {"D:\\README.TXT", "upper"},
      {"D:\\RELOJH~1.TXT", "lower"},
      {"D:\\readme.txt", "lower"},  // spelled exactly as the host has it
      {"D:\\DOEPHU~1\\IN2JXN~1.TXT", "inner"},
      {"D:\\doephu~1\\inner file.txt", "inner"},
      // Without an exact spelling, README.TXT is the entry a search calls so.
      {"D:\\NOTES\\README.TXT", "first"},
      {"D:\\NOTES\\RELOJH~1.TXT", "second"},
      {"D:\\LOG13X~2.TXT", "error 2"},
      {"D:\\DOEPHU~2\\IN2JXN~1.TXT", "error 3"},
  };
  for (const auto& c : cases) EXPECT_EQ(Read(c.dosPath), c.contents) << c.dosPath;
}

TEST_F(NameLookupTest, FileServicesTakeAliases) {
  tree_.WriteFile("Long File Name.txt", "long");
  tree_.WriteFile("Old Report.doc", "old");
  tree_.WriteFile("Docs dir/x", "");
  EXPECT_EQ(dos::RenameFile("D:\\LOG13X~1.TXT", "D:\\DOEPHU~1\\SHORT.TXT"), dos::kNoError);
  EXPECT_EQ(tree_.ReadFile("Docs dir/SHORT.TXT"), "long");
  EXPECT_EQ(dos::DeleteFile("D:\\OLU1YM~1.DOC"), dos::kNoError);
  EXPECT_FALSE(std::filesystem::exists(tree_.path() / "Old Report.doc"));
  DosFile created;
  ASSERT_EQ(created.Create("D:\\DOEPHU~1\\New.Txt"), dos::kNoError);
  EXPECT_TRUE(std::filesystem::exists(tree_.path() / "Docs dir" / "New.Txt"));
  EXPECT_TRUE(dos::FileExists("D:\\doephu~1\\NEW.TXT"));
}

TEST_F(NameLookupTest, HostChangesAreSeenAtOnce) {
  tree_.WriteFile("Long Name B.txt", "b");
  EXPECT_EQ(Read("D:\\LOH0FP~1.TXT"), "b");
  EXPECT_EQ(Read("D:\\LOPOFD~1.TXT"), "error 2");
  // Made within the same moment as the listing just read.
  tree_.WriteFile("Long Name A.txt", "a");
  EXPECT_EQ(Read("D:\\LOPOFD~1.TXT"), "a");
  EXPECT_EQ(Read("D:\\LOH0FP~1.TXT"), "b");
  // A real name that takes an alias moves the generated one on.
  tree_.WriteFile("loh0fp~1.txt", "real");
  EXPECT_EQ(Read("D:\\LOH0FP~1.TXT"), "real");
  EXPECT_EQ(Read("D:\\LOH0FP~2.TXT"), "b");
}

TEST_F(NameLookupTest, SettledListingsAreReadAgainWhenTheDirectoryChanges) {
  tree_.WriteFile("Sub/Long Name B.txt", "b");
  AgeDirectory(tree_.path() / "Sub");
  EXPECT_EQ(Read("D:\\SUB\\LOH0FP~1.TXT"), "b");
  EXPECT_EQ(Read("D:\\SUB\\LOPOFD~1.TXT"), "error 2");
  tree_.WriteFile("Sub/Long Name A.txt", "a");
  EXPECT_EQ(Read("D:\\SUB\\LOPOFD~1.TXT"), "a");
  std::filesystem::remove(tree_.path() / "Sub" / "Long Name A.txt");
  AgeDirectory(tree_.path() / "Sub");  // another time long past
  EXPECT_EQ(Read("D:\\SUB\\LOPOFD~1.TXT"), "error 2");
  EXPECT_EQ(Read("D:\\SUB\\LOH0FP~1.TXT"), "b");
}

// A settled listing whose directory still shows the same modification time
// is the directory: names resolve against it without asking the host about
// them, in every spelling. A name made behind its back under a forged
// time shows that the host is not asked.
TEST_F(NameLookupTest, ASettledListingAnswersForItsUnchangedDirectory) {
  tree_.WriteFile("Sub/Long Name B.txt", "b");
  tree_.WriteFile("Sub/README.TXT", "upper");
  tree_.WriteFile("Sub/readme.txt", "lower");
  AgeDirectory(tree_.path() / "Sub");
  EXPECT_EQ(Read("D:\\SUB\\LOH0FP~1.TXT"), "b");  // reads and keeps the listing

  tree_.WriteFile("Sub/NEW.TXT", "new");
  AgeDirectory(tree_.path() / "Sub");
  const struct {
    std::string_view dosPath;
    std::string_view contents;
  } cases[] = {
      {"D:\\SUB\\LOH0FP~1.TXT", "b"},     {"D:\\SUB\\Long Name B.txt", "b"},
      {"D:\\SUB\\README.TXT", "upper"},   {"D:\\SUB\\readme.txt", "lower"},
      {"D:\\SUB\\RELOJH~1.TXT", "lower"}, {"D:\\SUB\\Readme.Txt", "upper"},
      {"D:\\SUB\\NEW.TXT", "error 2"},    {"D:\\SUB\\LOH0FP~2.TXT", "error 2"},
  };
  for (const auto& c : cases) EXPECT_EQ(Read(c.dosPath), c.contents) << c.dosPath;

  // A real change of the directory is seen at once.
  tree_.WriteFile("Sub/OTHER.TXT", "other");
  EXPECT_EQ(Read("D:\\SUB\\NEW.TXT"), "new");
}

TEST_F(NameLookupTest, EntriesOfASearchUnderWayCanBeRenamed) {
  for (const char* name : {"First file.txt", "Second file.txt", "Third file.txt"}) {
    tree_.WriteFile(name, name);
  }
  dos::DosFind find;
  dos::FindEntry entry;
  int renamed = 0;
  for (DosError error = find.First("D:\\*.*", dos::kAttributeMaskAll, entry);
       error == dos::kNoError; error = find.Next(entry)) {
    const std::string newName = "D:\\R" + std::to_string(renamed) + ".TXT";
    ASSERT_EQ(dos::RenameFile("D:\\" + entry.name, newName), dos::kNoError) << entry.name;
    ASSERT_TRUE(dos::FileExists(newName)) << newName;
    ++renamed;
  }
  EXPECT_EQ(renamed, 3);
  EXPECT_EQ(tree_.ReadFile("R2.TXT"), "Third file.txt");
}

TEST_F(NameLookupTest, DosNameOfAnEntryIsTheNameASearchDelivers) {
  tree_.WriteFile("SAME.TXT", "");
  tree_.WriteFile("same.txt", "");
  tree_.WriteFile("Long Name.txt", "");
  const struct {
    const char* host;
    const char* dos;
  } cases[] = {
      {"SAME.TXT", "SAME.TXT"},           {"same.txt", "SA1TWZ~1.TXT"},
      {"Long Name.txt", "LOVMZR~1.TXT"},  {".hidden", ".hidden"},
      {"not there.txt", "not there.txt"},  // not there: its spelling
  };
  for (const auto& c : cases) {
    EXPECT_EQ(dos::DosNameOf(tree_.path(), c.host).value_or("(none)"), c.dos) << c.host;
  }
}

}  // namespace
