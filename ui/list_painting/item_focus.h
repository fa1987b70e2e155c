#pragma once

#include "platform/gui/drawing/device_context.h"
#include "platform/gui/gui_types.h"
#include "ui/list_painting/item_paint_request.h"

// The list box's own steps around an item painter: the colours it gives
// the device context by selection, and the focus rectangle.
namespace voldex {

struct TextColours {
  platform::gui::Colour text;
  platform::gui::Colour background;
};

// Highlight colours for a selected item, the window's colours otherwise.
TextColours SelectionColoursOf(ItemState state);

// The item's outline with a one-pixel pen: dotted in the window-text colour
// when the item has the focus, solid in the window colour when it has not,
// so that the dotted outline drawn before is erased; in the highlight colour
// on a selected item (of a non-negative ID) either way. The dots' gaps are
// not filled. The device context's pen, brush and background mode are put
// back.
void DrawItemFocus(platform::gui::DeviceContext& dc, const platform::gui::Rect& rect, int itemId,
                   ItemState state);

}  // namespace voldex
