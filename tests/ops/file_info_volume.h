#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "catalog/model/volume.h"
#include "tests/support/catalog_builder.h"
#include "tests/support/host_disk_builder.h"

namespace voldex::test {

// 15 March 2024, 14:07:33 UTC, in seconds since 1970.
inline constexpr std::int64_t kReportTime = 1710511653;
inline constexpr std::int64_t kFiveGiB = std::int64_t{5} << 30;
// 5 March 1994 at 10:20:30 in the date and time words.
inline constexpr std::uint16_t kDate1994 = (14 << 9) | (3 << 5) | 5;
inline constexpr std::uint16_t kTime1994 = (10 << 11) | (20 << 5) | 15;

// A volume "PHOTOS" of drive E: as a scan of the host leaves it: a long
// name of 5 GiB in "DOCS\Letters 2024", and short names in the root.
struct PhotosVolume {
  std::unique_ptr<Volume> volume = MakeVolume("PHOTOS");
  DirectoryRecord& docs = AddDirectory(*volume, "DOCS\\", 1);
  DirectoryRecord& letters = AddDirectory(*volume, "DOCS\\LETTER~1\\", 2);

  PhotosVolume() {
    volume->SetGroup("HOME");
    volume->SetLocation("ATTIC");
    volume->SetDriveLetter('E');
    SetHostDirectory(*volume, docs, *volume->firstDirectory, "DOCS");
    SetHostDirectory(*volume, letters, docs, "Letters 2024");
  }

  // "Annual report 2024 — final.odt", 5 GiB, changed on 15 March 2024 at
  // 14:07:33 UTC.
  FileRecord& AddLongNamedFile(std::string_view description = "Board meeting copy, signed") {
    FileRecord& file = AddFile(*volume, {"ANNUAL~1ODT", 2, 0x7FFFFFFF, description, 0, 0});
    SetHostFile(*volume, file, "Annual report 2024 \u2014 final.odt", kFiveGiB, kReportTime);
    return file;
  }
  FileRecord& AddRootFile(std::string_view storedName, std::string_view description = {}) {
    return AddFile(*volume, {storedName, 0, 1234, description, kDate1994, kTime1994});
  }
};

}  // namespace voldex::test
