// voldex-cli export end to end: a catalogued directory exported beside its
// catalog or to -o, the fields of DBF_Fields or --fields, and a file
// already there left as it is unless --force.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/profile/private_profile.h"
#include "tests/cli/cli_run.h"
#include "tests/support/catalog_builder.h"
#include "tests/support/dbfread_reading.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/temp_dir.h"

namespace voldex::cli {
namespace {

class CliExportTest : public ::testing::Test {
 protected:
  // C:\CATS\HOME.CAT with the directory catalogued as volume DOCS: a file
  // in its root, one with a long name in SUB.
  CliExportTest() {
    std::filesystem::create_directories(home_.DriveC() / "cats");
    test::WriteHostFile(tree_.path() / "README.TXT", "hello");
    std::filesystem::create_directories(tree_.path() / "sub");
    test::WriteHostFile(tree_.path() / "sub" / "Long file name.txt", "long text");
    // ASSERT_ macros return from the function they stand in, which a constructor does not allow,
    // so the setup checks itself with EXPECT_. A test body still runs after a failed setup, and
    // the first failure in the log is the one to read.
    EXPECT_EQ(RunCommand({"new", catalog_}).status, kExitOk);
    const CliResult catalogued =
        RunCommand({"catalog", catalog_, tree_.path().string(), "--id", "DOCS"});
    EXPECT_EQ(catalogued.status, kExitOk) << catalogued.err;
  }

  // Where the table goes when no -o is given: the catalog's own path with DBF in place of CAT.
  std::filesystem::path Beside() const { return home_.DriveC() / "cats" / "HOME.DBF"; }
  // The FILE and DISK fields of the records, without the header lines.
  static std::string Records(const std::string& reading) {
    // The reading opens with a fields line and a count line, so the records start after the second
    // line break. With no line break at all, the inner find gives npos, adding 1 wraps it to 0 and
    // the outer find gives npos again. The whole reading is then returned, so a failed comparison
    // still shows it.
    const std::size_t second = reading.find('\n', reading.find('\n') + 1);
    return second == std::string::npos ? reading : reading.substr(second + 1);
  }

