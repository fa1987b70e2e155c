/*
 * Does the owning window's share of an owner-drawn list: it answers measure and draw requests for
 * one control ID and returns 0 for others. It also retires a list box and refreshes its display.
 */
#include "ui/lists/list_owner.h"

#include "platform/gui/controls/controls.h"
#include "platform/gui/windows/message_queue.h"
#include "platform/gui/windows/paint_session.h"
#include "platform/gui/windows/window.h"
#include "platform/gui/windows/window_messages.h"
#include "ui/list_painting/list_measuring.h"

namespace voldex {

namespace gui = platform::gui;

gui::LResult AnswerMeasureItem(gui::LParam request, int controlId, int itemHeight) {
  auto* measure = gui::ParamAs<gui::MeasureItemRequest>(request);
  if (measure == nullptr || measure->controlId != controlId) return 0;
  measure->itemHeight = itemHeight;
  return 1;
}

gui::LResult PassDrawItem(gui::LParam request, int controlId, OwnerDrawListBox* list) {
  const auto* draw = gui::ParamAs<gui::DrawItemRequest>(request);
  if (draw == nullptr || draw->dc == nullptr || draw->controlId != controlId || list == nullptr) {
    return 0;
  }
  list->DrawItem(*draw);
  return 1;
}

void RetireListBox(OwnerDrawListBox& list, ListDisplay& display, int listNumber, gui::Hwnd window) {
  list.list().ResetContent();
  gui::SendMessage(list.handle(), gui::kWmClose, 0, 0);
  // The reloaded display has all measured fields at 0, so MeasureList has to run after this
  // assignment and before the heights are used.
  display = LoadListDisplay(listNumber);
  gui::PaintSession measuring(window);
  MeasureList(display, measuring.dc());
}

}  // namespace voldex
