// The message tap: a listener sees a window's messages while the window's own
// handler still answers them, and the handler is alone again when the tap
// goes.
#include "platform/gui/windows/message_tap.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/gui/windows/window_messages.h"
#include "platform/gui/windows/window_object.h"

namespace platform::gui {
namespace {

// Lies in the range above kWmUser that is left to a window's own use, so no system message can be
// mistaken for it.
constexpr unsigned kAsk = kWmUser + 7;

// Answers kAsk with twice its wParam, which tells its reply apart from a default one, and counts
// the calls.
class Answering : public WindowObject {
 public:
  Answering() {
    OnMessage(kAsk, [this](WParam wParam, LParam) -> LResult {
      ++answered;
      return static_cast<LResult>(wParam) * 2;
    });
  }
  int answered = 0;
};

TEST(MessageTapTest, TheListenerSeesWhatTheHandlerStillAnswers) {
  Answering window;
  ASSERT_TRUE(window.Create(kWindowObjectClass, "", 0, {0, 0, 20, 20}, 0, 0));
  std::vector<WParam> seen;
  {
    // The tap lasts as long as this block; the listener writes to seen by reference, so seen is
    // declared outside it.
    const MessageTap tap(window.handle(), [&](unsigned message, WParam wParam, LParam) {
      // The filter keeps other messages that reach the window out of the list.
      if (message == kAsk) seen.push_back(wParam);
    });
    EXPECT_EQ(SendMessage(window.handle(), kAsk, 21, 0), 42);
    EXPECT_EQ(SendMessage(window.handle(), kAsk, 5, 0), 10);
  }
  EXPECT_EQ(seen, (std::vector<WParam>{21, 5}));
  EXPECT_EQ(window.answered, 2);

  // Gone: the handler answers alone.
  EXPECT_EQ(SendMessage(window.handle(), kAsk, 4, 0), 8);
  EXPECT_EQ(seen.size(), 2u);
  EXPECT_EQ(window.answered, 3);
}

// Here no WindowObject handler stands behind the tap, so the new title can only be stored by the
// class procedure, DefWindowProc.
TEST(MessageTapTest, AWindowWithoutAHandlerIsAnsweredByItsClass) {
  constexpr char kPlainClass[] = "MessageTapPlain";
  // The class is not unregistered at the end, so a repeated run in the same process finds it
  // already there.
  if (!IsWindowClassRegistered(kPlainClass)) {
    RegisterWindowClass({.name = kPlainClass, .procedure = DefWindowProc});
  }
  const Hwnd plain = CreateWindow(kPlainClass, "before", 0, {0, 0, 20, 20}, 0, 0);
  ASSERT_NE(plain, 0);
  int texts = 0;
  {
    const MessageTap tap(plain, [&](unsigned message, WParam, LParam) {
      if (message == kWmSetText) ++texts;
    });
    EXPECT_TRUE(SetWindowText(plain, "after"));
  }
  EXPECT_EQ(texts, 1);
  EXPECT_EQ(GetWindowText(plain), "after");
  DestroyWindow(plain);
}

}  // namespace
}  // namespace platform::gui
