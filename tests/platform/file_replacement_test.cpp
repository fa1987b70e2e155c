/*
 * Checks how a file is replaced by way of a temporary one. Begin creates the new version in the
 * target's directory, file() takes its bytes, and Commit puts it in place, moving the old version
 * to the backup path if one is given. Names() lists the test's whole top directory, so a temporary
 * file left behind shows up as an extra name.
 */
#include "platform/dos/file_replacement.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <set>
#include <string>

#include "tests/support/file_size_limit.h"
#include "tests/support/temp_dir.h"

namespace {

namespace dos = platform::dos;

class FileReplacementTest : public testing::Test {
 protected:
  std::filesystem::path Path(std::string_view name) const { return tree_.path() / name; }
  std::string Read(std::string_view name) const { return tree_.ReadFile(name); }
  std::set<std::string> Names() const {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(tree_.path())) {
      names.insert(entry.path().filename().string());
    }
    return names;
  }
  // Writes text as the new version of target; answers the commit's error.
  static dos::DosError Replace(const std::filesystem::path& target, std::string_view text,
                               const std::filesystem::path& backup = {}) {
    // The object is local, so an early return destroys it uncommitted, and the temporary file must
    // be gone by the time the caller looks.
    dos::FileReplacement replacement;
    if (const dos::DosError error = replacement.Begin(target)) return error;
    if (const dos::DosError error = replacement.file().Write(text.data(), text.size())) {
      return error;
    }
    return replacement.Commit(backup);
  }

  // The framework builds a new fixture for each test, so names such as "cat" can be used again.
  voldex::test::TempDir tree_;
};

TEST_F(FileReplacementTest, CommitPutsTheNewVersionInPlaceAndKeepsTheOldAsBackup) {
  tree_.WriteFile("cat", "old");
  // An earlier backup gives way: afterwards bck holds "old", and "older" is gone.
  tree_.WriteFile("bck", "older");

  ASSERT_EQ(Replace(Path("cat"), "new", Path("bck")), dos::kNoError);

  EXPECT_EQ(Read("cat"), "new");
  EXPECT_EQ(Read("bck"), "old");
  EXPECT_EQ(Names(), (std::set<std::string>{"bck", "cat"}));
}

TEST_F(FileReplacementTest, ANewFileGetsNoBackup) {
  ASSERT_EQ(Replace(Path("cat"), "new", Path("bck")), dos::kNoError);
  EXPECT_EQ(Read("cat"), "new");
  EXPECT_EQ(Names(), std::set<std::string>{"cat"});
}

TEST_F(FileReplacementTest, ABackupNameThatIsTheFileItselfLosesNothing) {
  tree_.WriteFile("cat.bck", "old");
  ASSERT_EQ(Replace(Path("cat.bck"), "new", Path("cat.bck")), dos::kNoError);
  EXPECT_EQ(Read("cat.bck"), "new");

  // Both names now lead to the same file, yet afterwards they must differ: link.bck keeps "new"
  // while cat.bck gets "newer".
  std::filesystem::create_hard_link(Path("cat.bck"), Path("link.bck"));
  ASSERT_EQ(Replace(Path("cat.bck"), "newer", Path("link.bck")), dos::kNoError);
  EXPECT_EQ(Read("cat.bck"), "newer");
  EXPECT_EQ(Read("link.bck"), "new");
  EXPECT_EQ(Names(), (std::set<std::string>{"cat.bck", "link.bck"}));
}

TEST_F(FileReplacementTest, AnythingShortOfCommitLeavesTheFileAndNoTemporaryFile) {
  tree_.WriteFile("cat", "old");
  {
    dos::FileReplacement replacement;
    ASSERT_EQ(replacement.Begin(Path("cat")), dos::kNoError);
    ASSERT_EQ(replacement.file().Write("half", 4), dos::kNoError);
    // The two names are cat and the temporary file; leaving the block without Commit must remove
    // the latter.
    EXPECT_EQ(Names().size(), 2u);
  }
  {
    // The text has eight bytes against a limit of 2, so writing fails partway and must be reported
    // as a full disk.
    voldex::test::FileSizeLimit limit(2);
    EXPECT_EQ(Replace(Path("cat"), "too long", Path("bck")), dos::kDiskFull);
  }
  EXPECT_EQ(Read("cat"), "old");
  EXPECT_EQ(Names(), std::set<std::string>{"cat"});
}

TEST_F(FileReplacementTest, ABackupThatCannotBeRemovedStopsTheReplacementBeforeAnyChange) {
  tree_.WriteFile("cat", "old");
  // This makes bck a directory with something in it, which cannot give way to a backup file.
  tree_.WriteFile("bck/kept", "in use");

  EXPECT_EQ(Replace(Path("cat"), "new", Path("bck")), dos::kAccessDenied);

  EXPECT_EQ(Read("cat"), "old");
  EXPECT_EQ(Read("bck/kept"), "in use");
  EXPECT_EQ(Names(), (std::set<std::string>{"bck", "cat"}));
}

TEST_F(FileReplacementTest, TheNewVersionKeepsThePermissionsOfTheOld) {
  tree_.WriteFile("cat", "old");
  // New files commonly get 0644, so finding 0640 afterwards shows the mode came from the old file.
  std::filesystem::permissions(Path("cat"), std::filesystem::perms(0640));

  ASSERT_EQ(Replace(Path("cat"), "new"), dos::kNoError);

  struct stat info;
  ASSERT_EQ(stat(Path("cat").c_str(), &info), 0);
  // The mask drops the file type bits and keeps the permissions with setuid, setgid and sticky.
  EXPECT_EQ(info.st_mode & 07777, 0640u);
}

TEST_F(FileReplacementTest, ALinkIsFollowedToTheFileItNamesAndStaysALink) {
  tree_.WriteFile("store/real", "old");
  std::filesystem::create_symlink("store/real", Path("link"));
  // Two hops, link2 to link to store/real, so following a single link would not be enough.
  std::filesystem::create_symlink("link", Path("link2"));
  std::filesystem::create_symlink("store/missing", Path("dangling"));

  dos::FileReplacement replacement;
  ASSERT_EQ(replacement.Begin(Path("link2")), dos::kNoError);
  // The path is fully resolved, so Commit replaces store/real and leaves the links alone.
  EXPECT_EQ(replacement.replaced(), Path("store/real"));
  ASSERT_EQ(replacement.file().Write("new", 3), dos::kNoError);
  ASSERT_EQ(replacement.Commit(Path("store/real.bck")), dos::kNoError);
  // The link names a file that does not exist; the replacement creates it at store/missing.
  ASSERT_EQ(Replace(Path("dangling"), "made"), dos::kNoError);

  EXPECT_TRUE(std::filesystem::is_symlink(Path("link")));
  EXPECT_TRUE(std::filesystem::is_symlink(Path("link2")));
  EXPECT_TRUE(std::filesystem::is_symlink(Path("dangling")));
  EXPECT_EQ(Read("store/real"), "new");
  EXPECT_EQ(Read("store/real.bck"), "old");
  EXPECT_EQ(Read("store/missing"), "made");
}

}  // namespace
