/*
 * Maps list numbers to settings sections and moves a list's appearance and window placement
 * between its section and memory. Loading fills both together, while saving is split:
 * SaveListDisplay writes the appearance and SaveWindowPlacement the position and size, so neither
 * touches the other's keys.
 */
#include "settings/list_display_settings.h"

#include <array>

namespace voldex {
namespace {

// Ordered by list number: entry 0 belongs to list 1.
constexpr std::array<std::string_view, 4> kDisplaySections = {"VL_Display", "FL_Display",
                                                              "AL_Display", "DL_Display"};

}  // namespace

std::string_view ListDisplaySection(int list) {
  if (list < kVolumeListNumber || list > kDirectoryListNumber) return {};
  return kDisplaySections[static_cast<std::size_t>(list - 1)];
}

// A section without placement keys loads with width and height 0, which counts as no placement
// here.
bool HasPlacement(const ListDisplaySettings& display) {
  return display.width > 0 && display.height > 0;
}

ListDisplaySettings LoadListDisplay(std::string_view section) {
  auto number = [section](std::string_view key, std::string_view defaultValue) {
    return ReadSettingNumber(section, key, defaultValue);
  };
  auto integer = [section](std::string_view key, int defaultValue) {
    return ReadSettingInteger(section, key, defaultValue);
  };
  ListDisplaySettings display;
  display.listType = integer("ListType", 1);
  display.textColor = static_cast<Color>(number("TextColor", "0"));
  display.backColor = static_cast<Color>(number("BackColor", "0"));
  // Only the background treats 0 as unset; a text colour of 0 stays black.
  if (display.backColor == 0) display.backColor = kDefaultListBackColor;
  display.fontSize = number("FontSize", "90");
  display.lfHeight = number("lfHeight", "-13");
  display.lfWidth = integer("lfWidth", 0);
  display.lfItalic = integer("lfItalic", 0);
  display.lfUnderline = integer("lfUnderline", 0);
  display.faceName = ReadSettingText(section, "lfFontName", "Arial", kMaxFaceNameChars);
  display.top = number("Top", "0");
  display.left = number("Left", "0");
  display.width = number("Width", "0");
  display.height = number("Height", "0");
  return display;
}

bool SaveListDisplay(const ListDisplaySettings& display, std::string_view section) {
  auto number = [section](std::string_view key, std::int64_t value) {
    return WriteSettingNumber(section, key, value);
  };
  // The operator &= still runs the write on its right after an earlier failure, so one failed key
  // does not keep the rest from being tried.
  bool allWritten = number("ListType", display.listType);
  allWritten &= number("TextColor", display.textColor);
  allWritten &= number("BackColor", display.backColor);
  allWritten &= number("FontSize", display.fontSize);
  allWritten &= number("lfHeight", display.lfHeight);
  allWritten &= number("lfWidth", display.lfWidth);
  allWritten &= number("lfItalic", display.lfItalic);
  allWritten &= number("lfUnderline", display.lfUnderline);
  allWritten &= number("lfPitchAndFamily", display.lfPitchAndFamily);
  allWritten &= WriteSettingText(section, "lfFontName", display.faceName);
  return allWritten;
}

bool SaveWindowPlacement(int list, const ScreenRect& rect, WindowShowState state) {
  const std::string_view section = ListDisplaySection(list);
  if (section.empty()) return false;
  // Skipping the write counts as success, so false still means a bad list number or a failed
  // write.
  if (state != WindowShowState::kNormal) return true;
  bool allWritten = WriteSettingNumber(section, "Top", rect.top);
  allWritten &= WriteSettingNumber(section, "Left", rect.left);
  // Sizes are stored, not the far edges: top 20 and bottom 320 give Height 300. Widening to 64
  // bits first keeps the subtraction from overflowing int.
  allWritten &=
      WriteSettingNumber(section, "Height", static_cast<std::int64_t>(rect.bottom) - rect.top);
  allWritten &=
      WriteSettingNumber(section, "Width", static_cast<std::int64_t>(rect.right) - rect.left);
  return allWritten;
}

}  // namespace voldex
