/*
 * Checks that preparing an installation creates the archive directory below the Windows directory,
 * and that directories already there in another letter case are used as they are.
 */
#include "settings/installation.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/support/test_environment.h"

namespace voldex {
namespace {

TEST(InstallationTest, MakesTheDefaultArchiveDirectory) {
  test::ScopedVoldexHome home;
  ASSERT_TRUE(PrepareInstallation());
  EXPECT_TRUE(std::filesystem::is_directory(home.WindowsDir() / "voldex" / "archives"));
}

TEST(InstallationTest, LeavesWhatExistsAlone) {
  test::ScopedVoldexHome home;
  std::filesystem::create_directories(home.WindowsDir() / "VOLDEX" / "Archives");
  const auto kept = home.WindowsDir() / "VOLDEX" / "Archives" / "HOME.ACT";
  std::ofstream(kept) << "V";
  ASSERT_TRUE(PrepareInstallation());
  EXPECT_TRUE(std::filesystem::exists(kept));
  // A lower-case twin here would mean that the existing directory was not matched regardless of
  // case.
  EXPECT_FALSE(std::filesystem::exists(home.WindowsDir() / "voldex"));
  EXPECT_TRUE(PrepareInstallation());
}

}  // namespace
}  // namespace voldex
