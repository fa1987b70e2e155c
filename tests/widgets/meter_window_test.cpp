/*
 * Runs real meter windows and judges them by the state they report and by captured pixels. Shown
 * captures the dial's part of the window, and ExpectNeedleOnly compares it with the bare dial from
 * MeterDial. The order of calls matters: Create makes the window, the first paint draws the
 * needle, and from then on SetMeterValue moves it by exclusive-or, while a value set earlier is
 * only kept. Tests of a moving needle therefore paint the meter first, most of them through
 * PaintedMeterTest.
 */
#include "widgets/meter/meter_window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/gui/drawing/fonts.h"
#include "platform/gui/drawing/image_surface.h"
#include "platform/gui/drawing/system_colours.h"
#include "platform/gui/drawing/window_capture.h"
#include "platform/gui/windows/application.h"
#include "platform/gui/windows/window.h"
#include "platform/gui/windows/window_messages.h"
#include "platform/gui/windows/window_object.h"
#include "tests/gui/image_screenshots.h"
#include "tests/gui/popup_frame_checks.h"
#include "tests/widgets/meter_pixels.h"

namespace voldex {
namespace {

using platform::gui::Bitmap;
using platform::gui::Point;
using test::ExpectedNeedleEnd;
using test::ExpectNeedleOnly;
using test::FreshMeterAt;
using test::MeterDial;
using test::SamePixels;
using test::Shown;

// The fixed end of the needle, in the dial's coordinates. A meter that has not painted yet reports
// this point as its needle end too, having drawn no needle.
constexpr Point kPivot = {75, 90};

// Copies the shot onto a surface of its own size, because test::SaveScreenshot takes a surface.
// The test:: is needed: the bare name would find this function instead.
void SaveScreenshot(const Bitmap& shot, const std::string& name) {
  platform::gui::ImageSurface surface(shot.Width(), shot.Height(), platform::gui::Rgb(0, 0, 0));
  surface.dc().DrawBitmap(shot, {0, 0});
  test::SaveScreenshot(surface, name);
}

// A meter whose window has been painted once, its needle at 0.
class PaintedMeterTest : public ::testing::Test {
 protected:
  // A failed assertion here keeps the test body from running, so the tests can use dial_ and the
  // window unchecked. Shown is called for the paint it causes, and its picture is dropped.
  void SetUp() override {
    ASSERT_NE(dial_, nullptr) << "the test program publishes no \"Meter\" picture";
    ASSERT_TRUE(meter_.Create());
    Shown(meter_);
    ASSERT_TRUE(meter_.painted());
  }

