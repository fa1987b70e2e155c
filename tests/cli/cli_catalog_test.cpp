#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "catalog/file/catalog_file.h"
#include "catalog/model/catalog.h"
#include "tests/cli/cli_run.h"
#include "tests/support/catalog_builder.h"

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
