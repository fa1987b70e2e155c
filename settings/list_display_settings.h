#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "settings/profile_values.h"

namespace voldex {

// The four catalog lists, by the numbers their display settings carry.
inline constexpr int kVolumeListNumber = 1;
inline constexpr int kFileListNumber = 2;
inline constexpr int kArchiveListNumber = 3;
inline constexpr int kDirectoryListNumber = 4;

// Background colour 0 is taken as "none chosen": light grey.
inline constexpr Color kDefaultListBackColor = MakeRgb(192, 192, 192);
inline constexpr std::size_t kMaxFaceNameChars = 31;

// "VL_Display", "FL_Display", "AL_Display" or "DL_Display" for lists 1 to 4;
// empty for any other number.
std::string_view ListDisplaySection(int list);

// What a display section stores for its list. The windowing layer builds
// the brush and the two fonts from it.
struct ListDisplaySettings {
  int listType = 1;
  Color textColor = 0;
  Color backColor = kDefaultListBackColor;
  int fontSize = 90;  // tenths of a point
  int lfHeight = -13;
  int lfWidth = 0;
  int lfItalic = 0;
  int lfUnderline = 0;
  // Set by the font chooser and written back, but never read: fonts are
  // always made with pitch and family 0.
  int lfPitchAndFamily = 0;
  std::string faceName = "Arial";
  // Placement of the list's window in screen coordinates.
  int top = 0;
  int left = 0;
  int width = 0;
  int height = 0;

  bool operator==(const ListDisplaySettings&) const = default;
};

// Whether a placement is stored: only when width and height are both above 0.
bool HasPlacement(const ListDisplaySettings& display);

ListDisplaySettings LoadListDisplay(std::string_view section);

// Writes the display keys (not the placement) in the order ListType,
// TextColor, BackColor, FontSize, lfHeight, lfWidth, lfItalic, lfUnderline,
// lfPitchAndFamily, lfFontName.
[[nodiscard]] bool SaveListDisplay(const ListDisplaySettings& display, std::string_view section);

// A window rectangle in screen coordinates.
struct ScreenRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};

enum class WindowShowState { kNormal, kMinimized, kMaximized };

// Stores where list 1 to 4 stands as Top, Left, Height and Width. A
// minimised or maximised window writes nothing, so the last normal placement
// is kept. False for another list number or when a write failed.
[[nodiscard]] bool SaveWindowPlacement(int list, const ScreenRect& rect, WindowShowState state);

}  // namespace voldex
