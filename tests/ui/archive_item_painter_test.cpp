/*
 * Paints one archive match at a time into a recording device context, then looks up the recorded
 * calls by text and compares their rectangles, fonts and flags. The fixture fixes the date order
 * before a test body runs, because the expected date text depends on it. One parameterised suite
 * repeats the same match over the single-line layouts, and another varies the member name to see
 * which icon it picks. Expected positions are absolute, so they follow from the two item
 * rectangles below.
 */
#include "ui/list_painting/archive_item_painter.h"

#include <gtest/gtest.h>

#include "catalog/format/text_format.h"
#include "tests/ui/painting_checks.h"

namespace voldex::test {
namespace {

using platform::gui::kDtRight;

// The top is 100 rather than 0, so a position counted from the window instead of the item fails
// the checks: the icon expected at y 104 lies 4 below the item's top.
constexpr Rect kDualLineItem{0, 100, 400, 140};
constexpr Rect kSingleLineItem{0, 100, 400, 120};
// 2 February 1995.
constexpr std::uint16_t kDate = (15 << 9) | (2 << 5) | 2;

// Callers vary the name and sizes; the date is fixed here, and the archive name and volume come
// from MakeArchiveMatch. The name is 11 characters without a dot: eight padded with blanks, then
// three for the extension.
ArchiveMatch MakeMatch(std::string_view memberName, std::uint32_t packed, std::uint32_t original) {
  return MakeArchiveMatch(memberName, packed, original, kDate);
}

class ArchiveItemPainterTest : public PainterTest {
 protected:
  ArchiveItemPainterTest() { SetDateOrder(DateOrder::kDayFirst); }
};

TEST_F(ArchiveItemPainterTest, MatchKeepsTheFieldsOfItsRecord) {
  const ArchiveMatch match = MakeMatch("REPORT  DOC", 1000, 3'000'000'000u);
  EXPECT_EQ(match.Name(), "REPORT  DOC");
  EXPECT_EQ(match.Date(), kDate);
  EXPECT_EQ(match.PackedSize(), 1000u);
  // 3,000,000,000 is above the signed 32-bit limit of 2,147,483,647, so it survives only if the
  // size stays unsigned from record to accessor.
  EXPECT_EQ(match.OriginalSize(), 3'000'000'000u);
  EXPECT_EQ(match.ArchiveName(), "BACKUP  ZIP");
  EXPECT_EQ(match.VolumeId(), "TAPES");
}

TEST_F(ArchiveItemPainterTest, DualLineLayoutShowsMemberFiguresAndArchiveOnLine2) {
  const ListDisplay display = FileDisplay(kIconDualLine3D, kArchiveListNumber);
  PaintArchiveItem(Request(display, kDualLineItem), MakeMatch("REPORT  DOC", 4'321, 12'345));

  EXPECT_TRUE(HasRaisedCell(dc_, Rect{0, 100, 38, 140}));
  EXPECT_TRUE(HasOutline(dc_, Rect{39, 100, 399, 139}));
  ASSERT_EQ(dc_.Icons().size(), 1u);
  EXPECT_EQ(dc_.Icons()[0].from, (Point{5, 104}));
  EXPECT_EQ(dc_.Icons()[0].icon, resources_.IconOf(FileKindIcon::kDoc));

  EXPECT_EQ(Text("REPORT  ").rect, (Rect{50, 102, 114, 118}));
  EXPECT_EQ(Text("REPORT  ").font, display.boldFont);
  EXPECT_EQ(Text("DOC").rect, (Rect{114, 102, 141, 118}));
  EXPECT_EQ(Text("DOC").font, display.boldFont);
  const RecordedCall original = Text("12,345");
  EXPECT_EQ(original.rect, (Rect{161, 102, 220, 118}));
  EXPECT_EQ(original.font, display.normalFont);
  EXPECT_TRUE(original.format & kDtRight);
  EXPECT_EQ(Text("4,321").rect, (Rect{240, 102, 299, 118}));
  EXPECT_TRUE(Text("4,321").format & kDtRight);
  EXPECT_EQ(Text("02-02-95").rect, (Rect{319, 102, 367, 118}));
  EXPECT_TRUE(Text("02-02-95").format & kDtRight);

  // Line 2 in the normal font: the archive's name, then the volume.
  EXPECT_EQ(Text("BACKUP  ").rect, (Rect{50, 120, 114, 136}));
  EXPECT_EQ(Text("BACKUP  ").font, display.normalFont);
  EXPECT_EQ(Text("ZIP").rect, (Rect{114, 120, 141, 136}));
  EXPECT_EQ(Text("TAPES").rect, (Rect{161, 120, 232, 136}));
  EXPECT_TRUE(dc_.Bitmaps().empty());
}

class ArchiveSingleLineTest : public ArchiveItemPainterTest,
                              public ::testing::WithParamInterface<SingleLineCase> {};

TEST_P(ArchiveSingleLineTest, OneLineWithoutThePackedSize) {
  const ListDisplay display = FileDisplay(GetParam().listType, kArchiveListNumber);
  PaintArchiveItem(Request(display, kSingleLineItem), MakeMatch("REPORT  DOC", 4'321, 12'345));

  EXPECT_EQ(HasRaisedCell(dc_, Rect{0, 100, 94, 119}), GetParam().cell);
  // Where the case expects no cell, this also rules out one painted in some other rectangle.
  EXPECT_EQ(HasAnyCell(dc_), GetParam().cell);
  EXPECT_EQ(HasOutline(dc_, Rect{95, 100, 400, 119}), GetParam().outline);
  // The same column widths and gaps as in the dual-line layout, now in one row from x 3: the name
  // ends at 94, the size starts at 114, the date at 193, the archive at 261 and the volume at 372.
  // The volume ends at 443, so column rectangles are not cut at the item's right edge of 400.
  EXPECT_EQ(Text("REPORT  ").rect, (Rect{3, 102, 67, 119}));
  EXPECT_EQ(Text("DOC").rect, (Rect{67, 102, 94, 119}));
  EXPECT_EQ(Text("12,345").rect, (Rect{114, 102, 173, 119}));
  EXPECT_EQ(Text("02-02-95").rect, (Rect{193, 102, 241, 119}));
  EXPECT_EQ(Text("BACKUP  ").rect, (Rect{261, 102, 325, 119}));
  EXPECT_EQ(Text("ZIP").rect, (Rect{325, 102, 352, 119}));
  EXPECT_EQ(Text("TAPES").rect, (Rect{372, 102, 443, 119}));
  EXPECT_FALSE(dc_.FindText("4,321"));
  EXPECT_TRUE(dc_.Icons().empty());
}

INSTANTIATE_TEST_SUITE_P(Layouts, ArchiveSingleLineTest, kSingleLineCases);

TEST_F(ArchiveItemPainterTest, SizesBeyond2GiBShowAsTheyAreStored) {
  const ListDisplay display = FileDisplay(kIconDualLine3D, kArchiveListNumber);
  PaintArchiveItem(Request(display, kDualLineItem),
                   MakeMatch("DISK    IMG", 2'500'000'000u, 3'000'000'000u));
  // M counts millions of bytes: 3,000,000,000 / 1,000,000 gives 3,000.0, where a divisor of
  // 1,048,576 would give about 2,861.0. Both sizes exceed the signed 32-bit range and would turn
  // negative if read as signed.
  EXPECT_TRUE(dc_.FindText("3,000.0M"));
  EXPECT_TRUE(dc_.FindText("2,500.0M"));
}

struct IconCase {
  const char* memberName;
  FileKindIcon icon;
};

class ArchiveMemberIconTest : public ArchiveItemPainterTest,
                              public ::testing::WithParamInterface<IconCase> {};

TEST_P(ArchiveMemberIconTest, PaddedNameChoosesTheKind) {
  const ListDisplay display = FileDisplay(kIconDualLine, kArchiveListNumber);
  PaintArchiveItem(Request(display, kDualLineItem), MakeMatch(GetParam().memberName, 1, 1));
  ASSERT_EQ(dc_.Icons().size(), 1u);
  EXPECT_EQ(dc_.Icons()[0].icon, resources_.IconOf(GetParam().icon));
}

// The extension has to match as a whole: "IP " shares letters with ZIP but still gets the text
// icon, as do "C  " and a blank extension.
INSTANTIATE_TEST_SUITE_P(Names, ArchiveMemberIconTest,
                         ::testing::Values(IconCase{"INNER   ZIP", FileKindIcon::kZip},
                                           IconCase{"SETUP   EXE", FileKindIcon::kExe},
                                           IconCase{"MAIN    C  ", FileKindIcon::kTxt},
                                           IconCase{"README     ", FileKindIcon::kTxt},
                                           IconCase{"ODD     IP ", FileKindIcon::kTxt}));

}  // namespace
}  // namespace voldex::test
