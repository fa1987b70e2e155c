/*
 * Checks how PaintVolumeItem draws one volume of a list, in two-line and single-line layouts. Each
 * test picks a display with VolumeDisplay, paints a sample volume into dc_ and then reads back the
 * calls dc_ recorded: texts with their rectangles, fonts and colours, icons, bitmaps, fills and
 * the rings that make up cells and outlines. The volume has to be complete before it is painted,
 * because the checks look at recorded calls and not at the volume. Expected positions are exact
 * pixels, so a change to a gap or a text width in the painter shows up in several tests at once.
 */
#include "ui/list_painting/volume_item_painter.h"

#include <gtest/gtest.h>

#include "platform/gui/drawing/system_colours.h"
#include "tests/support/catalog_builder.h"
#include "tests/ui/painting_checks.h"

namespace voldex::test {
namespace {

namespace system_colour = platform::gui::system_colour;

using platform::gui::Brush;
using platform::gui::kDtRight;
using platform::gui::Size;

// The item at y 100 of a list 400 pixels wide.
constexpr Rect kDualLineItem{0, 100, 400, 140};
// Half the height of the two-line item but with the same top, so the first text starts at y 102 in
// both layouts.
constexpr Rect kSingleLineItem{0, 100, 400, 120};

// Hands the caller a volume of its own, to be changed before painting. Its values become what the
// tests look for: 512,000 free bytes read " 512K", 42 files read "42F", and medium code 'C' brings
// the kDiskCD icon.
std::unique_ptr<Volume> SampleVolume() {
  std::unique_ptr<Volume> volume = MakeVolume("HOLIDAY", 512'000);
  volume->SetFileCount(42);
  volume->SetGroup("PHOTOS");
  volume->SetDescription("Pictures & films");
  volume->SetMediumCode('C');
  return volume;
}

class VolumeItemPainterTest : public PainterTest {};

TEST_F(VolumeItemPainterTest, DualLineLayoutPlacesCellIconOutlineAndColumns) {
  const ListDisplay display = VolumeDisplay(kIconDualLine3D);
  const auto volume = SampleVolume();
  PaintVolumeItem(Request(display, kDualLineItem), *volume);

  EXPECT_TRUE(HasRaisedCell(dc_, Rect{0, 100, 59, 140}));
  EXPECT_TRUE(HasOutline(dc_, Rect{60, 100, 399, 139}));
  // Fatal on a wrong count, because indexing an empty vector below would be undefined.
  ASSERT_EQ(dc_.Icons().size(), 1u);
  // The 32 x 32 icon is centred in the 60 pixels left of the outline and in the item's height of
  // 40: (60 - 32) / 2 = 14 and 100 + (40 - 32) / 2 = 104.
  EXPECT_EQ(dc_.Icons()[0].from, (Point{14, 104}));
  EXPECT_EQ(dc_.Icons()[0].icon, resources_.IconOf(MediumIcon::kDiskCD));

  // Line 1 from y 102, 16 high: ID, then free space and count after gaps
  // of 10, the group after a gap of 30.
  const RecordedCall id = Text("HOLIDAY");
  // The name is 77 wide, from 70 to 147. Each later column is reckoned from the right edge of the
  // one before: 147 + 10 = 157, 198 + 10 = 208, 245 + 30 = 275.
  EXPECT_EQ(id.rect, (Rect{70, 102, 147, 118}));
  EXPECT_EQ(id.font, display.boldFont);
  EXPECT_EQ(Text(" 512K").rect, (Rect{157, 102, 198, 118}));
  EXPECT_EQ(Text("42F").rect, (Rect{208, 102, 245, 118}));
  const RecordedCall group = Text("PHOTOS");
  EXPECT_EQ(group.rect, (Rect{275, 102, 330, 118}));
  EXPECT_EQ(group.font, display.normalFont);
  // Line 2 two pixels below line 1, to the item's right edge.
  EXPECT_EQ(Text("Pictures & films").rect, (Rect{70, 120, 400, 136}));
}

TEST_F(VolumeItemPainterTest, TextsAreSingleLineCentredTransparentAndAlignedByColumn) {
  const ListDisplay display = VolumeDisplay(kIconDualLine3D);
  const auto volume = SampleVolume();
  PaintVolumeItem(Request(display, kDualLineItem), *volume);

  // Each recorded text carries the mode in force when it was drawn, so this holds even though the
  // painter restores the device context afterwards.
  for (const RecordedCall& text : dc_.Texts()) {
    SCOPED_TRACE(text.text);
    EXPECT_EQ(text.backgroundMode, platform::gui::BackgroundMode::kTransparent);
    EXPECT_TRUE(text.format & platform::gui::kDtSingleLine);
    EXPECT_TRUE(text.format & platform::gui::kDtVCenter);
    // A description's "&" is shown as it is.
    EXPECT_TRUE(text.format & platform::gui::kDtNoPrefix);
    // Comparing for equality checks both directions: the two figures must be right-aligned, and
    // the name, group and description must not be.
    const bool figure = text.text == " 512K" || text.text == "42F";
    EXPECT_EQ((text.format & kDtRight) != 0, figure);
  }
}

TEST_F(VolumeItemPainterTest, DualLineLayoutWithoutOutlineInLayout2) {
  const ListDisplay display = VolumeDisplay(kIconDualLine);
  const auto volume = SampleVolume();
  PaintVolumeItem(Request(display, kDualLineItem), *volume);

  EXPECT_TRUE(HasRaisedCell(dc_, Rect{0, 100, 59, 140}));
  // HasRaisedCell also passes when there are further rings, as in the layout with an outline, so
  // it is this count that rules the outline out.
  EXPECT_EQ(RaisedRings(dc_).size(), 2u);  // the cell's two rings only
  EXPECT_EQ(Text("HOLIDAY").rect, (Rect{70, 102, 147, 118}));
}

// The badges are listed in the order they are drawn, each with its top left corner. An empty list
// means that no badge may appear.
struct BadgeCase {
  const char* listingName;
  int directories;
  std::vector<std::pair<const char*, Point>> badges;
};

class VolumeBadgeTest : public PainterTest, public ::testing::WithParamInterface<BadgeCase> {};

TEST_P(VolumeBadgeTest, BadgesStackFromTheTopRight) {
  const ListDisplay display = VolumeDisplay(kIconDualLine3D);
  auto volume = SampleVolume();
  volume->SetListingName(GetParam().listingName);
  volume->SetDirectoryCount(GetParam().directories);
  PaintVolumeItem(Request(display, kDualLineItem), *volume);

  const std::vector<RecordedCall> bitmaps = dc_.Bitmaps();
  // Keeps the loop from reading past the expected badges. For a case without badges this is the
  // whole check.
  ASSERT_EQ(bitmaps.size(), GetParam().badges.size());
  for (std::size_t i = 0; i < bitmaps.size(); ++i) {
    const auto& [name, at] = GetParam().badges[i];
    SCOPED_TRACE(name);
    // The name only selects the picture: VOLARC means the archive badge, anything else the
    // directory badge. The string_view makes this a comparison of characters, not of pointers.
    const bool archive = std::string_view(name) == "VOLARC";
    EXPECT_EQ(bitmaps[i].bitmap,
              archive ? resources_.archiveBadge.get() : resources_.directoryBadge.get());
    EXPECT_EQ(bitmaps[i].from, at);
    EXPECT_EQ(bitmaps[i].size, (Size{25, 16}));
  }
}

// A listing name brings the archive badge, and a second directory brings the directory badge. A
// badge is 25 wide and ends at 370 + 25 = 395, 5 pixels inside the item. With both, the directory
// badge goes below the archive badge at 103 + 16 + 2 = 121; alone, it takes the top place.
INSTANTIATE_TEST_SUITE_P(
    Badges, VolumeBadgeTest,
    ::testing::Values(BadgeCase{"", 1, {}}, BadgeCase{"HOLIDAY", 1, {{"VOLARC", Point{370, 103}}}},
                      BadgeCase{"", 2, {{"VOLDIR", Point{370, 103}}}},
                      BadgeCase{"HOLIDAY", 7, {{"VOLARC", {370, 103}}, {"VOLDIR", {370, 121}}}}));

class VolumeSingleLineTest : public PainterTest,
                             public ::testing::WithParamInterface<SingleLineCase> {};

TEST_P(VolumeSingleLineTest, OneLineWithIdCellAndColumns) {
  const ListDisplay display = VolumeDisplay(GetParam().listType);
  auto volume = SampleVolume();
  // With a listing name and three directories this volume would have two badges in the two-line
  // layout, which gives the check for no bitmaps below its point.
  volume->SetListingName("HOLIDAY");
  volume->SetDirectoryCount(3);
  PaintVolumeItem(Request(display, kSingleLineItem), *volume);

  // The ID cell is the name width plus 6 wide and one line plus 3 high.
  EXPECT_EQ(HasRaisedCell(dc_, Rect{0, 100, 83, 119}), GetParam().cell);
  // Catches a cell drawn at some other place, which the check of one rectangle above would miss.
  EXPECT_EQ(HasAnyCell(dc_), GetParam().cell);
  EXPECT_EQ(HasOutline(dc_, Rect{84, 100, 400, 119}), GetParam().outline);
  // Texts from y 102 to 119; gaps of 10, then 6 before the description.
  EXPECT_EQ(Text("HOLIDAY").rect, (Rect{3, 102, 80, 119}));
  EXPECT_EQ(Text("HOLIDAY").font, display.boldFont);
  // The columns start 6 inside the outline's left edge, 84 + 6 = 90, and keep the widths of the
  // two-line layout, 41 and 37. They are expected at the same places in every case, whether or not
  // the cell and the outline are drawn.
  EXPECT_EQ(Text(" 512K").rect, (Rect{90, 102, 131, 119}));
  EXPECT_EQ(Text("42F").rect, (Rect{141, 102, 178, 119}));
  EXPECT_EQ(Text("PHOTOS").rect, (Rect{188, 102, 243, 119}));
  EXPECT_EQ(Text("Pictures & films").rect, (Rect{249, 102, 400, 119}));
  EXPECT_TRUE(dc_.Icons().empty());
  EXPECT_TRUE(dc_.Bitmaps().empty());
}

INSTANTIATE_TEST_SUITE_P(Layouts, VolumeSingleLineTest, kSingleLineCases);

TEST_F(VolumeItemPainterTest, UnselectedItemTakesTheListsColours) {
  const ListDisplay display = VolumeDisplay(kIconDualLine3D);
  const auto volume = SampleVolume();
  PaintVolumeItem(Request(display, kDualLineItem), *volume);

  // The fill has to be the first call: it covers the whole item and would wipe out anything drawn
  // before it.
  const RecordedCall background = dc_.calls().front();
  ASSERT_EQ(background.kind, RecordedCall::Kind::kFill);
  EXPECT_EQ(background.rect, kDualLineItem);
  EXPECT_EQ(background.brush, (Brush{.colour = kTestBackColour}));
  EXPECT_EQ(Text("HOLIDAY").textColour, kTestTextColour);
  EXPECT_EQ(Text("HOLIDAY").backgroundColour, kTestBackColour);
  EXPECT_TRUE(SunkenRings(dc_).empty());
}

TEST_F(VolumeItemPainterTest, SelectedItemIsGreyWithHighlightTextAndAPressedCell) {
  const ListDisplay display = VolumeDisplay(kIconDualLine3D);
  const auto volume = SampleVolume();
  PaintVolumeItem(Request(display, kDualLineItem, true), *volume);

  const RecordedCall background = dc_.calls().front();
  ASSERT_EQ(background.kind, RecordedCall::Kind::kFill);
  EXPECT_EQ(background.rect, kDualLineItem);
  EXPECT_EQ(background.brush, (Brush{.colour = platform::gui::Rgb(128, 128, 128)}));
  for (const RecordedCall& text : dc_.Texts()) {
    EXPECT_EQ(text.textColour, system_colour::kHighlightText) << text.text;
    // The black set as the texts' background colour is separate from the grey that fills the item.
    EXPECT_EQ(text.backgroundColour, platform::gui::Rgb(0, 0, 0)) << text.text;
  }
  EXPECT_TRUE(HasSunkenCell(dc_, Rect{0, 100, 59, 140}));
  // The sunken cell must replace the raised one, not be drawn in addition to it.
  EXPECT_FALSE(HasRaisedCell(dc_, Rect{0, 100, 59, 140}));
  // The outline of the text area stays raised.
  EXPECT_TRUE(HasOutline(dc_, Rect{60, 100, 399, 139}));
}

TEST_F(VolumeItemPainterTest, DeviceContextIsGivenBackAsItWas) {
  const ListDisplay display = VolumeDisplay(kIconDualLine3D);
  const auto volume = SampleVolume();
  // The font and colours are unlike those the painter uses, so a value it fails to restore cannot
  // match by chance.
  const platform::gui::Font font{.face = "Courier New", .height = -20};
  dc_.SelectFont(font);
  dc_.SetTextColour(platform::gui::Rgb(1, 2, 3));
  dc_.SetBackgroundColour(platform::gui::Rgb(4, 5, 6));
  PaintVolumeItem(Request(display, kDualLineItem, true), *volume);

  EXPECT_EQ(dc_.font(), font);
  // Each setter returns the value it replaces, which is how the state is read here. Reading also
  // overwrites it, so a second read would give 0.
  EXPECT_EQ(dc_.SetTextColour(0), platform::gui::Rgb(1, 2, 3));
  EXPECT_EQ(dc_.SetBackgroundColour(0), platform::gui::Rgb(4, 5, 6));
  // The test never set the mode, so opaque is what the device context started with. The painter
  // draws its texts transparent and has to switch back.
  EXPECT_EQ(dc_.SetBackgroundMode(platform::gui::BackgroundMode::kOpaque),
            platform::gui::BackgroundMode::kOpaque);
}

TEST_F(VolumeItemPainterTest, OwnIconReplacesTheMediumIconWhenItsHandleResolves) {
  const ListDisplay display = VolumeDisplay(kIconDualLine3D);
  auto volume = SampleVolume();
  volume->iconHandle = 7;
  const platform::gui::Icon* own = resources_.IconOf(FileKindIcon::kExe);
  // Answers for handle 7 alone. The icon it returns is one that no medium in these tests would
  // bring, so it cannot be mistaken for the fallback.
  resources_.volumeIconOf = [own](platform::IconHandle handle) {
    return handle == 7 ? own : nullptr;
  };
  PaintVolumeItem(Request(display, kDualLineItem), *volume);
  ASSERT_EQ(dc_.Icons().size(), 1u);
  EXPECT_EQ(dc_.Icons()[0].icon, own);

  // Drops the first painting's calls, so the count of one below is about the second. Handle 8
  // resolves to null, and the medium's icon comes back.
  dc_.Clear();
  volume->iconHandle = 8;
  PaintVolumeItem(Request(display, kDualLineItem), *volume);
  ASSERT_EQ(dc_.Icons().size(), 1u);
  EXPECT_EQ(dc_.Icons()[0].icon, resources_.IconOf(MediumIcon::kDiskCD));
}

TEST_F(VolumeItemPainterTest, PicturesTheResourcesLackAreLeftOut) {
  const ListDisplay display = VolumeDisplay(kIconDualLine3D);
  auto volume = SampleVolume();
  volume->SetListingName("HOLIDAY");
  volume->SetDirectoryCount(3);
  const DisplayResources none;
  // The request is built by hand to carry the empty resources.
  PaintVolumeItem(ItemPaintRequest{dc_, kDualLineItem, {}, display, none}, *volume);
  EXPECT_TRUE(dc_.Icons().empty());
  EXPECT_TRUE(dc_.Bitmaps().empty());
  // The name stays at x 70 without an icon: the room for the icon is kept and the columns do not
  // close up.
  EXPECT_EQ(Text("HOLIDAY").rect, (Rect{70, 102, 147, 118}));
}

TEST_F(VolumeItemPainterTest, FreeSpaceBeyond9999KShowsTheSizeColumn) {
  const ListDisplay display = VolumeDisplay(kSingleLine3D);
  auto volume = SampleVolume();
  volume->SetFreeBytes(123'456'789);
  PaintVolumeItem(Request(display, kSingleLineItem), *volume);
  // The figure is cut, not rounded: 123,456,789 gives 123.4, where rounding would give 123.5.
  EXPECT_EQ(Text("  123.4M").rect, (Rect{90, 102, 131, 119}));
}

struct FreeSpaceCase {
  std::int64_t hostFreeBytes;  // -1: the record's 512,000
  const char* text;
};

class VolumeFreeSpaceTest : public PainterTest,
                            public ::testing::WithParamInterface<FreeSpaceCase> {};

// The true free space of a big disk keeps to the column, which is as wide
// as "888,8M": from 1,000,000,000 bytes on it reads in G, then T.
TEST_P(VolumeFreeSpaceTest, TheTrueFreeSpaceKeepsToTheColumn) {
  const ListDisplay display = VolumeDisplay(kSingleLine3D);
  auto volume = SampleVolume();
  volume->hostFreeBytes = GetParam().hostFreeBytes;
  PaintVolumeItem(Request(display, kSingleLineItem), *volume);
  // One rectangle serves all cases, since the column's width does not follow the length of its
  // text.
  EXPECT_EQ(Text(GetParam().text).rect, (Rect{90, 102, 131, 119}));
}

// The cases lie around the changes of form. 9,999,499 still reads 9999K, while 9,999,500 would
// round to a fifth digit and is written out. M and G are cut: 5,368,709,120 gives 5.36G, and
// 999,999,999 stays at 999.9M.
INSTANTIATE_TEST_SUITE_P(
    Sizes, VolumeFreeSpaceTest,
    ::testing::Values(FreeSpaceCase{-1, " 512K"}, FreeSpaceCase{9'999'499, "9999K"},
                      FreeSpaceCase{9'999'500, " 9999500"}, FreeSpaceCase{999'999'999, "  999.9M"},
                      FreeSpaceCase{1'000'000'000, "1.00G"}, FreeSpaceCase{5'368'709'120, "5.36G"},
                      FreeSpaceCase{999'999'999'999, "999.9G"},
                      FreeSpaceCase{1'200'000'000'000, "1.20T"}));

// The 16-bit record's 2 GiB showed as "2,147.4M", eight characters in a
// column as wide as six: the list cut it to "147.4M".
TEST_F(VolumeItemPainterTest, TwoGigabytesFreeAreNotCutToAHundredAndFortySevenMillions) {
  const ListDisplay display = VolumeDisplay(kSingleLine3D);
  auto volume = SampleVolume();
  // The largest signed 32-bit value, one byte short of 2 GiB. It is past 1,000,000,000, so it
  // reads in G, cut to 2.14.
  volume->SetFreeBytes(2'147'483'647);
  PaintVolumeItem(Request(display, kSingleLineItem), *volume);
  EXPECT_EQ(Text("2.14G").rect, (Rect{90, 102, 131, 119}));
}

TEST_F(VolumeItemPainterTest, FilesAndDirectoriesOnlyTheHostSawCount) {
  const ListDisplay display = VolumeDisplay(kIconDualLine3D);
  auto volume = SampleVolume();
  // 42 files and the root in the 16-bit view; 99,958 files in 2 directories
  // beyond it.
  volume->SetHostOnlyCounts(99'958, 2);
  PaintVolumeItem(Request(display, kDualLineItem), *volume);
  // 42 + 99,958 = 100,000 files, shortened to fit the same 37 pixels that "42F" has.
  EXPECT_EQ(Text("100KF").rect, (Rect{208, 102, 245, 118}));
  const std::vector<RecordedCall> bitmaps = dc_.Bitmaps();
  // The root and the two further directories make three, so the directory badge appears, though
  // the root alone would not bring it.
  ASSERT_EQ(bitmaps.size(), 1u);
  EXPECT_EQ(bitmaps[0].bitmap, resources_.directoryBadge.get());
}

}  // namespace
}  // namespace voldex::test
