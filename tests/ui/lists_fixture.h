#pragma once

// What the list tests share: a frame window that owns a list as the main
// window owns its volume list (answering the list's measuring and drawing
// requests and recording what reaches it), and a catalog made in memory.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "catalog/model/catalog.h"
#include "platform/gui/controls/controls.h"
#include "platform/gui/windows/window.h"
#include "platform/gui/windows/window_messages.h"
#include "platform/gui/windows/window_object.h"
#include "ui/lists/owner_draw_list_box.h"

namespace voldex::test {

// One kWmCommand as the owner heard it.
struct HeardCommand {
  int id = 0;
  unsigned notification = 0;
  platform::gui::Hwnd control = 0;
  friend bool operator==(const HeardCommand&, const HeardCommand&) = default;
};

class ListOwner : public platform::gui::FrameWindow {
 public:
  explicit ListOwner(int itemHeight = 40);

  // Creates the hidden frame and the list in it, 300 x listHeight pixels.
  void Make(OwnerDrawListBox& list, int listHeight = 200);
  void Show();
  // Paints the whole frame now, as the screen would show it.
  void Paint();

  // The item IDs asked to be drawn, in order.
  std::vector<int> drawn;
  std::vector<HeardCommand> heard;
  // Commands only, notifications of the list left out.
  std::vector<int> Commands() const;

 protected:
  platform::gui::LResult UnhandledCommand(int id, unsigned notification,
                                          platform::gui::Hwnd control) override;

 private:
  int itemHeight_;
  OwnerDrawListBox* list_ = nullptr;
};

// The volume IDs of the list's items, in list order.
std::vector<std::string> ListedIds(platform::gui::Hwnd list);

// Puts a volume into the catalog's table in its order.
Volume& AddVolume(Catalog& catalog, std::string_view id, std::int64_t freeBytes = 0,
                  std::string_view group = {}, bool inGroup = true);

}  // namespace voldex::test
