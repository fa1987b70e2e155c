#pragma once

#include <string_view>

#include "platform/gui/drawing/bitmap.h"
#include "platform/gui/drawing/device_context.h"
#include "platform/gui/gui_types.h"
#include "ui/list_painting/item_paint_request.h"

namespace voldex {

// The layouts with an icon cell and two text lines.
bool IsDualLineLayout(int listType);

enum class TextAlign { kLeft, kRight };

// Where the first text of the single-line layouts starts.
inline constexpr int kSingleLineTextLeft = 3;

// The drawing of one list item, shared by the painters: the background by
// selection, cells and outlines, texts in the list's fonts with a
// transparent background, pictures. Gives the device context back with the
// font, colours and background mode it had.
class ItemCanvas {
 public:
  // Fills the item's rectangle: grey with white text when selected, the
  // list's own colours otherwise.
  explicit ItemCanvas(const ItemPaintRequest& request);
  ~ItemCanvas();
  ItemCanvas(const ItemCanvas&) = delete;
  ItemCanvas& operator=(const ItemCanvas&) = delete;

  const platform::gui::Rect& rect() const { return request_.rect; }
  const ListDisplay& display() const { return request_.display; }
  const DisplayResources& resources() const { return request_.resources; }

  void UseBoldFont();
  void UseNormalFont();

  // A raised cell filled light grey, pressed (flat and dark) when the item
  // is selected.
  void Cell(const platform::gui::Rect& cell);
  // A one-pixel raised frame without fill.
  void Outline(const platform::gui::Rect& area);
  // One line of text, vertically centred in where; an empty text draws
  // nothing.
  void Text(std::string_view text, const platform::gui::Rect& where, TextAlign align);
  // Pictures the resources lack are left out.
  void Picture(const platform::gui::Icon* icon, platform::gui::Point at);
  void Picture(const platform::gui::Bitmap* bitmap, platform::gui::Point at,
               platform::gui::Size size);

  // The dual-line layouts' left part: a cell width wide over the item's
  // height with a 32 x 32 icon at iconLeft, centred in the height; in layout
  // 1 also the outline of the text area to its right.
  void IconCell(int width, int iconLeft, const platform::gui::Icon* icon);
  // The single-line layouts' cell under the first column, width wide (none
  // in layout 5); in layout 3 also the outline of the rest of the line.
  void LeadingCell(int width);
  // Where the first line of texts starts in every layout, and how tall the
  // line of the single-line layouts is.
  int FirstLineTop() const { return request_.rect.top + 2; }
  int SingleLineHeight() const { return request_.display.lineHeight + 1; }

 private:
  const ItemPaintRequest& request_;
  platform::gui::Font previousFont_;
  platform::gui::Colour previousTextColour_;
  platform::gui::Colour previousBackgroundColour_;
  platform::gui::BackgroundMode previousBackgroundMode_;
};

// Text columns along one line of an item, each starting at the previous
// column's right edge plus a gap.
class TextLine {
 public:
  TextLine(ItemCanvas& canvas, int top, int height);

  // The first column, from left, width wide.
  TextLine& At(int left, int width, std::string_view text, TextAlign align = TextAlign::kLeft);
  TextLine& Next(int gap, int width, std::string_view text, TextAlign align = TextAlign::kLeft);
  // The last column, gap after the previous one, reaching to right.
  void Rest(int gap, int right, std::string_view text);

  int top() const { return top_; }
  int bottom() const { return bottom_; }
  // The right edge of the last column.
  int right() const { return right_; }

 private:
  void Column(int left, int right, std::string_view text, TextAlign align);

  ItemCanvas& canvas_;
  int top_;
  int bottom_;
  int right_ = 0;
};

}  // namespace voldex
