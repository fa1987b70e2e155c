/*
 * Paints file items into a recording device context and checks what was drawn and where, in
 * dual-line and single-line layouts. A test adds a record to the fixture's volume, builds a
 * ListDisplay for a list type, calls PaintFileItem with a rectangle and a display choice, and
 * looks up the recorded texts, cells, icons and bitmaps. The recording grows over the calls of a
 * test, so a test that paints twice must clear it or count across both paintings. Records without
 * host data get fixed base and extension columns, while those with it divide the free room by the
 * item's width.
 */
#include "ui/list_painting/file_item_painter.h"

#include <gtest/gtest.h>

#include "catalog/format/text_format.h"
#include "tests/support/catalog_builder.h"
#include "tests/support/host_disk_builder.h"
#include "tests/support/scoped_time_zone.h"
#include "tests/ui/painting_checks.h"

namespace voldex::test {
namespace {

using platform::gui::kDtRight;
using platform::gui::Size;

constexpr Rect kDualLineItem{0, 100, 400, 140};
constexpr Rect kSingleLineItem{0, 100, 400, 120};
// 12 June 1993.
constexpr std::uint16_t kDate = (13 << 9) | (6 << 5) | 12;

class FileItemPainterTest : public PainterTest {
 protected:
  FileItemPainterTest() : volume_(MakeVolume("ARCHIVE1")) {
    // The expected dates, such as 12-06-93 for 12 June, depend on this order, so it is set before
    // each test.
    SetDateOrder(DateOrder::kDayFirst);
    AddDirectory(*volume_, "DOCS\\LETTERS\\", 1);
  }

  // The record stays in volume_, so a test may change it through the reference and paint it again.
  // Directory 1 is the one the constructor adds; 0 stands for the root, which has no path to show.
  FileRecord& AddSample(std::string_view storedName, std::uint16_t directory = 1) {
    return AddFile(*volume_, FileSpec(storedName, directory, 1234, "Letter to Bob", kDate));
  }

