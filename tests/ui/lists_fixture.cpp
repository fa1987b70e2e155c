/*
 * Gives the list tests a real frame window that answers an owner-drawn list's measure and draw
 * requests and logs what arrives, plus helpers that fill a catalog and read a list back. Make has
 * to come before Show and Paint, since it creates the frame and stores the list pointer that the
 * draw handler compares with. ListedIds reads the item data as Volume pointers, so it fits lists
 * of volumes alone.
 */
#include "tests/ui/lists_fixture.h"

#include <QApplication>
#include <QWidget>

#include <gtest/gtest.h>

#include "catalog/volumes/volume_table.h"
#include "platform/gui/windows/qt/qt_windows.h"
#include "resources/command_ids.h"
#include "tests/support/catalog_builder.h"

namespace voldex::test {

namespace gui = platform::gui;

ListOwner::ListOwner(int itemHeight) : FrameWindow("List owner"), itemHeight_(itemHeight) {
  OnMessage(gui::kWmMeasureItem, [this](gui::WParam, gui::LParam token) -> gui::LResult {
    auto* request = gui::ParamAs<gui::MeasureItemRequest>(token);
    if (request == nullptr) return 0;
    request->itemHeight = itemHeight_;
    return 1;
  });
  OnMessage(gui::kWmDrawItem, [this](gui::WParam, gui::LParam token) -> gui::LResult {
    const auto* request = gui::ParamAs<gui::DrawItemRequest>(token);
    // A request from another control is answered with 0 and leaves no trace in drawn.
    if (request == nullptr || list_ == nullptr || request->control != list_->handle()) return 0;
    drawn.push_back(request->itemId);
    list_->DrawItem(*request);
    return 1;
  });
}

void ListOwner::Make(OwnerDrawListBox& list, int listHeight) {
  ASSERT_TRUE(Create({100, 100, 420, 120 + listHeight}));
  // Set before the list is created, so that the draw handler has it for a request arriving during
  // Create. The list is borrowed and must outlive the drawing.
  list_ = &list;
  ASSERT_TRUE(list.Create(handle(), resources::kIdcVolumeList, {10, 10, 310, 10 + listHeight}));
}

void ListOwner::Show() {
  gui::ShowWindow(handle(), gui::kSwShow);
  QApplication::processEvents();
}

void ListOwner::Paint() {
  gui::qt::FrameWidget(handle())->grab();
}

std::vector<int> ListOwner::Commands() const {
  std::vector<int> commands;
  for (const HeardCommand& command : heard) {
    if (command.control == 0) commands.push_back(command.id);
  }
  return commands;
}

gui::LResult ListOwner::UnhandledCommand(int id, unsigned notification, gui::Hwnd control) {
  heard.push_back({id, notification, control});
  return 0;
}

std::vector<std::string> ListedIds(gui::Hwnd list) {
  const gui::ListBox items(list);
  std::vector<std::string> ids;
  for (int index = 0; index < items.Count(); ++index) {
    ids.emplace_back(reinterpret_cast<const Volume*>(items.Data(index))->Id());
  }
  return ids;
}

Volume& AddVolume(Catalog& catalog, std::string_view id, std::int64_t freeBytes,
                  std::string_view group, bool inGroup) {
  std::unique_ptr<Volume> volume = MakeVolume(id, freeBytes);
  volume->SetGroup(group);
  volume->inGroup = inGroup;
  Volume& added = *volume;
  // The insert gets the owning pointer itself, hence the reference taken above.
  EXPECT_GT(InsertVolume(catalog, volume), -1);
  return added;
}

}  // namespace voldex::test
