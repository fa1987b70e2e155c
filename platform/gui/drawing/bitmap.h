#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

#include "platform/gui/gui_types.h"

namespace platform::gui {

// What reading a pixel outside a picture answers.
inline constexpr Colour kInvalidColour = 0xFFFFFFFF;

// A picture in screen colours: loaded from a bitmap resource or a .BMP file,
// or made empty to be drawn into (image_surface.h draws into one).
class Bitmap {
 public:
  struct Impl;  // the layer's own image, defined under qt/

  // A picture of that size in one colour.
  Bitmap(int width, int height, Colour fill = Rgb(0, 0, 0));
  explicit Bitmap(std::unique_ptr<Impl> impl);
  ~Bitmap();
  Bitmap(const Bitmap&) = delete;
  Bitmap& operator=(const Bitmap&) = delete;

  // From the bytes of a bitmap resource (see resource_module.h); nullptr
  // when they hold no picture.
  static std::unique_ptr<Bitmap> FromDib(std::span<const std::uint8_t> bytes);
  // From a .BMP file named by its DOS path; nullptr when it cannot be read.
  static std::unique_ptr<Bitmap> FromFile(std::string_view dosPath);

  int Width() const;
  int Height() const;
  // kInvalidColour outside the picture.
  Colour Pixel(int x, int y) const;

  Impl& impl() const { return *impl_; }

 private:
  std::unique_ptr<Impl> impl_;
};

// A picture with a mask: where the mask is set the screen shows through.
class Icon {
 public:
  struct Impl;

  explicit Icon(std::unique_ptr<Impl> impl);
  ~Icon();
  Icon(const Icon&) = delete;
  Icon& operator=(const Icon&) = delete;

  // From the bytes of an icon resource: the picture's rows, then its mask.
  static std::unique_ptr<Icon> FromDib(std::span<const std::uint8_t> bytes);
  // From an .ICO file named by its DOS path: its picture nearest 32 x 32.
  static std::unique_ptr<Icon> FromFile(std::string_view dosPath);

  int Width() const;
  int Height() const;
  // The picture's own colour, also where it is transparent; kInvalidColour
  // outside.
  Colour Pixel(int x, int y) const;
  bool IsTransparent(int x, int y) const;

  Impl& impl() const { return *impl_; }

 private:
  std::unique_ptr<Impl> impl_;
};

// A mouse pointer: a two-colour icon and the point of it that the mouse
// position names.
class Cursor {
 public:
  Cursor(std::unique_ptr<Icon> picture, Point hotSpot);
  ~Cursor();
  Cursor(const Cursor&) = delete;
  Cursor& operator=(const Cursor&) = delete;

  // From the bytes of a cursor resource: an icon whose header's two
  // resolution fields hold the hot spot.
  static std::unique_ptr<Cursor> FromDib(std::span<const std::uint8_t> bytes);

  const Icon& Picture() const { return *picture_; }
  Point HotSpot() const { return hotSpot_; }
  int Width() const { return picture_->Width(); }
  int Height() const { return picture_->Height(); }

 private:
  std::unique_ptr<Icon> picture_;
  Point hotSpot_;
};

}  // namespace platform::gui
