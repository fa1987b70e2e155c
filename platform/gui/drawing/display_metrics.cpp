/*
 * Answers how tall the screen is and how many colours it shows, from the installed DisplayMetrics
 * or, without one, from the primary screen. Both free functions go through Metrics(), which looks
 * at the shared pointer on each call, so a switch counts at once.
 */
#include "platform/gui/drawing/display_metrics.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

namespace platform::gui {
namespace {

// Deeper screens spend their extra bits on alpha, not on more colours.
constexpr int kMaxColourBits = 24;
constexpr int kHeightWithoutScreen = 480;

const DisplayMetrics* installed = nullptr;

const QScreen* PrimaryScreen() {
  // Screens exist only under a QGuiApplication; without one the callers use their fixed figures.
  return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr
             ? QGuiApplication::primaryScreen()
             : nullptr;
}

const DisplayMetrics& Metrics() {
  static const ScreenDisplayMetrics screen;
  return installed != nullptr ? *installed : screen;
}

}  // namespace

int ScreenDisplayMetrics::ScreenHeight() const {
  const QScreen* screen = PrimaryScreen();
  return screen != nullptr ? screen->geometry().height() : kHeightWithoutScreen;
}

long ScreenDisplayMetrics::ColourCount() const {
  const QScreen* screen = PrimaryScreen();
  const int bits =
      screen != nullptr ? std::clamp(screen->depth(), 1, kMaxColourBits) : kMaxColourBits;
  // A depth of 32 is clamped to 24 and gives 16777216.
  return 1L << bits;
}

void SetDisplayMetrics(const DisplayMetrics* metrics) {
  installed = metrics;
}

int ScreenHeight() {
  return Metrics().ScreenHeight();
}

long ColourCount() {
  return Metrics().ColourCount();
}

}  // namespace platform::gui
