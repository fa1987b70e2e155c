#pragma once

namespace platform::gui {

// What the program asks of the display: how tall the screen is and how many
// colours it shows (the buttons choose their pictures by these).
class DisplayMetrics {
 public:
  virtual ~DisplayMetrics() = default;
  virtual int ScreenHeight() const = 0;
  virtual long ColourCount() const = 0;
};

// The primary screen: its height in pixels and 2 to the power of its depth,
// at most 2^24. Without a screen, 480 pixels and 2^24 colours.
class ScreenDisplayMetrics : public DisplayMetrics {
 public:
  int ScreenHeight() const override;
  long ColourCount() const override;
};

// A display of fixed figures, for tests of small or few-coloured screens.
class FixedDisplayMetrics : public DisplayMetrics {
 public:
  FixedDisplayMetrics(int screenHeight, long colours)
      : screenHeight_(screenHeight), colours_(colours) {}
  int ScreenHeight() const override { return screenHeight_; }
  long ColourCount() const override { return colours_; }

 private:
  int screenHeight_;
  long colours_;
};

// Installs the metrics that ScreenHeight and ColourCount answer; nullptr
// puts the primary screen back. The caller keeps ownership.
void SetDisplayMetrics(const DisplayMetrics* metrics);
int ScreenHeight();
long ColourCount();

}  // namespace platform::gui
