/*
 * Tests the message queue, exit hooks, quit codes, busy cursor, beep and timers behind the gui's
 * Application. Each test runs in a fixture that holds one application and one recorder, which logs
 * the messages its windows receive. Most tests create windows, act on them, let the queue or the
 * Qt event loop run, and then compare the log. Posting only queues a message;
 * ProcessPendingMessages or Run delivers it, and a quit takes its turn in the same queue.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QImage>
#include <QTest>
#include <QTimer>

#include <string>
#include <vector>

#include "platform/gui/drawing/bitmap.h"
#include "platform/gui/drawing/qt/qt_bitmap.h"
#include "platform/gui/windows/application.h"
#include "platform/gui/windows/window.h"
#include "platform/gui/windows/window_messages.h"
#include "tests/gui/window_recorder.h"
#include "tests/support/test_environment.h"

namespace {

namespace gui = platform::gui;
using voldex::test::RecordedMessage;
using voldex::test::WindowRecorder;

// Three distinct numbers above kWmUser, so Only() can pick the test's own messages out of whatever
// else the windows receive.
constexpr unsigned kFirst = gui::kWmUser + 1;
constexpr unsigned kSecond = gui::kWmUser + 2;
constexpr unsigned kThird = gui::kWmUser + 3;

// Stands in for the end of the program while it lives: writes the end
// down instead of leaving.
class RecordedEnd : public gui::ProgramEnd {
 public:
  // Registers itself on construction and takes itself out on destruction, so it has to be alive
  // when the quit is met. Since End returns, ProcessPendingMessages comes back to the test.
  RecordedEnd() { gui::SetProgramEnd(this); }
  ~RecordedEnd() override { gui::SetProgramEnd(nullptr); }
  void End(int exitCode) override { codes.push_back(exitCode); }
  std::vector<int> codes;
};

// Members are initialised in the order they are declared, so argc_, name_ and argv_ have their
// values before application_ is built from them. They are destroyed in reverse, so the recorder
// goes while the application still exists.
class ApplicationTest : public testing::Test {
 protected:
  ApplicationTest() : application_(argc_, argv_) {}

  int argc_ = 1;
  char name_[8] = "voldex";
  // Ends with a null pointer like the argv of main; name_ is an array because the entries are
  // pointers to writable characters.
  char* argv_[2] = {name_, nullptr};
  gui::Application application_;
  WindowRecorder recorder_;
};

TEST_F(ApplicationTest, PostedMessagesArriveInOrderWhenPendingMessagesAreProcessed) {
  const gui::Hwnd a = recorder_.TopLevel();
  const gui::Hwnd b = recorder_.TopLevel();
  recorder_.Clear();
  EXPECT_TRUE(gui::PostMessage(a, kFirst, 1, 10));
  EXPECT_TRUE(gui::PostMessage(b, kSecond, 2, 20));
  EXPECT_TRUE(gui::PostMessage(a, kThird, 3, 30));
  // No window has this handle, so the post is refused and must leave no trace in the log below.
  EXPECT_FALSE(gui::PostMessage(static_cast<gui::Hwnd>(b + 100), kThird, 0, 0));
  EXPECT_TRUE(recorder_.log().empty()) << "posting only queues";

  // True means that no quit was met while the queue was emptied.
  EXPECT_TRUE(gui::ProcessPendingMessages());
  EXPECT_EQ(
      recorder_.Only({kFirst, kSecond, kThird}),
      (std::vector<RecordedMessage>{{a, kFirst, 1, 10}, {b, kSecond, 2, 20}, {a, kThird, 3, 30}}));
}

// The handler of kFirst posts kSecond while the queue is being emptied. One call has to deliver
// both; taking only what was queued at the start would log one message instead of two.
TEST_F(ApplicationTest, AMessagePostedByAHandlerIsTakenInTheSameCall) {
  const gui::Hwnd a = recorder_.TopLevel();
  recorder_.On(kFirst, [](gui::Hwnd window, gui::WParam, gui::LParam) {
    gui::PostMessage(window, kSecond, 0, 0);
  });
  gui::PostMessage(a, kFirst, 0, 0);
  gui::ProcessPendingMessages();
  EXPECT_EQ(recorder_.Only({kFirst, kSecond}).size(), 2u);
}

TEST_F(ApplicationTest, AMessageForAWindowDestroyedMeanwhileIsDropped) {
  const gui::Hwnd a = recorder_.TopLevel();
  gui::PostMessage(a, kFirst, 0, 0);
  gui::DestroyWindow(a);
  // Clearing after the destruction leaves out what the window received while it was alive or being
  // destroyed, so an entry now could only come from the late delivery.
  recorder_.Clear();
  gui::ProcessPendingMessages();
  EXPECT_TRUE(recorder_.log().empty());
}

// The context is the vector to write to, and the cast needs it to be exactly this type. The two
// functions differ only in their text, which shows in which order they ran.
void WriteDown(void* context) {
  static_cast<std::vector<std::string>*>(context)->push_back("hook");
}
void WriteDownToo(void* context) {
  static_cast<std::vector<std::string>*>(context)->push_back("first hook");
}

TEST_F(ApplicationTest, AQuitMetWhilePendingMessagesAreProcessedEndsTheProgram) {
  RecordedEnd end;
  std::vector<std::string> order;
  std::vector<std::string> removed;
  // WriteDown is added with two contexts and removed with one. Removal has to match function and
  // context together: removed stays empty while order still gets its "hook".
  gui::AddExitHook(WriteDownToo, &order);
  gui::AddExitHook(WriteDown, &removed);
  gui::AddExitHook(WriteDown, &order);
  gui::RemoveExitHook(WriteDown, &removed);
  const gui::Hwnd a = recorder_.TopLevel();
  recorder_.Clear();

  gui::PostMessage(a, kFirst, 0, 0);
  // The quit stands between the two posts. kFirst is handled, code 3 goes to End, the call answers
  // false, and the window does not see kSecond.
  gui::PostQuitMessage(3);
  gui::PostMessage(a, kSecond, 0, 0);
  EXPECT_FALSE(gui::ProcessPendingMessages());

  EXPECT_EQ(end.codes, std::vector<int>{3});
  EXPECT_EQ(order, (std::vector<std::string>{"hook", "first hook"})) << "latest first";
  EXPECT_TRUE(removed.empty());
  EXPECT_EQ(recorder_.MessagesOf(a), std::vector<unsigned>{kFirst})
      << "nothing after the quit is handled";

  // The hooks ran once; a later round works as ever.
  gui::PostMessage(a, kThird, 0, 0);
  EXPECT_TRUE(gui::ProcessPendingMessages());
  EXPECT_EQ(recorder_.MessagesOf(a).back(), kThird);
  EXPECT_EQ(order.size(), 2u);
}

TEST_F(ApplicationTest, RunEndsWhenTheMainWindowIsDestroyed) {
  const gui::Hwnd main = recorder_.TopLevel();
  // A zero timer fires only once an event loop runs, so the close arrives while Run is waiting.
  QTimer::singleShot(0, [main] { gui::SendMessage(main, gui::kWmClose, 0, 0); });
  EXPECT_EQ(application_.Run(main), 0);
  EXPECT_FALSE(gui::IsWindow(main));
}

TEST_F(ApplicationTest, RunAnswersTheQuitCode) {
  const gui::Hwnd main = recorder_.TopLevel();
  // A quit posted before Run starts still ends it, with code 7 and the main window left alive. The
  // second half posts from inside the loop and shows that Run can be used again after a quit.
  gui::PostQuitMessage(7);
  EXPECT_EQ(application_.Run(main), 7);
  EXPECT_TRUE(gui::IsWindow(main));

  QTimer::singleShot(0, [] { gui::PostQuitMessage(9); });
  EXPECT_EQ(application_.Run(main), 9);
}

TEST_F(ApplicationTest, RunWithoutAMainWindowEndsAtOnce) {
  EXPECT_EQ(application_.Run(0), 0);
}

TEST_F(ApplicationTest, TheBusyCursorCoversTheWindowsUntilTheArrowComesBack) {
  // The override cursor belongs to the whole Qt application, so one left over from elsewhere would
  // spoil the checks that follow.
  ASSERT_EQ(QGuiApplication::overrideCursor(), nullptr);
  gui::ShowBusyCursor();
  gui::ShowBusyCursor();
  EXPECT_TRUE(gui::IsBusyCursorShown());
  ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
  EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
  // Qt keeps override cursors on a stack, where two pushes need two restores. Here one arrow has
  // to clear it after two busy calls, and a further arrow with nothing shown changes nothing.
  gui::ShowArrowCursor();
  EXPECT_FALSE(gui::IsBusyCursorShown());
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "one arrow undoes any number of busy";
  gui::ShowArrowCursor();
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(ApplicationTest, TheProgramsOwnBusyCursorIsShownWhenSet) {
  QImage picture(32, 32, QImage::Format_ARGB32);
  picture.fill(Qt::black);
  const gui::Cursor cat(gui::qt::IconFromImage(picture), {5, 6});
  gui::ShowBusyCursor();
  gui::SetBusyCursor(&cat);  // while shown: changes at once
  ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
  EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::BitmapCursor);
  EXPECT_EQ(QGuiApplication::overrideCursor()->hotSpot(), QPoint(5, 6));
  gui::ShowArrowCursor();
  // The cursor was set by address and cat is a local, so it is taken back before cat goes out of
  // scope.
  gui::SetBusyCursor(nullptr);
  gui::ShowBusyCursor();
  EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
  gui::ShowArrowCursor();
}

TEST_F(ApplicationTest, TheBeepGoesToTheMessageBoxService) {
  voldex::test::ScriptedMessageBox boxes;
  gui::MessageBeep();
  EXPECT_EQ(boxes.beeps(), 1);
}

TEST_F(ApplicationTest, TimersTickUntilKilled) {
  const gui::Hwnd a = recorder_.TopLevel();
  int ticks = 0;
  recorder_.On(gui::kWmTimer, [&](gui::Hwnd, gui::WParam id, gui::LParam) {
    if (id == 7) {
      ++ticks;
    }
  });
  EXPECT_EQ(gui::SetTimer(a, 7, 5), 7u);
  // qWaitFor keeps the event loop running until three ticks have come or 2000 ms have passed;
  // without a running loop there would be no ticks.
  EXPECT_TRUE(QTest::qWaitFor([&] { return ticks >= 3; }, 2000));
  EXPECT_TRUE(gui::KillTimer(a, 7));
  EXPECT_FALSE(gui::KillTimer(a, 7));
  const int killedAt = ticks;
  // Six periods of 5 ms, enough for a timer that was still alive to show itself.
  QTest::qWait(30);
  EXPECT_EQ(ticks, killedAt);
  EXPECT_EQ(gui::SetTimer(static_cast<gui::Hwnd>(a + 100), 1, 5), 0u);
}

TEST_F(ApplicationTest, ATimerMayBeKilledFromItsOwnTickAndDiesWithItsWindow) {
  const gui::Hwnd a = recorder_.TopLevel();
  const gui::Hwnd b = recorder_.TopLevel();
  // Only the timer of a is killed from its own tick; that of b goes on until its window is
  // destroyed.
  recorder_.On(gui::kWmTimer, [&](gui::Hwnd window, gui::WParam id, gui::LParam) {
    if (window == a) {
      gui::KillTimer(window, id);
    }
  });
  gui::SetTimer(a, 1, 5);
  gui::SetTimer(b, 2, 5);
  EXPECT_TRUE(QTest::qWaitFor([&] { return !recorder_.Only({gui::kWmTimer}).empty(); }, 2000));
  gui::DestroyWindow(b);
  // The first wait lets remaining ticks run out before the log is cleared; during the second wait
  // no tick may come from either window.
  QTest::qWait(40);
  recorder_.Clear();
  QTest::qWait(40);
  EXPECT_TRUE(recorder_.Only({gui::kWmTimer}).empty());
  EXPECT_FALSE(gui::KillTimer(b, 2));
}

}  // namespace