  std::unique_ptr<Bitmap> dial_ = MeterDial();
  MeterWindow meter_{0, "Reading catalog..."};
};

TEST(MeterWindowTest, NewMeterIsAPopUpTheSizeOfItsPictureAt100100OwnedByItsParent) {
  platform::gui::FrameWindow owner("Owner");
  ASSERT_TRUE(owner.Create({0, 0, 300, 200}));
  MeterWindow meter(owner.handle(), "Copying File...");
  EXPECT_EQ(meter.value(), -1);
  EXPECT_EQ(meter.needleEnd(), kPivot);
  EXPECT_EQ(meter.handle(), 0) << "the window comes only with Create";

  ASSERT_TRUE(meter.Create());
  const platform::gui::Hwnd window = meter.handle();
  EXPECT_EQ(platform::gui::GetClassName(window), "MeterWindow");
  EXPECT_EQ(platform::gui::GetWindowText(window), "Copying File...");
  EXPECT_EQ(platform::gui::GetParent(window), owner.handle());
  EXPECT_TRUE(platform::gui::IsWindowVisible(window));
  const int width = std::max(148, platform::gui::CaptionWidth("Copying File..."));
  EXPECT_EQ(platform::gui::GetClientRect(window), (platform::gui::Rect{0, 0, width, 118}));
  // The dial is centred in the spare width, rounded down: a client 181 wide leaves 33, so the dial
  // starts at 16.
  EXPECT_EQ(meter.pictureLeft(), (width - 148) / 2);
  const platform::gui::Rect placed = platform::gui::GetWindowRect(window);
  EXPECT_EQ(placed.left, 100);
  EXPECT_EQ(placed.top, 100);
}

// The meter offered close, minimise, maximise and resize, and its caption
// had no room beside them.
TEST(MeterWindowTest, TheDesktopOffersNothingToCloseOrResizeTheMeterWith) {
  platform::gui::FrameWindow owner("Owner");
  ASSERT_TRUE(owner.Create({0, 0, 300, 200}));
  platform::gui::ShowWindow(owner.handle(), platform::gui::kSwShow);
  MeterWindow meter(owner.handle(), "Reading catalog...");
  ASSERT_TRUE(meter.Create());
  test::ExpectCaptionedPopUp(meter.handle(), owner.handle());
  // Wide enough for the caption, the dial centred on the button face.
  const platform::gui::Rect client = platform::gui::GetClientRect(meter.handle());
  EXPECT_EQ(client.Width(), platform::gui::CaptionWidth("Reading catalog..."));
  EXPECT_GT(client.Width(), 148);
  EXPECT_EQ(client.Height(), 118);
  Shown(meter);
  const auto shot = platform::gui::CaptureWindow(meter.handle());
  ASSERT_NE(shot, nullptr);
  // The outermost columns and the ones touching the dial on either side. They lie off the dial
  // only when the client is wider than its 148 pixels.
  for (const int x : {0, meter.pictureLeft() - 1, meter.pictureLeft() + 148, client.right - 1}) {
    EXPECT_EQ(shot->Pixel(x, 60), platform::gui::system_colour::kButtonFace) << x;
  }
  SaveScreenshot(*shot, "meter");
}

TEST(MeterWindowTest, FirstPaintShowsTheDialWithTheNeedleAtZero) {
  const auto dial = MeterDial();
  ASSERT_NE(dial, nullptr);
  MeterWindow meter(0, "Reading catalog...");
  ASSERT_TRUE(meter.Create());
  EXPECT_FALSE(meter.painted());
  const auto shot = Shown(meter);
  EXPECT_TRUE(meter.painted());
  // Painting does not turn -1 into 0: the needle stands at zero while the value still says that
  // none was set.
  EXPECT_EQ(meter.value(), -1);
  EXPECT_EQ(meter.needleEnd(), (Point{38, 85}));
  ExpectNeedleOnly(*dial, *shot, {38, 85});
}

TEST_F(PaintedMeterTest, NeedleAtEveryStepLiesWhereTheDialMarksIt) {
  // One meter goes through all 21 steps, so a needle left over from the step before fails as a
  // change off the line. The first step sets 0 where the needle already stands; a single further
  // exclusive-or drawing there would erase it.
  for (int percent = 0; percent <= 100; percent += 5) {
    SCOPED_TRACE(percent);
    meter_.SetMeterValue(percent);
    EXPECT_EQ(meter_.value(), percent);
    EXPECT_EQ(meter_.needleEnd(), ExpectedNeedleEnd(percent));
    const auto shot = Shown(meter_);
    ExpectNeedleOnly(*dial_, *shot, ExpectedNeedleEnd(percent));
    if (percent % 50 == 0) SaveScreenshot(*shot, "meter_" + std::to_string(percent));
  }
}

// Drawing the same line twice by exclusive-or restores the dial, so erasing works only with the
// exact end last drawn. From 100 to 35 the line to {114, 76} has to be drawn again before the one
// to {51, 53}. The comparison with a fresh meter shows that the path taken leaves no trace.
TEST_F(PaintedMeterTest, MovingTheNeedleErasesTheOldOneExactly) {
  // Forwards, backwards, by leaps and back to where it started.
  for (const int percent : {50, 100, 35, 40, 0, 95, 5, 60, 55, 0}) {
    SCOPED_TRACE(percent);
    meter_.SetMeterValue(percent);
    const auto shot = Shown(meter_);
    ExpectNeedleOnly(*dial_, *shot, ExpectedNeedleEnd(percent));
    EXPECT_TRUE(SamePixels(*shot, *FreshMeterAt(percent)));
  }
}

TEST_F(PaintedMeterTest, ValuesOffTheStepsLeaveTheNeedleWhereItWas) {
  meter_.SetMeterValue(50);
  const auto atFifty = Shown(meter_);
  // Numbers between the steps, and multiples of five outside 0 to 100. Each is stored as the value
  // but moves nothing, so the value and the needle's place are separate state: the later move to
  // 60 has to erase the needle at 50, not one worked out from 1000.
  for (const int percent : {7, 52, 99, 101, 105, 150, -2, -5, 1000}) {
    SCOPED_TRACE(percent);
    meter_.SetMeterValue(percent);
    EXPECT_EQ(meter_.value(), percent);
    EXPECT_EQ(meter_.needleEnd(), ExpectedNeedleEnd(50));
    EXPECT_TRUE(SamePixels(*Shown(meter_), *atFifty));
  }
  // The needle kept is the one taken away by the next step.
  meter_.SetMeterValue(60);
  ExpectNeedleOnly(*dial_, *Shown(meter_), ExpectedNeedleEnd(60));
}

// -1 is the one negative value here that moves the needle; -2 and -5 in the test above leave it
// alone.
TEST_F(PaintedMeterTest, MinusOneIsTheZeroOfANewMeter) {
  meter_.SetMeterValue(80);
  meter_.SetMeterValue(-1);
  EXPECT_EQ(meter_.needleEnd(), ExpectedNeedleEnd(0));
  ExpectNeedleOnly(*dial_, *Shown(meter_), ExpectedNeedleEnd(0));
}

TEST(MeterWindowTest, ValueSetBeforeTheFirstPaintIsOnlyKeptUntilThePaintShowsIt) {
  const auto dial = MeterDial();
  ASSERT_NE(dial, nullptr);
  MeterWindow meter(0, "Reading catalog...");
  ASSERT_TRUE(meter.Create());
  meter.SetMeterValue(30);
  // Replaces the 30, which must never be drawn. With no needle on the window yet there is nothing
  // to erase, so the needle end stays at the pivot until the paint goes straight to 65.
  meter.SetMeterValue(65);
  EXPECT_FALSE(meter.painted());
  EXPECT_EQ(meter.value(), 65);
  EXPECT_EQ(meter.needleEnd(), kPivot);
  ExpectNeedleOnly(*dial, *Shown(meter), ExpectedNeedleEnd(65));
}

// Counts the paint messages the meter's window answers.
class PaintCountingMeter : public MeterWindow {
 public:
  using MeterWindow::MeterWindow;
  int paints = 0;

