/*
 * Turns stored settings into the display records that the catalog lists draw from. A list number
 * leads to its settings section, the settings are copied into a record, and both fonts are then
 * built from the record's one font description, differing only in weight. The set of displays
 * starts out with default settings, and loading overwrites each slot with what its section holds.
 */
#include "ui/list_painting/list_display.h"

namespace voldex {
namespace {

constexpr int kNormalWeight = 400;
constexpr int kBoldWeight = 700;

}  // namespace

platform::gui::Font FontOf(const LogicalFont& description, int weight) {
  return platform::gui::Font{.face = description.faceName,
                             .height = description.height,
                             .weight = weight,
                             .italic = description.italic != 0,
                             .underline = description.underline != 0};
}

ListDisplay MakeListDisplay(int list, const ListDisplaySettings& settings) {
  ListDisplay display;
  display.listNumber = list;
  display.listType = settings.listType;
  display.textColour = settings.textColor;
  display.backgroundColour = settings.backColor;
  display.backgroundBrush = platform::gui::Brush{.colour = settings.backColor};
  display.fontSize = settings.fontSize;
  display.fontDescription.height = settings.lfHeight;
  display.fontDescription.width = settings.lfWidth;
  display.fontDescription.italic = static_cast<std::uint8_t>(settings.lfItalic);
  display.fontDescription.underline = static_cast<std::uint8_t>(settings.lfUnderline);
  display.fontDescription.faceName = settings.faceName;
  // FontOf reads the description, so its fields must be filled in before either font is made.
  display.normalFont = FontOf(display.fontDescription, kNormalWeight);
  display.boldFont = FontOf(display.fontDescription, kBoldWeight);
  display.top = settings.top;
  display.left = settings.left;
  display.width = settings.width;
  display.height = settings.height;
  return display;
}

ListDisplay LoadListDisplay(int list) {
  // The inner call is the overload that takes a section and yields settings, so this does not call
  // itself.
  return MakeListDisplay(list, LoadListDisplay(ListDisplaySection(list)));
}

ListDisplays::ListDisplays() {
  for (int list = kVolumeListNumber; list <= kDirectoryListNumber; ++list) {
    Of(list) = MakeListDisplay(list, ListDisplaySettings{});
  }
}

ListDisplays ListDisplays::Load() {
  ListDisplays displays;
  for (int list = kVolumeListNumber; list <= kDirectoryListNumber; ++list) {
    displays.Of(list) = LoadListDisplay(list);
  }
  return displays;
}

ListDisplay& ListDisplays::Of(int list) {
  // List 4 is slot 3. A number below the first list wraps to a huge index, and at() throws
  // std::out_of_range for it, as for one past the last.
  return displays_.at(static_cast<std::size_t>(list - kVolumeListNumber));
}

const ListDisplay& ListDisplays::Of(int list) const {
  return displays_.at(static_cast<std::size_t>(list - kVolumeListNumber));
}

}  // namespace voldex
