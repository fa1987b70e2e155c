#include <array>

#include "resources/program/cursor_art.h"
#include "resources/program/program_picture.h"

namespace voldex::resources {

namespace {

// The busy cursor every command shows while it works: a sitting cat, black
// with a white rim so that it shows on dark and light windows alike. The hot
// spot is the tip of its nose.
constexpr int kHotSpotX = 12;
constexpr int kHotSpotY = 11;

// clang-format off
constexpr auto kCatCursor = CursorArt<kIconSide, kIconSide>({
    ".......W........W...............",
    "......WKW......WKW..............",
    "......WKKW....WKKW..............",
    "......WKKKW..WKKKW..............",
    "......WKKKKWWKKKKW..............",
    "......WKKKKKKKKKKW..............",
    "......WKKKKKKKKKKW..............",
    ".......WKKKKKKKKKW..............",
    "......WKKKKKKKKKKKW.............",
    "......WKKWWKKKWWKKW.............",
    "......WKKKKKKKKKKKW.............",
    "......WKKKKKWKKKKKW.............",
    ".......WKKKKKKKKKW..............",
    "........WKKKKKKKW...............",
    "........WKKKKKKKW...............",
    "........WKKKKKKKW...............",
    "........WKKKKKKKW.......WW......",
    ".......WKKKKKKKKKW.....WKKWW....",
    "......WKKKKKKKKKKKW.....WKKKW...",
    "......WKKKKKKKKKKKW......WWKW...",
    ".....WKKKKKKKKKKKKKW......WKKW..",
    ".....WKKKKKKKKKKKKKW......WKKW..",
    ".....WKKKKKKKKKKKKKW.......WKW..",
    ".....WKKKKKKKKKKKKKW......WKKW..",
    "....WKKKKKKKKKKKKKKKW.....WKKW..",
    "....WKKKKKKKKKKKKKKKW.....WKKW..",
    "....WKKKKKKKWKKKKKKKW....WKKW...",
    "....WKKKKKKKWKKKKKKKW..WWWKKW...",
    "....WKKKKKKKWKKKKKKKWWWKKKKW....",
    "....WKKKKKKKWKKKKKKKKKKWKKW.....",
    "....WKKKKKKKWKKKKKKKKKKKWW......",
    ".....WWWWWKKKKKWWWWWWWWW........",
}, kHotSpotX, kHotSpotY);
// clang-format on

constexpr std::array kEntries = {
    NamedPicture(platform::gui::ResourceType::kCursor, "CATCURSOR", kCatCursor),
};

}  // namespace

std::span<const platform::gui::ResourceEntry> BusyCursor() {
  return kEntries;
}

}  // namespace voldex::resources
