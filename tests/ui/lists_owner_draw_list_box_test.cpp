// The list box type of the catalog lists: its drawing steps, the popup menu
// of the right button with its commands going to the owner, double clicks,
// and painting only what shows.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/gui/drawing/recording_device_context.h"
#include "platform/gui/drawing/system_colours.h"
#include "platform/gui/menus/menu.h"
#include "resources/command_ids.h"
#include "resources/menus/menu_resources.h"
#include "tests/support/catalog_builder.h"
#include "tests/ui/lists_fixture.h"
#include "tests/ui/painting_checks.h"
#include "ui/lists/volume_list.h"
#include "ui/lists/volume_list_box.h"

namespace voldex::test {
namespace {

namespace gui = platform::gui;
using gui::RecordedCall;

// A list whose items are painted as a text, so that the steps around the
// painter can be seen.
class ProbeList : public OwnerDrawListBox {
 protected:
  // Writes one text per painted item, in whatever colours the device context holds at that moment.
  // The recorded text therefore tells both that the painter ran and which colours DrawItem had set
  // before calling it.
  void PaintItem(const gui::DrawItemRequest& request) override {
    request.dc->TextOut({request.itemRect.left, request.itemRect.top},
                        "item " + std::to_string(request.itemId));
  }
};

// One draw request with its expected result. The two paint colours are compared when painted is
// true, the outline style and colour when outline is true; otherwise those fields are fillers.
struct StepCase {
  const char* name;
  unsigned action;
  unsigned state;
  int itemId;
  bool painted;
  gui::Colour paintText;
  gui::Colour paintBackground;
  // The outline drawn after the paint, if any.
  bool outline;
  gui::PenStyle outlineStyle;
  gui::Colour outlineColour;
};

class DrawStepsTest : public testing::TestWithParam<StepCase> {};

TEST_P(DrawStepsTest, TheStepsPaintAndOutlineByActionAndState) {
  const StepCase& c = GetParam();
  ProbeList list;
  gui::RecordingDeviceContext dc;
  // Start colours that differ from the expected paint colours, so that the check at the end can
  // tell a restored colour from one left behind by the drawing.
  dc.SetTextColour(gui::Rgb(1, 2, 3));
  dc.SetBackgroundColour(gui::Rgb(4, 5, 6));
  gui::DrawItemRequest request;
  request.itemId = c.itemId;
  request.itemAction = c.action;
  request.itemState = c.state;
  request.itemRect = {0, 40, 300, 80};
  request.dc = &dc;
  list.DrawItem(request);

  const std::vector<RecordedCall> texts = dc.Texts();
  ASSERT_EQ(texts.size(), c.painted ? 1u : 0u);
  if (c.painted) {
    EXPECT_EQ(texts[0].textColour, c.paintText);
    EXPECT_EQ(texts[0].backgroundColour, c.paintBackground);
  }
  const std::vector<RecordedCall> outlines = dc.CallsOf(RecordedCall::Kind::kRectangle);
  ASSERT_EQ(outlines.size(), c.outline ? 1u : 0u);
  if (c.outline) {
    EXPECT_EQ(outlines[0].rect, request.itemRect);
    EXPECT_EQ(outlines[0].pen.style, c.outlineStyle);
    EXPECT_EQ(outlines[0].pen.colour, c.outlineColour);
    // A filled rectangle would cover the item that was painted just before it.
    EXPECT_TRUE(outlines[0].brush.hollow);
    if (c.painted) {
      EXPECT_EQ(dc.calls().back().kind, RecordedCall::Kind::kRectangle) << "outline last";
    }
  }
  // The device context's colours are put back.
  EXPECT_EQ(dc.SetTextColour(0), gui::Rgb(1, 2, 3));
  // The setter answers the colour it replaces, so passing 0 is simply a way to read the current
  // one.
  EXPECT_EQ(dc.SetBackgroundColour(0), gui::Rgb(4, 5, 6));
}

using namespace platform::gui::system_colour;
constexpr unsigned kSelected = gui::kOdsSelected;
constexpr unsigned kFocus = gui::kOdsFocus;

// Drawing the entire item and changing the selection both paint; a focus action draws the outline
// alone. Gaining the focus gives a dotted outline, and losing it a solid one in the item's
// background colour, which covers the dots: kWindow for a plain item, kHighlight for a selected
// one. Item -1 stands for an empty list, where the outline takes the window text colour even with
// the selected state set.
INSTANTIATE_TEST_SUITE_P(
    Requests, DrawStepsTest,
    testing::Values(StepCase{"EntirePlain", gui::kOdaDrawEntire, 0, 2, true, kWindowText, kWindow,
                             false, gui::PenStyle::kSolid, 0},
                    StepCase{"EntireSelectedFocused", gui::kOdaDrawEntire, kSelected | kFocus, 2,
                             true, kHighlightText, kHighlight, true, gui::PenStyle::kDot,
                             kHighlight},
                    StepCase{"EntireFocused", gui::kOdaDrawEntire, kFocus, 2, true, kWindowText,
                             kWindow, true, gui::PenStyle::kDot, kWindowText},
                    StepCase{"SelectionChanged", gui::kOdaSelect, kSelected, 2, true,
                             kHighlightText, kHighlight, false, gui::PenStyle::kSolid, 0},
                    StepCase{"FocusGained", gui::kOdaFocus, kFocus, 2, false, 0, 0, true,
                             gui::PenStyle::kDot, kWindowText},
                    StepCase{"FocusLost", gui::kOdaFocus, 0, 2, false, 0, 0, true,
                             gui::PenStyle::kSolid, kWindow},
                    StepCase{"FocusLostSelected", gui::kOdaFocus, kSelected, 2, false, 0, 0, true,
                             gui::PenStyle::kSolid, kHighlight},
                    StepCase{"EmptyListFocus", gui::kOdaFocus, kFocus | kSelected, -1, false, 0, 0,
                             true, gui::PenStyle::kDot, kWindowText}),
    [](const testing::TestParamInfo<StepCase>& step) { return std::string(step.param.name); });

// A volume list in a shown owner, with a popup menu loaded from the menu
// resources and its use recorded.
class VolumeListBoxTest : public testing::Test {
 protected:
  VolumeListBoxTest() {
    owner_.Make(list_);
    owner_.Show();
  }

