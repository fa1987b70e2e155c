// The "BitButton" class as a program meets it: VOLDEXBT.DLL loaded by name,
// buttons placed in a parent window, their pictures, painting, and the
// mouse and keyboard state machine.
#include "bitbutton/bit_button.h"

#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

#include "platform/gui/drawing/bitmap_handles.h"
#include "platform/gui/drawing/display_metrics.h"
#include "platform/gui/drawing/image_surface.h"
#include "platform/gui/drawing/window_capture.h"
#include "platform/gui/modules/modules.h"
#include "platform/gui/windows/qt/window_table.h"
#include "platform/gui/windows/window.h"
#include "platform/gui/windows/window_messages.h"

namespace {

namespace gui = platform::gui;
using voldex::bitbutton::kDefault;
using voldex::bitbutton::kFocused;
using voldex::bitbutton::kHighlighted;
using voldex::bitbutton::kMouseOutside;
using voldex::bitbutton::kMousePressed;
using voldex::bitbutton::kStateWord;

// One message as the parent window received it. The parameters stay packed, so a test can compare
// them directly with the words the button should have sent.
struct ParentMessage {
  unsigned message;
  gui::WParam wParam;
  gui::LParam lParam;
};

// The log is a function-local static because the window procedure is a plain function with no
// access to the fixture. SetUp empties it, so counts start at zero in each test.
std::vector<ParentMessage>& ParentLog() {
  static std::vector<ParentMessage> log;
  return log;
}

gui::LResult RecordingParent(gui::Hwnd window, unsigned message, gui::WParam wParam,
                             gui::LParam lParam) {
  // Only clicks and hover notices are logged. Logged or not, the message goes on to DefWindowProc,
  // so the parent otherwise behaves like a default window.
  if (message == gui::kWmCommand || message == gui::kWmButtonHover) {
    ParentLog().push_back({message, wParam, lParam});
  }
  return gui::DefWindowProc(window, message, wParam, lParam);
}

// Counts since the last SetUp; no test clears the log halfway, so later expectations in a test
// include its earlier clicks.
int CountOf(unsigned message) {
  int count = 0;
  for (const ParentMessage& m : ParentLog()) count += m.message == message ? 1 : 0;
  return count;
}

bool SamePixels(const gui::Bitmap& a, const gui::Bitmap& b) {
  // Comparing the sizes first keeps the loops below within both bitmaps.
  if (a.Width() != b.Width() || a.Height() != b.Height()) return false;
  for (int y = 0; y < a.Height(); ++y) {
    for (int x = 0; x < a.Width(); ++x) {
      if (a.Pixel(x, y) != b.Pixel(x, y)) return false;
    }
  }
  return true;
}

// Whether the picture appears unscaled in the capture with its top-left
// corner at that point.
bool ShowsPictureAt(const gui::Bitmap& capture, const gui::Bitmap& picture, gui::Point at) {
  // The picture's own size drives the loops and nothing is clipped: the caller must choose a point
  // at which the whole picture fits inside the capture.
  for (int y = 0; y < picture.Height(); ++y) {
    for (int x = 0; x < picture.Width(); ++x) {
      if (capture.Pixel(at.x + x, at.y + y) != picture.Pixel(x, y)) return false;
    }
  }
  return true;
}

gui::LParam At(int x, int y) {
  // The casts keep a negative coordinate as its 16-bit pattern, so At(-30, 20) carries 65506
  // (0xFFE2) in the x word. That is how a point left of the button is expressed.
  return gui::MakeLParam(static_cast<std::uint16_t>(x), static_cast<std::uint16_t>(y));
}

// The library and the parent's window class are set up once for the whole suite, while the display
// metrics, the parent window and an empty log are renewed for each test. Tests therefore share the
// registered classes but not windows or messages.
class BitButtonTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The load that follows gives only a bare file name, so the program directory is set before
    // it.
    gui::SetProgramDirectory(VOLDEX_BIN_DIR);
    library_ = gui::LoadLibrary("voldexbt.dll");
    gui::WindowClass parentClass;
    parentClass.name = "BitButtonTestParent";
    parentClass.procedure = &RecordingParent;
    gui::RegisterWindowClass(parentClass);
  }
  static void TearDownTestSuite() {
    // Undoes the suite's setup: the parent's class goes first, then the library reference, and the
    // program directory returns to empty.
    gui::UnregisterWindowClass("BitButtonTestParent");
    gui::FreeLibrary(library_);
    gui::SetProgramDirectory({});
  }

  void SetUp() override {
    // A fatal failure here skips the test body, but GoogleTest still calls TearDown, with parent_
    // left at 0.
    ASSERT_NE(library_, nullptr);
    ParentLog().clear();
    // The display must be in place before a button is created, because the button's pictures
    // depend on it. Only a pointer is passed, so display_ has to outlive its use; TearDown resets
    // it to null before the fixture is destroyed.
    gui::SetDisplayMetrics(&display_);
    parent_ = gui::CreateWindow("BitButtonTestParent", "Buttons", gui::kWsVisible, {0, 0, 300, 200},
                                0, 0);
    ASSERT_NE(parent_, 0);
  }
  void TearDown() override {
    gui::DestroyWindow(parent_);
    gui::SetDisplayMetrics(nullptr);
  }

  // The rectangle asks for 60 by 20 pixels, though the class makes the button 43 high. With x =
  // 100 a second button covers 100 to 160, clear of the first one at 10 to 70.
  gui::Hwnd MakeButton(int id, std::uint32_t style = gui::kBsPushButton, int x = 10) {
    return gui::CreateWindow(voldex::bitbutton::kBitButtonClass, "&O",
                             gui::kWsChild | gui::kWsVisible | gui::kWsTabStop | style,
                             {x, 10, x + 60, 30}, parent_, id);
  }

  // Reads the flags the button keeps in its own window word, so the state machine can be checked
  // without painting. Tests mask the result, since several flags can be set together.
  static std::uint16_t State(gui::Hwnd button) { return gui::GetWindowWord(button, kStateWord); }

  // The library's picture with that number, to compare against.
  static std::unique_ptr<gui::Bitmap> Picture(int number) {
    // The caller owns the returned bitmap. It is separate from the one a button holds, so
    // comparisons go by pixels, not by handle.
    return gui::LoadBitmap(library_, static_cast<std::uint16_t>(number));
  }

  // An aid for looking at the result by eye: it checks nothing, and does nothing unless the
  // environment variable names a directory.
  static void SaveScreenshot(gui::Hwnd window, const char* name) {
    const char* directory = std::getenv("VOLDEX_SCREENSHOTS");
    if (directory == nullptr) return;
    std::unique_ptr<gui::Bitmap> capture = gui::CaptureWindow(window);
    gui::ImageSurface surface(*capture);
    surface.SavePng(std::filesystem::path(directory) / name);
  }

  static inline gui::ModuleHandle library_ = nullptr;
  // Height in pixels and number of colours. This matches the first row of the picture table below,
  // so buttons made in the other tests do get pictures.
  gui::FixedDisplayMetrics display_{480, 256};
  gui::Hwnd parent_ = 0;
};

