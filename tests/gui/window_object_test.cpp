/*
 * Exercises platform::gui's WindowObject and FrameWindow against real windows, using two lists as
 * evidence. The object's own `heard` shows what its map handled, while the recorder's log shows
 * what went on to the class procedure, so a message answered by the map is missing from the log.
 * The recorder also registers the window class that most of these objects are created with. As a
 * fixture member it exists before a test's local objects and outlives them.
 */
#include <gtest/gtest.h>

#include <QMenuBar>

#include <string>
#include <vector>

#include "platform/gui/windows/qt/qt_windows.h"
#include "platform/gui/windows/window.h"
#include "platform/gui/windows/window_messages.h"
#include "platform/gui/windows/window_object.h"
#include "tests/gui/window_recorder.h"

namespace {

namespace gui = platform::gui;
using voldex::test::RecordedMessage;
using voldex::test::WindowRecorder;

constexpr unsigned kPing = gui::kWmUser + 20;

// A window object with entries of each kind in its map, which writes down
// what it was asked.
class BaseWindow : public gui::WindowObject {
 public:
  BaseWindow() {
    OnMessage(kPing, &BaseWindow::Ping);
    OnCommand(900, &BaseWindow::Exit);
    // DerivedWindow registers 901 again. Its constructor body runs after this one, so the later
    // entry has to replace this one for "derived 901" to be heard.
    OnCommand(901, [this] { heard.push_back("base 901"); });
    OnNotification(501, gui::kLbnDblClk, [this] { heard.push_back("501 double click"); });
    // Checks that the handle is already usable inside the create message, before Create has
    // returned. The first word of the window's extra bytes must also still read zero, so binding
    // may not store anything there.
    OnMessage(gui::kWmCreate, [this](gui::WParam, gui::LParam) {
      heard.push_back(handle() != 0 && gui::GetWindowWord(handle(), 0) == 0 ? "create, bound"
                                                                            : "create, unbound");
      return gui::LResult{0};
    });
  }
  std::vector<std::string> heard;
  int gone = 0;

 protected:
  // Notes the command and then passes it to the base class. That call must stay: the sorting test
  // expects the same command to reach the class procedure afterwards.
  gui::LResult UnhandledCommand(int id, unsigned notification, gui::Hwnd control) override {
    heard.push_back("unhandled " + std::to_string(id) + "/" + std::to_string(notification));
    return WindowObject::UnhandledCommand(id, notification, control);
  }
  void WindowGone() override { ++gone; }

 private:
  // The sum proves that both parameters arrive and that the result travels back to the sender: 2
  // and 40 give 42.
  gui::LResult Ping(gui::WParam wParam, gui::LParam lParam) {
    heard.push_back("ping");
    return wParam + lParam;
  }
  void Exit() { heard.push_back("exit"); }
};

class DerivedWindow : public BaseWindow {
 public:
  DerivedWindow() { OnCommand(901, &DerivedWindow::Replaced); }

 private:
  void Replaced() { heard.push_back("derived 901"); }
};

class WindowObjectTest : public testing::Test {
 protected:
  // Builds the lParam of a command sent by a control: the control's handle first, the notification
  // code second. A plain 0 in its place means that the command comes from a menu.
  gui::LParam FromControl(gui::Hwnd control, unsigned notification) {
    return gui::MakeLParam(control, static_cast<std::uint16_t>(notification));
  }

