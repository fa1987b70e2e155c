/*
 * Turns resource bytes and picture files into bitmaps, icons and cursors held as QImages, and
 * converts colours and images between the layer's types and Qt's. A file is first read whole,
 * while resource bytes go straight to the decoder; the decoded pixels are then copied one by one
 * into an image, which the new object owns through its Impl. An icon keeps its mask in the image's
 * alpha channel, and a cursor is such an icon with a hot spot. A failed read or decode comes out
 * as nullptr.
 */
#include "platform/gui/drawing/bitmap.h"

#include <optional>
#include <vector>

#include "platform/dos/dos_file.h"
#include "platform/gui/drawing/dib.h"
#include "platform/gui/drawing/qt/qt_bitmap.h"

namespace platform::gui {
namespace {

// Picture files are small; a larger file is not one of them.
constexpr std::int64_t kMaxPictureFileSize = 16 * 1024 * 1024;

std::optional<std::vector<std::uint8_t>> ReadPictureFile(std::string_view dosPath) {
  dos::DosFile file;
  std::int64_t size = 0;
  // The size is checked before the buffer is made, which bounds the allocation; a file of exactly
  // the limit still passes.
  if (file.Open(dosPath, dos::OpenMode::kRead) != dos::kNoError ||
      file.Size(size) != dos::kNoError || size > kMaxPictureFileSize) {
    return std::nullopt;
  }
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
  std::size_t read = 0;
  // A short read counts as failure, or the decoder would take the buffer's zero-filled tail for
  // picture data.
  if (file.Read(bytes.data(), bytes.size(), read) != dos::kNoError || read != bytes.size()) {
    return std::nullopt;
  }
  return bytes;
}

QImage OpaqueImage(const DibPicture& picture) {
  QImage image(picture.width, picture.height, QImage::Format_RGB32);
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      image.setPixel(x, y, qt::ToQColor(picture.At(x, y)).rgb());
    }
  }
  return image;
}

// Where the mask lets the screen through, the platform exclusive-ors the
// picture's colour onto it; only black (leaving the screen as it is) is
// kept, so those pixels become fully transparent.
QImage MaskedImage(const DibPicture& picture) {
  // This format is not premultiplied, so a pixel with alpha 0 keeps its red, green and blue, and
  // Icon::Pixel can still answer them.
  QImage image(picture.width, picture.height, QImage::Format_ARGB32);
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      const QColor colour = qt::ToQColor(picture.At(x, y));
      const int alpha = picture.TransparentAt(x, y) ? 0 : 255;
      image.setPixel(x, y, qRgba(colour.red(), colour.green(), colour.blue(), alpha));
    }
  }
  return image;
}

std::unique_ptr<Icon> IconFromPicture(const std::optional<DibPicture>& picture) {
  return picture ? qt::IconFromImage(MaskedImage(*picture)) : nullptr;
}

Colour PixelOf(const QImage& image, int x, int y) {
  return image.valid(x, y) ? qt::ColourOf(image.pixel(x, y)) : kInvalidColour;
}

}  // namespace

namespace qt {

Colour ColourOf(QRgb pixel) {
  return Rgb(qRed(pixel), qGreen(pixel), qBlue(pixel));
}

QColor ToQColor(Colour colour) {
  return QColor(RedOf(colour), GreenOf(colour), BlueOf(colour));
}

std::unique_ptr<Bitmap> BitmapFromImage(const QImage& image) {
  auto impl = std::make_unique<Bitmap::Impl>();
  impl->image = image.convertToFormat(QImage::Format_RGB32);
  return std::make_unique<Bitmap>(std::move(impl));
}

std::unique_ptr<Icon> IconFromImage(const QImage& image) {
  auto impl = std::make_unique<Icon::Impl>();
  // IsTransparent reads alpha from this format; a source without an alpha channel becomes opaque
  // throughout.
  impl->image = image.convertToFormat(QImage::Format_ARGB32);
  return std::make_unique<Icon>(std::move(impl));
}

QCursor ToQCursor(const Cursor& cursor) {
  return QCursor(QPixmap::fromImage(cursor.Picture().impl().image), cursor.HotSpot().x,
                 cursor.HotSpot().y);
}

}  // namespace qt

// A width or height of 0 or less gives a null QImage: filling it does nothing, both sides read 0
// and Pixel answers kInvalidColour everywhere.
Bitmap::Bitmap(int width, int height, Colour fill) : impl_(std::make_unique<Impl>()) {
  impl_->image = QImage(width, height, QImage::Format_RGB32);
  impl_->image.fill(qt::ToQColor(fill));
}

Bitmap::Bitmap(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Bitmap::~Bitmap() = default;

std::unique_ptr<Bitmap> Bitmap::FromDib(std::span<const std::uint8_t> bytes) {
  const std::optional<DibPicture> picture = DecodeDib(bytes, DibLayout::kPicture);
  return picture ? qt::BitmapFromImage(OpaqueImage(*picture)) : nullptr;
}

std::unique_ptr<Bitmap> Bitmap::FromFile(std::string_view dosPath) {
  const auto bytes = ReadPictureFile(dosPath);
  const std::optional<DibPicture> picture = bytes ? DecodeBmpFile(*bytes) : std::nullopt;
  return picture ? qt::BitmapFromImage(OpaqueImage(*picture)) : nullptr;
}

int Bitmap::Width() const {
  return impl_->image.width();
}
int Bitmap::Height() const {
  return impl_->image.height();
}
Colour Bitmap::Pixel(int x, int y) const {
  return PixelOf(impl_->image, x, y);
}

Icon::Icon(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Icon::~Icon() = default;

std::unique_ptr<Icon> Icon::FromDib(std::span<const std::uint8_t> bytes) {
  // The masked layout halves the header's height, which counts the mask's rows too: a stored 64
  // means 32 picture rows followed by 32 mask rows.
  return IconFromPicture(DecodeDib(bytes, DibLayout::kMasked));
}

std::unique_ptr<Icon> Icon::FromFile(std::string_view dosPath) {
  const auto bytes = ReadPictureFile(dosPath);
  return IconFromPicture(bytes ? DecodeIcoFile(*bytes) : std::nullopt);
}

int Icon::Width() const {
  return impl_->image.width();
}
int Icon::Height() const {
  return impl_->image.height();
}
Colour Icon::Pixel(int x, int y) const {
  return PixelOf(impl_->image, x, y);
}
bool Icon::IsTransparent(int x, int y) const {
  // The bounds test comes first, so a point outside the picture answers false, not transparent.
  return impl_->image.valid(x, y) && qAlpha(impl_->image.pixel(x, y)) == 0;
}

Cursor::Cursor(std::unique_ptr<Icon> picture, Point hotSpot)
    : picture_(std::move(picture)), hotSpot_(hotSpot) {}
Cursor::~Cursor() = default;

std::unique_ptr<Cursor> Cursor::FromDib(std::span<const std::uint8_t> bytes) {
  const std::optional<DibPicture> picture = DecodeDib(bytes, DibLayout::kMasked);
  // Stops here because IconFromPicture would answer a null icon, and Picture, Width and Height
  // dereference the cursor's icon without a check.
  if (!picture) {
    return nullptr;
  }
  return std::make_unique<Cursor>(IconFromPicture(picture), picture->hotSpot);
}

}  // namespace platform::gui
