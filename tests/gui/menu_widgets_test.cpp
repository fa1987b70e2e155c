/*
 * Checks how menus appear as Qt widgets and which messages their use sends to the owner window.
 * Popup tests schedule the user's actions first, because TrackPopupMenu does not return until the
 * popup has closed; a WindowRecorder then supplies the menu messages the owner heard. Menu bar
 * tests set a menu on a frame window and compare the QMenuBar with the menu table after each
 * change. Chosen commands are posted, so events must be processed before they show up.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>

#include <functional>
#include <vector>

#include "platform/gui/menus/menu.h"
#include "platform/gui/windows/qt/qt_windows.h"
#include "platform/gui/windows/window.h"
#include "platform/gui/windows/window_messages.h"
#include "tests/gui/window_recorder.h"

namespace {

namespace gui = platform::gui;
using gui::Hmenu;
using gui::MenuItemTemplate;
using voldex::test::RecordedMessage;
using voldex::test::WindowRecorder;

constexpr MenuItemTemplate kGroupItems[] = {
    {"&All", 960},
};
// Positions matter to the tests: the separator counts, so Erase is at 3 and Group at 4. The
// letters after the ampersands are the keys the tests press.
constexpr MenuItemTemplate kVolumeItems[] = {
    {"&Information...", 940},
    {"&Files...", 941, gui::kMfChecked},
    {nullptr, 0, gui::kMfSeparator},
    {"&Erase", 944, gui::kMfGrayed},
    {"&Group", 0, gui::kMfPopup, kGroupItems},
    {"Select &Volumes...", 913},
};
// A popup is loaded as the only entry of an untitled bar; the fixture then takes submenu 0 as the
// menu to track.
constexpr MenuItemTemplate kPopupBar[] = {
    {"", 0, gui::kMfPopup, kVolumeItems},
};
constexpr gui::MenuTemplate kPopupTemplate{"POPTESTEN", kPopupBar};

constexpr MenuItemTemplate kCatalogItems[] = {
    {"&Open...", 903},
    {"&Save", 904, gui::kMfGrayed},
};
constexpr MenuItemTemplate kSortItems[] = {
    {"By &ID", 915, gui::kMfChecked},
};
constexpr MenuItemTemplate kBar[] = {
    {"&Catalog", 0, gui::kMfPopup, kCatalogItems},
    {"&Sort", 0, gui::kMfPopup, kSortItems},
};
constexpr gui::MenuTemplate kBarTemplate{"BARTESTEN", kBar};

// How a popup shows an item.
struct Shown {
  QString text;
  bool checked;
  bool enabled;
  friend bool operator==(const Shown&, const Shown&) = default;
};

// Runs what the user does once the popup shows.
void WhenPopupShows(std::function<void(QMenu*)> user) {
  // Fires once an event loop runs, which here is the popup's own loop. It therefore has to be
  // scheduled before tracking starts.
  QTimer::singleShot(0, [user] {
    auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    // A failure leaves just this callback; tracking goes on until the rescue timer in Track closes
    // whatever popup is open.
    ASSERT_NE(popup, nullptr);
    user(popup);
  });
}

// A popup menu tracked for a recording window, as a list shows its menu.
class PopupMenuTest : public testing::Test {
 protected:
  // popup_ belongs to loaded_, so destroying the bar is enough.
  ~PopupMenuTest() override { gui::DestroyMenu(loaded_); }

  // Tracks the popup, lets the user act, and answers the menu selections
  // and commands the owner heard, those that came after the menu returned
  // included.
  std::vector<RecordedMessage> Track(std::function<void(QMenu*)> user) {
    WhenPopupShows(std::move(user));
    // Closes a popup left open, so that a failing test cannot hang.
    QTimer rescue;
    rescue.setSingleShot(true);
    QObject::connect(&rescue, &QTimer::timeout, [] {
      while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    });
    // Five seconds is far longer than the scripted keys need, so this fires only when a popup
    // stays open. The loop in the callback also closes nested popups.
    rescue.start(5000);
    EXPECT_TRUE(gui::TrackPopupMenu(popup_, 20, 30, owner_));
    // Taken before events are processed, so that a test can tell what came during tracking from
    // what was posted for later.
    returned_ = recorder_.Only({gui::kWmMenuSelect, gui::kWmCommand});
    QCoreApplication::processEvents();
    // Reading the recorder does not empty it, so a second Track in one test also answers the
    // messages of the first.
    return recorder_.Only({gui::kWmMenuSelect, gui::kWmCommand});
  }

  RecordedMessage Selected(gui::WParam word, unsigned state, Hmenu menu) const {
    // The word is a command id, or the submenu's handle for a popup entry. The highlight flag is
    // added here, so callers pass just the other state bits.
    return {owner_, gui::kWmMenuSelect, word, gui::MakeLParam(state | gui::kMfHilite, menu)};
  }
  // The end of a menu is reported as a selection of item 0 with a special value in place of state
  // and handle.
  RecordedMessage Closed() const { return {owner_, gui::kWmMenuSelect, 0, gui::kMenuClosed}; }
  RecordedMessage Command(gui::WParam id) const { return {owner_, gui::kWmCommand, id, 0}; }

  WindowRecorder recorder_;
  gui::Hwnd owner_ = recorder_.TopLevel();
  Hmenu loaded_ = gui::LoadMenu(kPopupTemplate);
  Hmenu popup_ = gui::GetSubMenu(loaded_, 0);
  std::vector<RecordedMessage> returned_;
};

TEST_F(PopupMenuTest, TheChosenCommandIsPostedAfterTheMenuClosed) {
  const auto heard = Track([](QMenu* popup) {
    QTest::keyClick(popup, Qt::Key_Down);
    QTest::keyClick(popup, Qt::Key_Down);
    QTest::keyClick(popup, Qt::Key_Return);
    // The menu's own loop may run on a while before the menu returns.
    QCoreApplication::processEvents();
  });
  // Two presses of Down highlight 940 and then 941, whose check mark is part of the reported
  // state. Return closes the menu, and the command is not among the messages yet.
  const std::vector<RecordedMessage> highlighted = {
      Selected(940, 0, popup_), Selected(941, gui::kMfChecked, popup_), Closed()};
  EXPECT_EQ(returned_, highlighted) << "no command before TrackPopupMenu returns";
  std::vector<RecordedMessage> all = highlighted;
  all.push_back(Command(941));
  EXPECT_EQ(heard, all);
}

TEST_F(PopupMenuTest, AMnemonicChoosesItsItem) {
  // V is the marked letter in "Select &Volumes...", so one key both finds and chooses command 913.
  const auto heard = Track([](QMenu* popup) { QTest::keyClick(popup, Qt::Key_V); });
  ASSERT_FALSE(heard.empty());
  EXPECT_EQ(heard.back(), Command(913));
}

TEST_F(PopupMenuTest, EscapeAndGrayedItemsChooseNothing) {
  const auto heard = Track([](QMenu* popup) {
    QTest::keyClick(popup, Qt::Key_E);  // "&Erase" is grayed
    QTest::keyClick(popup, Qt::Key_Escape);
  });
  // The key highlights the grayed item and leaves the menu open, so Escape is what closes it. No
  // command may follow.
  EXPECT_EQ(heard, (std::vector<RecordedMessage>{Selected(944, gui::kMfGrayed, popup_), Closed()}));
}

TEST_F(PopupMenuTest, AGrayedItemIsHighlightedForItsHintButNotChosen) {
  const auto heard = Track([](QMenu* popup) {
    // The third press passes over the separator and lands on Erase, which is grayed but still
    // reported so that the owner can show a hint.
    for (int i = 0; i < 3; ++i) QTest::keyClick(popup, Qt::Key_Down);
    QTest::keyClick(popup, Qt::Key_Return);
    // Whether Return on a grayed item closes the popup is left open here; Escape is sent only if
    // it is still showing.
    if (popup->isVisible()) QTest::keyClick(popup, Qt::Key_Escape);
  });
  const std::vector<RecordedMessage> expected = {Selected(940, 0, popup_),
                                                 Selected(941, gui::kMfChecked, popup_),
                                                 Selected(944, gui::kMfGrayed, popup_), Closed()};
  EXPECT_EQ(heard, expected);
}

TEST_F(PopupMenuTest, HighlightingASubmenuNamesItsHandle) {
  // Position 4 is the same in the menu table and in the QMenu's action list, since both count the
  // separator.
  const Hmenu group = gui::GetSubMenu(popup_, 4);
  const auto heard = Track([](QMenu* popup) {
    popup->setActiveAction(popup->actions().at(4));
    popup->hide();
  });
  ASSERT_FALSE(heard.empty());
  // Looks for the one message instead of comparing the whole list, so further selections around it
  // do not matter.
  EXPECT_NE(std::find(heard.begin(), heard.end(), Selected(group, gui::kMfPopup, popup_)),
            heard.end());
  EXPECT_EQ(heard.back(), Closed());
}

TEST_F(PopupMenuTest, CheckMarksAndGraysFollowTheMenuAndSurviveAChoice) {
  // The changes are made before tracking, so the popup must be built from the table's present
  // state and not from the template.
  gui::CheckMenuItem(popup_, 940, gui::kMfChecked);
  gui::EnableMenuItem(popup_, 944, gui::kMfEnabled);
  gui::AppendMenu(popup_, gui::kMfGrayed, 950, "&Late");
  std::vector<Shown> first;
  std::vector<Shown> second;
  const auto look = [](std::vector<Shown>& into) {
    // The returned callback outlives this call, but its reference is to the caller's vector, which
    // lives until the test ends.
    return [&into](QMenu* popup) {
      for (const QAction* action : popup->actions()) {
        if (!action->isSeparator()) {
          into.push_back({action->text(), action->isChecked(), action->isEnabled()});
        }
      }
      // Choosing a checked item leaves its check mark to the program.
      QTest::keyClick(popup, Qt::Key_F);
    };
  };
  Track(look(first));
  // The first round chose the checked Files item, and Qt toggles a checkable action when it is
  // triggered. A second look shows whether that toggle leaked into the menu.
  Track(look(second));
  const std::vector<Shown> expected = {{"&Information...", true, true},
                                       {"&Files...", true, true},
                                       {"&Erase", false, true},
                                       {"&Group", false, true},
                                       {"Select &Volumes...", false, true},
                                       {"&Late", false, false}};
  EXPECT_EQ(first, expected);
  EXPECT_EQ(second, expected);
  EXPECT_EQ(gui::GetMenuState(popup_, 941, gui::kMfByCommand), gui::kMfChecked);
}

TEST_F(PopupMenuTest, TheMenuCanBeDestroyedRightAfterTracking) {
  const auto heard = Track([](QMenu* popup) { QTest::keyClick(popup, Qt::Key_I); });
  gui::DestroyMenu(loaded_);
  // Runs pending widget deletions now, while the menu is already gone, so that a widget still
  // relying on the table would show up here.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(gui::IsMenu(popup_));
  ASSERT_FALSE(heard.empty());
  // The command was posted to the owner and not to the menu, so destroying the menu does not lose
  // it.
  EXPECT_EQ(heard.back(), Command(940));
  EXPECT_FALSE(gui::TrackPopupMenu(popup_, 0, 0, owner_));
}

// A window's menu bar.
class MenuBarTest : public testing::Test {
 protected:
  // Looked up anew on each call, because replacing or removing the menu also replaces or removes
  // the widget. The answer is null without a bar, so Titles may be used only while one exists.
  QMenuBar* Bar() const { return gui::qt::FrameWidget(window_)->findChild<QMenuBar*>(); }

  QStringList Titles() const {
    QStringList titles;
    for (const QAction* action : Bar()->actions()) titles << action->text();
    return titles;
  }

  WindowRecorder recorder_;
  gui::Hwnd window_ = recorder_.TopLevel({100, 100, 500, 400});
  // The fixture does not destroy it: a menu set on a window dies with that window, and the tests
  // that take it off destroy it themselves.
  Hmenu menu_ = gui::LoadMenu(kBarTemplate);
};

TEST_F(MenuBarTest, SetMenuShowsTheBarAboveTheClientArea) {
  EXPECT_EQ(gui::GetMenu(window_), 0);
  const int heightBefore = gui::GetClientRect(window_).Height();
  ASSERT_TRUE(gui::SetMenu(window_, menu_));
  EXPECT_EQ(gui::GetMenu(window_), menu_);
  ASSERT_NE(Bar(), nullptr);
  EXPECT_EQ(Titles(), (QStringList{"&Catalog", "&Sort"}));
  // The bar takes its height from the client area, while the window keeps its own size.
  EXPECT_LT(gui::GetClientRect(window_).Height(), heightBefore);

  const gui::Hwnd child = recorder_.Child(window_, 7, {0, 0, 10, 10});
  EXPECT_FALSE(gui::SetMenu(child, menu_)) << "only frame windows have a bar";
  EXPECT_EQ(gui::GetMenu(child), 0);
  // A refused call leaves the present menu in place, as the next line confirms.
  EXPECT_FALSE(gui::SetMenu(window_, 0x1234)) << "no such menu";
  EXPECT_EQ(gui::GetMenu(window_), menu_);
}

TEST_F(MenuBarTest, TheBarFollowsChangesToTheMenu) {
  ASSERT_TRUE(gui::SetMenu(window_, menu_));
  const Hmenu catalog = gui::GetSubMenu(menu_, 0);
  gui::EnableMenuItem(menu_, 904, gui::kMfEnabled);
  gui::AppendMenu(catalog, gui::kMfEnabled, 951, "&1 c:\\cats\\caf\xE9.cat");
  // Position 1 on the bar is the whole Sort menu, so the title itself turns gray and not the
  // commands in it.
  gui::EnableMenuItem(menu_, 1, gui::kMfByPosition | gui::kMfGrayed);
  gui::AppendMenu(menu_, gui::kMfEnabled, 931, "&Help");

  EXPECT_EQ(Titles(), (QStringList{"&Catalog", "&Sort", "&Help"}));
  EXPECT_FALSE(Bar()->actions().at(1)->isEnabled());
  QMenu* catalogMenu = Bar()->actions().at(0)->menu();
  ASSERT_NE(catalogMenu, nullptr);
  QStringList items;
  for (const QAction* action : catalogMenu->actions()) {
    // The marker brings the state into the compared text: "&Save" without it proves that enabling
    // 904 through the bar reached the widget.
    items << action->text() + (action->isEnabled() ? "" : " (grayed)");
  }
  EXPECT_EQ(items, (QStringList{"&Open...", "&Save", QString::fromUtf8("&1 c:\\cats\\café.cat")}));
}

TEST_F(MenuBarTest, ChoosingAndHighlightingReachTheWindow) {
  ASSERT_TRUE(gui::SetMenu(window_, menu_));
  QMenu* catalogMenu = Bar()->actions().at(0)->menu();
  ASSERT_NE(catalogMenu, nullptr);
  // Unlike exec, popup returns at once, so the test can go on in a straight line without a timer.
  catalogMenu->popup(QPoint(100, 120));
  catalogMenu->setActiveAction(catalogMenu->actions().at(0));
  QTest::keyClick(catalogMenu, Qt::Key_Return);
  QCoreApplication::processEvents();
  const Hmenu catalog = gui::GetSubMenu(menu_, 0);
  // The order is part of the check: the highlight, then the closing, and the command last because
  // it is posted.
  const std::vector<RecordedMessage> expected = {
      {window_, gui::kWmMenuSelect, 903, gui::MakeLParam(gui::kMfHilite, catalog)},
      {window_, gui::kWmMenuSelect, 0, gui::kMenuClosed},
      {window_, gui::kWmCommand, 903, 0},
  };
  EXPECT_EQ(recorder_.Only({gui::kWmMenuSelect, gui::kWmCommand}), expected);
}

TEST_F(MenuBarTest, AReplacedMenuStaysForTheCallerAndTheLastDiesWithTheWindow) {
  ASSERT_TRUE(gui::SetMenu(window_, menu_));
  const Hmenu other = gui::LoadMenu(kBarTemplate);
  // With Sort removed the two menus differ, so the titles tell which one the bar shows.
  gui::DeleteMenu(other, 1, gui::kMfByPosition);
  ASSERT_TRUE(gui::SetMenu(window_, other));
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(gui::GetMenu(window_), other);
  EXPECT_TRUE(gui::IsMenu(menu_));
  EXPECT_EQ(Titles(), QStringList{"&Catalog"});
  // The old bar is deleted later by Qt, so this count holds only after the deferred deletions
  // above have run.
  EXPECT_EQ(gui::qt::FrameWidget(window_)->findChildren<QMenuBar*>().size(), 1);

  gui::DestroyWindow(window_);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  // The window owned just the menu it had at the end. The replaced one went back to the caller,
  // who destroys it below.
  EXPECT_FALSE(gui::IsMenu(other));
  EXPECT_TRUE(gui::IsMenu(menu_));
  EXPECT_EQ(gui::GetMenu(window_), 0);
  gui::DestroyMenu(menu_);
}

TEST_F(MenuBarTest, TakingTheMenuAwayOrDestroyingItEmptiesTheBar) {
  ASSERT_TRUE(gui::SetMenu(window_, menu_));
  ASSERT_TRUE(gui::SetMenu(window_, 0));
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(gui::GetMenu(window_), 0);
  EXPECT_EQ(Bar(), nullptr);
  // Setting 0 takes the menu off without destroying it, so the same handle can be set again.
  EXPECT_TRUE(gui::IsMenu(menu_));

  ASSERT_TRUE(gui::SetMenu(window_, menu_));
  // Destroying a menu that is in use also detaches it, so the window does not keep a dead handle.
  gui::DestroyMenu(menu_);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(gui::GetMenu(window_), 0);
  EXPECT_EQ(Bar(), nullptr);
}

}  // namespace
