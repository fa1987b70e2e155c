/*
 * Runs the search command of voldex-cli on two catalogued disks and holds its results against the
 * search behind the dialog. An agreement case pairs command-line options with the dialog fields
 * that mean the same. The command runs with --json and Python reads its lines back; the test then
 * loads the same catalog and passes the criteria made from the fields to SearchFiles or
 * SearchArchives. The disks have to be filled, dated and zipped before they are catalogued, as the
 * catalog records what is there at that moment. Other tests fix the text and JSON layouts, the
 * exit codes and the messages.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "catalog/file/catalog_loader.h"
#include "catalog/format/whole_disk_names.h"
#include "catalog/model/catalog.h"
#include "catalog/search/search_files.h"
#include "cli/archive_listing.h"
#include "platform/text/codepage.h"
#include "scan/archive_search.h"
#include "settings/program_settings.h"
#include "settings/search_classes.h"
#include "tests/cli/cli_run.h"
#include "tests/cli/python_json.h"
#include "tests/support/catalog_builder.h"

namespace voldex::cli {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  // A line break at the end of the text adds no empty line: "a\nb\n" gives two lines, and an empty
  // text gives none. The tests count output lines on that basis.
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

// The value of one member in Python's reading of a JSON line
// ("volume='DISK1' path='a/b.txt' ...").
std::string Member(const std::string& reading, const std::string& key) {
  const std::string start = key + "='";
  // The first match counts. "path='" is also the tail of "dos_path='", so asking for path works
  // only because path stands before dos_path in each object.
  const std::size_t at = reading.find(start);
  if (at == std::string::npos) return "<none>";
  const std::size_t from = at + start.size();
  // The value runs to the next single quote, so it must not hold one itself. Without a closing
  // quote, the length is so large that substr takes the rest of the reading.
  return reading.substr(from, reading.find('\'', from) - from);
}

// Two disks pinned to D: and E: and catalogued by voldex-cli into
// C:\CATS\HOME.CAT: files with long names in long directories, a
// DESCRIPT.ION, and archives made by zip whose members have long names.
class CliSearchTest : public ::testing::Test {
 protected:
  CliSearchTest() {
    const fs::path devices = home_.home() / "dosdevices";
    fs::create_directories(devices);
    // The links under dosdevices make the two temporary directories drives D: and E:, which is how
    // MakeDisks names them to the catalog command.
    fs::create_directory_symlink(first_.path(), devices / "d:");
    fs::create_directory_symlink(second_.path(), devices / "e:");
    fs::create_directories(home_.DriveC() / "cats");
    EXPECT_EQ(RunCommand({"new", catalog_}).status, kExitOk);
  }

  // Makes the members in a staging directory of their own, so that on the disk only the archive is
  // found. A failed ASSERT_ in here leaves this function but not its caller.
  void Zip(const test::TempDir& disk, const std::string& relative,
           const std::vector<std::string>& members) const {
    const test::TempDir staging;
    std::string names;
    for (const std::string& member : members) {
      // The content follows from the name, so the sizes the tests expect can be worked out:
      // "content of " is 11 bytes and bread.h 7, which makes 18.
      staging.WriteFile(member, "content of " + member);
      names += " '" + member + "'";
    }
    const fs::path archive = disk.path() / relative;
    fs::create_directories(archive.parent_path());
    // Changing to the staging directory first makes zip store the names relative to it, such as
    // reports/Annual Report.txt. The quotes keep names with spaces in one piece.
    const std::string command =
        "cd '" + staging.path().string() + "' && zip -q -X '" + archive.string() + "'" + names;
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
  }

  void MakeDisks() {
    first_.WriteFile("README.TXT", "read me");
    first_.WriteFile("bread.c", "bread");
    first_.WriteFile("RE.AD", "x");
    // The largest file on either disk. The --min-kb 10 case must find at least one file, so 9500
    // bytes have to count as 10 KB. The next file is one byte smaller.
    first_.WriteFile("Project Files/Quarterly Report.odt", std::string(9500, 'q'));
    first_.WriteFile("Project Files/main.cpp", std::string(9499, 'm'));
    first_.WriteFile("Project Files/util.h", "u");
    // Gives README.TXT its description, though the name is in lower case here. The --desc cases
    // depend on this line.
    first_.WriteFile("DESCRIPT.ION", "readme.txt Letter to the bank\r\n");
    // The day the date cases look for.
    for (const char* name : {"README.TXT", "bread.c", "Project Files/Quarterly Report.odt"}) {
      // Has to follow the writing of the files, which would set the time anew, and come before the
      // catalog command, which stores it. The text listing shows this time as 05-03-1994 12:00:00.
      const std::string command =
          "touch -d '1994-03-05 12:00' '" + (first_.path() / name).string() + "'";
      ASSERT_EQ(std::system(command.c_str()), 0);
    }
    Zip(first_, "SRC.ZIP", {"main.c", "reports/Annual Report.txt", "readme.1st"});
    second_.WriteFile("notes/Reading list.md", "books");
    second_.WriteFile("notes/todo.txt", "t");
    Zip(second_, "old/BACKUP.ZIP", {"bread.h", "notes.txt"});
    // The order of these two commands shows in the results: files of FIRST are listed before those
    // of SECOND.
    ASSERT_EQ(RunCommand({"catalog", catalog_, "D:", "--id", "FIRST"}).status, kExitOk);
    ASSERT_EQ(RunCommand({"catalog", catalog_, "E:", "--id", "SECOND"}).status, kExitOk);
  }

  void Load(Catalog& catalog) const {
    catalog.path = catalogDos_;
    EXPECT_TRUE(LoadCatalog(catalog).ok());
  }

  // voldex-cli search with the options and --json; each object read back
  // by Python as "volume:<the key's value>".
  CliResult SearchJson(std::vector<std::string> options, const std::string& key,
                       std::vector<std::string>& read) const {
    std::vector<std::string> command = {"search", catalog_, "--json"};
    command.insert(command.end(), options.begin(), options.end());
    const CliResult result = RunCommand(command);
    for (const std::string& line : Lines(PythonReading(result.out))) {
      // Results are added to what the caller's vector already holds, so it has to come in empty.
      // The volume in front keeps files with the same path on two disks apart.
      read.push_back(Member(line, "volume") + ":" + Member(line, key));
    }
    return result;
  }

  // The criteria the search dialog reads from these fields.
  static SearchCriteria DialogCriteria(const SearchEntries& entries,
                                       const ProgramSettings& settings) {
    // Starts from the dialog's initial criteria and then reads the fields over them. The classes
    // come from the settings, because the extension field may hold a class name such as Sources
    // instead of an extension.
    SearchCriteria criteria = InitialSearchCriteria(test::kTodayDosDate);
    ReadSearchCriteria(entries, SearchClassesOf(settings.fileClasses), criteria);
    return criteria;
  }

  test::ScopedVoldexHome home_;
  test::ScriptedMessageBox boxes_;
  test::FixedClock clock_{test::kToday};
  test::TempDir first_;
  test::TempDir second_;
  std::string catalog_ = (home_.DriveC() / "cats" / "HOME.CAT").string();
  std::string catalogDos_ = "C:\\CATS\\HOME.CAT";
};

// What the search dialog would have in its fields for each command line.
struct AgreementCase {
  std::vector<std::string> options;
  SearchEntries entries;
};

const std::vector<AgreementCase>& AgreementCases() {
  // Built at the first call and shared by the tests for files and for archive members. The years
  // in the date fields are counted from 1900, so 94 stands for 1994.
  static const std::vector<AgreementCase> cases = {
      {{"--name", "read"}, {.name = "read"}},
      {{"--name", "REPORT"}, {.name = "REPORT"}},
      {{"--ext", "c"}, {.extension = "c"}},
      {{"--class", "Sources"}, {.extension = "Sources"}},
      {{"--dir", "files"}, {.directory = "files"}},
      {{"--desc", "bank"}, {.description = "bank"}},
      {{"--min-kb", "10"}, {.size = "10"}},
      {{"--name", "e", "--on", "1994-03-05"},
       {.name = "e", .dateChecked = true, .checkedMode = DateMode::kOn, .date = {94, 3, 5}}},
  };
  return cases;
}

TEST_F(CliSearchTest, ListsTheSameFilesAsTheDialogsSearch) {
  MakeDisks();
  const ProgramSettings settings = LoadSettings(0);
  for (const AgreementCase& c : AgreementCases()) {
    std::vector<std::string> listed;
    const CliResult result = SearchJson(c.options, "path", listed);

    Catalog catalog;
    Load(catalog);
    FileTable table;
    const std::int64_t matched = SearchFiles(catalog, DialogCriteria(c.entries, settings), table);
    std::vector<std::string> found;
    for (const FileRecord* file : table.entries()) {
      // The catalog keeps the volume name in Windows-1252 while the JSON output is UTF-8, so the
      // name is converted before the two are compared.
      found.push_back(platform::Cp1252ToUtf8(file->volume->Id()) + ":" + WholeFilePath(*file));
    }
    // Both sides are vectors, so the command has to list the files in the order of the dialog's
    // table as well, not just the same set.
    EXPECT_EQ(listed, found) << c.options[0] << " " << c.options[1];
    // Two empty lists would agree too. This makes sure that each case really finds something.
    EXPECT_FALSE(found.empty()) << c.options[0];
    EXPECT_EQ(result.status, kExitOk) << result.err;
    EXPECT_EQ(matched, static_cast<std::int64_t>(found.size()));
  }
}

TEST_F(CliSearchTest, ListsTheSameArchiveMembersAsTheDialogsSearch) {
  MakeDisks();
  const ProgramSettings settings = LoadSettings(0);
  for (const AgreementCase& c : AgreementCases()) {
    std::vector<std::string> options = c.options;
    options.push_back("--archives");
    std::vector<std::string> read;
    const CliResult result = SearchJson(options, "dos_path", read);
    // Multisets compare the members without regard to their order, but a member listed twice on
    // one side only still counts as a difference.
    const std::multiset<std::string> listed(read.begin(), read.end());

    Catalog catalog;
    Load(catalog);
    const SearchCriteria criteria = DialogCriteria(c.entries, settings);
    ArchiveMatchList list;
    SearchArchives(catalog, settings.archiveDirectory, criteria, 1, list, {});
    std::multiset<std::string> found;
    for (std::size_t i = 0; i < list.size(); ++i) {
      found.insert(std::string(list[i].VolumeId()) + ":" + DottedName(list[i].Name()));
    }
    // Some cases, such as --desc or --dir alone, give nothing to look for inside an archive. The
    // command must then end as a usage error with no output, and there are no results to compare.
    if (!HasArchiveCriterion(criteria)) {
      // The dialog shows its message and searches nothing.
      EXPECT_EQ(result.status, kExitUsage) << c.options[0];
      EXPECT_TRUE(listed.empty()) << c.options[0];
      continue;
    }
    EXPECT_EQ(listed, found) << c.options[0] << " " << c.options[1];
    // Unlike in the test for files, a case may find nothing here, and the command then has to
    // report failure.
    EXPECT_EQ(result.status, found.empty() ? kExitFailed : kExitOk) << c.options[0];
  }
}

TEST_F(CliSearchTest, TheTextListingShowsLongPathsAndTheArchive) {
  MakeDisks();
  const CliResult files = RunCommand({"search", catalog_, "--name", "report"});
  EXPECT_EQ(files.status, kExitOk) << files.err;
  EXPECT_EQ(
      files.out,
      "Volume      Size  Modified             Description  Path\n"
      "FIRST       9500  05-03-1994 12:00:00               Project Files/Quarterly Report.odt\n");
  const CliResult members = RunCommand({"search", catalog_, "--archives", "--name", "report"});
  EXPECT_EQ(members.status, kExitOk) << members.err;
  const std::vector<std::string> lines = Lines(members.out);
  ASSERT_EQ(lines.size(), 2u) << members.out;
  EXPECT_EQ(lines[0], "Volume      Size  Modified             Archive  Path");
  // The 36 bytes are "content of " with 11 and reports/Annual Report.txt with 25. The time is left
  // out of the checks, because the member was written while the test ran.
  EXPECT_TRUE(lines[1].starts_with("FIRST         36  ")) << lines[1];
  EXPECT_TRUE(lines[1].ends_with("  SRC.ZIP  reports/Annual Report.txt")) << lines[1];
}

TEST_F(CliSearchTest, JsonLinesReadBackWithTheirMembersInOrder) {
  MakeDisks();
  const CliResult files = RunCommand({"search", catalog_, "--desc", "bank", "--json"});
  EXPECT_EQ(files.status, kExitOk) << files.err;
  const std::string reading = PythonReading(files.out);
  // The beginning and the end are checked apart, which leaves the value of modified open. The size
  // is that of "read me", 7 bytes.
  EXPECT_TRUE(
      reading.starts_with("volume='FIRST' path='README.TXT' dos_path='README.TXT' size=7 "
                          "modified='"))
      << reading;
  EXPECT_TRUE(reading.ends_with("' description='Letter to the bank'\n")) << reading;

  const CliResult members = RunCommand({"search", catalog_, "--archives", "--ext", "h", "--json"});
  EXPECT_EQ(members.status, kExitOk) << members.err;
  const std::string memberReading = PythonReading(members.out);
  EXPECT_TRUE(
      memberReading.starts_with("volume='SECOND' archive='old/BACKUP.ZIP' "
                                "path='bread.h' dos_path='bread.h' size=18 modified='"))
      << memberReading;
  EXPECT_TRUE(memberReading.ends_with("' description=''\n")) << memberReading;
}

TEST_F(CliSearchTest, ClassNamesComeFromTheSettingsFile) {
  MakeDisks();
  test::WriteHostFile(home_.WindowsDir() / "VOLDEX.INI", "[Classes]\r\nClass_9=Notes,md,TXT\r\n");
  const CliResult result = RunCommand({"search", catalog_, "--class", "Notes", "--json"});
  EXPECT_EQ(result.status, kExitOk) << result.err;
  std::vector<std::string> paths;
  for (const std::string& line : Lines(PythonReading(result.out))) {
    paths.push_back(Member(line, "path"));
  }
  EXPECT_EQ(paths,
            (std::vector<std::string>{"README.TXT", "notes/Reading list.md", "notes/todo.txt"}));
}

TEST_F(CliSearchTest, EveryMatchIsListedPastTheFileListsLimit) {
  for (int n = 0; n < 5100; ++n) first_.WriteFile("many/f" + std::to_string(n) + ".dat", "");
  ASSERT_EQ(RunCommand({"catalog", catalog_, "D:", "--id", "MANY"}).status, kExitOk);
  const CliResult result = RunCommand({"search", catalog_, "--ext", "dat"});
  EXPECT_EQ(result.status, kExitOk) << result.err;
  EXPECT_EQ(Lines(result.out).size(), 5101u);  // headings and 5100 files
  Catalog catalog;
  Load(catalog);
  SearchCriteria criteria;
  criteria.extensionText = "DAT";
  FileTable table;
  // SearchFiles counts every match, but the table stops taking files at its capacity. The command
  // therefore cannot list from such a table alone, or its 5100 lines would be cut short.
  EXPECT_EQ(SearchFiles(catalog, criteria, table), 5100);
  EXPECT_EQ(table.size(), kFileTableCapacity);
}

TEST_F(CliSearchTest, NoMatchFailsAndSaysSo) {
  MakeDisks();
  for (const std::vector<std::string>& options : {std::vector<std::string>{"--name", "nothing"},
                                                  {"--ext", "xyz"},
                                                  {"--archives", "--name", "todo"},
                                                  {"--older", "1980-01-01"}}) {
    std::vector<std::string> command = {"search", catalog_};
    command.insert(command.end(), options.begin(), options.end());
    const CliResult result = RunCommand(command);
    EXPECT_EQ(result.status, kExitFailed) << options[0];
    // Not even the headings are printed, so a script reading standard output gets nothing at all.
    EXPECT_EQ(result.out, "") << options[0];
    EXPECT_NE(result.err.find(" matched in C:\\CATS\\HOME.CAT"), std::string::npos) << result.err;
  }
}

TEST_F(CliSearchTest, BadArgumentsAreRefusedWithTheirReason) {
  struct Case {
    std::vector<std::string> options;
    std::string reason;
  };
  const std::vector<Case> cases = {
      {{"--ext", "c", "--class", "Sources"}, "give --ext or --class, not both"},
      {{"--class", "Nothing"}, "--class Nothing: no file class"},
      {{"--ext", "html"}, "--ext html: at most 3 characters"},
      {{"--name", "VERYLONGNAME"}, "--name VERYLONGNAME: at most 8 characters"},
      {{"--desc", "a description"}, "at most 10 characters"},
      {{"--name", "\xE6\x97\xA5"}, "only characters of Windows-1252"},
      {{"--min-kb", "ten"}, "--min-kb ten: not a number"},
      {{"--min-kb", "123456"}, "--min-kb 123456: not a number"},
      {{"--min-kb", "-5"}, "--min-kb -5: not a number"},
      {{"--older", "2024-02-30"}, "--older 2024-02-30: not a date"},
      {{"--on", "1979-12-31"}, "--on 1979-12-31: not a date"},
      {{"--newer", "5.3.1994"}, "--newer 5.3.1994: not a date"},
      {{"--older", "1994-01-01", "--newer", "1990-01-01"}, "give one of --older, --on and --newer"},
      {{"--frobnicate"}, "unknown option --frobnicate"},
      {{"--name"}, "option --name needs a value"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> command = {"search", catalog_};
    command.insert(command.end(), c.options.begin(), c.options.end());
    const CliResult result = RunCommand(command);
    EXPECT_EQ(result.status, kExitUsage) << c.reason;
    EXPECT_NE(result.err.find(c.reason), std::string::npos) << result.err;
    EXPECT_NE(result.err.find("usage: voldex-cli search"), std::string::npos) << c.reason;
  }
  EXPECT_EQ(RunCommand({"search"}).status, kExitUsage);
  EXPECT_EQ(RunCommand({"search", catalog_, catalog_, "--name", "x"}).status, kExitUsage);
  // Each of these errors is told on standard error only. The message box is kept for a search
  // without a criterion, which the next test covers.
  EXPECT_TRUE(boxes_.shown().empty());
}

TEST_F(CliSearchTest, NoCriterionIsRefusedWithTheDialogsMessage) {
  struct Case {
    std::vector<std::string> options;
    std::string caption;
  };
  // --json alone is no criterion. With --archives, neither a description nor a directory counts as
  // one, though the first is enough when searching files. The caption tells which of the two
  // searches refused.
  for (const Case& c : {Case{{}, "Search files"}, Case{{"--json"}, "Search files"},
                        Case{{"--archives", "--desc", "bank"}, "Search files in archives"},
                        Case{{"--archives", "--dir", "notes"}, "Search files in archives"}}) {
    std::vector<std::string> command = {"search", catalog_};
    command.insert(command.end(), c.options.begin(), c.options.end());
    EXPECT_EQ(RunCommand(command).status, kExitUsage) << c.caption;
    // back() on an empty list is undefined, so a missing box has to end the test here.
    ASSERT_FALSE(boxes_.shown().empty());
    EXPECT_EQ(boxes_.shown().back().text, "Please specify at least one of these search fields !");
    EXPECT_EQ(boxes_.shown().back().caption, c.caption);
  }
  // One box for each of the four commands. Checking only the last one in the loop would not notice
  // a second box for the same command.
  EXPECT_EQ(boxes_.shown().size(), 4u);
}

}  // namespace
}  // namespace voldex::cli
