#pragma once

#include "platform/gui/drawing/device_context.h"
#include "platform/gui/gui_types.h"
#include "ui/list_painting/display_resources.h"
#include "ui/list_painting/list_display.h"

namespace voldex {

// The state bits of an item-drawing request that matter to the lists.
struct ItemState {
  bool selected = false;
  bool focused = false;
};

// What a list box hands its item painter when it is asked to draw an item:
// where, in which state, and with which list's display. The list box paints
// no item of a negative ID (an empty list) and draws the focus itself
// (DrawItemFocus) after the painter.
struct ItemPaintRequest {
  platform::gui::DeviceContext& dc;
  platform::gui::Rect rect;
  ItemState state;
  const ListDisplay& display;
  const DisplayResources& resources;
};

}  // namespace voldex