  // Fills the list box directly, without a catalog. List(3) gives V1000 to V1002, described as
  // "Volume 0" to "Volume 2"; the numbering starts again with another call.
  void List(int count) {
    for (int i = 0; i < count; ++i) {
      std::unique_ptr<Volume> volume = MakeVolume("V" + std::to_string(1000 + i));
      volume->SetDescription("Volume " + std::to_string(i));
      // The item holds a raw pointer. It stays valid through the move below because only the
      // ownership moves, not the Volume, and volumes_ then keeps the object alive.
      gui::ListBox(list_.handle()).AddItem(reinterpret_cast<gui::ItemData>(volume.get()));
      volumes_.push_back(std::move(volume));
    }
  }

  // Answers a point 20 pixels in and 5 below the item's top edge. With 40-pixel items and the list
  // scrolled to the top, item 3 starts at 120, so the point is (20, 125).
  gui::LParam PointInItem(int index) const {
    const gui::Rect rect = list_.list().ItemRect(index);
    return gui::MakeLParam(20, static_cast<std::uint16_t>(rect.top + 5));
  }

  // Presses the right button at the point; while the popup shows, the user
  // picks the item with this text (none: closes the menu). Answers whether
  // a popup showed.
  bool RightClick(gui::LParam point, const QString& choice) {
    bool shown = false;
    // Queued before the button message, so that it can run from the event loop serving the popup
    // while SendMessage has not yet returned. Code placed after the send would come too late to
    // pick anything.
    QTimer::singleShot(0, [&shown, choice] {
      auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      if (popup == nullptr) return;
      shown = true;
      for (QAction* action : popup->actions()) {
        if (action->text() == choice) action->trigger();
      }
      // Closes the popup even when no text matched; left open, it would keep the send from
      // returning.
      popup->close();
    });
    gui::SendMessage(list_.handle(), gui::kWmRButtonDown, gui::kMkRButton, point);
    // Lets the timer fire when no popup came up. Its lambda refers to the local shown, so it has
    // to run before this function returns.
    QApplication::processEvents();
    return shown;
  }

