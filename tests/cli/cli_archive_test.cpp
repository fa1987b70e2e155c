/*
 * Runs the archive commands as a user would and compares their exit status, output, errors and
 * message boxes with exact text. The fixture pins a temporary disk to D:, builds ZIP files on it
 * with the system's own tools and creates an empty catalog. The list-archive tests pass host paths
 * straight to the command; the archives tests first catalogue the disk, which writes a listing
 * (.ACT) and a companion (.LFN), and then print from those. The later tests edit or remove these
 * two files between runs to see which names and sizes are shown.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "catalog/file/catalog_file.h"
#include "catalog/file/catalog_loader.h"
#include "catalog/model/catalog.h"
#include "catalog/volumes/archive_contents.h"
#include "cli/json_line.h"
#include "tests/arclist/archive_fixtures.h"
#include "tests/cli/cli_run.h"
#include "tests/support/catalog_builder.h"
#include "tests/support/scoped_time_zone.h"

namespace voldex::cli {
namespace {

namespace fs = std::filesystem;

// The system's temporary directory moved into one of the test's own while
// it lives, so that what a command leaves there can be seen.
class ScopedTemporaryDirectory {
 public:
  // dir_ is built before this body runs, so its own directory is made while TMPDIR still has the
  // caller's value.
  ScopedTemporaryDirectory() {
    // Copied before setenv is called, because getenv's pointer may not survive a change to the
    // environment.
    if (const char* saved = std::getenv("TMPDIR")) saved_ = saved;
    setenv("TMPDIR", dir_.path().c_str(), 1);
  }
  ~ScopedTemporaryDirectory() {
    // An unset and an empty TMPDIR both leave saved_ empty, so both end up unset afterwards. The
    // variable is put back before dir_ is destroyed, as members go after this body.
    if (saved_.empty()) {
      unsetenv("TMPDIR");
    } else {
      setenv("TMPDIR", saved_.c_str(), 1);
    }
  }
  // Meaningful once the command has returned: a file it made and removed again goes unnoticed, one
  // it left behind does not. A subdirectory counts as content too.
  bool Empty() const { return fs::is_empty(dir_.path()); }

 private:
  test::TempDir dir_;
  std::string saved_;
};

// A disk pinned to D: holding archives made by zip (members stored, dated
// 17 May 2020 10:20:30), and a catalog in C:\CATS.
class CliArchiveTest : public ::testing::Test {
 protected:
  // The pin is a symbolic link named after the drive letter, and it must be there before a test
  // catalogues D:. The directory for the catalog has to exist before the new command writes into
  // it. A failure here is an EXPECT because ASSERT returns from the function, which a constructor
  // does not allow.
  CliArchiveTest() {
    fs::create_directories(home_.DriveC() / "cats");
    fs::create_directories(home_.home() / "dosdevices");
    fs::create_directory_symlink(disk_.path(), home_.home() / "dosdevices" / "d:");
    EXPECT_EQ(RunCommand({"new", catalog_}).status, kExitOk);
  }

  // Members are given as "name=content"; names may hold a directory.
  fs::path Zip(const std::string& relative, const std::vector<std::string>& members) const {
    // Members are staged apart from the disk, so that the disk holds the archive and not the loose
    // files, which would otherwise be catalogued with it.
    const test::TempDir staging;
    std::string names;
    for (const std::string& member : members) {
      // Splits at the first equals sign, so content may hold more of them. Without any, npos + 1
      // wraps to 0 and the whole string serves as both name and content.
      const std::size_t equals = member.find('=');
      staging.WriteFile(member.substr(0, equals), member.substr(equals + 1));
      // The single quotes let a name hold spaces, as "A very long file name.txt" does; a name with
      // a single quote in it would end the quoting early.
      names += " '" + member.substr(0, equals) + "'";
    }
    const fs::path archive = disk_.path() / relative;
    fs::create_directories(archive.parent_path());
    // zip runs inside the staging directory so that it records relative names. -0 stores the
    // members, which makes packed and original size equal, and -X leaves out extra file
    // attributes. Seconds are even because a ZIP's DOS time counts in steps of two. An archive
    // that already exists would be added to, so each test uses a path once.
    const std::string command = "cd '" + staging.path().string() +
                                "' && touch -d '2020-05-17 10:20:30'" + names +
                                " && zip -q -X -0 '" + archive.string() + "'" + names;
    // EXPECT and not ASSERT, since ASSERT cannot be used in a function that returns a value; the
    // command is printed on failure.
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    return archive;
  }

  // --replace does no harm when the volume is new, so the same call serves for a first and a
  // repeated run.
  CliResult CatalogueDisk(const std::string& id) const {
    return RunCommand({"catalog", catalog_, "D:", "--id", id, "--replace"});
  }
  // Loads the catalog afresh from its file, so it reports what the command saved and not what it
  // held in memory. The result is empty both for a volume without a listing and for one that is
  // not found, but the latter also fails the expectation.
  std::string ListingName(const std::string& id) const {
    Catalog catalog;
    catalog.path = "C:\\CATS\\HOME.CAT";
    EXPECT_EQ(LoadCatalog(catalog), LoadResult{});
    EXPECT_TRUE(FindVolume(catalog, id));
    return catalog.currentVolume ? std::string(catalog.currentVolume->ListingName()) : "";
  }
  // Holds the files that cataloguing writes for a volume with archives: the listing name plus
  // .ACT, and the same name plus .LFN for the companion.
  fs::path ArchiveDirectory() const { return home_.WindowsDir() / "voldex" / "archives"; }

  // Declared first because catalog_ is initialised from its drive C, and members are initialised
  // in the order of declaration.
  test::ScopedVoldexHome home_;
  test::ScriptedMessageBox boxes_;
  test::FixedClock clock_{test::kToday};
  test::TempDir disk_;
  std::string catalog_ = (home_.DriveC() / "cats" / "HOME.CAT").string();
};

// The total is 5 bytes of "hello" plus 10 of "guide text". In the DOS view the directory docs/ is
// dropped and names are padded to 8 + 3 characters without a dot.
TEST_F(CliArchiveTest, ListArchivePrintsTheArchiveRecordAndEveryMember) {
  const ScopedTemporaryDirectory temporary;
  const fs::path archive = Zip("notes.zip", {"readme.txt=hello", "docs/guide.doc=guide text"});

  const CliResult result = RunCommand({"list-archive", "--dos", archive.string()});
  EXPECT_EQ(result.status, kExitOk) << result.err;
  EXPECT_EQ(result.out,
            "Archive NOTES   ZIP: 2 members, 15 bytes, latest 17-05-20\n"
            "Name         Original  Packed  Date      Time\n"
            "readme  txt         5       5  17-05-20  10:20:30\n"
            "guide   doc        10      10  17-05-20  10:20:30\n");
  EXPECT_TRUE(temporary.Empty());
}

// Four ways to have nothing to list: a file that is no archive, a ZIP name over other content, a
// missing file and a FIFO. Each must fail with a message and leave the output empty, so that a
// script reading it gets no half listing.
TEST_F(CliArchiveTest, ListArchiveFailsWhenNothingIsListed) {
  const ScopedTemporaryDirectory temporary;
  disk_.WriteFile("plain.txt", "no archive");
  disk_.WriteFile("broken.zip", "PK not really a zip file");
  // A FIFO nobody writes to is refused at once instead of waited on.
  ASSERT_EQ(mkfifo((disk_.path() / "fifo.zip").c_str(), 0600), 0);
  for (const std::string name : {"plain.txt", "broken.zip", "missing.zip", "fifo.zip"}) {
    const CliResult result = RunCommand({"list-archive", "--dos", (disk_.path() / name).string()});
    EXPECT_EQ(result.status, kExitFailed) << name;
    EXPECT_EQ(result.out, "") << name;
    EXPECT_NE(result.err.find("nothing listed"), std::string::npos) << result.err;
  }
  // Without an archive the command line itself is wrong, which has a status of its own.
  EXPECT_EQ(RunCommand({"list-archive"}).status, kExitUsage);
  EXPECT_TRUE(temporary.Empty());
}

// Two archives share a directory, one lies elsewhere, and the first is named again at the end, so
// the command has to return to a directory it has left. Listings follow the order of the arguments
// and a repeated one is printed again.
TEST_F(CliArchiveTest, ListArchiveListsEveryArchiveInTurn) {
  const ScopedTemporaryDirectory temporary;
  const fs::path first = Zip("one/a.zip", {"a.txt=aaa"});
  const fs::path second = Zip("one/b.zip", {"b.txt=bb"});
  const fs::path third = Zip("two/c.zip", {"c1.txt=c", "c2.txt=cccc"});

  const CliResult result = RunCommand(
      {"list-archive", "--dos", first.string(), second.string(), third.string(), first.string()});
  EXPECT_EQ(result.status, kExitOk) << result.err;
  EXPECT_EQ(result.err, "");
  const std::string a =
      "Archive A       ZIP: 1 members, 3 bytes, latest 17-05-20\n"
      "Name         Original  Packed  Date      Time\n"
      "a       txt         3       3  17-05-20  10:20:30\n";
  // A blank line stands between listings but not after the last.
  EXPECT_EQ(result.out, a +
                            "\n"
                            "Archive B       ZIP: 1 members, 2 bytes, latest 17-05-20\n"
                            "Name         Original  Packed  Date      Time\n"
                            "b       txt         2       2  17-05-20  10:20:30\n"
                            "\n"
                            "Archive C       ZIP: 2 members, 5 bytes, latest 17-05-20\n"
                            "Name         Original  Packed  Date      Time\n"
                            "c1      txt         1       1  17-05-20  10:20:30\n"
                            "c2      txt         4       4  17-05-20  10:20:30\n"
                            "\n" +
                            a);
  EXPECT_TRUE(temporary.Empty());
}

// One bad argument makes the final status a failure, yet the good archive is still printed both
// times it is named.
TEST_F(CliArchiveTest, ListArchiveGoesOnPastArchivesThatListNothing) {
  const ScopedTemporaryDirectory temporary;
  const fs::path good = Zip("good.zip", {"g.txt=g"});
  disk_.WriteFile("broken.zip", "PK not really a zip file");
  const std::string broken = (disk_.path() / "broken.zip").string();
  const std::string missing = (disk_.path() / "missing.zip").string();
  // Its directory does not exist either, so it gets the "no drive holds" message, while
  // missing.zip in an existing directory gets "nothing listed from".
  const std::string nowhere = (disk_.path() / "no" / "such" / "dir.zip").string();

  const CliResult result =
      RunCommand({"list-archive", "--dos", broken, good.string(), missing, nowhere, good.string()});
  EXPECT_EQ(result.status, kExitFailed);
  const std::string listing =
      "Archive GOOD    ZIP: 1 members, 1 bytes, latest 17-05-20\n"
      "Name         Original  Packed  Date      Time\n"
      "g       txt         1       1  17-05-20  10:20:30\n";
  // The failures between the two listings leave no extra blank lines.
  EXPECT_EQ(result.out, listing + "\n" + listing);
  // Errors come in the order of the arguments, with each path as it was given.
  EXPECT_EQ(result.err, "voldex-cli: nothing listed from " + broken +
                            "\n"
                            "voldex-cli: nothing listed from " +
                            missing +
                            "\n"
                            "voldex-cli: no drive holds " +
                            nowhere + "\n");
  EXPECT_TRUE(temporary.Empty());
}

// One letter serves every directory in turn: more directories than there
// are drive letters all get listed.
TEST_F(CliArchiveTest, ListArchiveTakesArchivesFromAnyNumberOfDirectories) {
  // 30 directories against 26 letters: if each directory kept a letter of its own, the later ones
  // would find none left.
  std::vector<std::string> arguments{"list-archive", "--dos"};
  for (int i = 0; i < 30; ++i) {
    const std::string name = "m" + std::to_string(i) + ".txt";
    // The archives are all called x.zip, so the member name is what tells them apart in the
    // output.
    arguments.push_back(Zip("d" + std::to_string(i) + "/x.zip", {name + "=" + name}).string());
  }
  const CliResult result = RunCommand(arguments);
  EXPECT_EQ(result.status, kExitOk) << result.err;
  for (int i = 0; i < 30; ++i) {
    // The name is padded to 8 characters before the extension: "m0" takes six spaces and "m10"
    // five. The padding also keeps m1 from being found inside the line of m10.
    const std::string line = "m" + std::to_string(i) + (i < 10 ? "      txt" : "     txt");
    EXPECT_NE(result.out.find(line), std::string::npos) << line;
  }
}

// Case variants of one name: the first in byte order owns the 8.3 name, the
// other is seen through an alias, and each argument lists its own archive.
TEST_F(CliArchiveTest, ListArchiveListsTheArchiveNamedAmongCaseVariants) {
  // 'N' is 0x4E and 'n' is 0x6E, so Notes.zip sorts first and keeps NOTES.ZIP. This needs a file
  // system that tells case apart; elsewhere the second call would add its member to the first
  // archive.
  const fs::path upper = Zip("Notes.zip", {"upper.txt=u"});
  const fs::path lower = Zip("notes.zip", {"lower.txt=l"});

  // The alias is named first, so a lookup that fell back to the plain 8.3 name would show
  // upper.txt twice.
  const CliResult result = RunCommand({"list-archive", "--dos", lower.string(), upper.string()});
  EXPECT_EQ(result.status, kExitOk) << result.err;
  EXPECT_EQ(result.out,
            "Archive NOZ3G8~1ZIP: 1 members, 1 bytes, latest 17-05-20\n"
            "Name         Original  Packed  Date      Time\n"
            "lower   txt         1       1  17-05-20  10:20:30\n"
            "\n"
            "Archive NOTES   ZIP: 1 members, 1 bytes, latest 17-05-20\n"
            "Name         Original  Packed  Date      Time\n"
            "upper   txt         1       1  17-05-20  10:20:30\n");
}

// The archive in the root comes before the one in SUB although A sorts before B, so the order goes
// by directory first. The volume is asked for as "disk1" to show that the case of an ID does not
// matter.
TEST_F(CliArchiveTest, CatalogListsArchivesAndArchivesPrintsThemVolumeByVolume) {
  Zip("B.ZIP", {"b.txt=bee"});
  Zip("SUB/A.ZIP", {"a1.txt=a", "a2.txt=aa"});
  ASSERT_EQ(CatalogueDisk("DISK1").status, kExitOk);
  EXPECT_FALSE(ListingName("DISK1").empty());

  const CliResult result = RunCommand({"archives", catalog_, "disk1", "--dos"});
  EXPECT_EQ(result.status, kExitOk) << result.err;
  EXPECT_EQ(result.out,
            "Archive B       ZIP: 1 members, 3 bytes, latest 17-05-20\n"
            "Name         Original  Packed  Date      Time\n"
            "b       txt         3       3  17-05-20  10:20:30\n"
            "\n"
            "Archive A       ZIP: 2 members, 3 bytes, latest 17-05-20\n"
            "Name         Original  Packed  Date      Time\n"
            "a1      txt         1       1  17-05-20  10:20:30\n"
            "a2      txt         2       2  17-05-20  10:20:30\n");
}

// The option is read from VOLDEX.INI, which therefore has to be written before the disk is
// catalogued. The volume itself is still catalogued with success.
TEST_F(CliArchiveTest, CatalogLeavesArchivesAloneWhenScanArchivesIsOff) {
  test::WriteHostFile(home_.WindowsDir() / "VOLDEX.INI", "[Options]\r\nScan_Archives=NO\r\n");
  Zip("B.ZIP", {"b.txt=bee"});
  ASSERT_EQ(CatalogueDisk("DISK1").status, kExitOk);
  EXPECT_EQ(ListingName("DISK1"), "");
  // is_empty throws for a path that does not exist, so this also expects the directory to have
  // been created.
  EXPECT_TRUE(fs::is_empty(ArchiveDirectory()));
}

// The order matters: PLAIN is catalogued while the disk has no archive, and B.ZIP is added before
// GONE. The first volume thus has no listing name, while the second has a name whose file is then
// removed.
TEST_F(CliArchiveTest, ArchivesTellsWhyAVolumeHasNoListing) {
  disk_.WriteFile("README.TXT", "no archives here");
  ASSERT_EQ(CatalogueDisk("PLAIN").status, kExitOk);
  Zip("B.ZIP", {"b.txt=bee"});
  ASSERT_EQ(CatalogueDisk("GONE").status, kExitOk);
  const std::string listing = ListingName("GONE");
  ASSERT_FALSE(listing.empty());
  fs::remove(ArchiveDirectory() / (listing + ".ACT"));

  EXPECT_EQ(RunCommand({"archives", catalog_, "PLAIN"}).status, kExitFailed);
  EXPECT_EQ(RunCommand({"archives", catalog_, "GONE"}).status, kExitFailed);
  // An ASSERT, because the lines below index into the boxes.
  ASSERT_EQ(boxes_.shown().size(), 2u);
  EXPECT_EQ(boxes_.shown()[0].text,
            "The contents of archive-files on volume PLAIN have not been cataloged");
  // The two captions differ by one letter, "Archives" here and "Archive" below, and are compared
  // exactly.
  EXPECT_EQ(boxes_.shown()[0].caption, "Archives-contents not available");
  EXPECT_EQ(boxes_.shown()[1].text,
            "Archive-contents should be in file c:\\windows\\voldex\\archives\\" + listing +
                ".ACT, but this file cannot be found ");
  EXPECT_EQ(boxes_.shown()[1].caption, "Archive-contents not available");

  // An unknown volume is told in the error output; leaving the volume out altogether is a usage
  // error.
  const CliResult unknown = RunCommand({"archives", catalog_, "NOSUCH"});
  EXPECT_EQ(unknown.status, kExitFailed);
  EXPECT_NE(unknown.err.find("no volume NOSUCH"), std::string::npos) << unknown.err;
  EXPECT_EQ(RunCommand({"archives", catalog_}).status, kExitUsage);
}

}  // namespace
}  // namespace voldex::cli

namespace voldex::cli {
namespace {

// Test bodies run in the zone set by timeZone_, but the base constructor has run before that
// member exists. In a POSIX zone string the offset counts westwards, hence -2:30 for a zone east
// of UTC.
class CliWholeArchiveTest : public CliArchiveTest {
 protected:
  // A ZIP of long and accented names in a directory of a long name, and
  // one whose second member says it holds over 5 GiB.
  void MakeArchives() {
    // The contents "long name" and "accents" are 9 and 7 bytes, which gives the 16 bytes in the
    // expected listings.
    Zip("Sub Dir/My Archive.zip", {std::string(test::kLongName) + "=long name",
                                   std::string(test::kAccentedPath) + "=accents"});
    // The script is passed inside double quotes, so it may not hold any itself. It runs in the
    // disk's root, which is where HUGE.ZIP is expected.
    const std::string huge = "cd '" + disk_.path().string() + "' && python3 -c \"" +
                             std::string(test::kHugeZipScript) + "\"";
    // On failure this returns from MakeArchives and not from the test that called it, so the test
    // runs on and fails again later.
    ASSERT_EQ(std::system(huge.c_str()), 0);
  }
  // Needs DISK1 to be catalogued already, since the name is read from the saved catalog.
  std::string ListingPath() const {
    return (ArchiveDirectory() / (ListingName("DISK1") + ".ACT")).string();
  }

  // 2 hours 30 minutes east of UTC, so that local times show their offset.
  test::ScopedTimeZone timeZone_{"<+0230>-2:30"};
};

// The member's path comes last, where a long one pushes nothing aside.
const std::string kWholeListing =
    "Archive HUGE.ZIP: 2 members, 5,368.7M bytes, latest 04-03-21\n"
    "Original  Packed  Date      Time      Name\n"
    "       5       7  04-03-21  05:06:06  small.txt\n"
    "5,368.7M      11  04-03-21  05:06:06  disk image.bin\n"
    "\n"
    "Archive Sub Dir/My Archive.zip: 2 members, 16 bytes, latest 17-05-20\n"
    "Original  Packed  Date      Time      Name\n"
    "       9       9  17-05-20  10:20:30  A very long file name.txt\n"
    "       7       7  17-05-20  10:20:30  docs/r\xC3\xA9sum\xC3\xA9 caf\xC3\xA9.txt\n";

// The records hold sizes in 32 bits. The member of 5,368,710,120 bytes is capped at 4,294,967,295
// and shown as 4,294.9M, and the total wraps: 5 + 4,294,967,295 is 4 more than 2^32, hence "4
// bytes". Names that do not fit 8.3 lose their directory and dot and are cut to 11 characters, so
// "disk image.bin" becomes "disk imageb".
const std::string kDosListing =
    "Archive HUGE    ZIP: 2 members, 4 bytes, latest 04-03-21\n"
    "Name         Original  Packed  Date      Time\n"
    "small   txt         5       7  04-03-21  05:06:06\n"
    "disk imageb  4,294.9M      11  04-03-21  05:06:06\n"
    "\n"
    "Archive MYCUHA~1ZIP: 2 members, 16 bytes, latest 17-05-20\n"
    "Name         Original  Packed  Date      Time\n"
    "A very long         9       9  17-05-20  10:20:30\n"
    "r\xC3\xA9sum\xC3\xA9 caf\xC3\xA9         7       7  17-05-20  10:20:30\n";

// The records alone, as the whole view shows an archive its companion
// does not describe: the view's columns, the records' names and sizes.
const std::string kRecordsInWholeColumns =
    "Archive HUGE    ZIP: 2 members, 4 bytes, latest 04-03-21\n"
    "Original  Packed  Date      Time      Name\n"
    "       5       7  04-03-21  05:06:06  small   txt\n"
    "4,294.9M      11  04-03-21  05:06:06  disk imageb\n"
    "\n"
    "Archive MYCUHA~1ZIP: 2 members, 16 bytes, latest 17-05-20\n"
    "Original  Packed  Date      Time      Name\n"
    "       9       9  17-05-20  10:20:30  A very long\n"
    "       7       7  17-05-20  10:20:30  r\xC3\xA9sum\xC3\xA9 caf\xC3\xA9\n";

// Both views come from one cataloguing run. The whole view adds up the true sizes, 5 +
// 5,368,710,120 = 5,368,710,125 bytes, and cuts them to 5,368.7M without rounding up.
TEST_F(CliWholeArchiveTest, ArchivesShowsWholeNamesAndTrueSizesByDefault) {
  MakeArchives();
  ASSERT_EQ(CatalogueDisk("DISK1").status, kExitOk);
  const CliResult whole = RunCommand({"archives", catalog_, "DISK1"});
  EXPECT_EQ(whole.status, kExitOk) << whole.err;
  EXPECT_EQ(whole.out, kWholeListing);
  const CliResult dos = RunCommand({"archives", catalog_, "DISK1", "--dos"});
  EXPECT_EQ(dos.status, kExitOk) << dos.err;
  EXPECT_EQ(dos.out, kDosListing);
}

// Every line parses as JSON (Python's reader says so) and holds what the
// archive says.
TEST_F(CliWholeArchiveTest, ArchivesJsonGivesOneObjectPerMember) {
  MakeArchives();
  ASSERT_EQ(CatalogueDisk("DISK1").status, kExitOk);
  const CliResult result = RunCommand({"archives", catalog_, "DISK1", "--json"});
  EXPECT_EQ(result.status, kExitOk) << result.err;
  // Sizes are exact numbers here, not shortened to millions. The times carry the offset of the
  // local zone, and dos_name has a dot where the name fits 8.3 but is the bare 11 characters where
  // it was cut.
  EXPECT_EQ(result.out,
            "{\"volume\":\"DISK1\",\"archive\":\"HUGE.ZIP\",\"path\":\"small.txt\","
            "\"dos_name\":\"small.txt\",\"size\":5,\"packed\":7,"
            "\"modified\":\"2021-03-04T05:06:06+02:30\",\"method\":\"deflated\"}\n"
            "{\"volume\":\"DISK1\",\"archive\":\"HUGE.ZIP\",\"path\":\"disk image.bin\","
            "\"dos_name\":\"disk imageb\",\"size\":5368710120,\"packed\":11,"
            "\"modified\":\"2021-03-04T05:06:06+02:30\",\"method\":\"deflated\"}\n"
            "{\"volume\":\"DISK1\",\"archive\":\"Sub Dir/My Archive.zip\","
            "\"path\":\"A very long file name.txt\",\"dos_name\":\"A very long\",\"size\":9,"
            "\"packed\":9,\"modified\":\"2020-05-17T10:20:30+02:30\",\"method\":\"stored\"}\n"
            "{\"volume\":\"DISK1\",\"archive\":\"Sub Dir/My Archive.zip\","
            "\"path\":\"docs/r\xC3\xA9sum\xC3\xA9 caf\xC3\xA9.txt\","
            "\"dos_name\":\"r\xC3\xA9sum\xC3\xA9 caf\xC3\xA9\",\"size\":7,\"packed\":7,"
            "\"modified\":\"2020-05-17T10:20:30+02:30\",\"method\":\"stored\"}\n");
  const test::TempDir scratch;
  scratch.WriteFile("lines.json", result.out);
  // Each line is parsed by itself, so an object spread over two lines would fail. A parse error
  // ends Python with a nonzero status. The line break in the script is needed, as a for loop
  // cannot follow an import on the same line.
  const std::string check =
      "python3 -c \"import json, sys\n"
      "for line in open(sys.argv[1]): json.loads(line)\" '" +
      (scratch.path() / "lines.json").string() + "'";
  EXPECT_EQ(std::system(check.c_str()), 0);
}

// A companion that is missing, or whose blocks belong to other records (the
// listing appended to or rewritten by a program that does not know it),
// leaves the archives their records.
TEST_F(CliWholeArchiveTest, ArchivesWithoutAMatchingCompanionShowTheirRecords) {
  MakeArchives();
  ASSERT_EQ(CatalogueDisk("DISK1").status, kExitOk);
  const fs::path listing = ListingPath();
  const fs::path companion = fs::path(listing).replace_extension(".LFN");
  // Without a companion to begin with, the cases below would pass for the wrong reason.
  ASSERT_TRUE(fs::exists(companion));
  const std::string records = test::ReadHostFile(listing);
  // Records are 25 bytes. The first is the volume's, and the next three are HUGE.ZIP and its two
  // members, so the group starts at byte 25 and is 75 long.
  const std::string hugeGroup = records.substr(25, 3 * 25);

  // Appended: the copy of HUGE.ZIP's group at the end has no block.
  test::WriteHostFile(listing, records + hugeGroup);
  CliResult result = RunCommand({"archives", catalog_, "DISK1"});
  // The original groups keep their whole names and the copy is shown from its records. Cutting one
  // past the first newline of the pair keeps the line end of the last member.
  EXPECT_EQ(result.out,
            kWholeListing + "\n" +
                kRecordsInWholeColumns.substr(0, kRecordsInWholeColumns.find("\n\n") + 1));

  // Rewritten: a member's size changed.
  std::string rewritten = records;
  // Byte 21 of the third record, offset 71, is the low byte of small.txt's size, which turns 5
  // into 6.
  rewritten[25 * 2 + 21] = 6;
  test::WriteHostFile(listing, rewritten);
  result = RunCommand({"archives", catalog_, "DISK1"});
  // The total still reads 4 bytes because it comes from the archive's own record, which was not
  // touched.
  EXPECT_EQ(result.out.substr(0, result.out.find("\n\n")),
            "Archive HUGE    ZIP: 2 members, 4 bytes, latest 04-03-21\n"
            "Original  Packed  Date      Time      Name\n"
            "       6       7  04-03-21  05:06:06  small   txt\n"
            "4,294.9M      11  04-03-21  05:06:06  disk imageb");
  // Blocks are matched archive by archive, so the mismatch in HUGE.ZIP costs the second archive
  // nothing.
  EXPECT_EQ(result.out.substr(result.out.find("\n\n")),
            kWholeListing.substr(kWholeListing.find("\n\n")));

  // The original listing goes back first, so that the missing companion is the one thing that
  // differs. That is no error: the status stays success.
  test::WriteHostFile(listing, records);
  fs::remove(companion);
  result = RunCommand({"archives", catalog_, "DISK1"});
  EXPECT_EQ(result.status, kExitOk);
  EXPECT_EQ(result.out, kRecordsInWholeColumns);
}

// Renaming a volume rewrites the listing's volume record only; the
// companion still matches every archive.
TEST_F(CliWholeArchiveTest, ARenamedVolumeKeepsItsWholeNames) {
  MakeArchives();
  ASSERT_EQ(CatalogueDisk("DISK1").status, kExitOk);
  const std::string before = test::ReadHostFile(ListingPath());
  // Takes the DOS path of the same file that ListingPath names on the host. The catalog keeps the
  // ID DISK1, which is why the command below still asks for it.
  ASSERT_TRUE(RewriteArchiveVolumeId(
      "C:\\WINDOWS\\VOLDEX\\ARCHIVES\\" + ListingName("DISK1") + ".ACT", "RENAMED"));
  const std::string after = test::ReadHostFile(ListingPath());
  // Makes sure the volume record really changed; otherwise the comparison of the rest would hold
  // even if nothing had been written.
  ASSERT_NE(after.substr(0, 25), before.substr(0, 25));
  EXPECT_EQ(after.substr(25), before.substr(25));
  EXPECT_EQ(RunCommand({"archives", catalog_, "DISK1"}).out, kWholeListing);
}

// Regression: a listing without any archive record printed nothing and
// answered success.
TEST_F(CliWholeArchiveTest, ArchivesFailsWhenItPrintsNothing) {
  MakeArchives();
  ASSERT_EQ(CatalogueDisk("DISK1").status, kExitOk);
  // Keeps the volume record of 25 bytes and drops the archives. The companion stays in place but
  // has no records left to describe.
  test::WriteHostFile(ListingPath(), test::ReadHostFile(ListingPath()).substr(0, 25));
  for (const std::string view : {"", "--dos", "--json"}) {
    std::vector<std::string> arguments = {"archives", catalog_, "DISK1"};
    // The empty string stands for the default view and is left out, since passing it would add an
    // empty argument.
    if (!view.empty()) arguments.push_back(view);
    const CliResult result = RunCommand(arguments);
    EXPECT_EQ(result.status, kExitFailed) << view;
    EXPECT_EQ(result.out, "") << view;
    EXPECT_NE(result.err.find("no archive listed"), std::string::npos) << result.err;
  }
}

// A catalogued archive is shown by its path on the volume, but here by the path on the command
// line.
TEST_F(CliWholeArchiveTest, ListArchiveShowsTheArchiveAsNamed) {
  MakeArchives();
  const std::string archive = (disk_.path() / "Sub Dir" / "My Archive.zip").string();
  const CliResult whole = RunCommand({"list-archive", archive});
  EXPECT_EQ(whole.status, kExitOk) << whole.err;
  // Skips the newline that ends HUGE.ZIP's last line and the blank line after it, leaving the
  // second listing.
  const std::string listed = kWholeListing.substr(kWholeListing.find("\n\n") + 2);
  // The expected text from the member count onwards is reused, with the name in front of it
  // replaced.
  EXPECT_EQ(whole.out, "Archive " + archive + listed.substr(listed.find(": 2 members")));
  const CliResult json = RunCommand({"list-archive", "--json", archive});
  EXPECT_EQ(json.status, kExitOk) << json.err;
  // No volume is involved, so the key is absent instead of empty, and each object starts with the
  // archive.
  EXPECT_EQ(json.out.find("\"volume\""), std::string::npos);
  EXPECT_EQ(json.out.substr(0, json.out.find(",\"path\"")), "{\"archive\":" + JsonString(archive));
}

// The volume is catalogued first, so that the usage status cannot come from a missing one.
TEST_F(CliWholeArchiveTest, TheViewsExcludeEachOther) {
  MakeArchives();
  ASSERT_EQ(CatalogueDisk("DISK1").status, kExitOk);
  EXPECT_EQ(RunCommand({"archives", catalog_, "DISK1", "--dos", "--json"}).status, kExitUsage);
  EXPECT_EQ(RunCommand({"archives", catalog_, "DISK1", "--long"}).status, kExitUsage);
  // x.zip does not exist; a usage status instead of a failure shows that the options are judged
  // before the archive is looked for.
  EXPECT_EQ(RunCommand({"list-archive", "--json", "--dos", "x.zip"}).status, kExitUsage);
  EXPECT_EQ(RunCommand({"list-archive", "--json"}).status, kExitUsage);
}

}  // namespace
}  // namespace voldex::cli
