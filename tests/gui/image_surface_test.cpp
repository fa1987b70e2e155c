/*
 * Checks that an ImageSurface can be drawn on, read back, copied and saved. Each test draws
 * through dc() and then compares single pixels, choosing points on both sides of an edge.
 */
#include "platform/gui/drawing/image_surface.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "tests/support/temp_dir.h"

namespace voldex::test {
namespace {

using platform::gui::Bitmap;
using platform::gui::Brush;
using platform::gui::ImageSurface;
using platform::gui::kInvalidColour;
using platform::gui::Rgb;

TEST(ImageSurfaceTest, StartsInItsBackgroundAndReadsBackWhatWasDrawn) {
  ImageSurface surface(20, 10, Rgb(1, 2, 3));
  EXPECT_EQ(surface.Width(), 20);
  EXPECT_EQ(surface.Height(), 10);
  EXPECT_EQ(surface.Pixel(19, 9), Rgb(1, 2, 3));
  // With a width of 20 the last column is 19; reading beyond the edge answers kInvalidColour
  // instead of a colour.
  EXPECT_EQ(surface.Pixel(20, 0), kInvalidColour);
  EXPECT_EQ(surface.Pixel(0, 10), kInvalidColour);
  surface.dc().FillRect({2, 3, 4, 5}, Brush{Rgb(200, 100, 50)});
  EXPECT_EQ(surface.Pixel(3, 4), Rgb(200, 100, 50));
  EXPECT_EQ(surface.AsBitmap().Pixel(3, 4), Rgb(200, 100, 50));
}

TEST(ImageSurfaceTest, DrawnPictureCopiesOntoAnotherSurface) {
  ImageSurface source(4, 4, Rgb(0, 0, 0));
  source.dc().FillRect({1, 1, 3, 3}, Brush{Rgb(255, 255, 0)});
  ImageSurface target(10, 10, Rgb(255, 255, 255));
  // Source point (1, 1) lands on (6, 6), while (4, 4) lies just outside the copy.
  target.dc().DrawBitmap(source.AsBitmap(), {5, 5});
  EXPECT_EQ(target.Pixel(5, 5), Rgb(0, 0, 0));
  EXPECT_EQ(target.Pixel(6, 6), Rgb(255, 255, 0));
  EXPECT_EQ(target.Pixel(4, 4), Rgb(255, 255, 255));
}

TEST(ImageSurfaceTest, DrawsIntoTheCallersBitmap) {
  Bitmap picture(8, 8, Rgb(10, 10, 10));
  {
    // The surface draws into the given bitmap, and the inner scope ends it before the picture is
    // read.
    ImageSurface surface(picture);
    surface.dc().FillRect({0, 0, 2, 2}, Brush{Rgb(0, 255, 0)});
  }
  EXPECT_EQ(picture.Pixel(1, 1), Rgb(0, 255, 0));
  EXPECT_EQ(picture.Pixel(2, 2), Rgb(10, 10, 10));
}

TEST(ImageSurfaceTest, SavesAPng) {
  TempDir dir;
  ImageSurface surface(3, 2, Rgb(9, 9, 9));
  ASSERT_TRUE(surface.SavePng(dir.path() / "shot.png"));
  std::ifstream file(dir.path() / "shot.png", std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  ASSERT_GE(bytes.size(), 8u);
  // These eight bytes are the signature that starts a PNG file.
  EXPECT_EQ(bytes.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
  // SavePng does not create missing directories.
  EXPECT_FALSE(surface.SavePng(dir.path() / "missing" / "shot.png"));
}

}  // namespace
}  // namespace voldex::test
