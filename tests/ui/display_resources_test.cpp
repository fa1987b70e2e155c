/*
 * Loads the drawing resources from the program's own module and from no module at all, and checks
 * what each load yields. Pictures are held as pointers that stay null when there is nothing to
 * load, while brushes are filled in either way. The painters rely on the picture sizes, so those
 * are checked exactly.
 */
#include "ui/list_painting/display_resources.h"

#include <gtest/gtest.h>

#include "tests/ui/program_resources.h"

namespace voldex::test {
namespace {

using platform::gui::Brush;
using platform::gui::Rgb;

// The painters copy the icons whole and the marks at these sizes, so the
// program's pictures must have them.
TEST(DisplayResourcesTest, ProgramPicturesAreLoadedByNameAtTheSizesDrawn) {
  const DisplayResources resources = LoadProgramResources();
  // The enumerators serve as indexes into the picture array, so they must run from 0 to the count
  // without gaps.
  for (std::size_t i = 0; i < kMediumIconCount; ++i) {
    SCOPED_TRACE(ResourceNameOf(static_cast<MediumIcon>(i)));
    // A fatal check, because the next lines dereference the pointer.
    ASSERT_NE(resources.mediumIcons[i], nullptr);
    EXPECT_EQ(resources.mediumIcons[i]->Width(), 32);
    EXPECT_EQ(resources.mediumIcons[i]->Height(), 32);
  }
  for (std::size_t i = 0; i < kFileKindIconCount; ++i) {
    SCOPED_TRACE(ResourceNameOf(static_cast<FileKindIcon>(i)));
    ASSERT_NE(resources.fileKindIcons[i], nullptr);
    EXPECT_EQ(resources.fileKindIcons[i]->Width(), 32);
    EXPECT_EQ(resources.fileKindIcons[i]->Height(), 32);
  }
  struct Mark {
    const platform::gui::Bitmap* bitmap;
    int width;
    int height;
  };
  // Width and height differ for the marks, so a swapped pair would show here, unlike with the
  // square icons.
  for (const Mark mark :
       {Mark{resources.tagMark.get(), 13, 8}, Mark{resources.archiveBadge.get(), 25, 16},
        Mark{resources.directoryBadge.get(), 25, 16}}) {
    ASSERT_NE(mark.bitmap, nullptr);
    EXPECT_EQ(mark.bitmap->Width(), mark.width);
    EXPECT_EQ(mark.bitmap->Height(), mark.height);
  }
  // Only the logo's presence is required; its size may change without failing this test.
  EXPECT_NE(resources.logo, nullptr);
  // Each medium has a picture of its own.
  EXPECT_NE(resources.IconOf(MediumIcon::kDiskCD), resources.IconOf(MediumIcon::kDiskHD));
}

TEST(DisplayResourcesTest, BrushesAndStatusFont) {
  const DisplayResources resources =
      LoadDisplayResources(platform::gui::ProgramModule(), Rgb(255, 0, 0));
  // The list brush takes the colour passed in, here red, while the other two brushes and the font
  // are expected at fixed values.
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
  // The colour comes from the argument and not from the module, so it must be set even when no
  // picture is.
  EXPECT_EQ(resources.listColourBrush.colour, Rgb(0, 128, 128));
}

}  // namespace
}  // namespace voldex::test
