#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "catalog/model/volume.h"
#include "platform/dos/drive_table.h"
#include "scan/directory_scan.h"
#include "scan/scan_volume.h"
#include "tests/support/test_environment.h"

namespace voldex::test {

// D: mapped to a fresh fixture tree, in a temporary Voldex home, on a fixed
// day (16 December 2026).
class MappedDiskTest : public ::testing::Test {
 protected:
  static constexpr char kDrive = 'D';

  MappedDiskTest() { MapDisk(0xF8); }

  void MapDisk(std::uint8_t descriptor, std::optional<std::string> label = {},
               platform::dos::DriveKind kind = platform::dos::DriveKind::kFixed);
  const std::filesystem::path& Root() const { return tree_.path(); }
  void WriteFile(std::string_view relative, std::string_view bytes = {}) const {
    tree_.WriteFile(relative, bytes);
  }
  void MakeDirectory(std::string_view relative) const;

  // PrepareScanVolume and ScanDirectories of D:, both expected to succeed.
  ScanVolume Scan(const ScanProgress& progress = {});

  ScopedVoldexHome home_;
  TempDir tree_;
  FixedClock clock_{{2026, 12, 16, 10, 0, 0}};
};

// Every file of the volume's 16-bit view in list order, as its directory's
// path and its dotted name: "README.TXT" in the root, "DOCS\README.TXT"
// below it.
std::vector<std::string> ListedFiles(const Volume& volume);
// The paths of the 16-bit view's directories in list order.
std::vector<std::string> DirectoryPaths(const Volume& volume);
const DirectoryRecord* FindDirectory(const Volume& volume, std::string_view path);
FileRecord* FindFile(const Volume& volume, std::string_view directoryPath,
                     std::string_view dottedName);

}  // namespace voldex::test
