#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace voldex::resources {

struct PaletteColour {
  std::uint8_t red;
  std::uint8_t green;
  std::uint8_t blue;
  char key;  // the character that names the colour in pixel art
};

// The platform's standard 16-colour palette in colour-table order. Lower-case
// keys are the dark (128) shades, upper-case keys the bright (255) ones.
inline constexpr std::array<PaletteColour, 16> kStandardPalette = {{
    {0, 0, 0, 'K'},        // black
    {128, 0, 0, 'r'},      // dark red
    {0, 128, 0, 'g'},      // dark green
    {128, 128, 0, 'y'},    // dark yellow
    {0, 0, 128, 'b'},      // dark blue
    {128, 0, 128, 'm'},    // dark magenta
    {0, 128, 128, 'c'},    // dark cyan
    {128, 128, 128, 'd'},  // dark grey
    {192, 192, 192, 'l'},  // light grey, the button face
    {255, 0, 0, 'R'},      // red
    {0, 255, 0, 'G'},      // green
    {255, 255, 0, 'Y'},    // yellow
    {0, 0, 255, 'B'},      // blue
    {255, 0, 255, 'M'},    // magenta
    {0, 255, 255, 'C'},    // cyan
    {255, 255, 255, 'W'},  // white
}};

// In an icon's pixel art: a pixel where the background shows through.
inline constexpr char kTransparentKey = '.';

// The colour-table index a pixel-art key names, -1 for a character that names
// no colour.
constexpr int ColourIndexOfKey(char key) {
  for (std::size_t index = 0; index < kStandardPalette.size(); ++index) {
    if (kStandardPalette[index].key == key) return static_cast<int>(index);
  }
  return -1;
}

}  // namespace voldex::resources
