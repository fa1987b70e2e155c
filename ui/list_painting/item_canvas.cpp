/*
 * Wraps a device context while one list item is painted, and lays out text columns on it.
 * Constructing the canvas selects the font, colours and background mode and fills the item;
 * destroying it restores what was there before. Painters draw cells and outlines first, because
 * texts and pictures go on top of them. A TextLine passes its texts to the canvas and remembers
 * only the right edge reached, from which the next column is placed.
 */
#include "ui/list_painting/item_canvas.h"

#include "bitbutton/frame_drawing.h"
#include "platform/gui/drawing/system_colours.h"

namespace voldex {

namespace system_colour = platform::gui::system_colour;
namespace {

using platform::gui::BackgroundMode;
using platform::gui::Brush;
using platform::gui::Rect;

constexpr Brush kGreyBrush{.colour = system_colour::kGreyBrush};
constexpr platform::gui::Colour kBlack = platform::gui::Rgb(0, 0, 0);
constexpr int kCellFrameWidth = 2;
constexpr int kOutlineWidth = 1;
constexpr int kIconSize = 32;
// Catalog texts may hold "&": it is shown, not taken as a mnemonic.
constexpr unsigned kTextFormat =
    platform::gui::kDtSingleLine | platform::gui::kDtVCenter | platform::gui::kDtNoPrefix;

}  // namespace

bool IsDualLineLayout(int listType) {
  return listType == kIconDualLine3D || listType == kIconDualLine;
}

// The request is held by reference and must outlive the canvas. The two colours start as 0 only
// because their earlier values become known in the body, where both branches set them.
ItemCanvas::ItemCanvas(const ItemPaintRequest& request)
    : request_(request),
      previousFont_(request.dc.SelectFont(request.display.normalFont)),
      previousTextColour_(0),
      previousBackgroundColour_(0),
      previousBackgroundMode_(request.dc.SetBackgroundMode(BackgroundMode::kTransparent)) {
  platform::gui::DeviceContext& dc = request.dc;
  if (request.state.selected) {
    dc.FillRect(request.rect, kGreyBrush);
    previousTextColour_ = dc.SetTextColour(system_colour::kHighlightText);
    previousBackgroundColour_ = dc.SetBackgroundColour(kBlack);
  } else {
    dc.FillRect(request.rect, request.display.backgroundBrush);
    previousTextColour_ = dc.SetTextColour(request.display.textColour);
    previousBackgroundColour_ = dc.SetBackgroundColour(request.display.backgroundColour);
  }
}

// Restores the font saved at construction, whichever of the bold and normal fonts is selected by
// then.
ItemCanvas::~ItemCanvas() {
  platform::gui::DeviceContext& dc = request_.dc;
  dc.SelectFont(previousFont_);
  dc.SetTextColour(previousTextColour_);
  dc.SetBackgroundColour(previousBackgroundColour_);
  dc.SetBackgroundMode(previousBackgroundMode_);
}

void ItemCanvas::UseBoldFont() {
  request_.dc.SelectFont(request_.display.boldFont);
}

void ItemCanvas::UseNormalFont() {
  request_.dc.SelectFont(request_.display.normalFont);
}

void ItemCanvas::Cell(const Rect& cell) {
  if (request_.state.selected) {
    DrawSunkenFrame(request_.dc, cell, true, kCellFrameWidth);
  } else {
    DrawRaisedFrame(request_.dc, cell, true, kCellFrameWidth);
  }
}

void ItemCanvas::Outline(const Rect& area) {
  DrawRaisedFrame(request_.dc, area, false, kOutlineWidth);
}

void ItemCanvas::Text(std::string_view text, const Rect& where, TextAlign align) {
  if (text.empty()) return;
  const unsigned format =
      kTextFormat | (align == TextAlign::kRight ? platform::gui::kDtRight : platform::gui::kDtLeft);
  request_.dc.DrawText(text, where, format);
}

void ItemCanvas::Picture(const platform::gui::Icon* icon, platform::gui::Point at) {
  if (icon != nullptr) request_.dc.DrawIcon(*icon, at);
}

void ItemCanvas::Picture(const platform::gui::Bitmap* bitmap, platform::gui::Point at,
                         platform::gui::Size size) {
  if (bitmap != nullptr) request_.dc.DrawBitmapPart(*bitmap, at, platform::gui::Point{0, 0}, size);
}

void ItemCanvas::IconCell(int width, int iconLeft, const platform::gui::Icon* icon) {
  const Rect& r = request_.rect;
  const ListDisplay& display = request_.display;
  Cell(Rect{r.left, r.top, r.left + width, r.bottom});
  // Centres the icon in the height: an item 40 high leaves (40 - 32) / 2 = 4 pixels above it.
  Picture(icon,
          platform::gui::Point{r.left + iconLeft, r.top + (r.bottom - r.top - kIconSize) / 2});
  if (display.listType == kIconDualLine3D) {
    Outline(Rect{r.left + width + 1, r.top, r.right - 1, r.top + display.itemHeight - 1});
  }
}

void ItemCanvas::LeadingCell(int width) {
  const Rect& r = request_.rect;
  const ListDisplay& display = request_.display;
  // One pixel shorter than the single-line item height of lineHeight + 4, so cells of neighbouring
  // items do not touch: with a line height of 16 the cell takes 19 of 20 pixels.
  const Rect cell{r.left, r.top, r.left + width, r.top + display.lineHeight + 3};
  // Layout 3 gets cell and outline, layout 4 the cell alone, layout 5 neither.
  if (display.listType != kSingleLineStandard) Cell(cell);
  if (display.listType == kSingleLine3D) Outline(Rect{cell.right + 1, r.top, r.right, cell.bottom});
}

TextLine::TextLine(ItemCanvas& canvas, int top, int height)
    : canvas_(canvas), top_(top), bottom_(top + height) {}

TextLine& TextLine::At(int left, int width, std::string_view text, TextAlign align) {
  Column(left, left + width, text, align);
  return *this;
}

// After At(3, 100, ...) the right edge is 103, so Next(20, 60, ...) spans 123 to 183. Before any
// column the edge is 0, and the gap then counts from there.
TextLine& TextLine::Next(int gap, int width, std::string_view text, TextAlign align) {
  return At(right_ + gap, width, text, align);
}

void TextLine::Rest(int gap, int right, std::string_view text) {
  Column(right_ + gap, right, text, TextAlign::kLeft);
}

void TextLine::Column(int left, int right, std::string_view text, TextAlign align) {
  canvas_.Text(text, Rect{left, top_, right, bottom_}, align);
  // Moves on even when the text was empty and nothing was drawn, so a missing value does not shift
  // the columns after it.
  right_ = right;
}

}  // namespace voldex
