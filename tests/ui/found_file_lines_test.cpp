/*
 * Builds file and directory records in an in-memory volume and compares the fixed-width text made
 * from them. One test checks single lines with the directory text passed in, and the other runs
 * the whole list over records chained by hand.
 */
#include "ui/cataloguing/found_file_lines.h"

#include <gtest/gtest.h>

#include "tests/support/host_disk_builder.h"

namespace voldex {
namespace {

// A volume whose root holds README.TXT and whose DOCS\ holds a file known by
// its long name, as a scan leaves them.
class FoundFileLinesTest : public ::testing::Test {
 protected:
  FoundFileLinesTest() {
    root_ = volume_.NewDirectory();
    root_->SetPath("[root]");
    docs_ = volume_.NewDirectory();
    docs_->SetPath("DOCS\\");
    test::SetHostDirectory(volume_, *docs_, *root_, "Documents and letters of 2024");
  }
  // The record gets its directory but is not chained into the volume's file list; a test that
  // walks the list sets firstFile and next itself.
  FileRecord& File(DirectoryRecord& directory, std::string_view storedName, std::int32_t size) {
    FileRecord* file = volume_.NewFile();
    file->SetName(storedName);
    file->SetSize(size);
    file->directory = &directory;
    return *file;
  }

  Volume volume_;
  DirectoryRecord* root_ = nullptr;
  DirectoryRecord* docs_ = nullptr;
};

TEST_F(FoundFileLinesTest, NameSizeAndPathStandInTheirColumns) {
  FileRecord& readme = File(*root_, "README  TXT", 1234);
  FileRecord& photo = File(*docs_, "HOLIDA~1JPE", 100);
  test::SetHostFile(volume_, photo, "Holiday at the beach.jpeg", 5'000'000'000, kNoHostTime);
  FileRecord& shortName = File(*docs_, "NOTE", 7);
  test::SetHostFile(volume_, shortName, "note.md", 7, kNoHostTime);
  const std::string docs = FoundFileDirectory(*docs_);
  EXPECT_EQ(docs, "Documents and letters of 2024\\");
  // Each line has 12 characters of name, 8 of size, 2 blanks and 28 of path, 50 in all. The
  // photo's literal is split after \x85 because the hex escape would otherwise swallow the 5 that
  // follows.
  const struct {
    const FileRecord& file;
    std::string_view path;
    std::string line;
  } cases[] = {
      {readme, "", "README   TXT    1234                              "},
      {photo, docs,
       "Holiday at \x85"
       "5,000.0M  Documents and letters of 202"},
      {shortName, docs, "note.md            7  Documents and letters of 202"},
  };
  for (const auto& c : cases) {
    const std::string line = FoundFileLine(c.file, c.path);
    EXPECT_EQ(line.size(), 50u);
    EXPECT_EQ(line, c.line);
  }
  EXPECT_EQ(FoundFileDirectory(*root_), "");
}

TEST_F(FoundFileLinesTest, AFileListShorterThanItsCountIsIncomplete) {
  FileRecord& a = File(*root_, "A       TXT", 1);
  FileRecord& b = File(*docs_, "B       TXT", 2);
  volume_.firstFile = &a;
  a.next = &b;
  volume_.SetFileCount(2);
  FoundFileList found = FoundFileLines(volume_);
  EXPECT_TRUE(found.complete);
  ASSERT_EQ(found.lines.size(), 2u);
  // Offset 22 is where the path column starts, after 12 + 8 + 2 characters.
  EXPECT_EQ(found.lines[1].substr(22, 6), "Docume");

  // The chain still holds two records, so a count of 3 must clear the flag yet keep both lines.
  volume_.SetFileCount(3);
  found = FoundFileLines(volume_);
  EXPECT_FALSE(found.complete);
  EXPECT_EQ(found.lines.size(), 2u);
}

}  // namespace
}  // namespace voldex
