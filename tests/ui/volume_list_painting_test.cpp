// The main window's volume list with a thousand volumes asks to draw only
// the items in view: when the opened catalog first shows, and after each
// scroll.
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "platform/gui/controls/controls.h"
#include "platform/gui/windows/application.h"
#include "platform/gui/windows/message_tap.h"
#include "platform/gui/windows/window.h"
#include "platform/gui/windows/window_messages.h"
#include "resources/command_ids.h"
#include "resources/dialogs/main_window_dialog.h"
#include "tests/ui/app_fixture.h"
#include "ui/catalog_commands/open_catalog.h"

namespace voldex {
namespace {

namespace gui = platform::gui;

constexpr int kVolumes = 1000;

class VolumeListPaintingTest : public test::AppTest {
 protected:
  VolumeListPaintingTest() {
    std::vector<std::string> ids;
    for (int i = 0; i < kVolumes; ++i) {
      char id[8];
      std::snprintf(id, sizeof id, "V%04d", i);
      ids.emplace_back(id);
    }
    PutCatalog("big.cat", ids);
  }

  // The items of the list whose rectangles meet its client area now.
  std::set<int> ItemsInView(gui::Hwnd list) const {
    const gui::ListBox items(list);
    const int height = gui::GetClientRect(list).Height();
    std::set<int> inView;
    for (int index = items.TopIndex(); index < items.Count(); ++index) {
      if (items.ItemRect(index).top >= height) break;
      inView.insert(index);
    }
    return inView;
  }
};

TEST_F(VolumeListPaintingTest, OnlyTheItemsInViewAreDrawnAtFirstAndAfterEachScroll) {
  MainWindow& window = OpenWindow();
  const gui::Hwnd list = window.volumeList();
  gui::ProcessPendingMessages();
  // The item IDs of the volume list's drawing requests on their way to the
  // main window.
  std::vector<int> drawn;
  const gui::MessageTap tap(
      window.handle(), [&drawn](unsigned message, gui::WParam id, gui::LParam token) {
        const auto* request = gui::ParamAs<gui::DrawItemRequest>(token);
        if (message == gui::kWmDrawItem && id == resources::kIdcVolumeList && request != nullptr) {
          drawn.push_back(request->itemId);
        }
      });

  OpenCatalog(App(), window, "C:\\CATS\\BIG.CAT");
  ASSERT_EQ(gui::ListBox(list).Count(), kVolumes);
  gui::ProcessPendingMessages();
  const std::set<int> firstView = ItemsInView(list);
  // A list that shows only a few items would prove nothing.
  ASSERT_GE(firstView.size(), 3u);
  ASSERT_LT(firstView.size(), 100u);
  EXPECT_EQ(std::set<int>(drawn.begin(), drawn.end()), firstView);
  EXPECT_EQ(drawn.size(), firstView.size()) << "each item in view drawn once";

  const int page = static_cast<int>(firstView.size()) - 1;
  std::set<int> previousView = firstView;
  for (const int top : {page, 2 * page, 500, kVolumes - page}) {
    drawn.clear();
    gui::ListBox(list).SetTopIndex(top);
    gui::ProcessPendingMessages();
    const std::set<int> inView = ItemsInView(list);
    ASSERT_TRUE(inView.contains(top)) << top;
    const std::set<int> asked(drawn.begin(), drawn.end());
    for (const int id : inView) {
      if (!previousView.contains(id)) {
        EXPECT_TRUE(asked.contains(id)) << "item " << id << " came into view unpainted";
      }
    }
    for (const int id : asked) EXPECT_TRUE(inView.contains(id)) << "item " << id << " at " << top;
    EXPECT_LE(drawn.size(), inView.size()) << top;
    previousView = inView;
  }
}

}  // namespace
}  // namespace voldex