  WindowRecorder recorder_;
};

TEST_F(WindowObjectTest, TheObjectIsBoundFromTheFirstMessageToTheLast) {
  DerivedWindow object;
  ASSERT_TRUE(object.Create(WindowRecorder::kClass, "Object", 0, {0, 0, 200, 100}, 0, 0));
  // Copied because handle() is 0 once the window is destroyed, and the log is still searched by
  // this handle afterwards.
  const gui::Hwnd window = object.handle();
  EXPECT_EQ(object.heard, std::vector<std::string>{"create, bound"});
  // An object that already has a window refuses a second Create.
  EXPECT_FALSE(object.Create(WindowRecorder::kClass, "Again", 0, {0, 0, 5, 5}, 0, 0));

  gui::DestroyWindow(window);
  EXPECT_EQ(object.handle(), 0);
  EXPECT_EQ(object.gone, 1);
  // kWmCreate is not in the list because the map answered it.
  EXPECT_EQ(recorder_.MessagesOf(window),
            (std::vector<unsigned>{gui::kWmSize, gui::kWmMove, gui::kWmDestroy, gui::kWmNcDestroy}))
      << "what the map leaves goes to the class procedure";
}

TEST_F(WindowObjectTest, TheMapSortsMessagesCommandsAndNotifications) {
  DerivedWindow object;
  ASSERT_TRUE(object.Create(WindowRecorder::kClass, "", 0, {0, 0, 200, 100}, 0, 0));
  const gui::Hwnd window = object.handle();
  const gui::Hwnd list = recorder_.Child(window, 501, {0, 0, 10, 10});
  const gui::Hwnd button = recorder_.Child(window, 900, {0, 0, 10, 10});
  // Creation has already been heard as "create, bound", so both lists are emptied to hold just the
  // messages sent below.
  object.heard.clear();
  recorder_.Clear();

  EXPECT_EQ(gui::SendMessage(window, kPing, 2, 40), 42);
  gui::SendMessage(window, gui::kWmCommand, 900, 0);  // a menu
  gui::SendMessage(window, gui::kWmCommand, 900, FromControl(button, gui::kBnClicked));
  // A command entry answers menus and clicks but not other notifications of the same id, so this
  // one ends up as "unhandled 900/5".
  gui::SendMessage(window, gui::kWmCommand, 900, FromControl(button, gui::kBnDoubleClicked));
  gui::SendMessage(window, gui::kWmCommand, 901, 0);
  gui::SendMessage(window, gui::kWmCommand, 501, FromControl(list, gui::kLbnDblClk));
  // A notification entry matches on both id and code. 501 is registered for the double click
  // alone, so the selection change is heard as "unhandled 501/1".
  gui::SendMessage(window, gui::kWmCommand, 501, FromControl(list, gui::kLbnSelChange));
  gui::SendMessage(window, gui::kWmCommand, 777, 0);

  EXPECT_EQ(object.heard,
            (std::vector<std::string>{"ping", "exit", "exit", "unhandled 900/5", "derived 901",
                                      "501 double click", "unhandled 501/1", "unhandled 777/0"}));
  EXPECT_EQ(recorder_.Only({gui::kWmCommand}),
            (std::vector<RecordedMessage>{
                {window, gui::kWmCommand, 900, FromControl(button, gui::kBnDoubleClicked)},
                {window, gui::kWmCommand, 501, FromControl(list, gui::kLbnSelChange)},
                {window, gui::kWmCommand, 777, 0},
            }))
      << "unhandled commands reach the class procedure unchanged";
}

TEST_F(WindowObjectTest, AttachTakesOverAWindowAndDetachGivesItBack) {
  const gui::Hwnd window = recorder_.TopLevel();
  {
    BaseWindow object;
    ASSERT_TRUE(object.Attach(window));
    recorder_.Clear();
    EXPECT_EQ(gui::SendMessage(window, kPing, 1, 1), 2);
    EXPECT_TRUE(recorder_.log().empty());
    gui::SendMessage(window, gui::kWmUser + 99, 0, 0);
    EXPECT_EQ(recorder_.MessagesOf(window), std::vector<unsigned>{gui::kWmUser + 99});
    // Needed before the scope ends, because an object that still holds its window destroys it on
    // the way out, as the next test shows.
    object.Detach();
    EXPECT_EQ(object.handle(), 0);
  }
  EXPECT_TRUE(gui::IsWindow(window)) << "a detached object leaves the window alone";
  recorder_.Clear();
  // The recorder's procedure is back in charge. It has no answer set for this message, so the
  // result is the default 0 instead of the sum 2.
  EXPECT_EQ(gui::SendMessage(window, kPing, 1, 1), 0);
  EXPECT_EQ(recorder_.MessagesOf(window), std::vector<unsigned>{kPing});
}

TEST_F(WindowObjectTest, AnObjectTakesItsWindowAlong) {
  gui::Hwnd window = 0;
  {
    BaseWindow object;
    object.Create(WindowRecorder::kClass, "", 0, {0, 0, 10, 10}, 0, 0);
    window = object.handle();
    ASSERT_TRUE(gui::IsWindow(window));
  }
  EXPECT_FALSE(gui::IsWindow(window));
}

// Neither the test nor the recorder registers this class, so Create has to find it without their
// help.
TEST_F(WindowObjectTest, ObjectsWithoutAClassOfTheirOwnUseTheObjectClass) {
  BaseWindow object;
  ASSERT_TRUE(object.Create(gui::kWindowObjectClass, "", 0, {0, 0, 10, 10}, 0, 0));
  EXPECT_EQ(gui::GetClassName(object.handle()), gui::kWindowObjectClass);
}

TEST_F(WindowObjectTest, AFrameKeepsItsClientFillingTheAreaBelowTheMenuBar) {
  gui::FrameWindow frame("Frame \xE9");
  ASSERT_TRUE(frame.Create({50, 60, 350, 260}));
  EXPECT_EQ(gui::GetWindowText(frame.handle()), "Frame \xE9");
  const gui::Hwnd client = recorder_.Child(frame.handle(), 1, {0, 0, 5, 5});
  // Taking over the client resizes it at once from 5 x 5 to the frame's whole client area: 350 -
  // 50 = 300 wide and 260 - 60 = 200 high.
  frame.SetClient(client);
  EXPECT_EQ(gui::GetClientRect(client), (gui::Rect{0, 0, 300, 200}));

  gui::MoveWindow(frame.handle(), 50, 60, 400, 250, true);
  EXPECT_EQ(gui::GetClientRect(client), (gui::Rect{0, 0, 400, 250}));

  auto* bar = new QMenuBar;
  bar->addMenu("&File");
  recorder_.Clear();
  ASSERT_TRUE(gui::qt::SetMenuBarWidget(frame.handle(), bar));
  // The height depends on the Qt style and font, so it is measured and the expected rectangles are
  // worked out from it.
  const int barHeight = bar->height();
  ASSERT_GT(barHeight, 0);
  EXPECT_EQ(gui::GetClientRect(frame.handle()), (gui::Rect{0, 0, 400, 250 - barHeight}));
  EXPECT_EQ(gui::GetClientRect(client), (gui::Rect{0, 0, 400, 250 - barHeight}));
  // The bar takes its room from the client area and not from the window: the outer rectangle stays
  // 400 x 250, while the client origin moves down by the bar's height.
  EXPECT_EQ(gui::GetWindowRect(frame.handle()), (gui::Rect{50, 60, 450, 310}));
  EXPECT_EQ(gui::ClientToScreen(frame.handle(), {0, 0}), (gui::Point{50, 60 + barHeight}));
  EXPECT_FALSE(gui::qt::SetMenuBarWidget(client, nullptr)) << "children have no menu bar";
}

}  // namespace
