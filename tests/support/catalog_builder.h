#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "catalog/model/catalog.h"
#include "catalog/model/volume.h"
#include "platform/shell/icons.h"
#include "tests/support/test_environment.h"

namespace voldex::test {

// 5 March 1994, the "today" of the catalog tests, and its MS-DOS date word:
// (1994 - 1980) << 9 | 3 << 5 | 5.
inline constexpr platform::DateTime kToday{1994, 3, 5, 12, 30, 15};
inline constexpr std::uint16_t kTodayDosDate = (14 << 9) | (3 << 5) | 5;

// One file as a test describes it; the name is the stored name.
struct FileSpec {
  FileSpec(std::string_view storedName, std::uint16_t directory = 0, std::int64_t bytes = 0,
           std::string_view text = {}, std::uint16_t dateWord = 0, std::uint16_t timeWord = 0)
      : name(storedName),
        directoryNumber(directory),
        size(bytes),
        description(text),
        date(dateWord),
        time(timeWord) {}

  std::string name;
  std::uint16_t directoryNumber;
  std::int64_t size;
  std::string description;
  std::uint16_t date;
  std::uint16_t time;
};

// A volume as the scan leaves it: its ID and sizes and the root directory
// "[root]" with number 0.
std::unique_ptr<Volume> MakeVolume(std::string_view id, std::int64_t freeBytes = 0,
                                   std::int64_t usedBytes = 0);
// Appends a directory to the volume's directory list.
DirectoryRecord& AddDirectory(Volume& volume, std::string_view path, std::uint16_t number);
// Puts a file into the volume's file list by stored name (after equal names)
// and into its directory's chain, and counts it.
FileRecord& AddFile(Volume& volume, const FileSpec& spec);

std::vector<std::string> FileNames(const Volume& volume);
std::vector<std::string> FileNamesInDirectory(const DirectoryRecord& directory);
std::vector<std::string> VolumeIds(const Catalog& catalog);
// Sums over the table, counted here rather than by the code under test.
VolumeTotals SumOverTable(const Catalog& catalog, bool inGroupOnly);

// The fields of a hand-made "V" record.
struct RawVolume {
  std::string id = {};
  std::int32_t freeBytes = 0;
  std::int32_t usedBytes = 0;
  std::int16_t fileCount = 0;
  std::int16_t directoryCount = 1;
  std::string cataloguedOn = "05-03-94";
  std::string group = {};
  std::string listingName = {};
  std::string owner = {};
  std::string location = {};
  char driveLetter = 'A';
  std::uint8_t reserved71 = 0;
  std::uint8_t mediumCode = 0xF0;
};

// Catalog file bytes made by hand, each record written from its field
// offsets, independently of the code under test. Methods are named after the
// kind letters.
class RawCatalog {
 public:
  RawCatalog& S(std::uint16_t created = kTodayDosDate, std::uint16_t updated = kTodayDosDate);
  RawCatalog& V(const RawVolume& volume);
  RawCatalog& W(std::string_view description);
  RawCatalog& I(std::int16_t index, std::string_view path);
  RawCatalog& P(std::string_view path, std::uint16_t number, std::int32_t bytes = 0,
                std::int16_t files = 0);
  RawCatalog& F(const FileSpec& file);  // always the full 75 bytes
  RawCatalog& G(const FileSpec& file);  // the 24-byte short record
  RawCatalog& Bytes(std::string_view bytes);

  const std::string& bytes() const { return bytes_; }
  std::size_t size() const { return bytes_.size(); }

 private:
  std::string bytes_;
};

// Stands in for the icon service while it lives: hands out handles 1, 2, ...
// and records which ones were destroyed.
class RecordingIcons : public platform::IconService {
 public:
  RecordingIcons() { platform::SetIconService(this); }
  ~RecordingIcons() override { platform::SetIconService(nullptr); }

  platform::IconHandle ExtractIcon(std::string_view dosPath, int index) override;
  void DestroyIcon(platform::IconHandle icon) override { destroyed.push_back(icon); }

  struct Request {
    std::string path;
    int index;
  };
  std::vector<Request> requests;
  std::vector<platform::IconHandle> destroyed;
};

std::string ReadHostFile(const std::filesystem::path& path);
void WriteHostFile(const std::filesystem::path& path, std::string_view bytes);

// A catalog at C:\TEST.CAT in a temporary drive C:, with today fixed and
// message boxes recorded.
class CatalogFileTest : public ::testing::Test {
 protected:
  CatalogFileTest();

  std::filesystem::path HostPath(std::string_view name) const { return home_.DriveC() / name; }
  void PutCatalog(std::string_view bytes) const { WriteHostFile(HostPath("TEST.CAT"), bytes); }
  std::string CatalogBytes() const { return ReadHostFile(HostPath("TEST.CAT")); }
  std::string BackupBytes() const { return ReadHostFile(HostPath("TEST.BCK")); }

  ScopedVoldexHome home_;
  FixedClock clock_{kToday};
  ScriptedMessageBox boxes_;
  Catalog catalog_;
};

}  // namespace voldex::test
