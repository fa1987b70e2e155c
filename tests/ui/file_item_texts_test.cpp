// The texts of file items: the whole disk's where the host told the scan
// more, the record's otherwise, and texts cut to fit.
#include "ui/list_painting/file_item_texts.h"

#include <gtest/gtest.h>

#include <string>

#include "catalog/format/text_format.h"
#include "tests/support/catalog_builder.h"
#include "tests/support/host_disk_builder.h"
#include "tests/support/scoped_time_zone.h"

namespace voldex::test {
namespace {

// 12 June 1993; 2 March 2024, noon UTC.
constexpr std::uint16_t kDate = (13 << 9) | (6 << 5) | 12;
constexpr std::int64_t kNoon2March2024 = 1'709'380'800;

// Every character 6 pixels wide, the ellipsis too.
int SixEach(std::string_view text) {
  // Counts bytes, so the one-byte ellipsis \x85 is as wide as a letter.
  return 6 * static_cast<int>(text.size());
}

TEST(FittedTextTest, CutsAtEitherEndWithAnEllipsisOrKeepsWhatFits) {
  // The ellipsis counts towards the width: 71 pixels hold 11 characters, so 10 of the name stay
  // beside it. When even the ellipsis is too wide, as at width 0, it is still returned, while an
  // empty text stays empty.
  const struct {
    std::string_view text;
    int width;
    CutEnd end;
    std::string fitted;
  } cases[] = {
      {"harbour.jpeg", 72, CutEnd::kEnd, "harbour.jpeg"},
      {"harbour.jpeg", 71, CutEnd::kEnd, "harbour.jp\x85"},
      {"harbour.jpeg", 71, CutEnd::kStart, "\x85rbour.jpeg"},
      // The space next to the cut goes.
      {"Letters 2024/x", 54, CutEnd::kEnd, "Letters\x85"},
      {"DOCS/a b/reply.odt", 60, CutEnd::kStart, "\x85reply.odt"},
      {"harbour.jpeg", 6, CutEnd::kEnd, "\x85"},
      {"harbour.jpeg", 0, CutEnd::kEnd, "\x85"},
      {"", 0, CutEnd::kEnd, ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FittedText(&SixEach, c.text, c.width, c.end), c.fitted)
        << c.text << " in " << c.width;
  }
}

class FileItemTextsTest : public ::testing::Test {
 protected:
  // Directory 1 has a long name from the host and directory 2 has none, so a test picks the kind
  // of path by the number it gives to Add.
  FileItemTextsTest() : volume_(MakeVolume("ARCHIVE1")) {
    SetDateOrder(DateOrder::kDayFirst);
    DirectoryRecord& root = *volume_->firstDirectory;
    letters_ = &AddDirectory(*volume_, "LETTER~1\\", 1);
    SetHostDirectory(*volume_, *letters_, root, "Letters 2024");
    old_ = &AddDirectory(*volume_, "DOCS\\OLD\\", 2);
  }

  // One test switches to month first; the order outlives the fixture, so it is put back for later
  // tests.
  ~FileItemTextsTest() override { SetDateOrder(DateOrder::kDayFirst); }

  FileRecord& Add(std::uint16_t directory) {
    return AddFile(*volume_, FileSpec("REPLY   ODT", directory, 1234, "", kDate));
  }

  ScopedTimeZone utc_{"UTC0"};
  std::unique_ptr<Volume> volume_;
  DirectoryRecord* letters_ = nullptr;
  DirectoryRecord* old_ = nullptr;
};

TEST_F(FileItemTextsTest, AFileWithoutHostDataKeepsItsRecordsLook) {
  FileRecord& file = Add(2);
  EXPECT_FALSE(HasHostData(file));
  EXPECT_EQ(WholeNameText(file), "REPLY.ODT");
  EXPECT_EQ(FileSizeText(file), "1,234");
  EXPECT_EQ(FileDateText(file), "12-06-93");
  // The record's path keeps its backslashes, the last one included, whereas a path from the host
  // has none at its end.
  EXPECT_EQ(FileDirectoryText(file), "DOCS\\OLD\\");
  EXPECT_EQ(FileDirectoryText(Add(0)), "");
}

TEST_F(FileItemTextsTest, AFileWithHostDataShowsTheWholeDisk) {
  FileRecord& file = Add(1);
  SetHostFile(*volume_, file, "reply to the café.odt", 3'000'000'000, kNoon2March2024);
  EXPECT_TRUE(HasHostData(file));
  // The UTF-8 name comes out in Windows-1252, where é is the single byte \xe9.
  EXPECT_EQ(WholeNameText(file), "reply to the caf\xe9.odt");
  // Large sizes are given in millions with one decimal: 3,000,000,000 / 1,000,000 = 3,000.0.
  EXPECT_EQ(FileSizeText(file), "3,000.0M");
  EXPECT_EQ(FileDateText(file), "02-03-2024");
  // The order is looked up when the text is made, so the same record gives a new text at once.
  SetDateOrder(DateOrder::kMonthFirst);
  EXPECT_EQ(FileDateText(file), "03-02-2024");
  EXPECT_EQ(FileDirectoryText(file), "Letters 2024");
}

TEST_F(FileItemTextsTest, EachPieceOfHostDataCountsAndKeepsTheRestOfTheRecord) {
  FileRecord& sized = Add(1);
  // The size alone is set, so the date and the name must still come from the record.
  sized.hostSize = 5;
  EXPECT_TRUE(HasHostData(sized));
  EXPECT_EQ(FileSizeText(sized), "5");
  EXPECT_EQ(FileDateText(sized), "12-06-93");
  EXPECT_EQ(WholeNameText(sized), "REPLY.ODT");
  FileRecord& timed = Add(0);
  timed.hostTime = kNoon2March2024;
  EXPECT_TRUE(HasHostData(timed));
  EXPECT_EQ(FileDirectoryText(timed), "");
}

}  // namespace
}  // namespace voldex::test
