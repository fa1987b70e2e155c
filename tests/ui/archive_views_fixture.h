#pragma once

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "platform/dos/drive_table.h"
#include "scan/cataloguing.h"
#include "tests/support/temp_dir.h"
#include "tests/ui/file_list_fixture.h"
#include "ui/lists/volume_list.h"

namespace voldex::test {

// The file list window's catalog, and drive D: a disk of zip archives made
// by the zip tool, catalogued with their contents as ZIPS when a test asks:
// "Holiday backup.zip" with a member of a long path and a short one,
// SRC.ZIP with sources, and a BACKUP.ZIP in each of OLD\ and NEW\. Every
// member was changed on 2 March 2024, noon UTC.
class ArchiveViewsTest : public FileListTest {
 protected:
  ArchiveViewsTest() {
    std::filesystem::create_directories(home_.WindowsDir() / "voldex" / "archives");
  }

  Volume& CatalogueZips() {
    Zip("Holiday backup.zip",
        {{"Letters to the council/reply about the parking permit.odt", std::string(5000, 'l')},
         {"a.txt", "short"}});
    Zip("SRC.ZIP", {{"MAIN.C", std::string(900, 'c')},
                    {"UTIL.H", std::string(300, 'h')},
                    {"README.TXT", std::string(120, 'r')}});
    Zip("OLD/BACKUP.ZIP", {{"OLD.DOC", std::string(700, 'o')}});
    Zip("NEW/BACKUP.ZIP", {{"NEW.DOC", std::string(800, 'n')}});
    platform::dos::Drives().Map(DriveAt('D', disk_.path()));
    CatalogueOptions options;
    options.volumeIdText = "ZIPS";
    options.archiveDirectory = App().settings.archiveDirectory;
    QuietCatalogue run;
    const CatalogueResult result = CatalogueDrive(App().catalog, 'D', options, run, run, 0);
    EXPECT_EQ(result.outcome, CatalogueOutcome::kInserted);
    RefillVolumeList(App().catalog, window_->volumeList());
    return *result.volume;
  }

  // Zips the members, each a relative path and its content, into the
  // disk's archive at relative.
  void Zip(const std::string& relative,
           const std::vector<std::pair<std::string, std::string>>& members) const {
    const TempDir staging;
    const std::chrono::sys_seconds noon =
        std::chrono::sys_days{std::chrono::year{2024} / 3 / 2} + std::chrono::hours{12};
    const auto changed = std::chrono::file_clock::from_sys(noon);
    std::string names;
    for (const auto& [name, content] : members) {
      std::filesystem::last_write_time(staging.WriteFile(name, content), changed);
      names += " '" + name + "'";
    }
    const std::filesystem::path archive = disk_.path() / relative;
    std::filesystem::create_directories(archive.parent_path());
    const std::string command =
        "cd '" + staging.path().string() + "' && zip -q -X '" + archive.string() + "'" + names;
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
  }

  // The file list's item of the file with this name (the whole disk's).
  int ListedIndexOf(std::string_view name) const {
    const std::vector<std::string> names = Listed();
    for (std::size_t i = 0; i < names.size(); ++i) {
      if (names[i] == name) return static_cast<int>(i);
    }
    ADD_FAILURE() << name << " is not listed";
    return 0;
  }
};

}  // namespace voldex::test
