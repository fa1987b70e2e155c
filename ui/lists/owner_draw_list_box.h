#pragma once

#include <cstdint>

#include "platform/gui/controls/controls.h"
#include "platform/gui/gui_types.h"
#include "platform/gui/menus/menu.h"
#include "platform/gui/windows/window_messages.h"
#include "platform/gui/windows/window_object.h"
#include "ui/list_painting/item_paint_request.h"

namespace voldex {

// The style of every catalog list: a standard bordered list box that tells
// its owner of selections and double clicks, with items of one fixed height
// that the owner draws and that are only a value (a record's address), and
// no rounding of its height to whole items.
inline constexpr std::uint32_t kOwnerDrawListStyle =
    platform::gui::kWsChild | platform::gui::kWsVisible | platform::gui::kWsGroup |
    platform::gui::kWsTabStop | platform::gui::kWsBorder | platform::gui::kWsVScroll |
    platform::gui::kLbsNotify | platform::gui::kLbsOwnerDrawFixed |
    platform::gui::kLbsNoIntegralHeight;

// The list box type of all catalog lists. The right mouse button makes the
// item under the pointer the current one, as a left click would, and then
// shows the list's popup menu; the commands chosen there (800 to 999) reach
// the owner as if chosen from its own menu, and so do the notices of the
// items the user highlights there, for the owner's hints. The owner answers the list's
// kWmMeasureItem with the item height and hands the kWmDrawItem requests of
// the list's control ID to DrawItem, which splits drawing into steps that
// each list type overrides as it needs: every type supplies at least
// PaintItem. The list paints only the items it shows.
class OwnerDrawListBox : public platform::gui::WindowObject {
 public:
  OwnerDrawListBox();

  // Creates the list window in the owner's client area.
  bool Create(platform::gui::Hwnd owner, int controlId, const platform::gui::Rect& rect);

  platform::gui::ListBox list() const { return platform::gui::ListBox(handle()); }

  void DrawItem(const platform::gui::DrawItemRequest& request);

 protected:
  // Sets popupMenu_ to a fresh menu whose first submenu is the popup; the
  // list destroys it after showing it. Lists without a popup leave it 0.
  virtual void LoadPopupMenu() {}
  virtual void DrawFocus(const platform::gui::DrawItemRequest& request);
  virtual void DrawSelection(const platform::gui::DrawItemRequest& request);
  virtual void DrawEntry(const platform::gui::DrawItemRequest& request);
  virtual void PaintItem(const platform::gui::DrawItemRequest& request) = 0;

  // The selected and focused bits of the request.
  static ItemState StateOf(const platform::gui::DrawItemRequest& request);

  platform::gui::LResult UnhandledCommand(int id, unsigned notification,
                                          platform::gui::Hwnd control) override;

  platform::gui::Hmenu popupMenu_ = 0;

 private:
  platform::gui::LResult RightButtonDown(platform::gui::WParam keys, platform::gui::LParam point);
};

}  // namespace voldex
