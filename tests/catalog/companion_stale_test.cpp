#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "catalog/file/catalog_file.h"
#include "catalog/file/catalog_header.h"
#include "catalog/file/catalog_loader.h"
#include "catalog/file/catalog_writer.h"
#include "catalog/volumes/volume_table.h"
#include "tests/catalog/companion_test_volumes.h"
#include "tests/support/catalog_builder.h"

namespace voldex {
namespace {

using test::Describe;
using test::MusicVolume;
using test::PhotoVolume;

using Descriptions = std::vector<std::vector<std::string>>;

// A catalog file's bytes cut into its records, as a program that knows only
// that file would see and edit them.
std::vector<std::string> SplitRecords(const std::string& bytes) {
  std::vector<std::string> records;
  for (std::size_t at = 0; at < bytes.size();) {
    const std::size_t length = bytes[at] == 'G' ? 24 : 75;
    records.push_back(bytes.substr(at, length));
    at += length;
  }
  return records;
}

std::string Join(const std::vector<std::string>& records) {
  std::string bytes;
  for (const std::string& record : records) bytes += record;
  return bytes;
}

std::size_t VolumeRecord(const std::vector<std::string>& records, std::string_view id) {
  for (std::size_t i = 0; i < records.size(); ++i) {
    if (records[i][0] == 'V' && records[i].compare(1, id.size() + 1, std::string(id) + '\0') == 0)
      return i;
  }
  ADD_FAILURE() << "no volume " << id;
  return 0;
}

std::size_t FileRecordNamed(const std::vector<std::string>& records, std::string_view name) {
  for (std::size_t i = 0; i < records.size(); ++i) {
    if ((records[i][0] == 'F' || records[i][0] == 'G') &&
        records[i].compare(1, name.size(), name) == 0)
      return i;
  }
  ADD_FAILURE() << "no file " << name;
  return 0;
}

void PutText(std::string& record, std::size_t offset, std::size_t width, std::string_view text) {
  record.replace(offset, width, std::string(text) + std::string(width - text.size(), '\0'));
}

class CompanionStaleTest : public test::CatalogFileTest {
 protected:
  CompanionStaleTest() { catalog_.header = NewCatalogHeader(test::kTodayDosDate); }

  // Saves the catalog as C:\TEST.CAT with its companion, and notes what a
  // load with and without the companion gives.
  void SaveCatalogWithCompanion() {
    ASSERT_EQ(SaveCatalog(catalog_, 0, ""), 0);
    CloseCatalogFile(catalog_);
    catalogBytes_ = CatalogBytes();
    companionBytes_ = test::ReadHostFile(HostPath("TEST.LFN"));
  }
  void FillPhotosAndMusic() {
    std::unique_ptr<Volume> photos = PhotoVolume(true);
    std::unique_ptr<Volume> music = MusicVolume(true);
    ASSERT_NE(InsertVolume(catalog_, photos), kVolumeTableFull);
    ASSERT_NE(InsertVolume(catalog_, music), kVolumeTableFull);
  }

  static Descriptions DescribeAll(const Catalog& catalog) {
    Descriptions all;
    for (const auto& volume : catalog.volumes) all.push_back(Describe(*volume));
    return all;
  }

  Descriptions LoadAndDescribe(const std::string& catalogBytes) {
    PutCatalog(catalogBytes);
    Catalog loaded;
    loaded.path = "C:\\TEST.CAT";
    EXPECT_EQ(LoadCatalog(loaded), LoadResult{});
    CloseCatalogFile(loaded);
    return DescribeAll(loaded);
  }

  // Two volumes alike in every record but their IDs (TWIN-A, TWIN-B), each
  // with a long name of its own ("Only on TWIN-A"), saved with the companion.
  void SaveTwins() {
    for (const char* id : {"TWIN-A", "TWIN-B"}) {
      std::unique_ptr<Volume> volume = MusicVolume(true, id);
      volume->firstFile->hostName = volume->KeepHostName(std::string("Only on ") + id);
      ASSERT_NE(InsertVolume(catalog_, volume), kVolumeTableFull);
    }
    SaveCatalogWithCompanion();
  }

