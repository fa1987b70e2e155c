#pragma once

#include <string>
#include <string_view>

#include "platform/gui/gui_types.h"

namespace platform::gui {

class Bitmap;
class Icon;

enum class PenStyle { kSolid, kDash, kDot, kNull };

struct Pen {
  PenStyle style = PenStyle::kSolid;
  int width = 1;
  Colour colour = Rgb(0, 0, 0);
  friend bool operator==(const Pen&, const Pen&) = default;
};

// A hollow brush fills nothing.
struct Brush {
  Colour colour = Rgb(255, 255, 255);
  bool hollow = false;
  friend bool operator==(const Brush&, const Brush&) = default;
};

// A logical font. Height in pixels (the cell height when negative, as the
// platform reads it); weight 400 normal, 700 bold. The face is the
// program's face name ("MS Sans Serif"); the layer maps it to an installed
// font with the same metrics.
struct Font {
  std::string face = "MS Sans Serif";
  int height = -11;
  int weight = 400;
  bool italic = false;
  bool underline = false;
  friend bool operator==(const Font&, const Font&) = default;
};

struct TextMetrics {
  int height = 0;
  int ascent = 0;
  int descent = 0;
  int averageCharWidth = 0;
  int externalLeading = 0;
};

enum class BackgroundMode { kTransparent = 1, kOpaque = 2 };

// How lines, fills and blits combine with what is on the surface: copied,
// exclusive-ored (drawing the same thing twice puts the surface back), or
// the surface inverted where they would draw. Pixels, texts and icons are
// always copied.
enum class RasterOp { kCopy, kXor, kInvert };

// DrawText format bits. Without kDtSingleLine the text breaks at its line
// ends; without kDtNoPrefix "&" underlines the next character and "&&" draws
// one "&"; without kDtNoClip nothing is drawn outside the rectangle.
enum DrawTextFormat : unsigned {
  kDtTop = 0x0000,
  kDtLeft = 0x0000,
  kDtCenter = 0x0001,
  kDtRight = 0x0002,
  kDtVCenter = 0x0004,
  kDtBottom = 0x0008,
  kDtSingleLine = 0x0020,
  kDtNoClip = 0x0100,
  kDtNoPrefix = 0x0800,
};

// A drawing surface with the platform's drawing rules: a line includes its
// start point and excludes its end point; a filled rectangle covers columns
// left to right - 1 and rows top to bottom - 1; Rectangle draws its outline
// with the pen on those same columns and rows and fills the inside with the
// brush. Texts are in the Windows character set. Selecting a pen, brush or
// font answers the one selected before, so a caller can put it back.
class DeviceContext {
 public:
  virtual ~DeviceContext() = default;

  virtual Pen SelectPen(const Pen& pen) = 0;
  virtual Brush SelectBrush(const Brush& brush) = 0;
  virtual Font SelectFont(const Font& font) = 0;
  virtual Colour SetTextColour(Colour colour) = 0;
  virtual Colour SetBackgroundColour(Colour colour) = 0;
  virtual BackgroundMode SetBackgroundMode(BackgroundMode mode) = 0;
  virtual RasterOp SetRasterOp(RasterOp op) = 0;

  virtual void MoveTo(Point point) = 0;
  virtual void LineTo(Point point) = 0;
  virtual void SetPixel(Point point, Colour colour) = 0;
  virtual void FillRect(const Rect& rect, const Brush& brush) = 0;
  virtual void Rectangle(const Rect& rect) = 0;
  virtual void Ellipse(const Rect& rect) = 0;
  virtual void InvertRect(const Rect& rect) = 0;
  // The dotted rectangle of the keyboard focus, drawn by exclusive-or.
  virtual void DrawFocusRect(const Rect& rect) = 0;

  virtual void TextOut(Point point, std::string_view text) = 0;
  // Single-line text in a rectangle, aligned by the format bits.
  virtual void DrawText(std::string_view text, const Rect& rect, unsigned format) = 0;
  virtual Size TextExtent(std::string_view text) = 0;
  virtual TextMetrics GetTextMetrics() = 0;

  // Copies the whole bitmap (or the part from source of the given size)
  // unscaled with its top-left corner at destination.
  virtual void DrawBitmap(const Bitmap& bitmap, Point destination) = 0;
  virtual void DrawBitmapPart(const Bitmap& bitmap, Point destination, Point source, Size size) = 0;
  virtual void DrawIcon(const Icon& icon, Point destination) = 0;
};

}  // namespace platform::gui
