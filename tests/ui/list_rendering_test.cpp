// Items of each painter in every layout, drawn with real fonts and the
// program's pictures on an offscreen surface: where the pictures landed is
// checked, and the surfaces are written out for people to look at when
// VOLDEX_SCREENSHOTS names a directory.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <vector>

#include "catalog/format/text_format.h"
#include "platform/gui/drawing/image_surface.h"
#include "tests/gui/image_screenshots.h"
#include "tests/support/catalog_builder.h"
#include "tests/support/host_disk_builder.h"
#include "tests/support/scoped_time_zone.h"
#include "tests/ui/painting_checks.h"
#include "ui/list_painting/archive_item_painter.h"
#include "ui/list_painting/directory_item_painter.h"
#include "ui/list_painting/file_item_painter.h"
#include "ui/list_painting/file_item_texts.h"
#include "ui/list_painting/list_measuring.h"
#include "ui/list_painting/volume_item_painter.h"

namespace voldex::test {
namespace {

using platform::gui::Colour;
using platform::gui::ImageSurface;
using platform::gui::Rgb;

constexpr int kListWidth = 560;
constexpr int kItemsPerLayout = 3;
// Added below each layout, after the last one too, both when the height is summed and when the
// items are placed; the two must agree or the lowest items fall off the surface.
constexpr int kLayoutGap = 6;
constexpr Colour kGap = Rgb(255, 255, 255);
constexpr Colour kSelectedGrey = Rgb(128, 128, 128);

// Where one painted item ended up.
struct PaintedItem {
  int listType;
  int index;
  Rect rect;
  ListDisplay display;
};

// Paints kItemsPerLayout items per layout, the middle one selected, one
// layout under the other, and answers where each went.
class ListPicture {
 public:
  using Painter = std::function<void(const ItemPaintRequest&, int index)>;

  // The resources are kept by reference, so they must outlive the picture; the fixture's member
  // does.
  ListPicture(int list, std::vector<int> listTypes, const DisplayResources& resources)
      : list_(list), listTypes_(std::move(listTypes)), resources_(resources) {}

  // Works in two passes over the same layouts: the first only adds up heights, the second paints.
  // Both build a fresh display for each layout, so nothing measured for one layout leaks into the
  // next.
  std::vector<PaintedItem> Paint(const Painter& painter) {
    // Measured once on a scratch surface, to know the picture's height.
    ImageSurface scratch(1, 1, kGap);
    int height = 0;
    for (const int listType : listTypes_) height += MeasuredHeight(listType, scratch) + kLayoutGap;
    // The surface exists only from here on, so surface(), Pixel(), IconAt() and BitmapAt() must
    // not be called before Paint().
    surface_ = std::make_unique<ImageSurface>(kListWidth, height, kGap);

    std::vector<PaintedItem> items;
    int top = 0;
    for (const int listType : listTypes_) {
      ListDisplay display = MakeListDisplay(list_, TestSettings());
      // The layout has to be set before measuring, since the item height read below must be the
      // one for this layout.
      display.listType = listType;
      MeasureList(display, surface_->dc());
      for (int index = 0; index < kItemsPerLayout; ++index) {
        const Rect rect{0, top, kListWidth, top + display.itemHeight};
        // The index passed along lets the painter choose the record, so a test must supply at
        // least kItemsPerLayout of them.
        painter(ItemPaintRequest{surface_->dc(), rect, ItemState{.selected = index == 1}, display,
                                 resources_},
                index);
        // The measured display is stored with the item, so a test can work out column positions
        // from the very widths the painter was given.
        items.push_back(PaintedItem{listType, index, rect, display});
        top += display.itemHeight;
      }
      top += kLayoutGap;
    }
    return items;
  }

  const ImageSurface& surface() const { return *surface_; }
  Colour Pixel(int x, int y) const { return surface_->Pixel(x, y); }
  bool IconAt(const platform::gui::Icon& icon, Point at) const {
    return IconDrawnAt(*surface_, icon, at);
  }
  bool BitmapAt(const platform::gui::Bitmap& bitmap, Point at) const {
    return BitmapDrawnAt(*surface_, bitmap, at);
  }

 private:
  int MeasuredHeight(int listType, ImageSurface& scratch) const {
    ListDisplay display = MakeListDisplay(list_, TestSettings());
    display.listType = listType;
    MeasureList(display, scratch.dc());
    return kItemsPerLayout * display.itemHeight;
  }

