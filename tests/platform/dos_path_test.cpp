/*
 * Checks the translation between DOS paths and host paths in both directions, together with the
 * current DOS directory that relative paths start from. The fixture builds a small tree with
 * mixed-case names and maps D: to it and E: to a folder inside it, while C: and Z: come from the
 * defaults. ResolveDosPath turns a DOS path into a host path or a DOS error, and HostToDosPath
 * goes back by choosing a drive and the DOS name of each component. What one direction produces,
 * the other must accept, which the round-trip and alias tests hold it to.
 */
#include "platform/dos/dos_path.h"

#include <gtest/gtest.h>

#include "platform/dos/drive_table.h"
#include "tests/support/test_environment.h"

namespace {

using platform::dos::DosError;
using platform::dos::Drive;
using platform::dos::Drives;
using platform::dos::PathUse;
namespace dos = platform::dos;

using voldex::test::DriveAt;

// D: is a small tree; E: is a directory inside it, for the longest-prefix rule.
class DosPathTest : public testing::Test {
 protected:
  // Three files differ in nothing but case, so the tree needs a case-sensitive host file system.
  // D: is mapped with a small letter and still answers to "D:\\" in the tests.
  DosPathTest() {
    tree_.WriteFile("Docs/Readme.TXT", "r");
    tree_.WriteFile("Docs/notes.txt", "n");
    tree_.WriteFile("MiXed/file.dat", "f");
    tree_.WriteFile("same.txt", "1");
    tree_.WriteFile("Same.Txt", "2");
    tree_.WriteFile("SAME.TXT", "3");
    tree_.WriteFile("caf\xC3\xA9.txt", "c");
    Drives().Map(DriveAt('d', tree_.path()));
    Drives().Map(DriveAt('E', tree_.path() / "Docs"));
  }

  // The check is not fatal: after a failed resolve the test goes on and compares whatever path was
  // left in host.
  std::filesystem::path Resolve(std::string_view dosPath, PathUse use = PathUse::kExisting) {
    std::filesystem::path host;
    const DosError error = dos::ResolveDosPath(dosPath, use, host);
    EXPECT_EQ(error, dos::kNoError) << dosPath;
    return host;
  }

  // The counterpart of Resolve for paths that are expected to fail; the host path is dropped.
  DosError ResolveError(std::string_view dosPath, PathUse use = PathUse::kExisting) {
    std::filesystem::path host;
    return dos::ResolveDosPath(dosPath, use, host);
  }

