/*
 * Paints file items in the dual-line and single-line layouts and checks where each column, icon,
 * cell and tag mark lands. AddSample() stores a file in the fixture's volume, and PaintFileItem
 * draws it with either the description or the directory path as its free text. The columns follow
 * one another from left to right, so a change to one width moves the expected positions of those
 * after it. The recording grows with every paint until it is cleared, and some tests use that on
 * purpose.
 */
#include "ui/list_painting/file_item_painter.h"

#include <gtest/gtest.h>

#include "catalog/format/text_format.h"
#include "tests/support/catalog_builder.h"
#include "tests/ui/painting_checks.h"

namespace voldex::test {
namespace {

using platform::gui::kDtRight;
using platform::gui::Size;

// An item of two text lines, 40 high; the single-line item below is half that. Both start at y 100
// so that a lost vertical offset shows.
constexpr Rect kDualLineItem{0, 100, 400, 140};
constexpr Rect kSingleLineItem{0, 100, 400, 120};
// 12 June 1993.
constexpr std::uint16_t kDate = (13 << 9) | (6 << 5) | 12;

class FileItemPainterTest : public PainterTest {
 protected:
  FileItemPainterTest() : volume_(MakeVolume("ARCHIVE1")) {
    // The expected "12-06-93" depends on this order, so it is set here and not left to whatever
    // was in force before.
    SetDateOrder(DateOrder::kDayFirst);
    AddDirectory(*volume_, "DOCS\\LETTERS\\", 1);
  }

  // The stored name has its base padded with spaces to eight characters, followed by the extension
  // without a dot. Directory 1 is the one the constructor adds, and 0 stands for the root.
  FileRecord& AddSample(std::string_view storedName, std::uint16_t directory = 1) {
    return AddFile(*volume_, FileSpec(storedName, directory, 1234, "Letter to Bob", kDate));
  }

  std::unique_ptr<Volume> volume_;
};

TEST_F(FileItemPainterTest, DualLineLayoutPlacesIconNameFiguresAndDescription) {
  const ListDisplay display = FileDisplay(kIconDualLine3D);
  const FileRecord& file = AddSample("README  TXT");
  PaintFileItem(Request(display, kDualLineItem), file, FileDisplayChoice::kDescriptions);

  // The icon cell takes the item's full height and is 38 wide; the outline begins one pixel after
  // it, at 39. The 32 pixel icon at y 104 leaves 4 above and below within the 40.
  EXPECT_TRUE(HasRaisedCell(dc_, Rect{0, 100, 38, 140}));
  EXPECT_TRUE(HasOutline(dc_, Rect{39, 100, 399, 139}));
  ASSERT_EQ(dc_.Icons().size(), 1u);
  EXPECT_EQ(dc_.Icons()[0].from, (Point{5, 104}));
  // A TXT file gets the document icon, not the plain text one.
  EXPECT_EQ(dc_.Icons()[0].icon, resources_.IconOf(FileKindIcon::kDoc));

  const RecordedCall base = Text("README  ");
  EXPECT_EQ(base.rect, (Rect{50, 102, 114, 118}));
  EXPECT_EQ(base.font, display.boldFont);
  EXPECT_EQ(Text("TXT").rect, (Rect{114, 102, 141, 118}));
  EXPECT_EQ(Text("TXT").font, display.boldFont);
  const RecordedCall size = Text("1,234");
  EXPECT_EQ(size.rect, (Rect{161, 102, 220, 118}));
  EXPECT_EQ(size.font, display.normalFont);
  EXPECT_TRUE(size.format & kDtRight);
  EXPECT_EQ(Text("12-06-93").rect, (Rect{240, 102, 288, 118}));
  EXPECT_TRUE(Text("12-06-93").format & kDtRight);
  EXPECT_EQ(Text("ARCHIVE1").rect, (Rect{308, 102, 379, 118}));
  EXPECT_FALSE(Text("ARCHIVE1").format & kDtRight);
  EXPECT_EQ(Text("Letter to Bob").rect, (Rect{50, 120, 400, 136}));
  EXPECT_FALSE(dc_.FindText("DOCS\\LETTERS\\"));
}

TEST_F(FileItemPainterTest, DualLineLayout2HasNoOutline) {
  const ListDisplay display = FileDisplay(kIconDualLine);
  PaintFileItem(Request(display, kDualLineItem), AddSample("README  TXT"),
                FileDisplayChoice::kDescriptions);
  EXPECT_TRUE(HasRaisedCell(dc_, Rect{0, 100, 38, 140}));
  // The two rings are those of the icon cell; an outline would add a third.
  EXPECT_EQ(RaisedRings(dc_).size(), 2u);
}

TEST_F(FileItemPainterTest, DirectoryChoiceShowsThePathOnLine2AndNothingForTheRoot) {
  const ListDisplay display = FileDisplay(kIconDualLine3D);
  PaintFileItem(Request(display, kDualLineItem), AddSample("README  TXT"),
                FileDisplayChoice::kDirectories);
  EXPECT_EQ(Text("DOCS\\LETTERS\\").rect, (Rect{50, 120, 400, 136}));
  EXPECT_FALSE(dc_.FindText("Letter to Bob"));

  // TextsDrawn() returns everything recorded, so the first file's texts must go before the list is
  // compared whole.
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
  // Base, size, date, volume and description make five; the missing extension causes no text call.
  EXPECT_EQ(TextsDrawn().size(), 5u);
  EXPECT_EQ(dc_.Icons()[0].icon, resources_.IconOf(FileKindIcon::kTxt));
}

// The mark's position is its top left corner. It sits 1 after the extension column in the
// dual-line layouts (141 + 1) and 5 after it in the single-line ones (94 + 5).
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
  // The recording is not cleared after this, so the count of one below also shows that the
  // untagged paint added no mark.
  EXPECT_TRUE(dc_.Bitmaps().empty());