TEST_F(BitButtonTest, LoadingTheLibraryRegistersTheClassAndFreeingItRemovesIt) {
  EXPECT_TRUE(gui::IsWindowClassRegistered("BitButton"));
  EXPECT_NE(gui::GetProcAddress(library_, "BITBUTTONWINFN"), nullptr);
  // The name differs in case from the one the suite loaded, yet must reach the same module. This
  // load and the free after it cancel out, leaving the suite's own reference to keep the class
  // registered.
  gui::ModuleHandle second = gui::LoadLibrary("VOLDEXBT.DLL");
  gui::FreeLibrary(second);
  EXPECT_TRUE(gui::IsWindowClassRegistered("BitButton")) << "still loaded once";
}

TEST_F(BitButtonTest, CreationKeepsPositionAndWidthAndForcesTheHeight) {
  const gui::Hwnd button = MakeButton(300);
  const gui::Rect client = gui::GetClientRect(button);
  EXPECT_EQ(client.Width(), 60);
  // MakeButton asked for a height of 20.
  EXPECT_EQ(client.Height(), 43);
  // Window rectangles are in screen coordinates, so the corner is converted to the parent's client
  // area before it is compared with the requested 10, 10.
  const gui::Point origin = gui::ScreenToClient(
      parent_, {gui::GetWindowRect(button).left, gui::GetWindowRect(button).top});
  EXPECT_EQ(origin, (gui::Point{10, 10}));
}