  ScopedVoldexHome home_;
  ListDisplay display_ = VolumeDisplay(kIconDualLine3D);
  DisplayResources resources_;
  std::vector<std::string> menusAsked_;
  std::vector<gui::Hmenu> menusLoaded_;
  // The list asks for a menu by its bare name and the loader adds the language: "POPVOL" becomes
  // "POPVOLEN". An unknown name gives menu 0. The display, the resources and the two logs are
  // declared before the list because the list or its loader refers to them.
  VolumeListBox list_{display_, resources_, [this](std::string_view name) {
                        menusAsked_.emplace_back(name);
                        const auto* found = resources::FindMenuResource(std::string(name) + "EN");
                        const gui::Hmenu menu = found != nullptr ? gui::LoadMenu(*found) : 0;
                        menusLoaded_.push_back(menu);
                        return menu;
                      }};
  ListOwner owner_;
  std::vector<std::unique_ptr<Volume>> volumes_;
};

TEST_F(VolumeListBoxTest, TheRightButtonSelectsTheItemAndItsCommandReachesTheOwner) {
  List(5);
  list_.list().SetCurSel(0);
  // Drops what the set-up and SetCurSel sent, so that front() below is the first message of the
  // click.
  owner_.heard.clear();
  EXPECT_TRUE(RightClick(PointInItem(3), "&Files..."));
  EXPECT_EQ(list_.list().CurSel(), 3);
  EXPECT_EQ(owner_.Commands(), std::vector<int>{resources::kCmdVolumeFiles});
  // The selection was told to the owner before the command, as a click.
  ASSERT_FALSE(owner_.heard.empty());
  EXPECT_EQ(owner_.heard.front(),
            (HeardCommand{resources::kIdcVolumeList, gui::kLbnSelChange, list_.handle()}));
  EXPECT_EQ(menusAsked_, std::vector<std::string>{"POPVOL"});
  ASSERT_EQ(menusLoaded_.size(), 1u);
  EXPECT_FALSE(gui::IsMenu(menusLoaded_[0])) << "the popup lives only while it shows";
}

// The first click picks nothing and the second picks Erase, so two menus are asked for but one
// command arrives. A menu kept from the first popup would show up as a single request.
TEST_F(VolumeListBoxTest, EachPopupLoadsAFreshMenu) {
  List(2);
  RightClick(PointInItem(0), "");
  RightClick(PointInItem(1), "&Erase");
  EXPECT_EQ(menusAsked_.size(), 2u);
  EXPECT_EQ(owner_.Commands(), std::vector<int>{resources::kCmdEraseVolume});
  EXPECT_EQ(list_.list().CurSel(), 1);
}

// The point comes from ItemRect(0) though there is no item 0. The selection stays at -1, yet the
// popup opens and its command goes through.
TEST_F(VolumeListBoxTest, AnEmptyListStillOffersThePopup) {
  EXPECT_TRUE(RightClick(PointInItem(0), "Select &Group..."));
  EXPECT_EQ(list_.list().CurSel(), -1);
  EXPECT_EQ(owner_.Commands(), std::vector<int>{resources::kCmdSelectGroup});
}

TEST_F(VolumeListBoxTest, OnlyPopupCommandsGoOnToTheOwner) {
  // The numbers sit on both sides of the range limits: 800 and 999 are passed on, 799 and 1000 are
  // not.
  for (const int id : {799, 800, resources::kCmdVolumeFiles, 999, 1000}) {
    gui::SendMessage(list_.handle(), gui::kWmCommand, static_cast<gui::WParam>(id), 0);
  }
  EXPECT_EQ(owner_.Commands(), (std::vector<int>{800, resources::kCmdVolumeFiles, 999}));
}

TEST_F(VolumeListBoxTest, ADoubleClickSelectsAndTellsTheOwner) {
  List(4);
  owner_.heard.clear();
  gui::SendMessage(list_.handle(), gui::kWmLButtonDblClk, gui::kMkLButton, PointInItem(2));
  EXPECT_EQ(list_.list().CurSel(), 2);
  ASSERT_FALSE(owner_.heard.empty());
  // The last message is checked, since the selection change may be told to the owner before the
  // double click.
  EXPECT_EQ(owner_.heard.back(),
            (HeardCommand{resources::kIdcVolumeList, gui::kLbnDblClk, list_.handle()}));
}

TEST_F(VolumeListBoxTest, TheItemsArePaintedByTheVolumePainter) {
  List(3);
  gui::RecordingDeviceContext dc;
  gui::DrawItemRequest request;
  request.itemId = 1;
  request.itemAction = gui::kOdaDrawEntire;
  request.itemRect = {0, 40, 300, 80};
  // The painter takes the volume from the item data and not from the item ID, so both are set to
  // match: item 1 of this list is V1001.
  request.itemData = reinterpret_cast<gui::ItemData>(volumes_[1].get());
  request.dc = &dc;
  list_.DrawItem(request);
  EXPECT_TRUE(dc.FindText("V1001").has_value());
  EXPECT_TRUE(dc.FindText("Volume 1").has_value());
}

TEST_F(VolumeListBoxTest, AnEmptyListPaintsNoItem) {
  gui::RecordingDeviceContext dc;
  gui::DrawItemRequest request;
  // No item data is set either, so the painter must not be reached for this request.
  request.itemId = -1;
  request.itemAction = gui::kOdaDrawEntire;
  request.itemState = gui::kOdsFocus;
  request.itemRect = {0, 0, 300, 40};
  request.dc = &dc;
  list_.DrawItem(request);
  EXPECT_TRUE(dc.Texts().empty());
  EXPECT_EQ(dc.CallsOf(RecordedCall::Kind::kRectangle).size(), 1u) << "the focus only";
}

TEST_F(VolumeListBoxTest, OnlyTheItemsInViewArePainted) {
  List(1000);
  // Showing the window may already have drawn items; clearing leaves just the IDs of the paint
  // below.
  owner_.drawn.clear();
  owner_.Paint();
  ASSERT_FALSE(owner_.drawn.empty());
  // 200 pixels of 40-pixel items: five, and a part of a sixth.
  EXPECT_LE(*std::max_element(owner_.drawn.begin(), owner_.drawn.end()), 5);

  // With item 700 on top, five whole items are 700 to 704, and 705 allows for one that is cut off.
  list_.list().SetTopIndex(700);
  owner_.drawn.clear();
  owner_.Paint();
  ASSERT_FALSE(owner_.drawn.empty());
  EXPECT_GE(*std::min_element(owner_.drawn.begin(), owner_.drawn.end()), 700);
  EXPECT_LE(*std::max_element(owner_.drawn.begin(), owner_.drawn.end()), 705);
}

}  // namespace
}  // namespace voldex::test
