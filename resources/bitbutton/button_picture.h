#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/gui/modules/resource_module.h"
#include "resources/pictures/pixel_art.h"

// How the button pictures are drawn and listed; only the picture files and
// the directory that gathers them include this.
namespace voldex::resources {

// Every button picture is 34 × 34 pixels of 16 colours, drawn on the light
// grey of the button face so that it sits on the raised frame around it.
inline constexpr int kButtonPictureSize = 34;

consteval auto ButtonPicture(const char* const (&rows)[kButtonPictureSize]) {
  return PixelArtBitmap<kButtonPictureSize, kButtonPictureSize>(rows);
}

template <std::size_t Size>
constexpr platform::gui::ResourceEntry ButtonPictureEntry(
    std::uint16_t number, const std::array<std::uint8_t, Size>& dib) {
  return {platform::gui::ResourceType::kBitmap, number, nullptr, dib.data(), dib.size()};
}

// The pictures of the dialog buttons OK, Cancel, Exit and Help, each with its
// pressed form, and the fallback for a button without a picture of its own.
std::span<const platform::gui::ResourceEntry> DialogButtonPictures();

// The pictures of the main window's toolbar.
std::span<const platform::gui::ResourceEntry> MainToolbarPictures();

// The pictures of the list windows' toolbars, with spares that no button of
// the program shows.
std::span<const platform::gui::ResourceEntry> ListWindowPictures();

// The pictures of the search dialog's own buttons, with spares that no button
// of the program shows.
std::span<const platform::gui::ResourceEntry> SearchDialogPictures();

}  // namespace voldex::resources
