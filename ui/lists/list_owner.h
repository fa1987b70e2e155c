#pragma once

#include "platform/gui/gui_types.h"
#include "ui/list_painting/list_display.h"
#include "ui/lists/owner_draw_list_box.h"

// What a window does for the catalog list it owns.
namespace voldex {

// Answers the window's kWmMeasureItem for the list's control with the item
// height; 0 for any other control.
platform::gui::LResult AnswerMeasureItem(platform::gui::LParam request, int controlId,
                                         int itemHeight);

// Hands the window's kWmDrawItem for the list's control to the list; 0 for
// any other control, or while the window has no list.
platform::gui::LResult PassDrawItem(platform::gui::LParam request, int controlId,
                                    OwnerDrawListBox* list);

// Before the window makes a new list for changed display settings: the
// old list emptied and its window closed, and the list's display read
// again from its section and measured on the window.
void RetireListBox(OwnerDrawListBox& list, ListDisplay& display, int listNumber,
                   platform::gui::Hwnd window);

}  // namespace voldex
