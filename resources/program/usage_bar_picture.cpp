#include <array>

#include "resources/program/picture_canvas.h"
#include "resources/program/program_picture.h"

namespace voldex::resources {

namespace {

// The volume information dialog's usage bar: a raised plate with a sunken
// trough that the dialog fills, from (13, 8), with up to 200 × 18 pixels of
// used and free space, and a scale of tens under it.
constexpr int kWidth = 226;
constexpr int kHeight = 34;
constexpr int kTroughLeft = 13;
constexpr int kTroughTop = 8;
constexpr int kTroughWidth = 200;
constexpr int kTroughHeight = 18;
constexpr int kTickStep = kTroughWidth / 10;

consteval auto DrawUsageBar() {
  PictureCanvas<kWidth, kHeight> canvas('l');
  canvas.Bevel(0, 0, kWidth, kHeight, 'W', 'd');
  canvas.Bevel(kTroughLeft - 1, kTroughTop - 1, kTroughLeft + kTroughWidth + 1,
               kTroughTop + kTroughHeight + 1, 'd', 'W');
  canvas.Fill(kTroughLeft, kTroughTop, kTroughLeft + kTroughWidth, kTroughTop + kTroughHeight, 'K');
  const int tickTop = kTroughTop + kTroughHeight + 2;
  for (int tick = 0; tick <= 10; ++tick) {
    const int x = kTroughLeft + tick * kTickStep - (tick == 10 ? 1 : 0);
    const int length = tick % 5 == 0 ? 3 : 1;
    canvas.Line(x, tickTop, x, tickTop + length, 'K');
  }
  return canvas.Bytes();
}

constexpr auto kUsageBar = DrawUsageBar();

constexpr std::array kEntries = {
    NamedPicture(platform::gui::ResourceType::kBitmap, "STUFFOMETER", kUsageBar),
};

}  // namespace

std::span<const platform::gui::ResourceEntry> UsageBarPicture() {
  return kEntries;
}

}  // namespace voldex::resources
