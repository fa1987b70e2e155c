/*
 * Each drawing call becomes a RecordedCall at the end of calls_, and no pixel is touched. Record
 * stamps the entry with the pen, brush, font, colours and modes selected at that moment, and the
 * drawing method then fills in the geometry, text or picture. Text sizes come from measure_, which
 * GetTextMetrics shares with TextExtent and TextOut, so replacing the model changes all three
 * alike. The queries copy matching entries out of calls_ in drawing order.
 */
#include "platform/gui/drawing/recording_device_context.h"

#include <utility>

#include "platform/gui/drawing/bitmap.h"

namespace platform::gui {
namespace {

constexpr int kModelCharacterWidth = 6;
constexpr int kModelLineHeight = 13;

}  // namespace

RecordingDeviceContext::RecordingDeviceContext()
    : measure_(FixedMeasure(kModelCharacterWidth, kModelLineHeight)) {}

RecordingDeviceContext::TextMeasure RecordingDeviceContext::FixedMeasure(int characterWidth,
                                                                         int lineHeight) {
  // The numbers are captured by value because the function outlives this call. Width counts bytes,
  // so each character is taken to be one byte; empty text has width 0 but keeps the line height.
  return [characterWidth, lineHeight](const Font&, std::string_view text) {
    return Size{characterWidth * static_cast<int>(text.size()), lineHeight};
  };
}

std::vector<RecordedCall> RecordingDeviceContext::CallsOf(RecordedCall::Kind kind) const {
  std::vector<RecordedCall> found;
  for (const RecordedCall& call : calls_) {
    if (call.kind == kind) {
      found.push_back(call);
    }
  }
  return found;
}

std::optional<RecordedCall> RecordingDeviceContext::FindText(std::string_view text) const {
  for (const RecordedCall& call : calls_) {
    // The kind is checked too, since entries of other kinds carry an empty text and would match a
    // search for one.
    if (call.kind == RecordedCall::Kind::kText && call.text == text) {
      return call;
    }
  }
  return std::nullopt;
}

RecordedCall& RecordingDeviceContext::Record(RecordedCall::Kind kind) {
  RecordedCall call;
  call.kind = kind;
  call.pen = pen_;
  call.brush = brush_;
  call.font = font_;
  call.textColour = textColour_;
  call.backgroundColour = backgroundColour_;
  call.backgroundMode = backgroundMode_;
  call.rasterOp = rasterOp_;
  // The reference points into calls_, so it holds only until the next Record or Clear.
  return calls_.emplace_back(std::move(call));
}

void RecordingDeviceContext::LineTo(Point point) {
  RecordedCall& call = Record(RecordedCall::Kind::kLine);
  // The start must be read before position_ moves on to the end point, where the next line begins.
  call.from = position_;
  call.to = point;
  position_ = point;
}

void RecordingDeviceContext::SetPixel(Point point, Colour colour) {
  RecordedCall& call = Record(RecordedCall::Kind::kPixel);
  call.from = point;
  // Right and bottom lie outside the area, so the pixel at (3, 4) covers {3, 4, 4, 5}.
  call.rect = Rect{point.x, point.y, point.x + 1, point.y + 1};
  call.pixelColour = colour;
}

void RecordingDeviceContext::FillRect(const Rect& rect, const Brush& brush) {
  RecordedCall& call = Record(RecordedCall::Kind::kFill);
  call.rect = rect;
  // Replaces the selected brush that Record put in; brush_ itself stays as it was.
  call.brush = brush;
}

void RecordingDeviceContext::Rectangle(const Rect& rect) {
  Record(RecordedCall::Kind::kRectangle).rect = rect;
}

void RecordingDeviceContext::Ellipse(const Rect& rect) {
  Record(RecordedCall::Kind::kEllipse).rect = rect;
}

void RecordingDeviceContext::InvertRect(const Rect& rect) {
  Record(RecordedCall::Kind::kInvert).rect = rect;
}

void RecordingDeviceContext::DrawFocusRect(const Rect& rect) {
  Record(RecordedCall::Kind::kFocusRect).rect = rect;
}

void RecordingDeviceContext::TextOut(Point point, std::string_view text) {
  const Size extent = TextExtent(text);
  RecordedCall& call = Record(RecordedCall::Kind::kText);
  call.from = point;
  // With the default model, "abc" at (10, 20) covers {10, 20, 28, 33}.
  call.rect = Rect{point.x, point.y, point.x + extent.width, point.y + extent.height};
  call.text = text;
}

void RecordingDeviceContext::DrawText(std::string_view text, const Rect& rect, unsigned format) {
  RecordedCall& call = Record(RecordedCall::Kind::kText);
  call.from = Point{rect.left, rect.top};
  // The caller's rectangle is kept as given; the text is neither measured nor aligned within it.
  call.rect = rect;
  call.text = text;
  call.format = format;
}

Size RecordingDeviceContext::TextExtent(std::string_view text) {
  return measure_(font_, text);
}

TextMetrics RecordingDeviceContext::GetTextMetrics() {
  const Size cell = measure_(font_, "Wg");
  // Whole-number division: a height of 13 gives descent 2 and ascent 11, which always add up to
  // the height again.
  const int descent = cell.height / 5;
  return TextMetrics{cell.height, cell.height - descent, descent, measure_(font_, "x").width, 0};
}

void RecordingDeviceContext::DrawBitmap(const Bitmap& bitmap, Point destination) {
  DrawBitmapPart(bitmap, destination, Point{0, 0}, Size{bitmap.Width(), bitmap.Height()});
}

void RecordingDeviceContext::DrawBitmapPart(const Bitmap& bitmap, Point destination, Point source,
                                            Size size) {
  RecordedCall& call = Record(RecordedCall::Kind::kBitmap);
  call.from = destination;
  call.rect =
      Rect{destination.x, destination.y, destination.x + size.width, destination.y + size.height};
  // Only the address is kept, so it must not be followed once the caller's bitmap is gone.
  call.bitmap = &bitmap;
  call.source = source;
  call.size = size;
}

void RecordingDeviceContext::DrawIcon(const Icon& icon, Point destination) {
  RecordedCall& call = Record(RecordedCall::Kind::kIcon);
  call.from = destination;
  call.rect = Rect{destination.x, destination.y, destination.x + icon.Width(),
                   destination.y + icon.Height()};
  call.icon = &icon;
  call.size = Size{icon.Width(), icon.Height()};
}

}  // namespace platform::gui
