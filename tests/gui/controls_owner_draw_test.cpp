// Owner drawing: lists and buttons ask their owner for item heights and to
// draw each item it shows, on a device context, in the item's rectangle.
#include <QImage>

#include <numeric>

#include "tests/gui/dialog_fixture.h"

namespace voldex::test {
namespace {

using gui::Hwnd;

constexpr int kFixedList = 501;
constexpr int kVariableList = 502;
constexpr int kEmptyList = 503;
constexpr int kPictureButton = 383;
// Answered for whichever control is not kVariableList, so rows of the fixed lists start at
// multiples of 20.
constexpr int kItemHeight = 20;

// With kLbsNoIntegralHeight the list keeps the height it was given, so its last row may be cut
// off. That is why the test below rounds the number of rows in sight up.
constexpr std::uint32_t kOwnerList =
    kVisibleTab | gui::kWsBorder | gui::kWsVScroll | gui::kLbsNotify | gui::kLbsNoIntegralHeight;
constexpr std::array kOwnerDrawControls = {
    gui::DialogControlTemplate{kFixedList, gui::kListBoxClass, "",
                               kOwnerList | gui::kLbsOwnerDrawFixed, 4, 4, 80, 60},
    gui::DialogControlTemplate{kVariableList, gui::kListBoxClass, "",
                               kOwnerList | gui::kLbsOwnerDrawVariable, 90, 4, 80, 60},
    gui::DialogControlTemplate{kEmptyList, gui::kListBoxClass, "",
                               kOwnerList | gui::kLbsOwnerDrawFixed, 4, 70, 80, 30},
    gui::DialogControlTemplate{kPictureButton, gui::kButtonClass, "",
                               kVisibleTab | gui::kBsOwnerDraw, 90, 70, 40, 20},
};
constexpr std::array kOwnerDrawDialog = {gui::DialogTemplate{.name = "OwnerDraw",
                                                             .caption = "Owner drawing",
                                                             .cx = 180,
                                                             .cy = 104,
                                                             .controls = kOwnerDrawControls}};

constexpr gui::Colour kSelectedColour = gui::Rgb(255, 0, 0);
// Neighbouring rows differ in colour. Item -1 counts as odd, because -1 % 2 is -1 in C++ and not
// 0.
gui::Colour ItemColour(int itemId) {
  return itemId % 2 == 0 ? gui::Rgb(0, 128, 0) : gui::Rgb(0, 0, 128);
}

// Records the requests and answers them: items are filled with a colour by
// their number, red when selected.
class OwnerDrawDialog : public RecordingDialog {
 public:
  // The answers are set up in the constructor because the fixed lists ask for their height while
  // the dialog is being made, before kWmInitDialog arrives.
  OwnerDrawDialog() : RecordingDialog("OwnerDraw") {
    Answer(gui::kWmMeasureItem, [this](gui::WParam, gui::LParam token) {
      auto* request = gui::ParamAs<gui::MeasureItemRequest>(token);
      // The height goes back through the request that the token points to, not through the
      // returned value. Item 3 of the variable list gets 10 + 3 = 13.
      request->itemHeight =
          request->controlId == kVariableList ? 10 + request->itemId : kItemHeight;
      measured.push_back(*request);
      return 1;
    });
    Answer(gui::kWmDrawItem, [this](gui::WParam, gui::LParam token) {
      auto* request = gui::ParamAs<gui::DrawItemRequest>(token);
      const bool selected = (request->itemState & gui::kOdsSelected) != 0;
      request->dc->FillRect(request->itemRect,
                            {.colour = selected ? kSelectedColour : ItemColour(request->itemId)});
      drawn.push_back(*request);
      // The record outlives the message, so it gives up the device context pointer, which is meant
      // for use while the message is handled.
      drawn.back().dc = nullptr;
      return 1;
    });
    Answer(gui::kWmInitDialog, [this](gui::WParam, gui::LParam) {
      // The count is frozen here, so comparing it with the final size shows whether a measuring
      // request came after the dialog was initialised.
      measuredBeforeInit = measured.size();
      return 1;
    });
  }

  std::vector<gui::MeasureItemRequest> measured;
  std::size_t measuredBeforeInit = 0;
  std::vector<gui::DrawItemRequest> drawn;

  std::vector<int> DrawnItems(int controlId) const {
    std::vector<int> items;
    for (const auto& request : drawn) {
      if (request.controlId == controlId) items.push_back(request.itemId);
    }
    return items;
  }
};

// A pointer-wide value, as an item referring to a record in memory has.
gui::ItemData ValueOf(int item) {
  // Where ItemData is wider than four bytes the base needs more than 32 bits, so a value cut to 32
  // bits on its way through a message would no longer compare equal. Item 7 then has
  // 0x7F0012345007.
  constexpr auto kBase =
      static_cast<gui::ItemData>(sizeof(gui::ItemData) > 4 ? 0x7F0012345000LL : 0x12345000);
  return kBase + item;
}

class OwnerDrawTest : public testing::Test {
 protected:
  // A fatal failure here keeps the test body from running on a dialog that was not shown.
  void SetUp() override { ASSERT_TRUE(ShowModeless(dialog_)); }