  voldex::test::ScopedVoldexHome home_;
  voldex::test::TempDir tree_;
};

TEST_F(DosPathTest, ResolvesEachComponentWithoutRegardToCase) {
  // ".." at the root stays at the root, and doubled backslashes count as one. For "SAME.txt" no
  // file has that exact spelling, so byte order decides: "SAME.TXT" comes before "Same.Txt" and
  // "same.txt". The byte C9 is a capital accented letter that still finds the small one stored as
  // UTF-8.
  const struct {
    std::string_view dosPath;
    std::string_view host;  // below D:'s root
  } cases[] = {
      {"D:\\DOCS\\README.TXT", "Docs/Readme.TXT"},
      {"d:/docs/readme.txt", "Docs/Readme.TXT"},
      {"D:\\Docs\\.\\..\\docs\\NOTES.TXT", "Docs/notes.txt"},
      {"D:\\..\\..\\MIXED\\FILE.DAT", "MiXed/file.dat"},
      {"D:\\mixed\\\\file.dat", "MiXed/file.dat"},
      {"D:\\Same.Txt", "Same.Txt"},  // the exact spelling wins
      {"D:\\same.txt", "same.txt"},
      {"D:\\SAME.txt", "SAME.TXT"},  // otherwise the first in byte order
      {"D:\\CAF\xC9.TXT", "caf\xC3\xA9.txt"},
      {"D:\\", ""},
      {"D:\\docs\\..", ""},
  };
  for (const auto& c : cases) {
    // Appending an empty path would add a trailing slash and make the comparison fail, so the root
    // is compared on its own.
    const std::filesystem::path expected = c.host.empty() ? tree_.path() : tree_.path() / c.host;
    EXPECT_EQ(Resolve(c.dosPath), expected) << c.dosPath;
  }
}

TEST_F(DosPathTest, AnswersTheDosErrorOfWhatIsMissing) {
  // kFileNotFound is kept for a missing last component whose directory exists. A missing directory
  // on the way, or a file used as one, gives kPathNotFound. "1:" is no drive letter and answers
  // like an unmapped drive.
  const struct {
    std::string_view dosPath;
    DosError error;
  } cases[] = {
      {"D:\\DOCS\\MISSING.TXT", dos::kFileNotFound},
      {"D:\\NODIR\\README.TXT", dos::kPathNotFound},
      {"D:\\DOCS\\README.TXT\\X", dos::kPathNotFound},
      {"D:\\DOCS\\README.TXT\\X\\Y", dos::kPathNotFound},
      {"Q:\\README.TXT", dos::kInvalidDrive},
      {"1:\\README.TXT", dos::kInvalidDrive},
  };
  for (const auto& c : cases) EXPECT_EQ(ResolveError(c.dosPath), c.error) << c.dosPath;
}

TEST_F(DosPathTest, DriveWhoseDirectoryIsGoneIsNotReady) {
  // The missing root comes to light when the drive is used, both by resolving a path and by
  // changing to it.
  Drives().Map(DriveAt('A', tree_.path() / "no-medium"));
  EXPECT_EQ(ResolveError("A:\\"), dos::kDriveNotReady);
  EXPECT_EQ(dos::SetCurrentDosDirectory("A:\\"), dos::kDriveNotReady);
}

TEST_F(DosPathTest, NewLastComponentKeepsItsSpelling) {
  // With kMayBeCreated a missing last component is no error and keeps the caller's spelling,
  // converted to UTF-8: the byte C9 becomes C3 89. A file that already exists is still found under
  // its own spelling, so README.txt leads to Readme.TXT and no second file would be made. Missing
  // directories fail as before.
  EXPECT_EQ(Resolve("D:\\DOCS\\NewFile.Txt", PathUse::kMayBeCreated),
            tree_.path() / "Docs" / "NewFile.Txt");
  EXPECT_EQ(Resolve("D:\\DOCS\\README.txt", PathUse::kMayBeCreated),
            tree_.path() / "Docs" / "Readme.TXT");
  EXPECT_EQ(Resolve("D:\\NEU\xC9.TXT", PathUse::kMayBeCreated), tree_.path() / "NEU\xC3\x89.TXT");
  EXPECT_EQ(ResolveError("D:\\NODIR\\NEW.TXT", PathUse::kMayBeCreated), dos::kPathNotFound);
}

TEST_F(DosPathTest, DefaultDriveCIsTheVoldexHome) {
  EXPECT_EQ(Resolve("C:\\WINDOWS"), home_.WindowsDir());
}

TEST_F(DosPathTest, RelativePathsStartAtTheCurrentDirectory) {
  EXPECT_EQ(dos::CurrentDosDirectory(), "C:\\");
  EXPECT_EQ(Resolve("windows"), home_.WindowsDir());

  ASSERT_EQ(dos::SetCurrentDosDirectory("d:/docs/"), dos::kNoError);
  // The stored directory has a capital drive letter, backslashes and no trailing slash, but keeps
  // the caller's "docs" instead of the host's "Docs".
  EXPECT_EQ(dos::CurrentDosDirectory(), "D:\\docs");
  EXPECT_EQ(Resolve("README.TXT"), tree_.path() / "Docs" / "Readme.TXT");
  // A drive letter without a backslash is relative to that drive: D: starts in its current
  // directory, and C: below starts at its root although D: is current. A leading backslash without
  // a letter means the root of the current drive.
  EXPECT_EQ(Resolve("D:NOTES.TXT"), tree_.path() / "Docs" / "notes.txt");
  EXPECT_EQ(Resolve("..\\MIXED"), tree_.path() / "MiXed");
  EXPECT_EQ(Resolve("\\MIXED"), tree_.path() / "MiXed");
  EXPECT_EQ(Resolve("C:WINDOWS"), home_.WindowsDir());

  ASSERT_EQ(dos::SetCurrentDosDirectory("..\\MIXED"), dos::kNoError);
  EXPECT_EQ(dos::CurrentDosDirectory(), "D:\\MIXED");
}

TEST_F(DosPathTest, FailedChangeOfDirectoryKeepsTheCurrentOne) {
  ASSERT_EQ(dos::SetCurrentDosDirectory("D:\\DOCS"), dos::kNoError);
  // The three failures are a file, a missing folder and an unmapped drive. The old directory must
  // survive them all, since relative paths would otherwise start from a place that cannot be
  // searched.
  EXPECT_EQ(dos::SetCurrentDosDirectory("D:\\DOCS\\README.TXT"), dos::kPathNotFound);
  EXPECT_EQ(dos::SetCurrentDosDirectory("D:\\NODIR"), dos::kPathNotFound);
  EXPECT_EQ(dos::SetCurrentDosDirectory("Q:\\"), dos::kInvalidDrive);
  EXPECT_EQ(dos::CurrentDosDirectory(), "D:\\DOCS");
}

TEST_F(DosPathTest, HostPathTakesTheDriveWithTheLongestRootAndTheDosNames) {
  // Roots are compared by whole components: "Docsx" begins with the text of E:'s root but belongs
  // to D:. Dots are resolved before the drive is chosen, or "Docs/../MiXed" would land on E:. Z:
  // has the root "/", so it takes what no deeper root covers.
  const struct {
    std::filesystem::path host;
    std::string_view dosPath;
  } cases[] = {
      {tree_.path() / "MiXed" / "file.dat", "D:\\MIXED\\FILE.DAT"},
      {tree_.path() / "Docs" / "Readme.TXT", "E:\\README.TXT"},
      {tree_.path() / "Docsx", "D:\\Docsx"},  // not there: spelled as given
      {tree_.path() / "Docs" / ".." / "MiXed" / "", "D:\\MIXED"},
      {tree_.path() / "caf\xC3\xA9.txt", "D:\\CAF\xC9.TXT"},
      {tree_.path() / "same.txt", "D:\\SA1TWZ~1.TXT"},  // SAME.TXT keeps the 8.3 name
      {tree_.path(), "D:\\"},
      {tree_.path() / "Docs" / "", "E:\\"},
      {home_.WindowsDir() / "VOLDEX.INI", "C:\\WINDOWS\\VOLDEX.INI"},
      {"/usr/bin", "Z:\\USR\\BIN"},
      {"/", "Z:\\"},
  };
  for (const auto& c : cases) {
    // The fallback text makes a missing result show up as a readable mismatch instead of an
    // exception.
    EXPECT_EQ(dos::HostToDosPath(c.host).value_or("(none)"), c.dosPath) << c.host;
  }
}

TEST_F(DosPathTest, HostPathRoundTripsThroughResolve) {
  const std::filesystem::path host = tree_.path() / "MiXed" / "file.dat";
  const std::optional<std::string> dosPath = dos::HostToDosPath(host);
  ASSERT_TRUE(dosPath.has_value());
  EXPECT_EQ(Resolve(*dosPath), host);
}

TEST_F(DosPathTest, HostPathWithNamesTheCodePageCannotSpellTakesTheirAliases) {
  const std::filesystem::path host = tree_.WriteFile("\xE6\x97\xA5\xE6\x9C\xAC.txt", "j");
  const std::optional<std::string> dosPath = dos::HostToDosPath(host);
  // A host name outside the code page has no direct spelling, so its generated alias stands in,
  // and that alias must lead back to the same file.
  EXPECT_EQ(dosPath.value_or("(none)"), "D:\\__PRLK~1.TXT");
  EXPECT_EQ(Resolve(dosPath.value_or("")), host);
}

// Regression: the recent-catalog list keeps DOS paths; a sibling folder
// made later renumbered the folder's alias, and the entry opened the
// sibling's catalog.
TEST_F(DosPathTest, ADosPathTakenBeforeASiblingCameStillLeadsToItsFile) {
  const std::filesystem::path catalog = tree_.WriteFile("projects-new/A.CAT", "new");
  const std::optional<std::string> kept = dos::HostToDosPath(catalog);
  ASSERT_EQ(kept.value_or("(none)"), "D:\\PRU3HJ~1\\A.CAT");

  // By name, both new folders sort before "projects-new". An alias that depended on the position
  // in the directory would change here, so the kept path must still reach the old catalog, and the
  // sibling needs an alias of its own.
  const std::filesystem::path sibling = tree_.WriteFile("projects-alpha/A.CAT", "alpha");
  tree_.WriteFile("projects-0/A.CAT", "zero");
  EXPECT_EQ(Resolve(*kept), catalog);
  EXPECT_EQ(dos::HostToDosPath(catalog), kept);
  EXPECT_EQ(Resolve(dos::HostToDosPath(sibling).value_or("")), sibling);

  // Taking a sibling away must not disturb the alias either.
  std::filesystem::remove_all(tree_.path() / "projects-0");
  EXPECT_EQ(Resolve(*kept), catalog);
}

TEST_F(DosPathTest, HostPathOutsideEveryDriveOrCodePageHasNoDosPath) {
  // The file does not exist, so it has no alias to fall back on, and its name cannot be written in
  // the code page.
  EXPECT_FALSE(dos::HostToDosPath(tree_.path() / "missing-\xE6\x97\xA5.txt").has_value());
  // Z: covered the whole host tree; without it "/usr/bin" lies under no drive root.
  Drives().Unmap('Z');
  EXPECT_FALSE(dos::HostToDosPath("/usr/bin").has_value());
}

}  // namespace