  test::ScopedVoldexHome home_;
  test::ScriptedMessageBox boxes_;
  test::FixedClock clock_{test::kToday};
  test::TempDir tree_;
  // Built from home_, so it has to stay declared after it: members are initialized in the order of
  // their declaration.
  std::string catalog_ = (home_.DriveC() / "cats" / "HOME.CAT").string();
};

TEST_F(CliExportTest, WritesTheTableBesideTheCatalogWithTheFieldsOfTheSettings) {
  // Two letters where --fields takes up to five. The positions left out count as off, so the table
  // gets PATH and DISK but no SIZE. FILE is there without a letter of its own.
  ASSERT_TRUE(
      platform::profile::WritePrivateProfileString("Options", "DBF_Fields", "YY", "VOLDEX.INI"));
  const CliResult result = RunCommand({"export", catalog_});
  ASSERT_EQ(result.status, kExitOk) << result.err;
  EXPECT_EQ(result.out, "Exported 2 records to C:\\CATS\\HOME.DBF\n");
  EXPECT_EQ(result.err, "");
  const std::string reading = test::DbfreadReading(Beside());
  EXPECT_EQ(reading.substr(0, reading.find('\n')), "fields FILE:C:11:0 PATH:C:36:0 DISK:C:11:0");
  EXPECT_NE(reading.find("count 2 held 2\n"), std::string::npos) << reading;
  // The 16-bit view: the long name's alias, in name order, in its 8.3
  // directory.
  EXPECT_EQ(Records(reading),
            "'LOH0FH~1TXT' | 'SUB\\\\' | 'DOCS'\n"
            "'README  TXT' | '' | 'DOCS'\n");
  // The command reads the settings and leaves them.
  EXPECT_EQ(
      platform::profile::GetPrivateProfileString("Options", "DBF_Fields", "", 20, "VOLDEX.INI"),
      "YY");
}

TEST_F(CliExportTest, FieldsAndOutputFromTheCommandLine) {
  const std::filesystem::path target = tree_.path() / "out.dbf";
  // The letters may be lower case, and the options may stand on both sides of the catalog. Only
  // the fourth letter is on, which adds SIZE to FILE; README.TXT holds "hello", hence the 5 in its
  // record.
  const CliResult result =
      RunCommand({"export", "--fields", "nnnyn", catalog_, "-o", target.string()});
  ASSERT_EQ(result.status, kExitOk) << result.err;
  EXPECT_EQ(result.out, "Exported 2 records to " + target.string() + "\n");
  const std::string reading = test::DbfreadReading(target);
  EXPECT_EQ(reading.substr(0, reading.find('\n')), "fields FILE:C:11:0 SIZE:N:8:0");
  EXPECT_NE(reading.find("'README  TXT' | 5\n"), std::string::npos) << reading;
  EXPECT_FALSE(std::filesystem::exists(Beside()));
}

TEST_F(CliExportTest, AFileAlreadyThereIsReplacedOnlyWithForce) {
  const std::filesystem::path mine = tree_.path() / "mine.dbf";
  test::WriteHostFile(mine, "my own table");
  test::WriteHostFile(Beside(), "an older export");
  // The message names the default target in DOS form but a target given with -o just as it was
  // typed, so each case carries the text it expects.
  const struct {
    std::vector<std::string> arguments;
    std::string shown;
    std::filesystem::path target;
  } cases[] = {
      {{"export", catalog_}, "C:\\CATS\\HOME.DBF", Beside()},
      {{"export", catalog_, "-o", mine.string()}, mine.string(), mine},
  };
  for (const auto& c : cases) {
    // Read before the first run, so the refusal is compared with the bytes that were there. The
    // forced run has to come second, since it replaces them.
    const std::string before = test::ReadHostFile(c.target);
    const CliResult refused = RunCommand(c.arguments);
    EXPECT_EQ(refused.status, kExitFailed) << c.shown;
    EXPECT_EQ(refused.err, "voldex-cli: " + c.shown +
                               " already exists; it was left as it is (--force "
                               "replaces it)\n");
    EXPECT_EQ(refused.out, "");
    EXPECT_EQ(test::ReadHostFile(c.target), before);

    std::vector<std::string> forced = c.arguments;
    forced.push_back("--force");
    const CliResult replaced = RunCommand(forced);
    EXPECT_EQ(replaced.status, kExitOk) << replaced.err;
    EXPECT_NE(test::DbfreadReading(c.target).find("count 2 held 2"), std::string::npos);
  }
}

TEST_F(CliExportTest, NotEvenForceLetsTheTableTakeTheCatalogsPlace) {
  const std::string before = test::ReadHostFile(catalog_);
  // The target is the very file the export reads its records from. Replacing it would lose the
  // catalog, so this refusal, unlike the one for any other existing file, does not give way to
  // --force.
  const CliResult result = RunCommand({"export", catalog_, "-o", catalog_, "--force"});
  EXPECT_EQ(result.status, kExitFailed);
  EXPECT_EQ(result.err,
            "voldex-cli: " + catalog_ + " is the catalog itself; it was left as it is\n");
  EXPECT_EQ(test::ReadHostFile(catalog_), before);
}

TEST_F(CliExportTest, ATableThatCannotBeWrittenFailsAndLeavesWhatWasThere) {
  test::WriteHostFile(Beside(), "an older export");
  {
    // The limit lasts only for this block, so it is gone before the next command runs. A DBF
    // header takes 32 bytes and 32 more for each field, so FILE, PATH, DISK and SIZE alone pass
    // 100 before any record is written.
    test::FileSizeLimit limit(100);
    const CliResult result = RunCommand({"export", catalog_, "--fields", "YYYYY", "--force"});
    EXPECT_EQ(result.status, kExitFailed);
    EXPECT_EQ(result.err,
              "voldex-cli: unable to write C:\\CATS\\HOME.DBF (DOS error 39); nothing was "
              "exported, and the file there was left as it was\n");
    EXPECT_EQ(result.out, "");
  }
  EXPECT_EQ(test::ReadHostFile(Beside()), "an older export");
  // Here the directory of the target is missing. The command has to fail without creating it.
  const CliResult missing =
      RunCommand({"export", catalog_, "-o", (tree_.path() / "no" / "T.DBF").string()});
  EXPECT_EQ(missing.status, kExitFailed);
  EXPECT_NE(missing.err.find("unable to write"), std::string::npos) << missing.err;
  EXPECT_FALSE(std::filesystem::exists(tree_.path() / "no"));
}

TEST_F(CliExportTest, BadArgumentsAreUsageErrors) {
  // In turn: no catalog, two catalogs, an empty field list, six letters where five are the most, a
  // letter other than Y or N, --fields without its value, and an option the command does not know.
  for (const std::vector<std::string>& arguments : std::vector<std::vector<std::string>>{
           {"export"},
           {"export", catalog_, catalog_},
           {"export", catalog_, "--fields", ""},
           {"export", catalog_, "--fields", "YNYNYN"},
           {"export", catalog_, "--fields", "YNX"},
           {"export", catalog_, "--fields"},
           {"export", catalog_, "--dos"},
       }) {
    const CliResult result = RunCommand(arguments);
    EXPECT_EQ(result.status, kExitUsage) << arguments.back();
    EXPECT_NE(result.err.find("usage: voldex-cli export CATALOG"), std::string::npos) << result.err;
    EXPECT_EQ(result.out, "");
  }
  EXPECT_FALSE(std::filesystem::exists(Beside()));
}

}  // namespace
}  // namespace voldex::cli
