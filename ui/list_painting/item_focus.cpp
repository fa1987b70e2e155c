#include "ui/list_painting/item_focus.h"

#include "platform/gui/drawing/system_colours.h"

namespace voldex {

namespace system_colour = platform::gui::system_colour;

using platform::gui::BackgroundMode;
using platform::gui::Brush;
using platform::gui::Colour;
using platform::gui::Pen;
using platform::gui::PenStyle;

TextColours SelectionColoursOf(ItemState state) {
  if (state.selected) return TextColours{system_colour::kHighlightText, system_colour::kHighlight};
  return TextColours{system_colour::kWindowText, system_colour::kWindow};
}

void DrawItemFocus(platform::gui::DeviceContext& dc, const platform::gui::Rect& rect, int itemId,
                   ItemState state) {
  Colour colour = state.focused ? system_colour::kWindowText : system_colour::kWindow;
  if (itemId >= 0 && state.selected) colour = system_colour::kHighlight;
  const Pen previousPen = dc.SelectPen(Pen{
      .style = state.focused ? PenStyle::kDot : PenStyle::kSolid, .width = 1, .colour = colour});
  const Brush previousBrush = dc.SelectBrush(Brush{.hollow = true});
  // The dots' gaps leave the item as painted: filled in the background
  // colour, a dotted outline on a selected item would be solid highlight.
  const BackgroundMode previousMode = dc.SetBackgroundMode(BackgroundMode::kTransparent);
  dc.Rectangle(rect);
  dc.SetBackgroundMode(previousMode);
  dc.SelectBrush(previousBrush);
  dc.SelectPen(previousPen);
}

}  // namespace voldex
