// What the file list window's table and list hold and say, without
// windows: the collection by mode, the file classes, the captions and the
// status texts.
#include "ui/file_list/file_list_contents.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "catalog/format/whole_disk_names.h"
#include "tests/support/catalog_builder.h"
#include "tests/support/host_disk_builder.h"
#include "ui/file_list/file_list_texts.h"

namespace voldex::test {
namespace {

// Builds a catalog in memory and checks what the file list takes from it and how it is worded. The
// collection tests set mode, volume, directory and order in one state, run CollectFileList on it
// and read the result from the state's table, its match count and the listed marks on the records.
// The class and text tests need no such run where they hand over single records or set the state
// by hand. Files are compared by whole name through the helper below, so the expected lists read
// like the window.
std::vector<std::string> Names(std::span<FileRecord* const> files) {
  std::vector<std::string> names;
  for (const FileRecord* file : files) names.push_back(WholeFileName(*file));
  return names;
}

// ONE has ALPHA.TXT in its root and DOOM.EXE and ZULU.COM in GAMES\; TWO has only BETA.EXE,
// already tagged. The sizes 300, 200 and 100 on ONE give a size order that differs from the name
// order. The catalog keeps the volumes, and the plain pointers only refer into it.
class FileListContentsTest : public ::testing::Test {
 protected:
  FileListContentsTest() {
    catalog_.volumes.push_back(MakeVolume("ONE", 2'500'000));
    catalog_.volumes.push_back(MakeVolume("TWO"));
    one_ = catalog_.volumes[0].get();
    two_ = catalog_.volumes[1].get();
    games_ = &AddDirectory(*one_, "GAMES\\", 1);
    AddFile(*one_, FileSpec("DOOM    EXE", 1, 100));
    AddFile(*one_, FileSpec("ALPHA   TXT", 0, 300));
    AddFile(*one_, FileSpec("ZULU    COM", 1, 200));
    AddFile(*two_, FileSpec("BETA    EXE", 0, 50)).tagged = true;
  }

