/*
 * Turns draw requests and right clicks on a list box into overridable steps. DrawItem leads
 * through DrawSelection and DrawEntry to PaintItem, or straight to DrawFocus when just the focus
 * changed. A right click selects the item, has LoadPopupMenu fill popupMenu_ and runs the popup
 * with this list as its window; the commands and highlight notices that come back are passed on to
 * the parent.
 */
#include "ui/lists/owner_draw_list_box.h"

#include "platform/gui/dialogs/dialog_template.h"
#include "platform/gui/windows/window.h"
#include "ui/list_painting/item_focus.h"

namespace voldex {

namespace gui = platform::gui;

namespace {

// The commands of the lists' popup menus, which belong to the owner.
constexpr int kFirstPopupCommand = 800;
constexpr int kLastPopupCommand = 999;

}  // namespace

ItemState OwnerDrawListBox::StateOf(const gui::DrawItemRequest& request) {
  return ItemState{.selected = (request.itemState & gui::kOdsSelected) != 0,
                   .focused = (request.itemState & gui::kOdsFocus) != 0};
}

OwnerDrawListBox::OwnerDrawListBox() {
  OnMessage(gui::kWmRButtonDown, &OwnerDrawListBox::RightButtonDown);
  // The popup runs with this window as its owner, so its highlight notices arrive here and the
  // parent would not see them without this.
  OnMessage(gui::kWmMenuSelect, [this](gui::WParam item, gui::LParam state) {
    return gui::SendMessage(gui::GetParent(handle()), gui::kWmMenuSelect, item, state);
  });
}

bool OwnerDrawListBox::Create(gui::Hwnd owner, int controlId, const gui::Rect& rect) {
  gui::RegisterStandardControlClasses();
  return WindowObject::Create(gui::kListBoxClass, "", kOwnerDrawListStyle, rect, owner, controlId);
}

void OwnerDrawListBox::DrawItem(const gui::DrawItemRequest& request) {
  // The focus branch is for requests with neither of these bits: a full drawing already ends with
  // the focus, in DrawEntry.
  if ((request.itemAction & (gui::kOdaSelect | gui::kOdaDrawEntire)) != 0) {
    DrawSelection(request);
  } else if ((request.itemAction & gui::kOdaFocus) != 0) {
    DrawFocus(request);
  }
}

void OwnerDrawListBox::DrawFocus(const gui::DrawItemRequest& request) {
  DrawItemFocus(*request.dc, request.itemRect, request.itemId, StateOf(request));
}

void OwnerDrawListBox::DrawSelection(const gui::DrawItemRequest& request) {
  const TextColours colours = SelectionColoursOf(StateOf(request));
  const gui::Colour text = request.dc->SetTextColour(colours.text);
  const gui::Colour background = request.dc->SetBackgroundColour(colours.background);
  DrawEntry(request);
  // The context belongs to the request, so the colours found on it are put back.
  request.dc->SetTextColour(text);
  request.dc->SetBackgroundColour(background);
}

void OwnerDrawListBox::DrawEntry(const gui::DrawItemRequest& request) {
  PaintItem(request);
  if ((request.itemState & gui::kOdsFocus) != 0) DrawFocus(request);
}

gui::LResult OwnerDrawListBox::UnhandledCommand(int id, unsigned notification, gui::Hwnd control) {
  // Both ends count: 800 and 999 go to the parent, 799 and 1000 to the base class.
  if (id >= kFirstPopupCommand && id <= kLastPopupCommand) {
    return gui::SendMessage(gui::GetParent(handle()), gui::kWmCommand, static_cast<gui::WParam>(id),
                            0);
  }
  return WindowObject::UnhandledCommand(id, notification, control);
}

gui::LResult OwnerDrawListBox::RightButtonDown(gui::WParam, gui::LParam point) {
  // A left click first, so that the popup's command works on the item the
  // user pointed at.
  gui::SendMessage(handle(), gui::kWmLButtonDown, 0, point);
  gui::SendMessage(handle(), gui::kWmLButtonUp, 0, point);
  const gui::Point screen =
      gui::ClientToScreen(handle(), gui::Point{gui::PointX(point), gui::PointY(point)});
  LoadPopupMenu();
  if (popupMenu_ != 0) {
    const gui::Hmenu menu = popupMenu_;
    // Cleared before the popup runs, so that the member does not keep a menu that is about to be
    // destroyed; the local copy holds it for DestroyMenu.
    popupMenu_ = 0;
    gui::TrackPopupMenu(gui::GetSubMenu(menu, 0), screen.x, screen.y, handle());
    gui::DestroyMenu(menu);
  }
  return 0;
}

}  // namespace voldex