TEST_F(BitButtonTest, PicturesFollowTheControlIdAndTheDisplay) {
  struct Case {
    int screenHeight;
    long colours;
    int id;
    int normal;   // expected picture number, 0 for none
    int pressed;  // 0 for none
  };
  // Where a button has pictures of its own, the normal one is the ID plus 1000 and the pressed one
  // the ID plus 1004: 301 gives 1301 and 1305. The last row shows that height alone is not enough,
  // since 768 lines with 8 colours give no picture.
  const Case cases[] = {
      {480, 256, 301, 1301, 1305},  // the smallest display that shows pictures
      {768, 1L << 24, 300, 1300, 1304},
      {768, 1L << 24, 310, 1310, 0},
      {768, 1L << 24, 399, 1000, 0},  // no picture of its own: the fallback
      {350, 16, 301, 0, 0},           // no pictures in the 2000 range at all
      {768, 8, 310, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.screenHeight << " px, " << c.colours << " colours, ID " << c.id);
    gui::FixedDisplayMetrics display(c.screenHeight, c.colours);
    // Set before MakeButton, because the button picks its pictures while it is being created.
    gui::SetDisplayMetrics(&display);
    const gui::Hwnd button = MakeButton(c.id);
    // Word 6 of the window holds the handle of the normal picture and word 4 that of the pressed
    // one. A button without a picture yields a null bitmap here.
    const gui::Bitmap* normal = gui::BitmapFromHandle(gui::GetWindowWord(button, 6));
    const gui::Bitmap* pressed = gui::BitmapFromHandle(gui::GetWindowWord(button, 4));
    if (c.normal == 0) {
      EXPECT_EQ(normal, nullptr);
    } else {
      ASSERT_NE(normal, nullptr);
      EXPECT_TRUE(SamePixels(*normal, *Picture(c.normal)));
    }
    if (c.pressed == 0) {
      EXPECT_EQ(pressed, nullptr);
    } else {
      ASSERT_NE(pressed, nullptr);
      EXPECT_TRUE(SamePixels(*pressed, *Picture(c.pressed)));
    }
    gui::DestroyWindow(button);
    // The loop's display object ends with this iteration, so the pointer goes back to the
    // fixture's own metrics first.
    gui::SetDisplayMetrics(&display_);
  }
}

TEST_F(BitButtonTest, DestroyingTheButtonDeletesItsPictures) {
  const gui::Hwnd button = MakeButton(301);
  // The handles are copied out now because the window words are gone once the button is destroyed.
  const gui::BitmapHandle normal = gui::GetWindowWord(button, 6);
  const gui::BitmapHandle pressed = gui::GetWindowWord(button, 4);
  // Both handles must resolve before the destruction; otherwise the null checks at the end would
  // pass without proving anything.
  ASSERT_NE(gui::BitmapFromHandle(normal), nullptr);
  ASSERT_NE(gui::BitmapFromHandle(pressed), nullptr);
  gui::DestroyWindow(button);
  EXPECT_EQ(gui::BitmapFromHandle(normal), nullptr);
  EXPECT_EQ(gui::BitmapFromHandle(pressed), nullptr);
}

