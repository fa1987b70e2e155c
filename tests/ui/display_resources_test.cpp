#include "ui/list_painting/display_resources.h"

#include <gtest/gtest.h>

#include "tests/ui/stand_in_pictures.h"

namespace voldex::test {
namespace {

using platform::gui::Brush;
using platform::gui::Rgb;

TEST(DisplayResourcesTest, PicturesAreLoadedByTheirNames) {
  const DisplayResources resources = LoadStandInResources();
  for (std::size_t i = 0; i < kMediumIconCount; ++i) {
    ASSERT_NE(resources.mediumIcons[i], nullptr) << i;
    EXPECT_EQ(resources.mediumIcons[i]->Width(), 32);
  }
  for (std::size_t i = 0; i < kFileKindIconCount; ++i) {
    ASSERT_NE(resources.fileKindIcons[i], nullptr) << i;
  }
  // The stand-ins tell the pictures apart by their fill.
  EXPECT_EQ(resources.IconOf(MediumIcon::kDiskCD)->Pixel(16, 16), kDiskCdFill);
  EXPECT_EQ(resources.IconOf(FileKindIcon::kZip)->Pixel(16, 16), kFileZipFill);
  ASSERT_NE(resources.tagMark, nullptr);
  EXPECT_EQ(resources.tagMark->Width(), 13);
  EXPECT_EQ(resources.tagMark->Pixel(6, 4), kTagMarkFill);
  ASSERT_NE(resources.archiveBadge, nullptr);
  EXPECT_EQ(resources.archiveBadge->Pixel(12, 8), kArchiveBadgeFill);
  ASSERT_NE(resources.directoryBadge, nullptr);
  EXPECT_EQ(resources.directoryBadge->Pixel(12, 8), kDirectoryBadgeFill);
  EXPECT_NE(resources.logo, nullptr);
}

TEST(DisplayResourcesTest, BrushesAndStatusFont) {
  const DisplayResources resources =
      LoadDisplayResources(platform::gui::ProgramModule(), Rgb(255, 0, 0));
  EXPECT_EQ(resources.listColourBrush, (Brush{.colour = Rgb(255, 0, 0)}));
  EXPECT_EQ(resources.editBrush, (Brush{.colour = Rgb(0, 128, 128)}));
  EXPECT_EQ(resources.staticBrush, (Brush{.colour = Rgb(192, 192, 192)}));
  EXPECT_EQ(resources.statusFont,
            (platform::gui::Font{.face = "Arial", .height = -12, .weight = 400}));
}

TEST(DisplayResourcesTest, ModuleWithoutPicturesLeavesThemEmpty) {
  const DisplayResources resources = LoadDisplayResources(nullptr, Rgb(0, 128, 128));
  EXPECT_EQ(resources.IconOf(MediumIcon::kDisk525), nullptr);
  EXPECT_EQ(resources.tagMark, nullptr);
  EXPECT_EQ(resources.listColourBrush.colour, Rgb(0, 128, 128));
}

}  // namespace
}  // namespace voldex::test