  std::unique_ptr<Volume> volume_;
};

TEST_F(FileItemPainterTest, DualLineLayoutPlacesIconNameFiguresAndDescription) {
  const ListDisplay display = FileDisplay(kIconDualLine3D);
  const FileRecord& file = AddSample("README  TXT");
  PaintFileItem(Request(display, kDualLineItem), file, FileDisplayChoice::kDescriptions);

  EXPECT_TRUE(HasRaisedCell(dc_, Rect{0, 100, 38, 140}));
  EXPECT_TRUE(HasOutline(dc_, Rect{39, 100, 399, 139}));
  ASSERT_EQ(dc_.Icons().size(), 1u);
  EXPECT_EQ(dc_.Icons()[0].from, (Point{5, 104}));
  EXPECT_EQ(dc_.Icons()[0].icon, resources_.IconOf(FileKindIcon::kDoc));

  // The base name is drawn with its padding to eight characters, in a column of 64 pixels from x
  // 50. The extension therefore starts at 114 however short the name is.
  const RecordedCall base = Text("README  ");
  EXPECT_EQ(base.rect, (Rect{50, 102, 114, 118}));
  EXPECT_EQ(base.font, display.boldFont);
  EXPECT_EQ(Text("TXT").rect, (Rect{114, 102, 141, 118}));
  EXPECT_EQ(Text("TXT").font, display.boldFont);
  // Each figure column starts 20 pixels after the one before: the extension ends at 141, so the
  // size takes 161 to 220, the date 240 to 288 and the volume ID 308 to 379.
  const RecordedCall size = Text("1,234");
  EXPECT_EQ(size.rect, (Rect{161, 102, 220, 118}));
  EXPECT_EQ(size.font, display.normalFont);
  EXPECT_TRUE(size.format & kDtRight);
  EXPECT_EQ(Text("12-06-93").rect, (Rect{240, 102, 288, 118}));
  EXPECT_TRUE(Text("12-06-93").format & kDtRight);
  EXPECT_EQ(Text("ARCHIVE1").rect, (Rect{308, 102, 379, 118}));
  EXPECT_FALSE(Text("ARCHIVE1").format & kDtRight);
  // The second line starts at the name's x, 2 pixels below the first line's end at 118, and runs
  // to the item's right edge.
  EXPECT_EQ(Text("Letter to Bob").rect, (Rect{50, 120, 400, 136}));
  EXPECT_FALSE(dc_.FindText("DOCS\\LETTERS\\"));
}

TEST_F(FileItemPainterTest, DualLineLayout2HasNoOutline) {
  const ListDisplay display = FileDisplay(kIconDualLine);
  PaintFileItem(Request(display, kDualLineItem), AddSample("README  TXT"),
                FileDisplayChoice::kDescriptions);
  EXPECT_TRUE(HasRaisedCell(dc_, Rect{0, 100, 38, 140}));
  // The count covers the whole recording, so a further raised ring would show wherever it was
  // drawn.
  EXPECT_EQ(RaisedRings(dc_).size(), 2u);
}

TEST_F(FileItemPainterTest, DirectoryChoiceShowsThePathOnLine2AndNothingForTheRoot) {
  const ListDisplay display = FileDisplay(kIconDualLine3D);
  PaintFileItem(Request(display, kDualLineItem), AddSample("README  TXT"),
                FileDisplayChoice::kDirectories);
  EXPECT_EQ(Text("DOCS\\LETTERS\\").rect, (Rect{50, 120, 400, 136}));
  EXPECT_FALSE(dc_.FindText("Letter to Bob"));

  // Without this, the texts of the first painting would still be in the list that TextsDrawn
  // returns below.
  dc_.Clear();
  PaintFileItem(Request(display, kDualLineItem), AddSample("CONFIG  SYS", 0),
                FileDisplayChoice::kDirectories);
  EXPECT_EQ(TextsDrawn(),
            (std::vector<std::string>{"CONFIG  ", "SYS", "1,234", "12-06-93", "ARCHIVE1"}));
}

TEST_F(FileItemPainterTest, NameWithoutExtensionKeepsTheExtensionColumnEmpty) {
  const ListDisplay display = FileDisplay(kIconDualLine3D);
  PaintFileItem(Request(display, kDualLineItem), AddSample("MAKEFILE"),
                FileDisplayChoice::kDescriptions);
  EXPECT_EQ(Text("MAKEFILE").rect, (Rect{50, 102, 114, 118}));
  // The size still starts after the extension's column.
  EXPECT_EQ(Text("1,234").rect, (Rect{161, 102, 220, 118}));
  // Name, size, date, volume ID and description: the missing extension is not drawn as an empty
  // text.
  EXPECT_EQ(TextsDrawn().size(), 5u);
  EXPECT_EQ(dc_.Icons()[0].icon, resources_.IconOf(FileKindIcon::kTxt));
}

// One layout with an item rectangle that suits it, and the point where the mark's bitmap must be
// placed: 1 pixel after the extension column in dual-line layouts, 5 after it in single-line ones,
// and 6 below the item's top.
struct TagCase {
  int listType;
  Rect item;
  Point mark;
};

class FileTagMarkTest : public FileItemPainterTest,
                        public ::testing::WithParamInterface<TagCase> {};

TEST_P(FileTagMarkTest, TaggedFileShowsTheMarkAfterItsName) {
  const ListDisplay display = FileDisplay(GetParam().listType);
  FileRecord& file = AddSample("GAME    EXE");
  PaintFileItem(Request(display, GetParam().item), file, FileDisplayChoice::kDescriptions);
  EXPECT_TRUE(dc_.Bitmaps().empty());

  file.tagged = true;
  PaintFileItem(Request(display, GetParam().item), file, FileDisplayChoice::kDescriptions);
  // The recording was not cleared between the two paintings, so a count of one also shows that the
  // untagged file added no bitmap.
  const std::vector<RecordedCall> bitmaps = dc_.Bitmaps();
  ASSERT_EQ(bitmaps.size(), 1u);
  EXPECT_EQ(bitmaps[0].bitmap, resources_.tagMark.get());
  EXPECT_EQ(bitmaps[0].from, GetParam().mark);
  EXPECT_EQ(bitmaps[0].size, (Size{13, 8}));
}

// The extension column ends at 141 in the dual-line layouts (from x 50)
// and at 94 in the single-line ones (from x 3).
INSTANTIATE_TEST_SUITE_P(Layouts, FileTagMarkTest,
                         ::testing::Values(TagCase{kIconDualLine3D, kDualLineItem, {142, 106}},
                                           TagCase{kIconDualLine, kDualLineItem, {142, 106}},
                                           TagCase{kSingleLine3D, kSingleLineItem, {99, 106}},
                                           TagCase{
                                               kSingleLineStandard, kSingleLineItem, {99, 106}}));

class FileSingleLineTest : public FileItemPainterTest,
                           public ::testing::WithParamInterface<SingleLineCase> {};

TEST_P(FileSingleLineTest, DescriptionChoiceShowsSizeAndDescription) {
  const ListDisplay display = FileDisplay(GetParam().listType);
  PaintFileItem(Request(display, kSingleLineItem), AddSample("README  TXT"),
                FileDisplayChoice::kDescriptions);

  // The name cell is base, extension and 3 wide, one line and 3 high.
  EXPECT_EQ(HasRaisedCell(dc_, Rect{0, 100, 94, 119}), GetParam().cell);
  // Looks for a cell at any place, so a layout that should have none cannot pass by drawing it
  // somewhere else.
  EXPECT_EQ(HasAnyCell(dc_), GetParam().cell);
  EXPECT_EQ(HasOutline(dc_, Rect{95, 100, 400, 119}), GetParam().outline);
  EXPECT_EQ(Text("README  ").rect, (Rect{3, 102, 67, 119}));
  EXPECT_EQ(Text("TXT").rect, (Rect{67, 102, 94, 119}));
  // The size follows the extension's end at 94 by 20 pixels and is 59 wide; the description
  // follows its end at 173 by 10 and takes the rest of the item.
  EXPECT_EQ(Text("1,234").rect, (Rect{114, 102, 173, 119}));
  EXPECT_EQ(Text("Letter to Bob").rect, (Rect{183, 102, 400, 119}));
  // Base, extension, size and description; this choice leaves out the date and the volume ID in a
  // single line.
  EXPECT_EQ(TextsDrawn().size(), 4u);
  EXPECT_TRUE(dc_.Icons().empty());
}

TEST_P(FileSingleLineTest, DirectoryChoiceShowsDateVolumeAndPath) {
  const ListDisplay display = FileDisplay(GetParam().listType);
  PaintFileItem(Request(display, kSingleLineItem), AddSample("README  TXT"),
                FileDisplayChoice::kDirectories);

  // The date takes the size's place, 20 pixels after the extension: 114 to 162. The volume ID and
  // the path each follow after a gap of 10, at 172 and 253.
  EXPECT_EQ(Text("12-06-93").rect, (Rect{114, 102, 162, 119}));
  EXPECT_EQ(Text("ARCHIVE1").rect, (Rect{172, 102, 243, 119}));
  EXPECT_EQ(Text("DOCS\\LETTERS\\").rect, (Rect{253, 102, 400, 119}));
  EXPECT_FALSE(dc_.FindText("1,234"));
  EXPECT_FALSE(dc_.FindText("Letter to Bob"));
}

INSTANTIATE_TEST_SUITE_P(Layouts, FileSingleLineTest, kSingleLineCases);

TEST_F(FileItemPainterTest, SelectedFileHasAPressedIconCell) {
  const ListDisplay display = FileDisplay(kIconDualLine3D);
  PaintFileItem(Request(display, kDualLineItem, true), AddSample("README  TXT"),
                FileDisplayChoice::kDescriptions);
  EXPECT_TRUE(HasSunkenCell(dc_, Rect{0, 100, 38, 140}));
  // The first recorded call has to be the grey one, since a background drawn later would cover the
  // icon and texts.
  EXPECT_EQ(dc_.calls().front().brush.colour, platform::gui::Rgb(128, 128, 128));
}

// A file the host told the scan about: a long name, a true size past the
// records' 2 GiB, a time in 2024 and a directory with a long name.
class LongNameItemTest : public FileItemPainterTest {
 protected:
  // The long directory names are linked to their parents, root to docs to letters, which is what
  // gives the path "DOCS/Letters 2024 to the council". Directory 1 is already taken by the base
  // fixture.
  LongNameItemTest() {
    DirectoryRecord& root = *volume_->firstDirectory;
    DirectoryRecord& docs = AddDirectory(*volume_, "DOCS\\", 2);
    SetHostDirectory(*volume_, docs, root, "DOCS");
    DirectoryRecord& letters = AddDirectory(*volume_, "DOCS\\LETTER~1\\", 3);
    SetHostDirectory(*volume_, letters, docs, "Letters 2024 to the council");
    // The record's own size and date differ from the host's on purpose, so the texts drawn tell
    // which of the two was used.
    FileRecord& file =
        AddFile(*volume_, FileSpec("BEACHA~1JPE", 3, 1234, "The last evening", kDate));
    SetHostFile(*volume_, file, "beach at sunset on the very last evening.jpeg", 5'000'000'000,
                kNoon2March2024);
    file_ = &file;
  }