  Hwnd Item(int id) const { return gui::GetDlgItem(dialog_.handle(), id); }
  // Paints the control's client area afresh, as the screen would, and
  // answers the picture.
  QImage Paint(int id) {
    Settle();  // the list lays its items out when the loop comes round
    // Cleared after settling, so requests from painting done meanwhile do not count and what
    // remains comes from the grab. References into drawn do not survive this call; a test that
    // paints twice must copy what it still needs.
    dialog_.drawn.clear();
    return ClientOf(Item(id))->grab().toImage();
  }

  // Declared before the dialog, so the templates are registered when the dialog is constructed and
  // are still there when it is destroyed.
  ScopedDialogTemplates templates_{kOwnerDrawDialog};
  OwnerDrawDialog dialog_;
};

TEST_F(OwnerDrawTest, AFixedHeightListAsksForItsItemHeightOnceWhenItIsMade) {
  std::vector<int> asked;
  for (const auto& request : dialog_.measured) {
    if (request.controlId == kFixedList) {
      asked.push_back(request.itemId);
      EXPECT_EQ(request.controlType, gui::kOdtListBox);
    }
  }
  // The height holds for the whole list and no item exists yet, so the request names item -1.
  EXPECT_EQ(asked, std::vector<int>{-1});
  EXPECT_EQ(dialog_.measuredBeforeInit, dialog_.measured.size());
  EXPECT_EQ(gui::SendMessage(Item(kFixedList), gui::kLbGetItemHeight, 0, 0), kItemHeight);
}

TEST_F(OwnerDrawTest, OnlyTheItemsInSightAreDrawnEachInItsRectangleWithItsValue) {
  const gui::ListBox list(Item(kFixedList));
  for (int i = 0; i < 50; ++i) {
    ASSERT_EQ(list.AddItem(ValueOf(i)), i);
  }
  EXPECT_EQ(list.Data(7), ValueOf(7));
  // A list without strings takes the long of kLbAddString as the value.
  EXPECT_EQ(gui::SendMessage(list.handle(), gui::kLbAddString, 0, 1234), 50);
  EXPECT_EQ(list.Data(50), 1234);

  const QImage picture = Paint(kFixedList);
  const int width = ClientOf(list.handle())->width();
  // Rounds up to count a row that is partly visible: a height of 50 gives (50 + 19) / 20 = 3.
  const int inSight = (picture.height() + kItemHeight - 1) / kItemHeight;
  // With all items in sight the test could not tell whether hidden ones are left out.
  ASSERT_LT(inSight, 50);
  std::vector<int> expected(static_cast<std::size_t>(inSight));
  std::iota(expected.begin(), expected.end(), 0);
  EXPECT_EQ(dialog_.DrawnItems(kFixedList), expected);
  for (const auto& request : dialog_.drawn) {
    const int i = request.itemId;
    EXPECT_EQ(request.controlType, gui::kOdtListBox);
    EXPECT_EQ(request.control, list.handle());
    EXPECT_EQ(request.itemAction, gui::kOdaDrawEntire);
    // Rectangles are in client coordinates and keep the full item height even for a row cut off at
    // the bottom. Item 2 runs from 40 to 60.
    EXPECT_EQ(request.itemRect, (gui::Rect{0, i * kItemHeight, width, (i + 1) * kItemHeight}));
    EXPECT_EQ(request.itemData, ValueOf(i));
    // The sample lies near the right edge, so it shows the fill reaching across the row. The mask
    // drops the alpha byte on both sides of the comparison.
    EXPECT_EQ(
        picture.pixel(width - 2, i * kItemHeight + kItemHeight / 2) & 0xFFFFFF,
        qRgb(gui::RedOf(ItemColour(i)), gui::GreenOf(ItemColour(i)), gui::BlueOf(ItemColour(i))) &
            0xFFFFFF)
        << "item " << i;
  }
}

TEST_F(OwnerDrawTest, AScrolledListDrawsFromItsTopItemAndMarksTheSelectedOne) {
  const gui::ListBox list(Item(kFixedList));
  for (int i = 0; i < 50; ++i) list.AddItem(ValueOf(i));
  list.SetTopIndex(10);
  // Item 11 is already in sight as the second row, so selecting it leaves the top index at 10.
  list.SetCurSel(11);
  EXPECT_EQ(list.TopIndex(), 10);

  const QImage picture = Paint(kFixedList);
  ASSERT_FALSE(dialog_.drawn.empty());
  const gui::DrawItemRequest& top = dialog_.drawn.front();
  EXPECT_EQ(top.itemId, 10);
  EXPECT_EQ(top.itemRect.top, 0);
  EXPECT_EQ(top.itemState & gui::kOdsSelected, 0u);
  // Requests come from the top row down, which makes the second one item 11.
  const gui::DrawItemRequest& selected = dialog_.drawn[1];
  EXPECT_EQ(selected.itemId, 11);
  EXPECT_NE(selected.itemState & gui::kOdsSelected, 0u);
  EXPECT_EQ(picture.pixel(5, kItemHeight + 5) & 0xFFFFFF, qRgb(255, 0, 0) & 0xFFFFFF);
  EXPECT_EQ(list.ItemRect(11),
            (gui::Rect{0, kItemHeight, ClientOf(list.handle())->width(), 2 * kItemHeight}));
}

TEST_F(OwnerDrawTest, AVariableHeightListAsksForEachItemAsItIsAdded) {
  const gui::ListBox list(Item(kVariableList));
  for (int i = 0; i < 4; ++i) list.AddItem(ValueOf(i));
  std::vector<std::pair<int, gui::ItemData>> asked;
  for (const auto& request : dialog_.measured) {
    if (request.controlId == kVariableList) asked.emplace_back(request.itemId, request.itemData);
  }
  // Pairing number and value shows that the item's value is already in the request when its height
  // is asked for.
  EXPECT_EQ(asked, (std::vector<std::pair<int, gui::ItemData>>{
                       {0, ValueOf(0)}, {1, ValueOf(1)}, {2, ValueOf(2)}, {3, ValueOf(3)}}));
  // The heights 10, 11, 12 and 13 add up to tops at 0, 10, 21 and 33.
  int top = 0;
  for (int i = 0; i < 4; ++i) {
    const gui::Rect rect = list.ItemRect(i);
    EXPECT_EQ(rect.top, top) << i;
    EXPECT_EQ(rect.Height(), 10 + i) << i;
    EXPECT_EQ(
        gui::SendMessage(list.handle(), gui::kLbGetItemHeight, static_cast<gui::WParam>(i), 0),
        10 + i);
    top += 10 + i;
  }
  Paint(kVariableList);
  EXPECT_EQ(dialog_.DrawnItems(kVariableList), (std::vector<int>{0, 1, 2, 3}));
}

TEST_F(OwnerDrawTest, AnOwnerDrawnButtonIsDrawnWholeAndShowsWhenItIsPressed) {
  const Hwnd button = Item(kPictureButton);
  QImage picture = Paint(kPictureButton);
  ASSERT_EQ(dialog_.drawn.size(), 1u);
  // A copy, because the second Paint clears the vector this comes from.
  const gui::DrawItemRequest request = dialog_.drawn.front();
  EXPECT_EQ(request.controlType, gui::kOdtButton);
  EXPECT_EQ(request.control, button);
  EXPECT_EQ(request.itemRect, gui::GetClientRect(button));
  EXPECT_EQ(request.itemState & gui::kOdsSelected, 0u);
  // Green means that the button's request carries an even item number.
  EXPECT_EQ(picture.pixel(3, 3) & 0xFFFFFF, qRgb(0, 128, 0) & 0xFFFFFF);

  // The button is held down across the next Paint and released only afterwards, which completes
  // the click checked at the end.
  QTest::mousePress(ClientOf(button), Qt::LeftButton, {}, QPoint(5, 5));
  picture = Paint(kPictureButton);
  ASSERT_EQ(dialog_.drawn.size(), 1u);
  EXPECT_NE(dialog_.drawn.front().itemState & gui::kOdsSelected, 0u);
  QTest::mouseRelease(ClientOf(button), Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(dialog_.Clicks(), (std::vector<Command>{{kPictureButton, gui::kBnClicked, button}}));
}

TEST_F(OwnerDrawTest, AnEmptyListWithTheFocusAsksToShowTheFocusWhereItsFirstItemWouldBe) {
  const Hwnd empty = Item(kEmptyList);
  QWidget* frame = FrameOf(dialog_.handle());
  // Qt gives a widget the keyboard focus only in an active window, so the test waits for
  // activation before it sets the focus.
  frame->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
  gui::SetFocus(empty);
  Paint(kEmptyList);
  ASSERT_EQ(dialog_.DrawnItems(kEmptyList), std::vector<int>{-1});
  const gui::DrawItemRequest& request = dialog_.drawn.front();
  EXPECT_EQ(request.itemAction, gui::kOdaFocus);
  // Compared whole rather than by mask: no other state bit may come with the focus.
  EXPECT_EQ(request.itemState, gui::kOdsFocus);
  EXPECT_EQ(request.itemRect, (gui::Rect{0, 0, ClientOf(empty)->width(), kItemHeight}));

  gui::SetFocus(Item(kFixedList));
  Paint(kEmptyList);
  EXPECT_TRUE(dialog_.DrawnItems(kEmptyList).empty()) << "without the focus nothing is drawn";
}

}  // namespace
}  // namespace voldex::test
