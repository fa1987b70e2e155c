/*
 * Checks the table that gives drive letters their host directories, and the preparation of the
 * home directory that holds drive C. Tests that compare roots with a home pin the environment
 * variables first, because a table reads them when it is built or reset. The environment belongs
 * to the whole process, so ScopedEnv puts back what it found, and a test may call setenv freely on
 * a variable it already guards.
 */
#include "platform/dos/drive_table.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "tests/support/test_environment.h"

namespace {

using platform::dos::Drive;
using platform::dos::DriveTable;
namespace dos = platform::dos;

// Sets or clears one environment variable while it lives.
class ScopedEnv {
 public:
  // A null value removes the variable, which is not the same as setting it to an empty string. The
  // old value is copied, since the pointer from getenv may not outlast the next setenv.
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) saved_ = old;
    if (value != nullptr) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }
  ~ScopedEnv() {
    // An unset saved_ means the variable did not exist before, so it is removed again; one that
    // was empty is restored as empty.
    if (saved_) {
      setenv(name_, saved_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }

 private:
  // Only the pointer is kept, so the name must outlive the object, as the literals passed here do.
  const char* name_;
  std::optional<std::string> saved_;
};

Drive DriveAt(char letter, std::filesystem::path root) {
  Drive drive;
  drive.letter = letter;
  drive.root = std::move(root);
  return drive;
}

// Joins the letters in the order All() gives them, so one comparison checks both the set and its
// order.
std::string Letters(const DriveTable& table) {
  std::string letters;
  for (const Drive& drive : table.All()) letters += drive.letter;
  return letters;
}

TEST(DriveTableTest, DefaultsAreTheVoldexHomeTheUserHomeAndTheHostRoot) {
  voldex::test::TempDir home;
  const ScopedEnv userHome("HOME", home.path().c_str());
  const ScopedEnv voldexHome("VOLDEX_HOME", nullptr);
  // A table published by an earlier test would be taken instead.
  const ScopedEnv published("VOLDEX_DRIVE_TABLE", nullptr);
  DriveTable table;
  EXPECT_EQ(Letters(table), "CHZ");
  EXPECT_EQ(dos::VoldexHome(), home.path() / ".voldex");
  EXPECT_EQ(table.Find('C')->root, home.path() / ".voldex" / "drive_c");
  // Lookup ignores case: 'h' finds drive H.
  EXPECT_EQ(table.Find('h')->root, home.path());
  EXPECT_EQ(table.Find('Z')->root, "/");
  EXPECT_EQ(table.Find('C')->kind, dos::DriveKind::kFixed);
}

TEST(DriveTableTest, ResetReadsTheVoldexHomeOfThatMoment) {
  voldex::test::TempDir first;
  voldex::test::TempDir second;
  const ScopedEnv voldexHome("VOLDEX_HOME", first.path().c_str());
  const ScopedEnv published("VOLDEX_DRIVE_TABLE", nullptr);
  DriveTable table;
  // The table is already built, so this change must not show until ResetToDefaults. The guard
  // above still restores the value from before the test.
  setenv("VOLDEX_HOME", second.path().c_str(), 1);
  EXPECT_EQ(table.Find('C')->root, first.path() / "drive_c");
  table.ResetToDefaults();
  EXPECT_EQ(table.Find('C')->root, second.path() / "drive_c");
}

TEST(DriveTableTest, MapReplacesAndKeepsLetterOrder) {
  DriveTable table;
  table.Map(DriveAt('x', "/mnt/x"));
  table.Map(DriveAt('D', "/mnt/d"));
  table.Map(DriveAt('A', "/mnt/a"));
  Drive cdrom = DriveAt('d', "/media/cdrom");
  cdrom.kind = dos::DriveKind::kRemote;
  cdrom.mediaDescriptor = 0;
  cdrom.label = "DISC1";
  table.Map(cdrom);
  // '5' is no drive letter and must change nothing: C, H and Z plus A, D and X, with D mapped
  // twice, give ACDHXZ.
  table.Map(DriveAt('5', "/nowhere"));
  EXPECT_EQ(Letters(table), "ACDHXZ");
  const Drive* d = table.Find('d');
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->letter, 'D');
  EXPECT_EQ(d->root, "/media/cdrom");
  EXPECT_EQ(d->kind, dos::DriveKind::kRemote);
  EXPECT_EQ(d->mediaDescriptor, 0);
  EXPECT_EQ(d->label, "DISC1");

  table.Unmap('x');
  EXPECT_EQ(table.Find('X'), nullptr);
  table.ResetToDefaults();
  EXPECT_EQ(Letters(table), "CHZ");
}

TEST(DriveTableTest, PrepareLaysOutTheWindowsDirectoryAndKeepsWhatExists) {
  voldex::test::TempDir home;
  const ScopedEnv voldexHome("VOLDEX_HOME", home.path().c_str());
  home.WriteFile("drive_c/windows/VOLDEX.INI", "[Voldex]\n");
  home.WriteFile("drive_c/AUTOEXEC.BAT", "@ECHO OFF\n");
  EXPECT_TRUE(dos::PrepareVoldexHome());
  EXPECT_EQ(home.ReadFile("drive_c/windows/VOLDEX.INI"), "[Voldex]\n");
  EXPECT_EQ(home.ReadFile("drive_c/AUTOEXEC.BAT"), "@ECHO OFF\n");

  voldex::test::TempDir fresh;
  // Neither "new" nor "home" exists yet, so the parents have to be created too.
  setenv("VOLDEX_HOME", (fresh.path() / "new" / "home").c_str(), 1);
  EXPECT_TRUE(dos::PrepareVoldexHome());
  EXPECT_TRUE(std::filesystem::is_directory(fresh.path() / "new" / "home" / "drive_c" / "windows"));
}

TEST(DriveTableTest, PrepareAnswersFalseWhenTheHomeCannotBeMade) {
  voldex::test::TempDir dir;
  // An ordinary file stands where the home should be, so no directory can be made below it.
  const ScopedEnv voldexHome("VOLDEX_HOME", dir.WriteFile("not-a-directory", "").c_str());
  EXPECT_FALSE(dos::PrepareVoldexHome());
}

}  // namespace
