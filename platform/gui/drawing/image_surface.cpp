/*
 * Ties a bitmap, a painter on its image and a device context on that painter together, so that
 * what is drawn through dc() lands in the pixels that Pixel, AsBitmap and SavePng read.
 */
#include "platform/gui/drawing/image_surface.h"

#include <QPainter>

#include "platform/gui/drawing/qt/painter_device_context.h"
#include "platform/gui/drawing/qt/qt_bitmap.h"

namespace platform::gui {

struct ImageSurface::Impl {
  explicit Impl(std::unique_ptr<Bitmap> picture) : owned(std::move(picture)), target(*owned) {}
  explicit Impl(Bitmap& picture) : target(picture) {}

  // Null when the caller keeps the bitmap. The order of the members matters: target may refer to
  // *owned, the painter opens target's image and the context needs the painter, so each must be
  // built after the one before.
  std::unique_ptr<Bitmap> owned;
  Bitmap& target;
  QPainter painter{&target.impl().image};
  // Declared last: it puts the painter's state back before the painter ends.
  qt::PainterDeviceContext dc{painter};
};

ImageSurface::ImageSurface(int width, int height, Colour background)
    : impl_(std::make_unique<Impl>(std::make_unique<Bitmap>(width, height, background))) {}

ImageSurface::ImageSurface(Bitmap& target) : impl_(std::make_unique<Impl>(target)) {}

ImageSurface::~ImageSurface() = default;

DeviceContext& ImageSurface::dc() {
  return impl_->dc;
}

int ImageSurface::Width() const {
  return impl_->target.Width();
}

int ImageSurface::Height() const {
  return impl_->target.Height();
}

Colour ImageSurface::Pixel(int x, int y) const {
  return impl_->target.Pixel(x, y);
}

const Bitmap& ImageSurface::AsBitmap() const {
  return impl_->target;
}

bool ImageSurface::SavePng(const std::filesystem::path& path) const {
  return impl_->target.impl().image.save(QString::fromStdString(path.string()), "PNG");
}

}  // namespace platform::gui
