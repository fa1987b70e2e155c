/*
 * Checks that ScreenHeight and ColourCount describe the primary screen until SetDisplayMetrics
 * puts other metrics in their place, and describe it again after nullptr.
 */
#include "platform/gui/drawing/display_metrics.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>

namespace voldex::test {
namespace {

using platform::gui::ColourCount;
using platform::gui::FixedDisplayMetrics;
using platform::gui::ScreenHeight;
using platform::gui::SetDisplayMetrics;

TEST(DisplayMetricsTest, DefaultIsThePrimaryScreen) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(ScreenHeight(), screen->geometry().height());
  // Depths above 24 bits count as 24, so a 32-bit screen gives 1L << 24, or 16777216 colours.
  const int bits = std::min(screen->depth(), 24);
  EXPECT_EQ(ColourCount(), 1L << bits);
}

TEST(DisplayMetricsTest, TestsSetASmallFewColouredScreen) {
  const int realHeight = ScreenHeight();
  const long realColours = ColourCount();
  const FixedDisplayMetrics ega(350, 16);
  SetDisplayMetrics(&ega);
  EXPECT_EQ(ScreenHeight(), 350);
  EXPECT_EQ(ColourCount(), 16);
  // Also keeps the small screen from leaking into later tests.
  SetDisplayMetrics(nullptr);
  EXPECT_EQ(ScreenHeight(), realHeight);
  EXPECT_EQ(ColourCount(), realColours);
}

}  // namespace
}  // namespace voldex::test
