// A list of many selections (kLbsMultipleSel): each click turns the item
// under it over, the program selects and reads back by index, and the
// user's changes tell the dialog.
#include <array>
#include <vector>

#include "tests/gui/dialog_fixture.h"

namespace voldex::test {
namespace {

constexpr int kListId = 109;
// kLbsMultipleSel makes the list keep many selections, and kLbsNotify has it report the user's
// changes, which the dialog records in mapped.
constexpr std::array kMultipleControls = {
    gui::DialogControlTemplate{
        kListId, gui::kListBoxClass, "",
        kVisibleTab | gui::kWsBorder | gui::kWsVScroll | gui::kLbsNotify | gui::kLbsMultipleSel, 4,
        4, 120, 60},
    gui::DialogControlTemplate{300, gui::kButtonClass, "&OK", kVisibleTab | gui::kBsDefPushButton,
                               4, 70, 40, 14},
};
constexpr std::array kMultipleDialog = {gui::DialogTemplate{
    .name = "Multiple",
    .caption = "Multiple",
    .style = gui::kDsModalFrame,
    .x = 10,
    .y = 10,
    .cx = 130,
    .cy = 90,
    .controls = kMultipleControls,
}};

class ListBoxMultipleTest : public testing::Test {
 protected:
  // Listening starts before any test acts, so mapped counts every selection change a test causes.
  // The five items have the indices 0 to 4.
  void SetUp() override {
    ASSERT_TRUE(ShowModeless(dialog_));
    dialog_.Listen(kListId, gui::kLbnSelChange);
    for (const char* text : {"A", "B", "C", "D", "E"}) List().AddString(text);
  }

  gui::ListBox List() const { return gui::ListBox(gui::GetDlgItem(dialog_.handle(), kListId)); }
  // The middle of the item's rectangle, asked for anew at each click and used as a point in the
  // list's client widget.
  QPoint Centre(int index) const {
    const gui::Rect r = List().ItemRect(index);
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
  }
  void ClickOn(int index) {
    QTest::mouseClick(ClientOf(List().handle()), Qt::LeftButton, {}, Centre(index));
    Settle();
  }

  // Declared before dialog_, which names the template "Multiple": members are built in this order
  // and destroyed in reverse, so the templates outlast the dialog.
  ScopedDialogTemplates templates_{kMultipleDialog};
  RecordingDialog dialog_{"Multiple"};
};

// Items 3, 1 and 4 are turned on and the second click on 3 turns it off again, which leaves 1 and
// 4. All four clicks are reported, the one that deselects included.
TEST_F(ListBoxMultipleTest, EachClickTurnsItsItemOverAndTellsTheDialog) {
  ClickOn(3);
  ClickOn(1);
  ClickOn(4);
  ClickOn(3);
  EXPECT_EQ(List().SelectedItems(), (std::vector<int>{1, 4}));
  EXPECT_TRUE(List().IsSelected(1));
  EXPECT_FALSE(List().IsSelected(3));
  EXPECT_EQ(gui::SendMessage(List().handle(), gui::kLbGetSelCount, 0, 0), 2);
  EXPECT_EQ(dialog_.mapped.size(), 4u);
  // The item clicked last has the focus.
  EXPECT_EQ(List().CurSel(), 3);
}

// The click selects item 0 and gives it the focus. Down moves only the focus to item 1, and Space
// then turns that item over, so both end up selected.
TEST_F(ListBoxMultipleTest, TheSpaceKeyTurnsTheFocusedItemOver) {
  ClickOn(0);
  QTest::keyClick(FrameOf(List().handle()), Qt::Key_Down);
  QTest::keyClick(FrameOf(List().handle()), Qt::Key_Space);
  Settle();
  EXPECT_EQ(List().SelectedItems(), (std::vector<int>{0, 1}));
}

// SetSel answers 0 when it succeeds and kLbErr for an index past the end, as 9 is in a list of
// five. The index -1 stands for all the items.
TEST_F(ListBoxMultipleTest, TheProgramSelectsOneOrAllWithoutAWordToTheDialog) {
  EXPECT_EQ(List().SetSel(true, 2), 0);
  EXPECT_EQ(List().SetSel(true, 0), 0);
  EXPECT_EQ(List().SelectedItems(), (std::vector<int>{0, 2}));
  EXPECT_EQ(List().SetSel(true, 9), gui::kLbErr);
  EXPECT_EQ(List().SetSel(true, -1), 0);
  EXPECT_EQ(List().SelectedItems().size(), 5u);
  EXPECT_EQ(List().SetSel(false, -1), 0);
  EXPECT_TRUE(List().SelectedItems().empty());
  EXPECT_TRUE(dialog_.mapped.empty());

  // The index array holds no more than the room it is given.
  List().SetSel(true, 1);
  List().SetSel(true, 3);
  // Items 1 and 3 are selected but there is room for one index, so the list writes the lower one
  // and answers 1, the number written. The starting value -1 is no item's index and shows that the
  // slot was really filled.
  std::array<int, 1> room{-1};
  const gui::MessagePointer token(room.data());
  EXPECT_EQ(gui::SendMessage(List().handle(), gui::kLbGetSelItems, 1, token.param()), 1);
  EXPECT_EQ(room[0], 1);
}

// The selection belongs to the item and not to its place: once "B" is gone, "D" moves from index 3
// to 2 and is still selected there. DeleteString answers the number of items left.
TEST_F(ListBoxMultipleTest, DeletingAnItemKeepsTheOthersSelected) {
  List().SetSel(true, 1);
  List().SetSel(true, 3);
  EXPECT_EQ(List().DeleteString(1), 4);
  EXPECT_EQ(List().SelectedItems(), (std::vector<int>{2}));
  EXPECT_EQ(List().Text(2), "D");
}

// The messages for many selections answer kLbErr here and SelectedItems comes back empty, while
// IsSelected still works for the item chosen with SetCurSel.
TEST(ListBoxSingleTest, ASingleSelectionListHasNoManySelections) {
  ScopedDialogTemplates templates{kControlsDialog};
  RecordingDialog dialog{"CONTROLS"};
  ASSERT_TRUE(ShowModeless(dialog));
  const gui::ListBox list(gui::GetDlgItem(dialog.handle(), 104));
  list.AddString("A");
  EXPECT_EQ(list.SetSel(true, 0), gui::kLbErr);
  EXPECT_EQ(gui::SendMessage(list.handle(), gui::kLbGetSelCount, 0, 0), gui::kLbErr);
  EXPECT_TRUE(list.SelectedItems().empty());
  list.SetCurSel(0);
  EXPECT_TRUE(list.IsSelected(0));
}

}  // namespace
}  // namespace voldex::test
