/*
 * Checks how windows paint, move, show and enable, both through the window functions and on the Qt
 * widgets behind them. Each test starts with a hidden top-level window, one child and an empty
 * log. Painting is scripted by giving the recorder actions for the paint and erase messages, then
 * triggered either by grabbing the widget into an image or by marking an area and calling
 * UpdateWindow. Tests that depend on marking show the window first and drop what that first
 * showing recorded.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QTest>
#include <QWidget>

#include <optional>

#include "platform/gui/windows/qt/qt_windows.h"
#include "platform/gui/windows/window.h"
#include "platform/gui/windows/window_messages.h"
#include "tests/gui/window_recorder.h"

namespace {

namespace gui = platform::gui;
using voldex::test::InputWidget;
using voldex::test::RecordedMessage;
using voldex::test::WindowRecorder;

constexpr gui::Colour kRed = gui::Rgb(255, 0, 0);
constexpr gui::Colour kBlue = gui::Rgb(0, 0, 255);
constexpr gui::Colour kGreen = gui::Rgb(0, 128, 0);

// Drops the alpha that QImage adds, so that the result compares equal to a gui::Rgb colour.
gui::Colour PixelOf(const QImage& image, int x, int y) {
  const QRgb pixel = image.pixel(x, y);
  return gui::Rgb(qRed(pixel), qGreen(pixel), qBlue(pixel));
}

// What a paint saw of its session.
struct SeenPaint {
  gui::Rect rect;
  // True when the erase message was answered with 0, which leaves the background to the painter.
  bool erase = false;
};

class WindowPaintTest : public testing::Test {
 protected:
  void SetUp() override {
    // Rectangles hold left, top, right and bottom, so this window is 300 x 200. The child below is
    // 100 x 50 and starts at 110, 120 on the screen.
    top_ = recorder_.TopLevel({100, 100, 400, 300});
    child_ = recorder_.Child(top_, 1, {10, 20, 110, 70});
    recorder_.Clear();
  }

  // The child paints red in its top-left 10 x 10 pixels through a paint
  // session, and its erasing fills the client area blue.
  void PaintRedOnBlue() {
    recorder_.On(gui::kWmPaint, [this](gui::Hwnd window, gui::WParam, gui::LParam) {
      // Opening the session is what sends the erase message, so the log shows the paint before the
      // erasing although the blue is drawn first.
      gui::PaintSession paint(window);
      paint.dc().FillRect({0, 0, 10, 10}, {.colour = kRed});
      seen_.push_back({paint.paintRect(), paint.erase()});
    });
    // With an answer set, the recorder returns right after the action and DefWindowProc never gets
    // to handle the paint a second time.
    recorder_.Answer(gui::kWmPaint, 0);
    recorder_.On(gui::kWmEraseBackground, [](gui::Hwnd window, gui::WParam dc, gui::LParam) {
      // The erase message carries the device context in its wParam.
      gui::ParamAs<gui::DeviceContext>(dc)->FillRect(gui::GetClientRect(window), {.colour = kBlue});
    });
    recorder_.Answer(gui::kWmEraseBackground, 1);
  }

  void ShowAndWait() {
    gui::ShowWindow(top_, gui::kSwShow);
    // Showing paints on its own, at a time the window system chooses. Waiting for it before
    // clearing keeps those messages out of what a test counts.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(gui::qt::FrameWidget(top_)));
    recorder_.Clear();
    seen_.clear();
  }

  WindowRecorder recorder_;
  gui::Hwnd top_ = 0;
  gui::Hwnd child_ = 0;
  std::vector<SeenPaint> seen_;
};

TEST_F(WindowPaintTest, APaintSessionErasesFirstAndDrawsOnTheWindow) {
  PaintRedOnBlue();
  const QImage image = InputWidget(child_)->grab().toImage();
  EXPECT_EQ(PixelOf(image, 5, 5), kRed);
  // Right and bottom edges are exclusive, so the red square ends at pixel 9 and 10, 10 is the
  // first blue one. Pixel 99, 49 is the last of the 100 x 50 area.
  EXPECT_EQ(PixelOf(image, 10, 10), kBlue);
  EXPECT_EQ(PixelOf(image, 99, 49), kBlue);
  EXPECT_EQ(recorder_.MessagesOf(child_),
            (std::vector<unsigned>{gui::kWmPaint, gui::kWmEraseBackground}));
  ASSERT_EQ(seen_.size(), 1u);
  EXPECT_EQ(seen_[0].rect, (gui::Rect{0, 0, 100, 50}));
  EXPECT_FALSE(seen_[0].erase) << "the background was erased";
}

TEST_F(WindowPaintTest, AnErasingLeftUndoneIsSaid) {
  PaintRedOnBlue();
  // The empty action removes the blue filling and the answer 0 replaces the 1 set by
  // PaintRedOnBlue, so the session must report the erasing as still to do.
  recorder_.On(gui::kWmEraseBackground, nullptr);
  recorder_.Answer(gui::kWmEraseBackground, 0);
  InputWidget(child_)->grab();
  ASSERT_EQ(seen_.size(), 1u);
  EXPECT_TRUE(seen_[0].erase);
}

TEST_F(WindowPaintTest, TheDefaultPaintsTheClassBackground) {
  // DefWindowProc is the whole procedure here, so the green can come from nowhere but the class
  // background.
  ASSERT_TRUE(gui::RegisterWindowClass(
      {.name = "GreenWindow", .procedure = gui::DefWindowProc, .background = {.colour = kGreen}}));
  const gui::Hwnd green = gui::CreateWindow("GreenWindow", "", gui::kWsChild | gui::kWsVisible,
                                            {0, 0, 30, 30}, top_, 2);
  const QImage image = InputWidget(green)->grab().toImage();
  EXPECT_EQ(PixelOf(image, 0, 0), kGreen);
  EXPECT_EQ(PixelOf(image, 29, 29), kGreen);
  // The recorder destroys just the windows made through its own functions, so this one is
  // destroyed here, before its class is unregistered.
  gui::DestroyWindow(green);
  gui::UnregisterWindowClass("GreenWindow");
}

TEST_F(WindowPaintTest, UpdateWindowPaintsWhatWasMarkedAtOnce) {
  PaintRedOnBlue();
  ShowAndWait();
  gui::UpdateWindow(child_);
  EXPECT_TRUE(recorder_.log().empty()) << "nothing was marked";

  const gui::Rect part{20, 10, 40, 30};
  gui::InvalidateRect(child_, &part, true);
  EXPECT_TRUE(recorder_.log().empty()) << "marking paints nothing yet";
  gui::UpdateWindow(child_);
  EXPECT_EQ(recorder_.MessagesOf(child_),
            (std::vector<unsigned>{gui::kWmPaint, gui::kWmEraseBackground}));
  ASSERT_EQ(seen_.size(), 1u);
  // The session's rectangle is the marked part, not the whole 100 x 50 client area.
  EXPECT_EQ(seen_[0].rect, part);

  recorder_.Clear();
  // A null rectangle marks the whole client area, and false asks for no erasing, so the paint
  // comes without an erase message.
  gui::InvalidateRect(child_, nullptr, false);
  gui::UpdateWindow(child_);
  EXPECT_EQ(recorder_.MessagesOf(child_), std::vector<unsigned>{gui::kWmPaint})
      << "no erasing was asked for";

  recorder_.Clear();
  gui::UpdateWindow(child_);
  EXPECT_TRUE(recorder_.log().empty()) << "the paint validated the window";
}

TEST_F(WindowPaintTest, ASessionOutsideAPaintDrawsNowhere) {
  ShowAndWait();
  gui::InvalidateRect(child_, nullptr, true);
  {
    // Opened outside a paint message, the session has an empty rectangle and sends no erase
    // message. It still counts as having painted, so UpdateWindow finds nothing left to do.
    gui::PaintSession paint(child_);
    paint.dc().FillRect({0, 0, 100, 50}, {.colour = kRed});
    EXPECT_EQ(paint.paintRect(), gui::Rect{});
  }
  EXPECT_TRUE(recorder_.Only({gui::kWmEraseBackground}).empty());
  gui::UpdateWindow(child_);
  EXPECT_TRUE(recorder_.Only({gui::kWmPaint}).empty()) << "the session validated the window";
}

TEST_F(WindowPaintTest, MovingTellsOnlyWhatChanged) {
  // These are the position and size the child already has, so neither message may be sent.
  gui::MoveWindow(child_, 10, 20, 100, 50, true);
  EXPECT_TRUE(recorder_.Only({gui::kWmSize, gui::kWmMove}).empty());
  // Changes the size alone and gives one kWmSize. The next call changes the position alone and
  // gives one kWmMove.
  gui::MoveWindow(child_, 10, 20, 120, 43, false);
  gui::MoveWindow(child_, 15, 25, 120, 43, false);
  EXPECT_EQ(recorder_.Only({gui::kWmSize, gui::kWmMove}),
            (std::vector<RecordedMessage>{
                {child_, gui::kWmSize, gui::kSizeRestored, gui::MakeLParam(120, 43)},
                {child_, gui::kWmMove, 0, gui::MakeLParam(15, 25)},
            }));
  EXPECT_EQ(gui::GetClientRect(child_), (gui::Rect{0, 0, 120, 43}));
  // The child's 15, 25 is added to the parent's 100, 100, giving 115, 125. Adding the size 120 x
  // 43 gives 235, 168.
  EXPECT_EQ(gui::GetWindowRect(child_), (gui::Rect{115, 125, 235, 168}));
  EXPECT_EQ(gui::GetWindowRect(top_), (gui::Rect{100, 100, 400, 300}));
  EXPECT_EQ(gui::ClientToScreen(child_, {1, 2}), (gui::Point{116, 127}));
  EXPECT_EQ(gui::ScreenToClient(child_, {116, 127}), (gui::Point{1, 2}));
}

TEST_F(WindowPaintTest, OnlyAMoveWithRepaintMarksTheWindow) {
  ShowAndWait();
  // The size does change here, so the missing paint is due to the false flag and not to a move
  // without effect.
  gui::MoveWindow(child_, 10, 20, 100, 43, false);
  gui::UpdateWindow(child_);
  EXPECT_TRUE(recorder_.Only({gui::kWmPaint}).empty());
  gui::MoveWindow(child_, 10, 20, 100, 50, true);
  gui::UpdateWindow(child_);
  EXPECT_EQ(recorder_.Only({gui::kWmPaint}).size(), 1u);
}

TEST_F(WindowPaintTest, SetWindowPosKeepsWhatItsFlagsKeep) {
  // The zeros for the position are ignored because of kSwpNoMove. The corner stays at 110, 120 and
  // the new size puts the other one at 140, 160.
  gui::SetWindowPos(child_, 0, 0, 0, 30, 40, gui::kSwpNoMove | gui::kSwpNoZOrder);
  EXPECT_EQ(gui::GetWindowRect(child_), (gui::Rect{110, 120, 140, 160}));
  // Now the size is the part ignored: 30 x 40 is kept while the corner goes to 101, 102.
  gui::SetWindowPos(child_, 0, 1, 2, 0, 0, gui::kSwpNoSize | gui::kSwpNoZOrder);
  EXPECT_EQ(gui::GetWindowRect(child_), (gui::Rect{101, 102, 131, 142}));
  gui::SetWindowPos(child_, 0, 0, 0, 0, 0,
                    gui::kSwpNoSize | gui::kSwpNoMove | gui::kSwpNoZOrder | gui::kSwpHideWindow);
  EXPECT_FALSE(gui::IsWindowVisible(child_));
}

TEST_F(WindowPaintTest, ShowingAndVisibility) {
  EXPECT_FALSE(gui::IsWindowVisible(child_)) << "its parent is hidden";
  // ShowWindow returns whether the window was visible before, so the first call gives false and
  // the repeated one true.
  EXPECT_FALSE(gui::ShowWindow(top_, gui::kSwShow));
  EXPECT_TRUE(gui::IsWindowVisible(child_));
  EXPECT_TRUE(gui::ShowWindow(top_, gui::kSwShow));
  EXPECT_TRUE(gui::ShowWindow(child_, gui::kSwHide));
  EXPECT_FALSE(gui::IsWindowVisible(child_));
  EXPECT_FALSE(gui::ShowWindow(child_, gui::kSwHide));
  EXPECT_FALSE(InputWidget(child_)->isVisible());
  // Calls that change nothing send nothing, and the child hears nothing of its parent being shown.
  EXPECT_EQ(recorder_.Only({gui::kWmShowWindow}),
            (std::vector<RecordedMessage>{{top_, gui::kWmShowWindow, 1},
                                          {child_, gui::kWmShowWindow, 0}}));
}

TEST_F(WindowPaintTest, EnablingTellsTheWindowOncePerChange) {
  EXPECT_TRUE(gui::IsWindowEnabled(child_));
  EXPECT_FALSE(gui::EnableWindow(child_, false));
  // EnableWindow returns whether the window was disabled before. This second call changes nothing,
  // so it adds no message and two remain in the log.
  EXPECT_TRUE(gui::EnableWindow(child_, false));
  EXPECT_FALSE(gui::IsWindowEnabled(child_));
  EXPECT_NE(gui::GetWindowStyle(child_) & gui::kWsDisabled, 0u);
  EXPECT_TRUE(gui::EnableWindow(child_, true));
  EXPECT_EQ(
      recorder_.Only({gui::kWmEnable}),
      (std::vector<RecordedMessage>{{child_, gui::kWmEnable, 0}, {child_, gui::kWmEnable, 1}}));
}

TEST_F(WindowPaintTest, WindowsMadeDisabledStartDisabled) {
  const gui::Hwnd disabled = gui::CreateWindow(
      WindowRecorder::kClass, "", gui::kWsChild | gui::kWsDisabled, {0, 0, 5, 5}, top_, 3);
  EXPECT_FALSE(gui::IsWindowEnabled(disabled));
  EXPECT_FALSE(InputWidget(disabled)->isEnabled());
  gui::DestroyWindow(disabled);
}

TEST_F(WindowPaintTest, DisablingAnOwnerLeavesItsOwnedWindowsEnabled) {
  // Without kWsChild, top_ becomes the owner and not the parent.
  const gui::Hwnd owned = gui::CreateWindow(WindowRecorder::kClass, "", 0, {0, 0, 50, 50}, top_, 0);
  const gui::Hwnd control = recorder_.Child(owned, 1, {0, 0, 10, 10});
  gui::EnableWindow(top_, false);
  EXPECT_TRUE(gui::IsWindowEnabled(owned));
  // Qt disables the child widgets of a disabled widget, so the owned window's widgets are checked
  // as well as its window state. The real child of top_ does follow it.
  EXPECT_TRUE(gui::qt::FrameWidget(owned)->isEnabled()) << "a modal dialog's owner is disabled";
  EXPECT_TRUE(InputWidget(control)->isEnabled());
  EXPECT_FALSE(InputWidget(child_)->isEnabled());
  gui::EnableWindow(top_, true);
  EXPECT_TRUE(InputWidget(child_)->isEnabled());
  gui::DestroyWindow(owned);
}

}  // namespace
