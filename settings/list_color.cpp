/*
 * Keeps the list colour as a number in which 0 means none chosen, so a saved 0 loads as the
 * default colour.
 */
#include "settings/list_color.h"

#include "settings/setting_sections.h"

namespace voldex {
namespace {

constexpr std::string_view kListColorKey = "ListColor";

}  // namespace

Color LoadListColor() {
  const auto color = static_cast<Color>(ReadSettingNumber(kOptionsSection, kListColorKey, "0"));
  return color == 0 ? kDefaultListColor : color;
}

bool SaveListColor(Color color) {
  return WriteSettingNumber(kOptionsSection, kListColorKey, color);
}

}  // namespace voldex