  Catalog catalog_;
  Volume* one_ = nullptr;
  Volume* two_ = nullptr;
  DirectoryRecord* games_ = nullptr;
  FileListState state_;
};

TEST_F(FileListContentsTest, EachModeCollectsItsFilesSortedAndOthersNone) {
  one_->firstFile->tagged = true;  // ALPHA.TXT, first by stored name
  // The same criteria go to all modes, yet ALPHA.TXT still shows up in the volume's list: only the
  // search mode looks at them.
  SearchCriteria programs;
  programs.extensionText = "EXE";
  const struct {
    FileListMode mode;
    Volume* volume;
    DirectoryRecord* directory;
    FileOrder order;
    std::vector<std::string> names;
  } cases[] = {
      {FileListMode::kVolumeFiles,
       one_,
       nullptr,
       FileOrder::kName,
       {"ALPHA.TXT", "DOOM.EXE", "ZULU.COM"}},
      {FileListMode::kVolumeFiles,
       one_,
       nullptr,
       FileOrder::kSizeDescending,
       {"ALPHA.TXT", "ZULU.COM", "DOOM.EXE"}},
      {FileListMode::kDirectoryFiles, one_, games_, FileOrder::kName, {"DOOM.EXE", "ZULU.COM"}},
      {FileListMode::kTaggedFiles, nullptr, nullptr, FileOrder::kName, {"ALPHA.TXT", "BETA.EXE"}},
      {FileListMode::kSearchResult, nullptr, nullptr, FileOrder::kName, {"BETA.EXE", "DOOM.EXE"}},
      {FileListMode::kPurged, nullptr, nullptr, FileOrder::kName, {}},
      {FileListMode::kVolumeFiles, nullptr, nullptr, FileOrder::kName, {}},
      {FileListMode::kDirectoryFiles, one_, nullptr, FileOrder::kName, {}},
  };
  for (const auto& c : cases) {
    state_.mode = c.mode;
    state_.volume = c.volume;
    state_.directory = c.directory;
    state_.order = c.order;
    // The state is reused from case to case without clearing, so each run must replace the table
    // and the marks of the run before. The last cases lack the volume or directory their mode
    // needs and must end empty.
    CollectFileList(catalog_, state_, programs);
    EXPECT_EQ(Names(state_.table.entries()), c.names) << static_cast<int>(c.mode);
    // The listed marks follow the table: none is left from before.
    int listed = 0;
    for (const auto& volume : catalog_.volumes) {
      for (const FileRecord* f = volume->firstFile; f != nullptr; f = f->next) listed += f->listed;
    }
    EXPECT_EQ(listed, static_cast<int>(c.names.size())) << static_cast<int>(c.mode);
  }
}

// The caption tells how many files matched, the list holds what it can.
TEST_F(FileListContentsTest, ASearchPastTheTableMarksAndCountsEveryMatch) {
  for (int n = 0; n < 5001; ++n) {
    // Adding 10000 and dropping the first digit pads with zeros: n = 7 gives 10007 and then 0007.
    // Name order and number order therefore agree, and each stored name keeps its 8 + 3
    // characters.
    const std::string digits = std::to_string(10000 + n).substr(1);
    AddFile(*two_, FileSpec("F" + digits + "   DAT", 0, 10));
  }
  SearchCriteria data;
  data.extensionText = "DAT";
  state_.mode = FileListMode::kSearchResult;
  state_.order = FileOrder::kName;
  CollectFileList(catalog_, state_, data);
  EXPECT_EQ(state_.table.size(), kFileTableCapacity);
  EXPECT_EQ(state_.matchCount, 5001u);
  // BETA.EXE comes first on the volume by stored name, so the first match is the record after it.
  // BETA.EXE itself does not match, which leaves exactly 5001 marks.
  EXPECT_EQ(two_->firstFile->next->Name(), "F0000   DAT");
  EXPECT_TRUE(two_->firstFile->next->listed);
  int listed = 0;
  for (const FileRecord* f = two_->firstFile; f != nullptr; f = f->next) listed += f->listed;
  EXPECT_EQ(listed, 5001) << "every match is marked, listed or not";
  EXPECT_EQ(WholeFileName(*state_.table[0]), "F0000.DAT");
}

TEST_F(FileListContentsTest, AClassKeepsItsExtensionsAndClassNoneKeepsAll) {
  state_.mode = FileListMode::kVolumeFiles;
  state_.volume = one_;
  CollectFileList(catalog_, state_, SearchCriteria{});
  const FileClassTable classes;
  EXPECT_EQ(Names(ViewedFiles(state_.table, classes, 0)),
            (std::vector<std::string>{"ALPHA.TXT", "DOOM.EXE", "ZULU.COM"}));
  // Class 2 takes both EXE and COM. Class 9 has no extensions in a fresh table, so it shows
  // nothing, unlike class 0, which does not filter.
  EXPECT_EQ(Names(ViewedFiles(state_.table, classes, 2)),
            (std::vector<std::string>{"DOOM.EXE", "ZULU.COM"}));
  EXPECT_TRUE(ViewedFiles(state_.table, classes, 9).empty());
}

TEST_F(FileListContentsTest, ALongNameBelongsByItsOwnExtensionOrItsAlias) {
  FileClassTable classes;
  // Either extension is enough: harbour.jpeg matches by JPEG, scan.tiff by the TIF of its stored
  // name. Only the last extension counts, so notes.jpeg.txt stays out, and the leading dot of
  // .jpeg starts a name, not an extension. JPE alone is not JPEG.
  classes.SetClass(9, ParseFileClass("Photos,JPEG,TIF"));
  const struct {
    const char* stored;
    const char* host;
    bool inClass;
  } cases[] = {
      {"HARBOU~1JPE", "harbour.jpeg", true},
      {"SCAN~1  TIF", "scan.tiff", true},
      {"NOTES~1 TXT", "notes.jpeg.txt", false},
      {"BASHRC", ".jpeg", false},
      {"PLAIN   JPE", "", false},
  };
  for (const auto& c : cases) {
    FileRecord& file = AddFile(*two_, FileSpec(c.stored, 0, 1));
    SetHostFile(*two_, file, c.host, -1, kNoHostTime);
    EXPECT_EQ(InViewClass(file, classes, 9), c.inClass) << c.stored << " " << c.host;
  }
}

TEST_F(FileListContentsTest, TheCaptionOfEachModeAndTheStatusLine) {
  // The host figures win over the catalogued ones: 5,000,000,000 free bytes read 5,000.0M although
  // the volume was made with 2,500,000, and 3 catalogued files plus 2 known only to the host make
  // 5.
  one_->hostFreeBytes = 5'000'000'000;
  one_->SetHostOnlyCounts(2, 0);
  games_->hostFiles = 7;
  games_->hostBytes = 3'000'000'000;
  state_.volume = one_;
  state_.directory = games_;
  // The search caption takes its number from the match count, the tagged caption from the argument
  // 3 passed below.
  state_.matchCount = 12;
  const struct {
    FileListMode mode;
    std::string caption;
  } cases[] = {
      {FileListMode::kVolumeFiles, "Volume ONE   [ 5 files, 5,000.0M bytes free space ]"},
      {FileListMode::kDirectoryFiles, "Vol. ONE Dir. GAMES\\   [ 7 files, 3,000.0M bytes ]"},
      {FileListMode::kSearchResult, "12 Files matched selection criteria"},
      {FileListMode::kTaggedFiles, "3 Tagged Files"},
      {FileListMode::kPurged, "Files purged (volume recataloged or deleted)"},
  };
  for (const auto& c : cases) {
    state_.mode = c.mode;
    EXPECT_EQ(FileListTitle(state_, 3), c.caption);
  }
  // A mode whose volume is gone reads as purged rather than fail.
  state_.mode = FileListMode::kVolumeFiles;
  state_.volume = nullptr;
  EXPECT_EQ(FileListTitle(state_, 3), "Files purged (volume recataloged or deleted)");

  const FileClassTable classes;
  EXPECT_EQ(FileListStatus(ViewClassName(classes, 0), "Filename", 3),
            "All entries sorted by Filename ; 3 entries");
  EXPECT_EQ(FileListStatus(ViewClassName(classes, 2), "Date", 0),
            "Programs sorted by Date ; 0 entries");
}

TEST_F(FileListContentsTest, TheLocationOfAFileIsItsVolumeAndWholePath) {
  DirectoryRecord& root = *one_->firstDirectory;
  SetHostDirectory(*one_, *games_, root, "Games für alle");
  FileRecord* alpha = one_->firstFile;
  FileRecord* doom = alpha->next;
  SetHostFile(*one_, *doom, "Doom II.exe", -1, kNoHostTime);
  // The host name's ü comes out as the single byte FC. The escape ends before the r, which is no
  // hex digit. ALPHA.TXT has no host name and falls back to its stored one.
  EXPECT_EQ(FileLocationText(*doom), "ONE:/Games f\xfcr alle/Doom II.exe");
  EXPECT_EQ(FileLocationText(*alpha), "ONE:/ALPHA.TXT");
}

}  // namespace
}  // namespace voldex::test
