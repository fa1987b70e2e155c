#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/gui/drawing/device_context.h"
#include "platform/gui/gui_types.h"
#include "settings/list_display_settings.h"

namespace voldex {

// The layouts a list's items can take. The directory list reads 1 and 2 as
// a tree and 3 and 4 as full paths; 5 is not offered there.
inline constexpr int kIconDualLine3D = 1;
inline constexpr int kIconDualLine = 2;
inline constexpr int kSingleLine3D = 3;
inline constexpr int kSingleLine3DButton = 4;
inline constexpr int kSingleLineStandard = 5;

// The platform's logical-font record as the display settings describe it.
// The weight stays 400: the bold font is made from the same description.
struct LogicalFont {
  int height = -13;
  int width = 0;
  int escapement = 0;
  int orientation = 0;
  int weight = 400;
  std::uint8_t italic = 0;
  std::uint8_t underline = 0;
  std::uint8_t strikeOut = 0;
  std::uint8_t charSet = 0;
  std::uint8_t outPrecision = 0;
  std::uint8_t clipPrecision = 0;
  std::uint8_t quality = 0;
  std::uint8_t pitchAndFamily = 0;
  std::string faceName = "Arial";
};

// How one catalog list draws its items: the stored settings with the brush
// and the two fonts made from them, and the heights and column widths that
// MeasureList derives from the fonts. The brush and fonts are values, so a
// reloaded display simply replaces the old one.
struct ListDisplay {
  int listNumber = 0;  // kVolumeListNumber ... kDirectoryListNumber
  platform::gui::Colour textColour = platform::gui::Rgb(0, 0, 0);
  platform::gui::Colour backgroundColour = platform::gui::Rgb(192, 192, 192);
  platform::gui::Brush backgroundBrush{.colour = platform::gui::Rgb(192, 192, 192)};
  int fontSize = 90;  // tenths of a point, kept for the font chooser
  platform::gui::Font normalFont;
  platform::gui::Font boldFont;
  LogicalFont fontDescription;
  // Placement of the list's window; a width or height of 0 means none.
  int top = 0;
  int left = 0;
  int height = 0;
  int width = 0;
  // Measured (MeasureList).
  int lineHeight = 0;
  int itemHeight = 0;
  int nameWidth = 0;
  int sizeWidth = 0;   // volume list only
  int groupWidth = 0;  // volume list only
  int countWidth = 0;  // volume list only
  int listType = kIconDualLine3D;
  int baseNameWidth = 0;   // file, archive and directory lists
  int extensionWidth = 0;  // file, archive and directory lists
  int numberWidth = 0;     // file, archive and directory lists
  int dateWidth = 0;       // file, archive and directory lists
};

// The font of a description in a weight; strike-out and the width are not
// drawn.
platform::gui::Font FontOf(const LogicalFont& description, int weight);

// The display of list 1 to 4 made from its stored settings: the solid
// background brush, the normal font (weight 400) and the bold one (700).
// The measured fields stay 0 until MeasureList.
ListDisplay MakeListDisplay(int list, const ListDisplaySettings& settings);
// Reads the list's display section of the settings file.
ListDisplay LoadListDisplay(int list);

// The displays of the four catalog lists, by list number.
class ListDisplays {
 public:
  // Each list with the settings' defaults.
  ListDisplays();
  // Reads the four sections in the order volume, file, archive, directory
  // list.
  static ListDisplays Load();

  // list is kVolumeListNumber ... kDirectoryListNumber.
  ListDisplay& Of(int list);
  const ListDisplay& Of(int list) const;

 private:
  std::array<ListDisplay, 4> displays_;
};

}  // namespace voldex
