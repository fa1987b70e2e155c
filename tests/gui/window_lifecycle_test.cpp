/*
 * Creates, queries and destroys gui windows and checks which messages they send, in what order and
 * with what data. A recorder supplies the window classes and logs what their procedure hears; it
 * can also run a handler or give a fixed answer, so a test can refuse a creation or a close. The
 * tests go on to class registration, handles, extra bytes, parents and owners, texts, and the Qt
 * widgets behind the windows.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>

#include <cstdio>
#include <set>
#include <string>

#include "platform/gui/windows/qt/qt_windows.h"
#include "platform/gui/windows/window.h"
#include "platform/gui/windows/window_messages.h"
#include "tests/gui/window_recorder.h"

namespace {

namespace gui = platform::gui;
using voldex::test::RecordedMessage;
using voldex::test::WindowRecorder;

class WindowLifecycleTest : public testing::Test {
 protected:
  WindowRecorder recorder_;
};

TEST_F(WindowLifecycleTest, CreateSendsCreateWithItsDataThenSizeAndMove) {
  const gui::Hwnd parent = recorder_.TopLevel();
  // Drops the parent's own creation messages, so the log compared below holds the child's alone.
  recorder_.Clear();
  gui::CreateStruct seen;
  recorder_.On(gui::kWmCreate, [&](gui::Hwnd, gui::WParam, gui::LParam lParam) {
    // Copied inside the handler, so the checks after CreateWindow do not depend on how long the
    // pointer in lParam stays good.
    seen = *gui::ParamAs<gui::CreateStruct>(lParam);
  });
  int data = 0;
  const gui::Hwnd child =
      gui::CreateWindow(WindowRecorder::kClass, "Text", gui::kWsChild | gui::kWsTabStop,
                        {10, 20, 110, 70}, parent, 42, &data);
  ASSERT_NE(child, 0);

  EXPECT_EQ(seen.creationData, &data);
  EXPECT_EQ(seen.parent, parent);
  EXPECT_EQ(seen.controlId, 42);
  EXPECT_EQ(seen.style, gui::kWsChild | gui::kWsTabStop);
  EXPECT_EQ(seen.rect, (gui::Rect{10, 20, 110, 70}));
  EXPECT_EQ(seen.className, WindowRecorder::kClass);
  EXPECT_EQ(seen.text, "Text");
  // The lParam of kWmCreate is an address the test cannot know, so it is taken from the log
  // itself; its content was checked through seen. The rectangle 10,20 to 110,70 gives a size of
  // 100 by 50. The style lacks kWsVisible, so no kWmShowWindow follows.
  EXPECT_EQ(recorder_.log(),
            (std::vector<RecordedMessage>{
                {child, gui::kWmCreate, 0, recorder_.log()[0].lParam},
                {child, gui::kWmSize, gui::kSizeRestored, gui::MakeLParam(100, 50)},
                {child, gui::kWmMove, 0, gui::MakeLParam(10, 20)},
            }));
  EXPECT_EQ(gui::GetClientRect(child), (gui::Rect{0, 0, 100, 50}));
  gui::DestroyWindow(child);
}

TEST_F(WindowLifecycleTest, AVisibleStyleShowsTheNewWindow) {
  const gui::Hwnd parent = recorder_.TopLevel();
  recorder_.Clear();
  const gui::Hwnd child = recorder_.Child(parent, 1, {0, 0, 10, 10});
  // The show message comes last, when size and position have already been told.
  EXPECT_EQ(recorder_.MessagesOf(child), (std::vector<unsigned>{gui::kWmCreate, gui::kWmSize,
                                                                gui::kWmMove, gui::kWmShowWindow}));
  EXPECT_NE(gui::GetWindowStyle(child) & gui::kWsVisible, 0u);
}

TEST_F(WindowLifecycleTest, CreationFailsWithoutClassParentOrWithRefusal) {
  const gui::Hwnd parent = recorder_.TopLevel();
  struct Case {
    const char* what;
    const char* className;
    std::uint32_t style;
    gui::Hwnd parent;
  };
  // Each case spoils one thing and leaves the rest valid. The last uses a handle well past the
  // parent's, meant to belong to no window.
  for (const Case& c : {Case{"unknown class", "NoSuchClass", gui::kWsChild, parent},
                        Case{"child without parent", WindowRecorder::kClass, gui::kWsChild, 0},
                        Case{"parent not a window", WindowRecorder::kClass, gui::kWsChild,
                             static_cast<gui::Hwnd>(parent + 500)}}) {
    EXPECT_EQ(gui::CreateWindow(c.className, "", c.style, {0, 0, 5, 5}, c.parent, 1), 0) << c.what;
  }
  recorder_.Clear();
  // An answer of -1 to kWmCreate refuses the window. By then it has a handle, so it still goes
  // through kWmDestroy and kWmNcDestroy, but size and move are not sent.
  recorder_.Answer(gui::kWmCreate, -1);
  EXPECT_EQ(gui::CreateWindow(WindowRecorder::kClass, "", gui::kWsChild, {0, 0, 5, 5}, parent, 1),
            0);
  // Ends the test on a wrong count, because the next line reads the first entry.
  ASSERT_EQ(recorder_.log().size(), 3u);
  const gui::Hwnd refused = recorder_.log()[0].window;
  EXPECT_EQ(recorder_.MessagesOf(refused),
            (std::vector<unsigned>{gui::kWmCreate, gui::kWmDestroy, gui::kWmNcDestroy}));
  EXPECT_FALSE(gui::IsWindow(refused));
  EXPECT_TRUE(gui::GetChildWindows(parent).empty());
}

TEST_F(WindowLifecycleTest, DestroyTellsTheTreeTopDownThenFreesItBottomUp) {
  const gui::Hwnd top = recorder_.TopLevel();
  const gui::Hwnd first = recorder_.Child(top, 1, {0, 0, 50, 50});
  const gui::Hwnd grandchild = recorder_.Child(first, 3, {0, 0, 5, 5});
  const gui::Hwnd second = recorder_.Child(top, 2, {50, 0, 100, 50});
  // Without kWsChild the window is owned by top and is not its child. It is destroyed along with
  // top, but after the children.
  const gui::Hwnd owned =
      gui::CreateWindow(WindowRecorder::kClass, "Owned", 0, {0, 0, 50, 50}, top, 0);
  // The grandchild is the first to get kWmNcDestroy, so its word is the one at the front of the
  // list.
  gui::SetWindowWord(grandchild, 0, 0xBEEF);
  std::vector<std::uint16_t> wordsAtNcDestroy;
  recorder_.On(gui::kWmNcDestroy, [&](gui::Hwnd window, gui::WParam, gui::LParam) {
    wordsAtNcDestroy.push_back(gui::GetWindowWord(window, 0));
  });
  recorder_.Clear();

  EXPECT_TRUE(gui::DestroyWindow(top));

  // kWmDestroy goes from a parent to its children, so a parent can still reach them while it
  // cleans up. kWmNcDestroy goes from the leaves up, and top, the first to hear of the
  // destruction, is the last to be freed.
  EXPECT_EQ(recorder_.Only({gui::kWmDestroy, gui::kWmNcDestroy}),
            (std::vector<RecordedMessage>{
                {top, gui::kWmDestroy},
                {first, gui::kWmDestroy},
                {grandchild, gui::kWmDestroy},
                {second, gui::kWmDestroy},
                {owned, gui::kWmDestroy},
                {grandchild, gui::kWmNcDestroy},
                {first, gui::kWmNcDestroy},
                {second, gui::kWmNcDestroy},
                {owned, gui::kWmNcDestroy},
                {top, gui::kWmNcDestroy},
            }));
  EXPECT_EQ(wordsAtNcDestroy.front(), 0xBEEF);  // the window still answers until it is freed
  for (const gui::Hwnd window : {top, first, grandchild, second, owned}) {
    EXPECT_FALSE(gui::IsWindow(window));
  }
  // The handle is dead now: destroying it again fails, and a message sent to it answers 0.
  EXPECT_FALSE(gui::DestroyWindow(top));
  EXPECT_EQ(gui::SendMessage(top, gui::kWmUser, 0, 0), 0);
}

TEST_F(WindowLifecycleTest, DestroyingAChildLeavesItsParentAndSiblings) {
  const gui::Hwnd top = recorder_.TopLevel();
  const gui::Hwnd first = recorder_.Child(top, 1, {0, 0, 50, 50});
  const gui::Hwnd second = recorder_.Child(top, 2, {50, 0, 100, 50});
  gui::DestroyWindow(first);
  EXPECT_TRUE(gui::IsWindow(top));
  EXPECT_EQ(gui::GetChildWindows(top), std::vector<gui::Hwnd>{second});
  // Deletes widgets still waiting after deleteLater. One left in the queue would be counted below,
  // where findChildren must find the second child's widget alone.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_NE(gui::qt::ClientWidget(second), nullptr);
  EXPECT_EQ(gui::qt::ClientWidget(top)->findChildren<QWidget*>().size(), 1);
}

TEST_F(WindowLifecycleTest, HandlesAreSmallAndNotHandedOutAgainAtOnce) {
  std::set<gui::Hwnd> seen;
  for (int i = 0; i < 20; ++i) {
    // The window is destroyed at the end of each round, so its handle is free when the next one is
    // made. Handing it straight out again would make insert report a duplicate.
    const gui::Hwnd window = gui::CreateWindow(WindowRecorder::kClass, "", 0, {0, 0, 5, 5}, 0, 0);
    ASSERT_NE(window, 0);
    EXPECT_TRUE(seen.insert(window).second) << "handle " << window << " came back";
    gui::DestroyWindow(window);
  }
}

TEST_F(WindowLifecycleTest, AClassStaysWhileItHasWindowsAndNamesIgnoreCase) {
  // The recorder has already registered this name in another case, so it counts as taken. The next
  // call is refused for lack of a procedure.
  EXPECT_FALSE(
      gui::RegisterWindowClass({.name = "recordingwindow", .procedure = gui::DefWindowProc}));
  EXPECT_FALSE(gui::RegisterWindowClass({.name = "NoProcedure"}));
  EXPECT_TRUE(gui::IsWindowClassRegistered("RECORDINGWINDOW"));
  const gui::Hwnd window = recorder_.TopLevel();
  // Refused while a window of the class lives, and the class must stay usable. Once the window is
  // gone the same call works, a repeat fails, and creating a window of the class gives 0.
  EXPECT_FALSE(gui::UnregisterWindowClass(WindowRecorder::kClass));
  EXPECT_TRUE(gui::IsWindowClassRegistered(WindowRecorder::kClass));
  gui::DestroyWindow(window);
  EXPECT_TRUE(gui::UnregisterWindowClass(WindowRecorder::kClass));
  EXPECT_FALSE(gui::UnregisterWindowClass(WindowRecorder::kClass));
  EXPECT_EQ(gui::CreateWindow(WindowRecorder::kClass, "", 0, {0, 0, 5, 5}, 0, 0), 0);
}

TEST_F(WindowLifecycleTest, WindowWordsAndLongsShareTheExtraBytes) {
  const gui::Hwnd window = recorder_.TopLevel();
  for (int offset = 0; offset < WindowRecorder::kExtraBytes; offset += 2) {
    EXPECT_EQ(gui::GetWindowWord(window, offset), 0) << "extra bytes start zeroed";
  }
  // The setters answer with the value they replace, first the 0 the bytes started with and then
  // 0x1234.
  EXPECT_EQ(gui::SetWindowWord(window, 2, 0x1234), 0);
  EXPECT_EQ(gui::SetWindowWord(window, 2, 0x5678), 0x1234);
  EXPECT_EQ(gui::GetWindowWord(window, 2), 0x5678);

  // The long lies over the words at 4 and 6, with its low half first.
  gui::SetWindowLong(window, 4, 0x0A0B0C0D);
  EXPECT_EQ(gui::GetWindowWord(window, 4), 0x0C0D);
  EXPECT_EQ(gui::GetWindowWord(window, 6), 0x0A0B);
  // The bytes from offset 2 are 78 56 0D 0C 0B 0A. The word at 3 takes 56 as its low byte and 0D
  // as its high byte, so it spans the earlier word and the long.
  EXPECT_EQ(gui::GetWindowWord(window, 3), 0x0D56);  // little-endian bytes, any offset
  EXPECT_EQ(gui::SetWindowLong(window, 4, -1), 0x0A0B0C0D);
  EXPECT_EQ(gui::GetWindowLong(window, 4), -1);

  // Past the end nothing is read or written.
  EXPECT_EQ(gui::SetWindowWord(window, 9, 0xFFFF), 0);
  EXPECT_EQ(gui::GetWindowWord(window, 9), 0);
  // The word at 8 takes in byte 9, which the refused write above must not have touched.
  EXPECT_EQ(gui::GetWindowWord(window, 8), 0);
  EXPECT_EQ(gui::SetWindowLong(window, 8, 7), 0);
  EXPECT_EQ(gui::GetWindowWord(window, -2), 0);
  EXPECT_EQ(gui::GetWindowWord(0, 2), 0);

  const gui::Hwnd plain = gui::CreateWindow(WindowRecorder::kPlainClass, "", 0, {0, 0, 5, 5}, 0, 0);
  // A window of the plain class has no extra bytes, so even offset 0 is past the end.
  EXPECT_EQ(gui::SetWindowWord(plain, 0, 1), 0);
  EXPECT_EQ(gui::GetWindowWord(plain, 0), 0);
  gui::DestroyWindow(plain);
}

TEST_F(WindowLifecycleTest, ParentsChildrenAndControlIds) {
  const gui::Hwnd top = recorder_.TopLevel();
  const gui::Hwnd a = recorder_.Child(top, 300, {0, 0, 5, 5});
  const gui::Hwnd b = recorder_.Child(top, 301, {0, 0, 5, 5});
  const gui::Hwnd inner = recorder_.Child(a, 302, {0, 0, 5, 5});
  // top becomes the owner here. GetParent names it as it would a parent, while GetChildWindows and
  // IsChild leave the owned window out.
  const gui::Hwnd owned = gui::CreateWindow(WindowRecorder::kClass, "", 0, {0, 0, 5, 5}, top, 0);

  EXPECT_EQ(gui::GetParent(a), top);
  EXPECT_EQ(gui::GetParent(inner), a);
  EXPECT_EQ(gui::GetParent(owned), top);
  EXPECT_EQ(gui::GetParent(top), 0);
  EXPECT_EQ(gui::GetDlgCtrlID(b), 301);
  EXPECT_EQ(gui::GetDlgItem(top, 301), b);
  EXPECT_EQ(gui::GetDlgItem(top, 302), 0) << "only direct children";
  EXPECT_EQ(gui::GetDlgItem(a, 302), inner);
  EXPECT_EQ(gui::GetChildWindows(top), (std::vector<gui::Hwnd>{a, b}))
      << "owned windows are no children";
  EXPECT_TRUE(gui::IsChild(top, inner));
  EXPECT_FALSE(gui::IsChild(top, owned));
  EXPECT_FALSE(gui::IsChild(a, b));
  EXPECT_EQ(gui::GetClassName(a), WindowRecorder::kClass);
  gui::DestroyWindow(owned);
}

TEST_F(WindowLifecycleTest, TextsGoThroughTheMessagesInTheWindowsCharacterSet) {
  const gui::Hwnd top = recorder_.TopLevel();
  recorder_.Clear();
  // The text is kept as bytes in the windows' character set, where E9 is é and 80 is €. It comes
  // back byte for byte, while the Qt title has to show the Unicode characters.
  EXPECT_TRUE(gui::SetWindowText(top, "Caf\xE9 \x80"));
  EXPECT_EQ(recorder_.Only({gui::kWmSetText}).size(), 1u);
  EXPECT_EQ(gui::GetWindowText(top), "Caf\xE9 \x80");
  EXPECT_EQ(gui::qt::FrameWidget(top)->windowTitle(), QString::fromUtf8("Café €"));

  // Long enough to show that reading a text back does not cut it off at a small fixed buffer.
  const std::string longText(1000, 'x');
  gui::SetWindowText(top, longText);
  EXPECT_EQ(gui::GetWindowText(top), longText);
  gui::SetWindowText(top, "");
  EXPECT_EQ(gui::GetWindowText(top), "");
  EXPECT_EQ(gui::GetWindowText(0), "");
  EXPECT_FALSE(gui::SetWindowText(0, "x"));
}

TEST_F(WindowLifecycleTest, AProcedureThatKeepsItsOwnTextIsAsked) {
  const gui::Hwnd top = recorder_.TopLevel();
  // The handler fills the caller's buffer, and the answer set below supplies the return value: 3,
  // the length of "own" without its closing zero. Both are needed, since the text and its length
  // travel separately.
  recorder_.On(gui::kWmGetText, [](gui::Hwnd, gui::WParam size, gui::LParam buffer) {
    std::snprintf(gui::ParamAs<char>(buffer), size, "%s", "own");
  });
  recorder_.Answer(gui::kWmGetText, 3);
  EXPECT_EQ(gui::GetWindowText(top), "own");
}

TEST_F(WindowLifecycleTest, SendMessageAnswersWhatTheProcedureAnswers) {
  const gui::Hwnd top = recorder_.TopLevel();
  recorder_.Answer(gui::kWmUser + 7, 0x12345678);
  recorder_.Clear();
  // The negative lParam must reach the procedure unchanged, and the answer must come back in full
  // 32 bits.
  EXPECT_EQ(gui::SendMessage(top, gui::kWmUser + 7, 3, -4), 0x12345678);
  EXPECT_EQ(recorder_.log(), (std::vector<RecordedMessage>{{top, gui::kWmUser + 7, 3, -4}}));
}

TEST_F(WindowLifecycleTest, ClosingDestroysByDefaultAndTheCloseBoxAsksFirst) {
  const gui::Hwnd closed = recorder_.TopLevel();
  // Nothing answers kWmClose here, so it falls to the default, which destroys the window.
  gui::SendMessage(closed, gui::kWmClose, 0, 0);
  EXPECT_FALSE(gui::IsWindow(closed));

  const gui::Hwnd kept = recorder_.TopLevel();
  recorder_.Answer(gui::kWmClose, 0);  // the window refuses
  recorder_.Clear();
  // Closing the Qt frame arrives as kWmSysCommand with kScClose, and its default handling sends
  // kWmClose. The answer set above stops it there, so neither the gui window nor its handle goes
  // away.
  gui::qt::FrameWidget(kept)->close();
  EXPECT_EQ(recorder_.Only({gui::kWmSysCommand, gui::kWmClose}),
            (std::vector<RecordedMessage>{{kept, gui::kWmSysCommand, gui::kScClose},
                                          {kept, gui::kWmClose}}));
  EXPECT_TRUE(gui::IsWindow(kept));
}

}  // namespace
