#pragma once

#include <filesystem>
#include <memory>

#include "platform/gui/drawing/bitmap.h"
#include "platform/gui/drawing/device_context.h"
#include "platform/gui/gui_types.h"

namespace platform::gui {

// A picture in memory to draw on with the platform's drawing rules, and to
// read back pixel by pixel: the surface of offscreen drawing and of the
// drawing tests. Text needs the application object; lines, fills and
// pictures do not.
class ImageSurface {
 public:
  // A new picture of that size in the background colour.
  ImageSurface(int width, int height, Colour background);
  // Draws into a picture that the caller keeps; it must outlive the surface.
  explicit ImageSurface(Bitmap& target);
  ~ImageSurface();
  ImageSurface(const ImageSurface&) = delete;
  ImageSurface& operator=(const ImageSurface&) = delete;

  DeviceContext& dc();
  int Width() const;
  int Height() const;
  // kInvalidColour outside the picture.
  Colour Pixel(int x, int y) const;
  // The picture drawn so far, to be copied onto another surface.
  const Bitmap& AsBitmap() const;
  bool SavePng(const std::filesystem::path& path) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform::gui