 protected:
  platform::gui::LResult WindowProc(unsigned message, platform::gui::WParam wParam,
                                    platform::gui::LParam lParam) override {
    // Counts and then passes the message on, because the base class still has to do the painting.
    if (message == platform::gui::kWmPaint) ++paints;
    return MeterWindow::WindowProc(message, wParam, lParam);
  }
};

TEST(MeterWindowTest, MovedNeedleShowsAtOnceAndAValueThatDoesNotMoveItRedrawsNothing) {
  PaintCountingMeter meter(0, "Reading catalog...");
  ASSERT_TRUE(meter.Create());
  // Uses up paints still waiting from Create, so that they are not counted against the calls
  // below.
  platform::gui::ProcessPendingMessages();
  Shown(meter);
  ASSERT_TRUE(meter.painted());

  int before = meter.paints;
  meter.SetMeterValue(50);
  // No messages are processed between the call and this check, so the paint has to be answered
  // within SetMeterValue itself.
  EXPECT_GT(meter.paints, before) << "the moved needle waits for the message loop";
  const auto atFifty = Shown(meter);

  before = meter.paints;
  meter.SetMeterValue(50);
  // 50 is where the needle already stands, and 53 is off the steps.
  meter.SetMeterValue(53);
  EXPECT_EQ(meter.paints, before);
  EXPECT_TRUE(SamePixels(*Shown(meter), *atFifty));
}

TEST_F(PaintedMeterTest, UserCannotCloseTheMeterButItsCallerCan) {
  const platform::gui::Hwnd window = meter_.handle();
  // Closing is tried through the system menu's command and by a direct close message. Pending
  // messages are then processed, so a close that was merely posted would show as well.
  platform::gui::SendMessage(window, platform::gui::kWmSysCommand, platform::gui::kScClose, 0);
  platform::gui::SendMessage(window, platform::gui::kWmClose, 0, 0);
  platform::gui::ProcessPendingMessages();
  EXPECT_TRUE(platform::gui::IsWindow(window));
  EXPECT_TRUE(platform::gui::IsWindowVisible(window));

  EXPECT_TRUE(meter_.Destroy());
  EXPECT_FALSE(platform::gui::IsWindow(window));
  EXPECT_EQ(meter_.handle(), 0);
}

TEST(MeterWindowTest, WindowGoesWithItsObject) {
  platform::gui::Hwnd window = 0;
  {
    MeterWindow meter(0, "Reading catalog...");
    ASSERT_TRUE(meter.Create());
    // Copied while the meter exists, since its handle cannot be asked for once the block has ended
    // and the destructor has run.
    window = meter.handle();
    Shown(meter);
    meter.SetMeterValue(20);
  }
  EXPECT_FALSE(platform::gui::IsWindow(window));
}

}  // namespace
}  // namespace voldex
