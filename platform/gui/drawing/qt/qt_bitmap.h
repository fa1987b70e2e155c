#pragma once

// Private to the windowing layer: the images behind bitmaps, icons and
// cursors.
#include <QCursor>
#include <QImage>

#include "platform/gui/drawing/bitmap.h"

namespace platform::gui {

// An opaque image (QImage::Format_RGB32).
struct Bitmap::Impl {
  QImage image;
};

// An image whose alpha is 0 where the screen shows through and 255
// elsewhere (QImage::Format_ARGB32).
struct Icon::Impl {
  QImage image;
};

namespace qt {

Colour ColourOf(QRgb pixel);
QColor ToQColor(Colour colour);

std::unique_ptr<Bitmap> BitmapFromImage(const QImage& image);
std::unique_ptr<Icon> IconFromImage(const QImage& image);
QCursor ToQCursor(const Cursor& cursor);

}  // namespace qt
}  // namespace platform::gui