  // 2 March 2024, noon UTC.
  static constexpr std::int64_t kNoon2March2024 = 1'709'380'800;
  // A host time is turned into a date by the time zone, so the zone is fixed to keep the expected
  // day the same on each machine.
  ScopedTimeZone utc_{"UTC0"};
  FileRecord* file_ = nullptr;
};

// The fixed columns take 20 + 59, 20 + 60 (a full date) and 20 + 71 up to
// the text area's right edge at 399; the name gets the 99 left from x 50.
TEST_F(LongNameItemTest, DualLineNameTakesTheRoomTheFiguresLeaveAndIsCutToIt) {
  const ListDisplay display = FileDisplay(kIconDualLine3D);
  file_->tagged = true;
  PaintFileItem(Request(display, kDualLineItem), *file_, FileDisplayChoice::kDescriptions);

  // \x85 is the ellipsis in Windows-1252. At 6 pixels a character, as in the date's 10 characters
  // in 60 pixels, 15 letters and the ellipsis take 96 of the 99 pixels; one more would need 102.
  const RecordedCall name = Text("beach at sunset\x85");
  EXPECT_EQ(name.rect, (Rect{50, 102, 149, 118}));
  EXPECT_EQ(name.font, display.boldFont);
  EXPECT_EQ(Text("5,000.0M").rect, (Rect{169, 102, 228, 118}));
  EXPECT_EQ(Text("02-03-2024").rect, (Rect{248, 102, 308, 118}));
  EXPECT_EQ(Text("ARCHIVE1").rect, (Rect{328, 102, 399, 118}));
  EXPECT_EQ(Text("The last evening").rect, (Rect{50, 120, 400, 136}));
  ASSERT_EQ(dc_.Bitmaps().size(), 1u);
  // The mark follows the end of the widened name column, 149 + 1, not the fixed extension column.
  EXPECT_EQ(dc_.Bitmaps()[0].from, (Point{150, 106}));
  // The icon still follows the stored name's extension.
  EXPECT_EQ(dc_.Icons()[0].icon, resources_.IconOf(FileKindIcon::kTxt));
}

TEST_F(LongNameItemTest, DualLineShowsTheLongPathAndANameThatFitsWhole) {
  const ListDisplay display = FileDisplay(kIconDualLine);
  PaintFileItem(Request(display, Rect{0, 100, 700, 140}), *file_, FileDisplayChoice::kDirectories);
  // With the right edge at 699 the fixed columns leave 699 - 50 - 250 = 399 pixels, more than the
  // name's 45 characters need.
  EXPECT_EQ(Text("beach at sunset on the very last evening.jpeg").rect, (Rect{50, 102, 449, 118}));
  EXPECT_EQ(Text("DOCS/Letters 2024 to the council").rect, (Rect{50, 120, 700, 136}));
  EXPECT_FALSE(dc_.FindText("The last evening"));
}

// Single line with descriptions: 20 + 59 and the description's gap of 10
// fixed, half of the 308 left to the name, the rest to the description.
TEST_F(LongNameItemTest, SingleLineSharesTheRoomWithTheDescription) {
  const ListDisplay display = FileDisplay(kSingleLine3D);
  file_->tagged = true;
  PaintFileItem(Request(display, kSingleLineItem), *file_, FileDisplayChoice::kDescriptions);
  EXPECT_TRUE(HasRaisedCell(dc_, Rect{0, 100, 157, 119}));
  EXPECT_TRUE(HasOutline(dc_, Rect{158, 100, 400, 119}));
  EXPECT_EQ(Text("beach at sunset on the v\x85").rect, (Rect{3, 102, 157, 119}));
  EXPECT_EQ(Text("5,000.0M").rect, (Rect{177, 102, 236, 119}));
  EXPECT_EQ(Text("The last evening").rect, (Rect{246, 102, 400, 119}));
  // The single-line gap of 5 pixels holds for the long name too: 157 + 5.
  EXPECT_EQ(dc_.Bitmaps()[0].from, (Point{162, 106}));
}

// With directories: 20 + 60, 10 + 71 and 10 fixed, half of 226 to the
// name; the path is cut to the 113 pixels after the volume ID.
TEST_F(LongNameItemTest, SingleLineSharesTheRoomWithThePathAndCutsBoth) {
  const ListDisplay display = FileDisplay(kSingleLineStandard);
  PaintFileItem(Request(display, kSingleLineItem), *file_, FileDisplayChoice::kDirectories);
  EXPECT_FALSE(HasAnyCell(dc_));
  // Of the 113 pixels, 17 characters and the ellipsis take 108. The path below has the same width
  // and is cut after 17 characters as well.
  EXPECT_EQ(Text("beach at sunset o\x85").rect, (Rect{3, 102, 116, 119}));
  EXPECT_EQ(Text("02-03-2024").rect, (Rect{136, 102, 196, 119}));
  EXPECT_EQ(Text("ARCHIVE1").rect, (Rect{206, 102, 277, 119}));
  EXPECT_EQ(Text("DOCS/Letters 2024\x85").rect, (Rect{287, 102, 400, 119}));
}

TEST_F(LongNameItemTest, AHostFileInTheRootShowsNoPathAndAShortNameInOneColumn) {
  const ListDisplay display = FileDisplay(kIconDualLine3D);
  FileRecord& file = AddFile(*volume_, FileSpec("README  TXT", 0, 10, "", kDate));
  // An empty name and a size of -1 stand for nothing known from the host, so the stored name and
  // the record's size of 10 are shown; the date still comes from the host time.
  SetHostFile(*volume_, file, "", -1, kNoon2March2024);
  PaintFileItem(Request(display, kDualLineItem), file, FileDisplayChoice::kDirectories);
  EXPECT_EQ(TextsDrawn(), (std::vector<std::string>{"README.TXT", "10", "02-03-2024", "ARCHIVE1"}));
  // The host time alone is enough for the flexible layout: the name is one text in the 99 pixel
  // column, not a base and an extension.
  EXPECT_EQ(Text("README.TXT").rect, (Rect{50, 102, 149, 118}));
}

}  // namespace
}  // namespace voldex::test
