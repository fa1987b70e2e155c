#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gui/drawing/device_context_state.h"

namespace platform::gui {

// One drawing call as a recording device context saw it, with the state
// selected at that moment.
struct RecordedCall {
  enum class Kind {
    kLine,
    kPixel,
    kFill,
    kRectangle,
    kEllipse,
    kInvert,
    kFocusRect,
    kText,
    kBitmap,
    kIcon,
  };

  Kind kind = Kind::kLine;
  // Lines: from and to. TextOut and pictures: the destination in from.
  Point from;
  Point to;
  // Fills, rectangles, ellipses, inversions, focus rectangles and DrawText;
  // for TextOut and pictures the area covered.
  Rect rect;
  std::string text;
  unsigned format = 0;  // DrawText only
  // The brush of FillRect, otherwise the selected one.
  Brush brush;
  Pen pen;
  Font font;
  Colour textColour = 0;
  Colour backgroundColour = 0;
  BackgroundMode backgroundMode = BackgroundMode::kOpaque;
  RasterOp rasterOp = RasterOp::kCopy;
  // Pictures: which one, and the part of it that was copied.
  const Bitmap* bitmap = nullptr;
  const Icon* icon = nullptr;
  Point source;
  Size size;
  Colour pixelColour = 0;  // SetPixel only
};

// A device context that draws nothing and remembers every call, for tests of
// what a painter draws where. Text is measured by a model that a test can
// compute by hand: by default every character is 6 pixels wide and every line
// 13 high, whatever the font.
class RecordingDeviceContext : public DeviceContextState {
 public:
  // Answers the extent of a single line of text in a font.
  using TextMeasure = std::function<Size(const Font&, std::string_view)>;

  RecordingDeviceContext();

  // Replaces the text model, for instance with MeasureText of fonts.h for
  // the real fonts.
  void SetTextMeasure(TextMeasure measure) { measure_ = std::move(measure); }
  // The model of a fixed character width and line height.
  static TextMeasure FixedMeasure(int characterWidth, int lineHeight);

  const std::vector<RecordedCall>& calls() const { return calls_; }
  std::vector<RecordedCall> CallsOf(RecordedCall::Kind kind) const;
  // Texts of TextOut and DrawText, in the order drawn.
  std::vector<RecordedCall> Texts() const { return CallsOf(RecordedCall::Kind::kText); }
  std::vector<RecordedCall> Lines() const { return CallsOf(RecordedCall::Kind::kLine); }
  std::vector<RecordedCall> Bitmaps() const { return CallsOf(RecordedCall::Kind::kBitmap); }
  std::vector<RecordedCall> Icons() const { return CallsOf(RecordedCall::Kind::kIcon); }
  // The first text drawn that reads exactly so.
  std::optional<RecordedCall> FindText(std::string_view text) const;
  void Clear() { calls_.clear(); }

  void LineTo(Point point) override;
  void SetPixel(Point point, Colour colour) override;
  void FillRect(const Rect& rect, const Brush& brush) override;
  void Rectangle(const Rect& rect) override;
  void Ellipse(const Rect& rect) override;
  void InvertRect(const Rect& rect) override;
  void DrawFocusRect(const Rect& rect) override;

  void TextOut(Point point, std::string_view text) override;
  void DrawText(std::string_view text, const Rect& rect, unsigned format) override;
  Size TextExtent(std::string_view text) override;
  // Height and ascent from the model's "Wg", the average width from its "x";
  // the descent is the fifth part of the height.
  TextMetrics GetTextMetrics() override;

  void DrawBitmap(const Bitmap& bitmap, Point destination) override;
  void DrawBitmapPart(const Bitmap& bitmap, Point destination, Point source, Size size) override;
  void DrawIcon(const Icon& icon, Point destination) override;

 private:
  // A call of that kind carrying the state selected now.
  RecordedCall& Record(RecordedCall::Kind kind);

  std::vector<RecordedCall> calls_;
  TextMeasure measure_;
};

}  // namespace platform::gui