  // What the catalog bytes load as without any companion.
  Descriptions SixteenBitView(const std::string& catalogBytes) {
    const std::string companion = test::ReadHostFile(HostPath("TEST.LFN"));
    std::filesystem::remove(HostPath("TEST.LFN"));
    const Descriptions view = LoadAndDescribe(catalogBytes);
    test::WriteHostFile(HostPath("TEST.LFN"), companion);
    return view;
  }

  std::string catalogBytes_;
  std::string companionBytes_;
};

// Edits made to the catalog file by a program that knows only it: each
// leaves every record as it edited it, and each volume with either all its
// host data or its 16-bit view alone; a save then writes a companion that
// matches again.
TEST_F(CompanionStaleTest, EditsOfTheCatalogFileKeepItsRecordsAndTheHostDataTheyStillMatch) {
  FillPhotosAndMusic();
  SaveCatalogWithCompanion();
  struct Case {
    const char* name;
    std::function<void(std::vector<std::string>&)> edit;
    // The volumes, in table order, as they must load: with host data unless
    // marked as the 16-bit view.
    std::function<std::vector<std::unique_ptr<Volume>>()> expected;
    std::vector<bool> viewOnly;
  };
  const std::vector<Case> cases = {
      {"volume erased",
       [](std::vector<std::string>& records) {
         const std::size_t music = VolumeRecord(records, "MUSIC");
         records.erase(records.begin() + music, records.begin() + music + 4);
       },
       [] {
         std::vector<std::unique_ptr<Volume>> v;
         v.push_back(PhotoVolume(true));
         return v;
       },
       {false}},
      {"volume renamed",
       [](std::vector<std::string>& records) {
         PutText(records[VolumeRecord(records, "PHOTOS")], 1, 12, "ZEBRA");
       },
       [] {
         std::vector<std::unique_ptr<Volume>> v;
         v.push_back(MusicVolume(true));
         v.push_back(PhotoVolume(true, "ZEBRA"));
         return v;
       },
       {false, false}},
      {"file description edited",
       [](std::vector<std::string>& records) {
         PutText(records[FileRecordNamed(records, "HOLIDA~2JPE")], 23, 52, "Edited there");
       },
       [] {
         std::vector<std::unique_ptr<Volume>> v;
         v.push_back(MusicVolume(true));
         v.push_back(PhotoVolume(true));
         for (FileRecord* f = v.back()->firstFile; f != nullptr; f = f->next) {
           if (f->Name() == "HOLIDA~2JPE") f->SetDescription("Edited there");
         }
         return v;
       },
       {false, false}},
      {"volume recatalogued",
       [](std::vector<std::string>& records) {
         PutText(records[VolumeRecord(records, "PHOTOS")], 25, 9, "17-12-26");
         records[FileRecordNamed(records, "OLD     TXT")][15] = 13;
       },
       {},
       {false, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::WriteHostFile(HostPath("TEST.LFN"), companionBytes_);
    std::vector<std::string> records = SplitRecords(catalogBytes_);
    c.edit(records);
    const std::string edited = Join(records);
    const Descriptions view = SixteenBitView(edited);

    const Descriptions loaded = LoadAndDescribe(edited);

    ASSERT_EQ(loaded.size(), c.viewOnly.size());
    if (c.expected) {
      const std::vector<std::unique_ptr<Volume>> expected = c.expected();
      for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(loaded[i], Describe(*expected[i])) << "volume " << i;
      }
    }
    for (std::size_t i = 0; i < loaded.size(); ++i) {
      EXPECT_EQ(loaded[i] == view[i], c.viewOnly[i]) << "volume " << i;
    }
    // Saved again, the catalog is what was edited, and its new companion
    // gives back what this load gave.
    Catalog again;
    again.path = "C:\\TEST.CAT";
    ASSERT_EQ(LoadCatalog(again), LoadResult{});
    ASSERT_EQ(SaveCatalog(again, 0, ""), 0);
    CloseCatalogFile(again);
    EXPECT_EQ(CatalogBytes(), edited);
    EXPECT_EQ(LoadAndDescribe(edited), loaded);
  }
}

// Two volumes whose records are the same: when the first is erased, the
// second still gets its own section, not the first one's.
TEST_F(CompanionStaleTest, AVolumeTakesTheSectionWrittenForItsIdBeforeAnotherWithTheSameKey) {
  SaveTwins();
  std::vector<std::string> records = SplitRecords(catalogBytes_);
  const std::size_t first = VolumeRecord(records, "TWIN-A");
  records.erase(records.begin() + first, records.begin() + first + 4);

  const Descriptions loaded = LoadAndDescribe(Join(records));

  ASSERT_EQ(loaded.size(), 1u);
  EXPECT_EQ(loaded[0], Describe(*catalog_.volumes[1]));
}

// Twins again, the second renamed by a program that knows only the catalog
// file so that it now comes first: it must not take the section written
// for the twin that kept its ID.
TEST_F(CompanionStaleTest, ATwinRenamedBeforeTheOtherLeavesItItsOwnSection) {
  SaveTwins();
  std::vector<std::string> records = SplitRecords(catalogBytes_);
  std::string& twinB = records[VolumeRecord(records, "TWIN-B")];
  twinB.replace(1, 6, "AAAAAA");
  // The program that renamed it keeps its table in ID order.
  std::vector<std::string> renamedFirst(records.begin() + 1 + 4, records.end());
  renamedFirst.insert(renamedFirst.begin(), records.begin(), records.begin() + 1);
  renamedFirst.insert(renamedFirst.begin() + 5, records.begin() + 1, records.begin() + 5);
  ASSERT_EQ(renamedFirst[1].substr(1, 6), "AAAAAA");

  PutCatalog(Join(renamedFirst));
  Catalog loaded;
  loaded.path = "C:\\TEST.CAT";
  ASSERT_EQ(LoadCatalog(loaded), LoadResult{});
  CloseCatalogFile(loaded);

  ASSERT_EQ(loaded.volumes.size(), 2u);
  for (const auto& volume : loaded.volumes) {
    const std::string kept = volume->Id() == "TWIN-A" ? "Only on TWIN-A" : "Only on TWIN-B";
    EXPECT_EQ(volume->firstFile->hostName, kept) << volume->Id();
  }
}

// A companion cut short, damaged byte by byte or gone: every volume loads
// with all its host data or with its 16-bit view alone, and its records as
// the catalog file holds them.
TEST_F(CompanionStaleTest, ADamagedCompanionLeavesEachVolumeWholeOrItsSixteenBitView) {
  FillPhotosAndMusic();
  SaveCatalogWithCompanion();
  const Descriptions whole = DescribeAll(catalog_);
  const Descriptions view = SixteenBitView(catalogBytes_);
  ASSERT_NE(whole, view);

  std::vector<std::pair<std::string, std::string>> damaged = {{"deleted", ""}};
  for (std::size_t length :
       {std::size_t{0}, std::size_t{3}, std::size_t{8}, std::size_t{11}, std::size_t{20},
        companionBytes_.size() / 2, companionBytes_.size() - 1}) {
    damaged.emplace_back("cut to " + std::to_string(length), companionBytes_.substr(0, length));
  }
  for (std::size_t at = 0; at < companionBytes_.size(); ++at) {
    std::string flipped = companionBytes_;
    flipped[at] = static_cast<char>(flipped[at] ^ (1 << (at % 8)));
    damaged.emplace_back("flipped at " + std::to_string(at), flipped);
  }
  int wholeVolumes = 0;
  for (const auto& [name, bytes] : damaged) {
    SCOPED_TRACE(name);
    if (name == "deleted") {
      std::filesystem::remove(HostPath("TEST.LFN"));
    } else {
      test::WriteHostFile(HostPath("TEST.LFN"), bytes);
    }

    const Descriptions loaded = LoadAndDescribe(catalogBytes_);

    ASSERT_EQ(loaded.size(), whole.size());
    for (std::size_t i = 0; i < loaded.size(); ++i) {
      EXPECT_TRUE(loaded[i] == whole[i] || loaded[i] == view[i]) << "volume " << i;
      wholeVolumes += loaded[i] == whole[i];
    }
  }
  // A flip in one section leaves the other one whole.
  EXPECT_GT(wholeVolumes, 0);
}

}  // namespace
}  // namespace voldex