TEST_F(BitButtonTest, PaintsNormalPressedAndDefaultStates) {
  const gui::Hwnd button = MakeButton(301);
  const auto normalPicture = Picture(1301);
  const auto pressedPicture = Picture(1305);
  const gui::Colour black = gui::Rgb(0, 0, 0);
  const gui::Colour white = gui::Rgb(255, 255, 255);
  const gui::Colour darkGrey = gui::Rgb(127, 127, 127);

  auto normal = gui::CaptureWindow(button);
  SaveScreenshot(button, "bitbutton_normal.png");
  EXPECT_EQ(normal->Pixel(0, 0), black);
  // The last pixel of the 60 by 43 client area, so the black border is checked at two opposite
  // corners.
  EXPECT_EQ(normal->Pixel(59, 42), black);
  EXPECT_EQ(normal->Pixel(1, 1), white) << "raised frame: light top-left";
  EXPECT_EQ(normal->Pixel(57, 20), darkGrey) << "raised frame: dark right";
  EXPECT_TRUE(ShowsPictureAt(*normal, *normalPicture, {5, 4}));

  // Presses the button by message alone, without mouse, focus or capture.
  gui::SendMessage(button, gui::kBmSetState, 1, 0);
  auto pressed = gui::CaptureWindow(button);
  SaveScreenshot(button, "bitbutton_pressed.png");
  EXPECT_EQ(pressed->Pixel(1, 1), darkGrey) << "sunken frame: all dark";
  EXPECT_TRUE(ShowsPictureAt(*pressed, *pressedPicture, {6, 5})) << "one pixel right and down";

  // The pressed state is cleared before the style changes, so that the capture differs from the
  // normal one by the dotted rectangle alone.
  gui::SendMessage(button, gui::kBmSetState, 0, 0);
  gui::SendMessage(button, gui::kBmSetStyle, gui::kBsDefPushButton, 0);
  auto asDefault = gui::CaptureWindow(button);
  SaveScreenshot(button, "bitbutton_default.png");
  // The dotted rectangle runs on the outline of 4,4 .. 55,38 (over the
  // picture's top row and left of it); nothing else changes.
  int changedOnOutline = 0;
  for (int y = 0; y < 43; ++y) {
    for (int x = 0; x < 60; ++x) {
      const bool onOutline =
          (x >= 4 && x <= 55 && (y == 4 || y == 38)) || (y >= 4 && y <= 38 && (x == 4 || x == 55));
      const bool changed = asDefault->Pixel(x, y) != normal->Pixel(x, y);
      if (!onOutline) {
        // A fatal check, so a wrong picture stops at the first stray pixel instead of reporting
        // thousands.
        ASSERT_FALSE(changed) << x << "," << y;
      } else {
        changedOnOutline += changed ? 1 : 0;
      }
    }
  }
  // The outline has 2 * 52 + 2 * 33 = 170 pixels. A dotted line touches only some of them, and a
  // dot that matches the colour beneath it does not count as a change, hence the loose lower
  // bound.
  EXPECT_GT(changedOnOutline, 40);
}

TEST_F(BitButtonTest, StyleAndStateMessages) {
  const gui::Hwnd plain = MakeButton(300);
  const gui::Hwnd preferred = MakeButton(301, gui::kBsDefPushButton, 100);
  EXPECT_EQ(State(plain) & kDefault, 0);
  EXPECT_NE(State(preferred) & kDefault, 0);
  // The replies are Windows dialog codes: 0x2000 marks a button, 0x0020 an ordinary push button
  // and 0x0010 the default one.
  EXPECT_EQ(gui::SendMessage(plain, gui::kWmGetDialogCode, 0, 0), 0x2020);
  EXPECT_EQ(gui::SendMessage(preferred, gui::kWmGetDialogCode, 0, 0), 0x2010);

  // The dialog manager moves the default: the dotted rectangle follows.
  gui::SendMessage(preferred, gui::kBmSetStyle, gui::kBsPushButton, 0);
  gui::SendMessage(plain, gui::kBmSetStyle, gui::kBsDefPushButton, 0);
  EXPECT_EQ(gui::SendMessage(plain, gui::kWmGetDialogCode, 0, 0), 0x2010);
  EXPECT_EQ(gui::SendMessage(preferred, gui::kWmGetDialogCode, 0, 0), 0x2020);

  EXPECT_EQ(gui::SendMessage(plain, gui::kBmGetState, 0, 0), 0);
  gui::SendMessage(plain, gui::kBmSetState, 7, 0);
  // 7 went in and 1 comes back: the highlight is a single flag, so a nonzero value simply sets it.
  EXPECT_EQ(gui::SendMessage(plain, gui::kBmGetState, 0, 0), 1);
  gui::SendMessage(plain, gui::kBmSetState, 0, 0);
  EXPECT_EQ(gui::SendMessage(plain, gui::kBmGetState, 0, 0), 0);
  EXPECT_EQ(CountOf(gui::kWmCommand), 0) << "state changes alone never click";
}