  int list_;
  std::vector<int> listTypes_;
  const DisplayResources& resources_;
  std::unique_ptr<ImageSurface> surface_;
};

// Icons are centred in the item's height.
int IconTop(const Rect& item) {
  // An item 40 pixels high puts the 32-pixel icon 4 pixels below its top.
  return item.top + (item.Height() - 32) / 2;
}

// The result refers into the vector passed in, so that vector must stay alive and unchanged while
// it is used. Asking for a layout that was not painted throws, which fails the test instead of
// checking a wrong item.
const PaintedItem& Item(const std::vector<PaintedItem>& items, int listType, int index) {
  for (const PaintedItem& item : items) {
    if (item.listType == listType && item.index == index) return item;
  }
  throw std::logic_error("no such item");
}

class ListRenderingTest : public ::testing::Test {
 protected:
  // The date order is set for each test, so the dates in the pictures do not depend on what an
  // earlier test chose.
  ListRenderingTest() : resources_(LoadProgramResources()) { SetDateOrder(DateOrder::kDayFirst); }
  DisplayResources resources_;
};

TEST_F(ListRenderingTest, VolumeList) {
  // The three volumes are matched to the item indexes 0 to 2, so their order decides which is
  // painted selected: SYSTEM, the middle one.
  std::vector<std::unique_ptr<Volume>> volumes;
  // The first volume has both a listing name and a directory count, and its item is the one
  // checked for the archive and directory badges.
  volumes.push_back(MakeVolume("HOLIDAY", 512'000));
  volumes.back()->SetMediumCode('C');
  volumes.back()->SetListingName("HOLIDAY");
  volumes.back()->SetDirectoryCount(4);
  volumes.back()->SetFileCount(1234);
  volumes.back()->SetGroup("PHOTOS");
  volumes.back()->SetDescription("Summer & winter");
  volumes.push_back(MakeVolume("SYSTEM", 123'456'789));
  volumes.back()->SetMediumCode(0xF7);
  volumes.back()->SetFileCount(18'888);
  volumes.back()->SetDescription("The hard disk");
  // A disk past the 16-bit records' reach: its true free space reads in G.
  volumes.back()->hostFreeBytes = 1'200'000'000'000;
  volumes.back()->SetHostOnlyCounts(81'112, 9);
  volumes.push_back(MakeVolume("DISK01", 1'457'664));
  volumes.back()->SetMediumCode(0xF9);
  volumes.back()->SetFileCount(3);
  volumes.back()->SetGroup("GAMES");

  ListPicture picture(kVolumeListNumber, {1, 2, 3, 4, 5}, resources_);
  const auto items = picture.Paint([&](const ItemPaintRequest& request, int index) {
    PaintVolumeItem(request, *volumes[static_cast<std::size_t>(index)]);
  });
  // The picture is saved before the checks, so it is there to look at even when one of them fails.
  SaveScreenshot(picture.surface(), "list_items_volumes");

  const PaintedItem& first = Item(items, kIconDualLine3D, 0);
  const Rect& r = first.rect;
  EXPECT_TRUE(picture.IconAt(*resources_.IconOf(MediumIcon::kDiskCD), {14, IconTop(r)}));
  // Both badges start 30 pixels in from the right edge, the archive one 3 pixels and the directory
  // one 21 pixels below the item's top.
  EXPECT_TRUE(picture.BitmapAt(*resources_.archiveBadge, {r.right - 30, r.top + 3}));
  EXPECT_TRUE(picture.BitmapAt(*resources_.directoryBadge, {r.right - 30, r.top + 21}));
  // A spot near the lower right, away from the badges, stands for the item's background. The same
  // spot is read again below on a selected item, where the grey must replace it.
  EXPECT_EQ(picture.Pixel(r.right - 50, r.bottom - 4), kTestBackColour);
  const PaintedItem& selected = Item(items, kIconDualLine, 1);
  EXPECT_EQ(picture.Pixel(selected.rect.right - 50, selected.rect.bottom - 4), kSelectedGrey);
}

TEST_F(ListRenderingTest, FileList) {
  std::unique_ptr<Volume> volume = MakeVolume("ARCHIVE1");
  AddDirectory(*volume, "DOCS\\LETTERS\\", 1);
  // Packed as a DOS date, with years counted from 1980 in the top 7 bits, then 4 bits of month and
  // 5 of day: 13, 6 and 12 give 12 June 1993.
  constexpr std::uint16_t kDate = (13 << 9) | (6 << 5) | 12;
  // Names are stored in 8 + 3 form without a dot, the base padded to 8 characters; MAKEFILE fills
  // the base and has no extension.
  std::vector<FileRecord*> files = {
      &AddFile(*volume, FileSpec("README  TXT", 1, 1234, "Read me first", kDate)),
      &AddFile(*volume, FileSpec("BACKUP  ZIP", 1, 12'345'678, "Weekly backup", kDate)),
      &AddFile(*volume, FileSpec("MAKEFILE", 0, 99, "", kDate)),
  };
  files[0]->tagged = true;

  ListPicture picture(kFileListNumber, {1, 2, 3, 4, 5}, resources_);
  const auto items = picture.Paint([&](const ItemPaintRequest& request, int index) {
    // The third item is painted with its directory and the other two with descriptions, so one
    // picture shows both choices in every layout.
    PaintFileItem(request, *files[static_cast<std::size_t>(index)],
                  index == 2 ? FileDisplayChoice::kDirectories : FileDisplayChoice::kDescriptions);
  });
  SaveScreenshot(picture.surface(), "list_items_files");

  const PaintedItem& tagged = Item(items, kIconDualLine3D, 0);
  // In this layout the name starts at x 50 and the mark stands one pixel past the extension
  // column. With widths of 70 and 30 the column ends at 150 and the mark is at 151.
  const int extensionRight = 50 + tagged.display.baseNameWidth + tagged.display.extensionWidth;
  EXPECT_TRUE(picture.BitmapAt(*resources_.tagMark, {extensionRight + 1, tagged.rect.top + 6}));
  const PaintedItem& zip = Item(items, kIconDualLine, 1);
  EXPECT_TRUE(picture.IconAt(*resources_.IconOf(FileKindIcon::kZip), {5, IconTop(zip.rect)}));
  const PaintedItem& single = Item(items, kSingleLine3D, 0);
  // Without an icon the name starts at x 3, and the mark keeps 5 pixels of distance: the same
  // widths of 70 and 30 put it at 108.
  const int singleExtensionRight = 3 + single.display.baseNameWidth + single.display.extensionWidth;
  EXPECT_TRUE(
      picture.BitmapAt(*resources_.tagMark, {singleExtensionRight + 5, single.rect.top + 6}));
}

// Files the host told the scan about, with real fonts: the long names cut
// to their columns, the full dates and the long paths.
TEST_F(ListRenderingTest, FileListWithLongNames) {
  // Held for the whole test, so that the host time below is painted as the same noon on every
  // machine.
  const ScopedTimeZone utc("UTC0");
  std::unique_ptr<Volume> volume = MakeVolume("PHOTOS");
  DirectoryRecord& holiday = AddDirectory(*volume, "HOLIDA~1\\", 1);
  SetHostDirectory(*volume, holiday, *volume->firstDirectory, "Holiday Photos 2024");
  constexpr std::int64_t kNoon2March2024 = 1'709'380'800;
  const struct {
    const char* stored;
    const char* host;
    std::int64_t size;
  } specs[] = {
      {"BEACHA~1JPE", "beach at sunset on the very last evening of the holiday.jpeg", 3000},
      {"DISKIM~1ISO", "disk image backup.iso", 5'000'000'000},
      {"HARBOU~1JPE", "harbour.jpeg", 2000},
  };
  std::vector<FileRecord*> files;
  for (const auto& spec : specs) {
    // The record starts with a size of 0, and the host's name, size and time are added afterwards.
    // The disk image's 5,000,000,000 bytes would not fit a 32-bit size.
    FileRecord& file = AddFile(*volume, FileSpec(spec.stored, 1, 0, "The last evening"));
    SetHostFile(*volume, file, spec.host, spec.size, kNoon2March2024);
    // The address is kept while more files are added, so the volume must not move its records as
    // it grows.
    files.push_back(&file);
  }
  files[0]->tagged = true;

  ListPicture picture(kFileListNumber, {1, 2, 3, 4, 5}, resources_);
  const auto items = picture.Paint([&](const ItemPaintRequest& request, int index) {
    PaintFileItem(request, *files[static_cast<std::size_t>(index)],
                  index == 2 ? FileDisplayChoice::kDirectories : FileDisplayChoice::kDescriptions);
  });
  SaveScreenshot(picture.surface(), "list_items_files_long_names");

  // The tag mark follows the name's widened column, which ends where the
  // figures leave room.
  const PaintedItem& tagged = Item(items, kIconDualLine3D, 0);
  const ListDisplay& display = tagged.display;
  ImageSurface scratch(1, 1, kGap);
  // The font must be selected before the text is measured, or the extent would be that of another
  // font and the expected column would be off.
  scratch.dc().SelectFont(display.normalFont);
  // The date column is as wide as the larger of the measured date width and the widest full date.
  const int fullDate = std::max(display.dateWidth, scratch.dc().TextExtent(kWidestFullDate).width);
  // The name column gets what is left after the fixed columns and their gaps of 20. With a number
  // width of 60, a date of 100 and a name width of 90, fixed is 310, the name ends at 560 - 1 -
  // 310 = 249 and the mark is at 250.
  const int fixed = 20 + display.numberWidth + 20 + fullDate + 20 + display.nameWidth;
  const int nameRight = kListWidth - 1 - fixed;
  EXPECT_TRUE(picture.BitmapAt(*resources_.tagMark, {nameRight + 1, tagged.rect.top + 6}));
}

TEST_F(ListRenderingTest, DirectoryList) {
  std::unique_ptr<Volume> volume = MakeVolume("TOOLS");
  // Root, child and grandchild, so that the last item is nested two levels deep.
  std::vector<const DirectoryRecord*> directories = {
      volume->firstDirectory,
      &AddDirectory(*volume, "DOS\\", 1),
      &AddDirectory(*volume, "DOS\\UTILS\\", 2),
  };

  // Four layouts only; asking Item() for layout 5 in this test would throw.
  ListPicture picture(kDirectoryListNumber, {1, 2, 3, 4}, resources_);
  const auto items = picture.Paint([&](const ItemPaintRequest& request, int index) {
    PaintDirectoryItem(request, *directories[static_cast<std::size_t>(index)]);
  });
  SaveScreenshot(picture.surface(), "list_items_directories");

  const PaintedItem& nested = Item(items, kIconDualLine3D, 2);
  // With a number width of 40 the text starts at 3 + 80 + 10 + 30 = 123. The two black pixels of
  // the tree drawing are then looked for at x 108 near the item's top and at x 115 halfway down
  // its first line.
  const int textLeft = 3 + 2 * nested.display.numberWidth + 10 + 30;
  EXPECT_EQ(picture.Pixel(textLeft - 15, nested.rect.top + 2), Rgb(0, 0, 0));
  EXPECT_EQ(picture.Pixel(textLeft - 8, nested.rect.top + nested.display.lineHeight / 2),
            Rgb(0, 0, 0));
  const PaintedItem& full = Item(items, kSingleLine3D, 2);
  // The single-line layout must leave the first of those spots free of black.
  EXPECT_NE(picture.Pixel(textLeft - 15, full.rect.top + 2), Rgb(0, 0, 0));
}

TEST_F(ListRenderingTest, ArchiveList) {
  // The same DOS packing: 15, 2 and 2 give 2 February 1995.
  constexpr std::uint16_t kDate = (15 << 9) | (2 << 5) | 2;
  const std::vector<ArchiveMatch> matches = {
      MakeArchiveMatch("INNER   ZIP", 40'000, 120'000, kDate),
      MakeArchiveMatch("SETUP   EXE", 30'000, 65'000, kDate),
      MakeArchiveMatch("MAIN    C  ", 400, 900, kDate)};

  ListPicture picture(kArchiveListNumber, {1, 2, 3, 4, 5}, resources_);
  const auto items = picture.Paint([&](const ItemPaintRequest& request, int index) {
    PaintArchiveItem(request, matches[static_cast<std::size_t>(index)]);
  });
  SaveScreenshot(picture.surface(), "list_items_archive_members");

  const PaintedItem& zip = Item(items, kIconDualLine3D, 0);
  EXPECT_TRUE(picture.IconAt(*resources_.IconOf(FileKindIcon::kZip), {5, IconTop(zip.rect)}));
  // Read close to the right and bottom edges, where the unselected item must show plain
  // background.
  EXPECT_EQ(picture.Pixel(zip.rect.right - 20, zip.rect.bottom - 4), kTestBackColour);
}

}  // namespace
}  // namespace voldex::test
