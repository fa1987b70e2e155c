#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "catalog/file/catalog_file.h"
#include "catalog/model/catalog.h"
#include "tests/cli/cli_run.h"
#include "tests/support/catalog_builder.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/temp_dir.h"

namespace voldex::cli {
namespace {

// A catalog in C:\CATS and a directory tree to catalogue.
class CliCatalogTest : public ::testing::Test {
 protected:
  CliCatalogTest() {
    std::filesystem::create_directories(home_.DriveC() / "cats");
    Write("README.TXT", "hello");
    Write("Docs/Long file name.txt", "long");
    Write("Docs/DESCRIPT.ION", "readme.txt not here\r\ndescript.ion Photos of 2026\r\n");
    EXPECT_EQ(RunCommand({"new", catalog_}).status, kExitOk);
  }

  void Write(const std::string& relative, const std::string& bytes) const {
    const std::filesystem::path file = tree_.path() / relative;
    std::filesystem::create_directories(file.parent_path());
    test::WriteHostFile(file, bytes);
  }

  Catalog Load() const {
    Catalog catalog;
    catalog.path = "C:\\CATS\\HOME.CAT";
    EXPECT_EQ(LoadCatalog(catalog), 0);
    return catalog;
  }

  test::ScopedVoldexHome home_;
  test::ScriptedMessageBox boxes_;
  test::FixedClock clock_{test::kToday};
  test::TempDir tree_;
  std::string catalog_ = (home_.DriveC() / "cats" / "HOME.CAT").string();
};

TEST_F(CliCatalogTest, CataloguesADirectoryAndSavesWithABackup) {
  const CliResult result =
      RunCommand({"catalog", catalog_, tree_.path().string(), "--id", "photos"});
  ASSERT_EQ(result.status, kExitOk) << result.err;
  EXPECT_NE(result.out.find("Catalogued PHOTOS"), std::string::npos) << result.out;
  EXPECT_TRUE(std::filesystem::exists(home_.DriveC() / "cats" / "HOME.BCK"));

  Catalog catalog = Load();
  ASSERT_EQ(catalog.volumes.size(), 1u);
  const Volume& volume = *catalog.volumes[0];
  EXPECT_EQ(volume.Id(), "PHOTOS");
  EXPECT_EQ(volume.FileCount(), 3);
  EXPECT_EQ(volume.DirectoryCount(), 2);
  EXPECT_EQ(volume.Description(), "Photos of 2026");
  EXPECT_EQ(test::FileNames(volume),
            (std::vector<std::string>{"DESCRIPTION", "LOH0FH~1TXT", "README  TXT"}));
}

TEST_F(CliCatalogTest, AnExistingVolumeIsReplacedOnlyWhenAsked) {
  const std::string tree = tree_.path().string();
  ASSERT_EQ(RunCommand({"catalog", catalog_, tree, "--id", "PHOTOS"}).status, kExitOk);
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
  for (const auto& [catalogName, backupName] : cases) {
    SCOPED_TRACE(catalogName);
    const test::TempDir directory;
    const std::string catalog = (directory.path() / catalogName).string();
    ASSERT_EQ(RunCommand({"new", catalog}).status, kExitOk);
    const CliResult first = RunCommand({"catalog", catalog, tree, "--id", "ONE"});
    ASSERT_EQ(first.status, kExitOk) << first.err;
    const CliResult second = RunCommand({"catalog", catalog, tree, "--id", "TWO"});
    ASSERT_EQ(second.status, kExitOk) << second.err;

    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(directory.path())) {
      names.insert(entry.path().filename().string());
    }
    EXPECT_EQ(names, (std::set<std::string>{catalogName, backupName}));
    const CliResult info = RunCommand({"info", catalog});
    EXPECT_EQ(info.status, kExitOk) << info.err;
    EXPECT_NE(info.out.find("Volumes:       2"), std::string::npos) << info.out;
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
  for (int i = 0; i < 200; ++i) Write("many/file" + std::to_string(i) + ".txt", "x");

  CliResult result;
  {
    test::FileSizeLimit limit(catalogBefore.size() + 100);
    result = RunCommand({"catalog", catalog_, tree_.path().string(), "--id", "SECOND"});
  }

  EXPECT_EQ(result.status, kExitFailed);
  ASSERT_EQ(boxes_.shown().size(), 1u);
  EXPECT_EQ(boxes_.shown()[0].caption, "Unable to save catalog");
  EXPECT_EQ(boxes_.shown()[0].text,
            "A disk-error occured while saving catalog HOME.CAT ! The catalog file was left as "
            "it was before this run ; nothing was saved.");
  EXPECT_EQ(test::ReadHostFile(cats / "HOME.CAT"), catalogBefore);
  EXPECT_EQ(test::ReadHostFile(cats / "HOME.BCK"), backupBefore);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(cats), {}), 2);
}

TEST_F(CliCatalogTest, BadSourcesAndArgumentsAreRefusedClearly) {
  struct Case {
    std::vector<std::string> arguments;
    int status;
    std::string error;
  };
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
  EXPECT_TRUE(Load().volumes.empty());
}

}  // namespace
}  // namespace voldex::cli