TEST_F(BitButtonTest, MouseStateMachine) {
  const gui::Hwnd button = MakeButton(301);
  // The expected click in the 16-bit layout: the control ID in wParam, the button's handle in the
  // low word of lParam and the notification code in the high word.
  const ParentMessage click{gui::kWmCommand, 301, gui::MakeLParam(button, gui::kBnClicked)};

  // Press, move out, release: no click, the frame is raised again.
  gui::SendMessage(button, gui::kWmLButtonDown, gui::kMkLButton, At(20, 20));
  // One press does three things: it marks the button as pressed, takes the focus and captures the
  // mouse. The capture is what brings moves and the release to the button when the pointer has
  // left it.
  EXPECT_EQ(State(button) & (kMousePressed | kFocused), kMousePressed | kFocused);
  EXPECT_EQ(gui::GetCapture(), button);
  gui::SendMessage(button, gui::kWmMouseMove, gui::kMkLButton, At(-30, 20));
  EXPECT_NE(State(button) & kMouseOutside, 0);
  gui::SendMessage(button, gui::kWmLButtonUp, 0, At(-30, 20));
  EXPECT_EQ(State(button) & (kMousePressed | kMouseOutside), 0);
  EXPECT_EQ(gui::GetCapture(), 0);
  EXPECT_EQ(CountOf(gui::kWmCommand), 0);

  // Press, move out and back in, release: one click.
  gui::SendMessage(button, gui::kWmLButtonDown, gui::kMkLButton, At(20, 20));
  // x = 200 lies beyond the 60-pixel width; the next move, to 30, 21, is inside again and must
  // clear the outside flag.
  gui::SendMessage(button, gui::kWmMouseMove, gui::kMkLButton, At(200, 20));
  gui::SendMessage(button, gui::kWmMouseMove, gui::kMkLButton, At(30, 21));
  EXPECT_EQ(State(button) & kMouseOutside, 0);
  gui::SendMessage(button, gui::kWmLButtonUp, 0, At(30, 21));
  ASSERT_EQ(CountOf(gui::kWmCommand), 1);
  // Moves are logged as hover notices too, so finding the click at the back also shows that
  // nothing logged followed it.
  const ParentMessage& sent = ParentLog().back();
  EXPECT_EQ(sent.wParam, click.wParam);
  EXPECT_EQ(sent.lParam, click.lParam);
  EXPECT_EQ(State(button) & (kHighlighted | kMousePressed | kMouseOutside), 0);

  // The outermost pixel ring does not count as inside.
  gui::SendMessage(button, gui::kWmLButtonDown, gui::kMkLButton, At(0, 20));
  EXPECT_EQ(State(button) & kMousePressed, 0);
  EXPECT_EQ(gui::GetCapture(), 0);
}

TEST_F(BitButtonTest, EveryMouseMoveNotifiesTheParent) {
  const gui::Hwnd button = MakeButton(316);
  gui::SendMessage(button, gui::kWmMouseMove, 0, At(5, 5));
  gui::SendMessage(button, gui::kWmLButtonDown, gui::kMkLButton, At(5, 5));
  gui::SendMessage(button, gui::kWmMouseMove, gui::kMkLButton, At(90, 5));
  gui::SendMessage(button, gui::kWmLButtonUp, 0, At(90, 5));
  // Only the two moves count, one with the button up and one outside while it is held; the press
  // and the release send no hover notice.
  ASSERT_EQ(CountOf(gui::kWmButtonHover), 2);
  for (const ParentMessage& m : ParentLog()) {
    if (m.message != gui::kWmButtonHover) continue;
    EXPECT_EQ(m.wParam, 316);
    EXPECT_EQ(m.lParam, gui::MakeLParam(button, 0));
  }
}