  // The file is a reference to the record in the volume, so the next paint sees the flag without
  // the file being added again.
  file.tagged = true;
  PaintFileItem(Request(display, GetParam().item), file, FileDisplayChoice::kDescriptions);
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

// The cases are shared with other painter tests and state, for each layout, whether a name cell
// and an outline are expected.
class FileSingleLineTest : public FileItemPainterTest,
                           public ::testing::WithParamInterface<SingleLineCase> {};

TEST_P(FileSingleLineTest, DescriptionChoiceShowsSizeAndDescription) {
  const ListDisplay display = FileDisplay(GetParam().listType);
  PaintFileItem(Request(display, kSingleLineItem), AddSample("README  TXT"),
                FileDisplayChoice::kDescriptions);

  // The name cell is base, extension and 3 wide, one line and 3 high.
  EXPECT_EQ(HasRaisedCell(dc_, Rect{0, 100, 94, 119}), GetParam().cell);
  EXPECT_EQ(HasAnyCell(dc_), GetParam().cell);
  EXPECT_EQ(HasOutline(dc_, Rect{95, 100, 400, 119}), GetParam().outline);
  EXPECT_EQ(Text("README  ").rect, (Rect{3, 102, 67, 119}));
  EXPECT_EQ(Text("TXT").rect, (Rect{67, 102, 94, 119}));
  // The size starts 20 after the extension, at 114, and the description 10 after the size, at 173
  // + 10 = 183.
  EXPECT_EQ(Text("1,234").rect, (Rect{114, 102, 173, 119}));
  EXPECT_EQ(Text("Letter to Bob").rect, (Rect{183, 102, 400, 119}));
  // Exactly four texts, so neither date nor volume is drawn with this choice.
  EXPECT_EQ(TextsDrawn().size(), 4u);
  EXPECT_TRUE(dc_.Icons().empty());
}

TEST_P(FileSingleLineTest, DirectoryChoiceShowsDateVolumeAndPath) {
  const ListDisplay display = FileDisplay(GetParam().listType);
  PaintFileItem(Request(display, kSingleLineItem), AddSample("README  TXT"),
                FileDisplayChoice::kDirectories);

  // The date takes the place of the size at 114. The later gaps are 10: date to 162, volume from
  // 172 to 243, path from 253.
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
  // The grey has to be in the very first recorded call, so anything the painter draws ahead of the
  // cell's background breaks this check.
  EXPECT_EQ(dc_.calls().front().brush.colour, platform::gui::Rgb(128, 128, 128));
}

}  // namespace
}  // namespace voldex::test
