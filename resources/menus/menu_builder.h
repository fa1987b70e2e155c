#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>

#include "platform/gui/menus/menu_template.h"

// Every menu is written once, with the four texts of each item side by side,
// and turned into four menu resources at compile time. So the languages
// cannot drift apart in items, command IDs, order or initial states: only
// the texts differ.
namespace voldex::resources::menus {

using platform::gui::MenuItemTemplate;
using platform::gui::MenuTemplate;

// English, Dutch, German, French: the order of the texts in every entry and
// of the suffixes "EN", "NE", "GE", "FR" in the resource names.
inline constexpr std::size_t kLanguageCount = 4;

// One item's text in each language, UTF-8, with "&" before the mnemonic.
using Texts = std::array<const char*, kLanguageCount>;

// Resource names of one menu in each language.
using Names = std::array<const char*, kLanguageCount>;

using Submenus = std::array<std::span<const MenuItemTemplate>, kLanguageCount>;

struct Entry {
  Texts texts{};
  std::uint16_t id = 0;
  unsigned flags = platform::gui::kMfEnabled;
  Submenus items{};
};

constexpr Entry Command(std::uint16_t id, const Texts& texts,
                        unsigned flags = platform::gui::kMfEnabled) {
  return Entry{texts, id, flags, {}};
}

constexpr Entry Separator() {
  return Entry{{}, 0, platform::gui::kMfSeparator, {}};
}

template <const auto& kEntries, std::size_t kLanguage, std::size_t... kIndex>
constexpr std::array<MenuItemTemplate, sizeof...(kIndex)> Translate(
    std::index_sequence<kIndex...>) {
  return {MenuItemTemplate{kEntries[kIndex].texts[kLanguage], kEntries[kIndex].id,
                           kEntries[kIndex].flags, kEntries[kIndex].items[kLanguage]}...};
}

template <const auto& kEntries, std::size_t kLanguage>
inline constexpr auto kTranslated =
    Translate<kEntries, kLanguage>(std::make_index_sequence<std::size(kEntries)>());

template <const auto& kEntries>
constexpr Submenus InEveryLanguage() {
  return {kTranslated<kEntries, 0>, kTranslated<kEntries, 1>, kTranslated<kEntries, 2>,
          kTranslated<kEntries, 3>};
}

template <const auto& kEntries>
constexpr Entry Popup(const Texts& title) {
  return Entry{title, 0, platform::gui::kMfPopup, InEveryLanguage<kEntries>()};
}

template <const auto& kBar>
constexpr std::array<MenuTemplate, kLanguageCount> MenusNamed(const Names& names) {
  const Submenus bars = InEveryLanguage<kBar>();
  return {{{names[0], bars[0]}, {names[1], bars[1]}, {names[2], bars[2]}, {names[3], bars[3]}}};
}

// The menu resources of each window and list, defined in this folder.
extern const std::array<MenuTemplate, kLanguageCount> kMainMenus;
extern const std::array<MenuTemplate, kLanguageCount> kVolumePopupMenus;
extern const std::array<MenuTemplate, kLanguageCount> kFileMenus;
extern const std::array<MenuTemplate, kLanguageCount> kFilePopupMenus;
extern const std::array<MenuTemplate, kLanguageCount> kArchiveFileMenus;
extern const std::array<MenuTemplate, kLanguageCount> kArchivePopupMenus;

}  // namespace voldex::resources::menus