TEST_F(BitButtonTest, KeyboardStateMachine) {
  const gui::Hwnd button = MakeButton(300);
  gui::SetFocus(button);
  EXPECT_NE(State(button) & kFocused, 0);

  // Space held, then the mouse: nothing until space is released.
  gui::SendMessage(button, gui::kWmKeyDown, gui::kVkSpace, 0);
  EXPECT_NE(State(button) & kHighlighted, 0);
  gui::SendMessage(button, gui::kWmLButtonDown, gui::kMkLButton, At(20, 20));
  gui::SendMessage(button, gui::kWmLButtonUp, 0, At(20, 20));
  // The key owns the press, so the mouse can neither start a second one nor produce a click.
  EXPECT_EQ(State(button) & kMousePressed, 0);
  EXPECT_EQ(CountOf(gui::kWmCommand), 0);
  gui::SendMessage(button, gui::kWmKeyDown, gui::kVkSpace, 0);  // auto-repeat
  gui::SendMessage(button, gui::kWmKeyUp, gui::kVkSpace, 0);
  EXPECT_EQ(CountOf(gui::kWmCommand), 1);
  gui::SendMessage(button, gui::kWmKeyUp, gui::kVkSpace, 0);
  // The second release has no key press before it, so the count stays at one.
  EXPECT_EQ(CountOf(gui::kWmCommand), 1) << "released once, clicked once";

  // Enter works the same; other keys do nothing.
  gui::SendMessage(button, gui::kWmKeyDown, 'A', 0);
  EXPECT_EQ(State(button) & kHighlighted, 0);
  gui::SendMessage(button, gui::kWmKeyDown, gui::kVkReturn, 0);
  gui::SendMessage(button, gui::kWmKeyUp, gui::kVkReturn, 0);
  EXPECT_EQ(CountOf(gui::kWmCommand), 2);

  // A key pressed while the mouse holds the button does not highlight it.
  gui::SendMessage(button, gui::kWmLButtonDown, gui::kMkLButton, At(20, 20));
  gui::SendMessage(button, gui::kWmKeyDown, gui::kVkSpace, 0);
  EXPECT_EQ(State(button) & kHighlighted, 0);
  gui::SendMessage(button, gui::kWmLButtonUp, 0, At(20, 20));
  // The mouse release still clicks, so the key press in between did not disturb the mouse's hold.
  EXPECT_EQ(CountOf(gui::kWmCommand), 3);
}

TEST_F(BitButtonTest, LosingTheFocusEndsAPressAndItsCapture) {
  const gui::Hwnd button = MakeButton(300);
  const gui::Hwnd other = MakeButton(301, gui::kBsPushButton, 100);
  gui::SendMessage(button, gui::kWmLButtonDown, gui::kMkLButton, At(20, 20));
  // Moving out first sets the outside flag as well, so the focus loss has to clear every flag
  // checked below, not just the pressed one.
  gui::SendMessage(button, gui::kWmMouseMove, gui::kMkLButton, At(200, 20));
  ASSERT_EQ(gui::GetCapture(), button);
  gui::SetFocus(other);
  EXPECT_EQ(State(button) & (kFocused | kHighlighted | kMousePressed | kMouseOutside), 0);
  EXPECT_EQ(gui::GetCapture(), 0) << "the mouse is not held by a button no longer pressed";
  // A late release inside the button finds no press in progress and must not click.
  gui::SendMessage(button, gui::kWmLButtonUp, 0, At(20, 20));
  EXPECT_EQ(CountOf(gui::kWmCommand), 0);
}

TEST_F(BitButtonTest, RealMouseEventsReachTheButton) {
  const gui::Hwnd button = MakeButton(302);
  gui::UpdateWindow(parent_);
  // The other tests send window messages themselves. Here Qt events go to the widget behind the
  // button, so their translation into window messages is tested too.
  QWidget* widget = platform::gui::qt::FindWindowRecord(button)->client;
  ASSERT_NE(widget, nullptr);
  // A press and a release at the same inner point, which must arrive as exactly one click.
  QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
  ASSERT_EQ(CountOf(gui::kWmCommand), 1);
  EXPECT_EQ(ParentLog().back().wParam, 302);
}

}  // namespace
