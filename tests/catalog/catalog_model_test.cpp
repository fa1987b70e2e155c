/*
 * Checks the catalog model in memory, without reading or writing a catalog file. The volume tests
 * set values through the setters and look at the getters or directly at the record bytes, since
 * those bytes are what has a fixed layout. Further tests cover the stored form of file names, the
 * short lists of distinct texts, and the functions that search, unmark and free a whole catalog.
 * MakeVolume, AddDirectory and AddFile supply volumes whose counts and links already agree, which
 * the tests then change.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "catalog/model/catalog.h"
#include "catalog/model/stored_name.h"
#include "catalog/model/volume.h"
#include "platform/bytes/little_endian.h"
#include "tests/support/catalog_builder.h"

namespace voldex {
namespace {

using test::AddDirectory;
using test::AddFile;
using test::FileNames;
using test::MakeVolume;

constexpr std::int32_t kInt32Max = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kInt32Min = std::numeric_limits<std::int32_t>::min();

TEST(VolumeModelTest, NewVolumeHasItsThreeRecordsNoIconAndIsInTheGroup) {
  const Volume volume;

  EXPECT_EQ(volume.record[0], 'V');
  EXPECT_EQ(volume.descriptionRecord[0], 'W');
  EXPECT_EQ(volume.iconRecord[0], 'I');
  EXPECT_EQ(volume.IconIndex(), -1);
  EXPECT_EQ(volume.iconHandle, 0);
  EXPECT_TRUE(volume.inGroup);
  EXPECT_FALSE(volume.rememberedDescription);
  EXPECT_EQ(volume.FileCount(), 0);
  EXPECT_EQ(volume.firstFile, nullptr);
  // Everything but the kind letters and the index -1 (FF FF) is zero.
  int nonZero = 0;
  for (const RecordBytes* record :
       {&volume.record, &volume.descriptionRecord, &volume.iconRecord}) {
    for (std::uint8_t byte : *record) nonZero += byte != 0;
  }
  // Three kind letters plus the two FF bytes of the icon index make five.
  EXPECT_EQ(nonZero, 5);
}

// MakeVolume supplies the root directory, so a volume without files still has one directory and
// passes the check.
TEST(VolumeModelTest, VolumeWithoutFilesWalksNothingAndStillHasItsRoot) {
  auto volume = MakeVolume("EMPTY");

  EXPECT_TRUE(FileNames(*volume).empty());
  EXPECT_EQ(volume->FileCount(), 0);
  ASSERT_NE(volume->firstDirectory, nullptr);
  EXPECT_EQ(volume->firstDirectory->Path(), "[root]");
  EXPECT_EQ(volume->DirectoryCount(), 1);
  EXPECT_TRUE(CheckVolume(*volume));
}

// Pairs a setter that takes 64 bits with the getter that answers the 32-bit field. The functions
// refer to local objects of the test, so a case must not outlive them.
struct SizeSetterCase {
  const char* field;
  std::function<void(std::int64_t)> set;
  std::function<std::int32_t()> get;
};

TEST(VolumeModelTest, SizesSaturateInsteadOfWrapping) {
  Volume volume;
  FileRecord* file = volume.NewFile();
  DirectoryRecord* directory = volume.NewDirectory();
  const std::vector<SizeSetterCase> setters = {
      {"free bytes", [&](std::int64_t v) { volume.SetFreeBytes(v); },
       [&] { return volume.FreeBytes(); }},
      {"used bytes", [&](std::int64_t v) { volume.SetUsedBytes(v); },
       [&] { return volume.UsedBytes(); }},
      {"file size", [&](std::int64_t v) { file->SetSize(v); }, [&] { return file->Size(); }},
      {"directory bytes", [&](std::int64_t v) { directory->SetBytes(v); },
       [&] { return directory->Bytes(); }},
  };
  // The pairs stand on both sides of the limit: 2'147'483'647 is kept as it is and one more
  // already saturates. The last pair does the same for the negative end.
  const std::vector<std::pair<std::int64_t, std::int32_t>> values = {
      {0, 0},
      {1'440'000, 1'440'000},
      {2'147'483'647, kInt32Max},
      {2'147'483'648, kInt32Max},
      {5'000'000'000, kInt32Max},
      {4'294'967'296 + 7, kInt32Max},  // would wrap to 7
      {-5'000'000'000, kInt32Min},
  };
  for (const auto& setter : setters) {
    for (const auto& [stored, expected] : values) {
      // The values go through the same field one after another, so each set must also replace what
      // the former one left, for example a saturated value.
      setter.set(stored);
      EXPECT_EQ(setter.get(), expected) << setter.field << " set to " << stored;
    }
  }
}

// A volume keeps its exact counts beside the record, which holds at most 32767 in its 16-bit
// fields at 21 and 23. A directory has only the field in its record, so 40'000 files read back as
// 32767.
TEST(VolumeModelTest, CountsAreExactInMemoryAndSaturateInTheRecord) {
  Volume volume;
  volume.SetFileCount(40'000);
  volume.SetDirectoryCount(70'000);
  DirectoryRecord* directory = volume.NewDirectory();
  directory->SetFiles(40'000);

  EXPECT_EQ(volume.FileCount(), 40'000);
  EXPECT_EQ(volume.DirectoryCount(), 70'000);
  EXPECT_EQ(platform::ReadI16(volume.record.data() + 21), 32767);
  EXPECT_EQ(platform::ReadI16(volume.record.data() + 23), 32767);
  EXPECT_EQ(directory->Files(), 32767);

  // Setting a small count after a saturated one must bring the record back to the real number and
  // not leave it at 32767.
  volume.SetFileCount(12);
  EXPECT_EQ(platform::ReadI16(volume.record.data() + 21), 12);
}

// Read as signed 16-bit numbers, 65535 would be -1 and 40000 would be -25536, and files would no
// longer match their directories.
TEST(VolumeModelTest, DirectoryNumbersUseTheWholeSixteenBits) {
  Volume volume;
  DirectoryRecord* directory = volume.NewDirectory();
  FileRecord* file = volume.NewFile();
  directory->SetNumber(65535);
  file->SetDirectoryNumber(40000);

  EXPECT_EQ(directory->Number(), 65535);
  EXPECT_EQ(file->DirectoryNumber(), 40000);
  EXPECT_EQ(directory->bytes[71], 0xFF);
  EXPECT_EQ(directory->bytes[72], 0xFF);
}

// The limits are 11 characters for the id, 8 for the group, 51 for the volume's description and 63
// for a path. Longer texts are cut silently.
TEST(VolumeModelTest, TextsAreCutToTheirFieldAndZeroFilled) {
  Volume volume;
  volume.SetId("ABCDEFGHIJKLMNOP");
  volume.SetGroup("GROUPNAMELONG");
  volume.SetDescription(std::string(60, 'd'));
  DirectoryRecord* directory = volume.NewDirectory();
  directory->SetPath(std::string(70, 'P'));
  FileRecord* file = volume.NewFile();
  // The long text comes first on purpose: it fills the field, so bytes it left behind the short
  // one would be seen. The text starts at 23, so zeros are expected from 23 + 5 = 28 on.
  file->SetDescription(std::string(80, 'x'));
  file->SetDescription("short");

  EXPECT_EQ(volume.Id(), "ABCDEFGHIJK");
  // The id takes bytes 1 to 11, and byte 12 must stay zero as its end.
  EXPECT_EQ(volume.record[12], 0);
  EXPECT_EQ(volume.Group(), "GROUPNAM");
  EXPECT_EQ(volume.Description(), std::string(51, 'd'));
  EXPECT_EQ(directory->Path(), std::string(63, 'P'));
  EXPECT_EQ(file->Description(), "short");
  // A shorter text leaves nothing of the longer one behind it.
  for (std::size_t i = 23 + 5; i < kRecordSize; ++i) EXPECT_EQ(file->bytes[i], 0) << i;
}

TEST(VolumeModelTest, TextWithoutTerminatorEndsAtItsFieldsLastCharacter) {
  Volume volume;
  // This overwrites the closing zero too. Id must still stop after 11 characters and not read on
  // into the next field.
  for (std::size_t i = 1; i <= 12; ++i) volume.record[i] = 'X';
  EXPECT_EQ(volume.Id(), std::string(11, 'X'));
}

TEST(VolumeModelTest, CheckVolumeFollowsTheCountsThroughTheLists) {
  struct Case {
    const char* what;
    std::function<void(Volume&)> damage;
    bool consistent;
  };
  // The volume has two directories and two files. A count of 3 runs off the end of its list and
  // fails, while a count of 1 stops early and passes: the check does not notice entries beyond the
  // count. The letter "G" is valid for a record in a catalog file but not for a file record in
  // memory.
  const std::vector<Case> cases = {
      {"untouched", [](Volume&) {}, true},
      {"wrong volume kind", [](Volume& v) { v.record[0] = 'X'; }, false},
      {"wrong description kind", [](Volume& v) { v.descriptionRecord[0] = 'V'; }, false},
      {"wrong icon kind", [](Volume& v) { v.iconRecord[0] = 0; }, false},
      {"directory count beyond the list", [](Volume& v) { v.SetDirectoryCount(3); }, false},
      {"file count beyond the list", [](Volume& v) { v.SetFileCount(3); }, false},
      {"directory of the wrong kind", [](Volume& v) { v.firstDirectory->next->bytes[0] = 'F'; },
       false},
      {"file of the wrong kind", [](Volume& v) { v.firstFile->next->bytes[0] = 'G'; }, false},
      {"list longer than the count", [](Volume& v) { v.SetFileCount(1); }, true},
  };
  for (const Case& c : cases) {
    // Each case damages a fresh volume, so no damage carries over into the next one.
    auto volume = MakeVolume("CHECK");
    AddDirectory(*volume, "DOS\\", 1);
    AddFile(*volume, {"ONE     TXT"});
    AddFile(*volume, {"TWO     TXT", 1});
    c.damage(*volume);
    EXPECT_EQ(CheckVolume(*volume), c.consistent) << c.what;
  }
}

TEST(StoredNameTest, NamesWithADotArePaddedToEightWithoutTheDot) {
  // README.TXT gets two spaces to fill eight places and then TXT, 11 characters in all. A name
  // without a dot is neither padded nor changed.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"README.TXT", "README  TXT"},   {"A.B", "A       B"},
      {"MAKEFILE", "MAKEFILE"},        {"COMMAND.COM", "COMMAND COM"},
      {"ABCDEFGH.ZIP", "ABCDEFGHZIP"}, {"X.C", "X       C"},
  };
  for (const auto& [dosName, stored] : cases) {
    EXPECT_EQ(MakeStoredName(dosName), stored) << dosName;
  }
}

// A space sorts before every letter, so the padded "A       B" comes before "AA", which has no
// extension and therefore no padding.
TEST(StoredNameTest, StoredNamesSortInByteOrderSoADotNameComesFirst) {
  auto volume = MakeVolume("SORT");
  for (const char* name : {"AB", "A.B", "AA", "README.TXT", "MAKEFILE"}) {
    AddFile(*volume, {MakeStoredName(name)});
  }
  EXPECT_EQ(FileNames(*volume),
            (std::vector<std::string>{"A       B", "AA", "AB", "MAKEFILE", "README  TXT"}));
}

// The test is for exactly 11 characters with the last three in the list, in capitals. "ARCHIVEZIP"
// has 10 and "ARCHIVE  ZIP" has 12, so both fail although they end in ZIP. Extensions that match
// only in part, such as "ZI" or "A0 ", fail as well.
TEST(StoredNameTest, OnlyElevenCharacterNamesWithAnArchiveExtensionAreArchives) {
  for (const char* extension : {"ARJ", "ZIP", "LZH", "PAK", "ARC", "ZOO", "A01", "A02", "A03",
                                "A04", "A05", "A06", "A07", "A08", "A09"}) {
    EXPECT_TRUE(IsArchiveFile(std::string("ARCHIVE ") + extension)) << extension;
    EXPECT_TRUE(IsArchiveFile(MakeStoredName(std::string("X.") + extension))) << extension;
  }
  for (const char* name :
       {"README  TXT", "ARCHIVE A10", "ARCHIVE zip", "ARCHIVE ZI", "ARCHIVEZIP", "ARCHIVE  ZIP",
        "ZIP", "", "ARCHIVE P L", "ARCHIVE IP ", "ARCHIVE A0 "}) {
    EXPECT_FALSE(IsArchiveFile(name)) << '"' << name << '"';
  }
}

TEST(ValueListTest, AddsDistinctTextsInOrderCaseSensitivelyCutToEight) {
  ValueList list;
  EXPECT_TRUE(AddValue(list, "Box"));
  EXPECT_TRUE(AddValue(list, "BOX"));
  EXPECT_FALSE(AddValue(list, "Box"));
  // Nine characters are cut to eight, and the answer is still true because "CARDBOAR" was not in
  // the list.
  EXPECT_TRUE(AddValue(list, "CARDBOARD"));
  EXPECT_TRUE(AddValue(list, "Attic"));

  EXPECT_EQ(list.values(), (std::vector<std::string>{"Box", "BOX", "CARDBOAR", "Attic"}));
  EXPECT_EQ(list.count(), 4u);
}

// The comparison uses the cut text. Comparing the full one would let "CARDBOARDS" in as a second
// "CARDBOAR".
TEST(ValueListTest, LongTextWhoseCutFormIsListedAddsNothing) {
  ValueList list;
  AddValue(list, "CARDBOARD");
  EXPECT_FALSE(AddValue(list, "CARDBOARDS"));
  EXPECT_FALSE(AddValue(list, "CARDBOAR"));
  EXPECT_EQ(list.values(), (std::vector<std::string>{"CARDBOAR"}));
}

class CatalogModelTest : public ::testing::Test {
 protected:
  // The table holds pointers, so the returned reference stays valid when later volumes make the
  // vector grow.
  Volume& Add(std::unique_ptr<Volume> volume) {
    catalog_.volumes.push_back(std::move(volume));
    return *catalog_.volumes.back();
  }

  Catalog catalog_;
};

// An id matches only as a whole: another letter case, a shorter text and a trailing space all
// miss. A miss answers false and leaves currentVolume alone, so callers must look at the answer
// and not at the pointer.
TEST_F(CatalogModelTest, FindVolumeIsCaseSensitiveAndKeepsTheCurrentVolumeOnAMiss) {
  Add(MakeVolume("VOLA"));
  Volume& second = Add(MakeVolume("VOLB"));

  EXPECT_TRUE(FindVolume(catalog_, "VOLB"));
  EXPECT_EQ(catalog_.currentVolume, &second);
  EXPECT_FALSE(FindVolume(catalog_, "vola"));
  EXPECT_FALSE(FindVolume(catalog_, "VOL"));
  EXPECT_FALSE(FindVolume(catalog_, "VOLA "));
  EXPECT_EQ(catalog_.currentVolume, &second);
}

TEST_F(CatalogModelTest, FindVolumeTakesTheFirstOfEqualIds) {
  Volume& first = Add(MakeVolume("SAME"));
  Add(MakeVolume("SAME"));
  ASSERT_TRUE(FindVolume(catalog_, "SAME"));
  EXPECT_EQ(catalog_.currentVolume, &first);
}

TEST_F(CatalogModelTest, ClearTagMarksClearsEveryTagAndLeavesListedMarks) {
  for (const char* id : {"ONE", "TWO"}) {
    Volume& volume = Add(MakeVolume(id));
    for (const char* name : {"A", "B", "C"}) {
      // Both marks are set on every file, so the check can tell clearing the tags from clearing
      // everything.
      FileRecord& file = AddFile(volume, {name});
      file.tagged = true;
      file.listed = true;
    }
  }

  ClearTagMarks(catalog_);

  for (const auto& volume : catalog_.volumes) {
    for (const FileRecord* file = volume->firstFile; file != nullptr; file = file->next) {
      EXPECT_FALSE(file->tagged) << volume->Id() << ' ' << file->Name();
      EXPECT_TRUE(file->listed);
    }
  }
}

TEST_F(CatalogModelTest, FreeCatalogReleasesVolumesIconsAndValueLists) {
  test::RecordingIcons icons;
  Add(MakeVolume("ONE")).iconHandle = 7;
  Add(MakeVolume("TWO"));
  Add(MakeVolume("THREE")).iconHandle = 9;
  // The pointer refers to a volume that is about to be freed, so FreeCatalog must reset it or it
  // would dangle.
  catalog_.currentVolume = catalog_.volumes[0].get();
  AddValue(catalog_.groups, "G");
  AddValue(catalog_.locations, "L");
  AddValue(catalog_.owners, "O");

  FreeCatalog(catalog_);

  EXPECT_TRUE(catalog_.volumes.empty());
  EXPECT_EQ(catalog_.currentVolume, nullptr);
  EXPECT_EQ(catalog_.groups.count() + catalog_.locations.count() + catalog_.owners.count(), 0u);
  // TWO has handle 0, which means no icon, so nothing is destroyed for it. The others are released
  // in table order.
  EXPECT_EQ(icons.destroyed, (std::vector<platform::IconHandle>{7, 9}));
}

}  // namespace
}  // namespace voldex
