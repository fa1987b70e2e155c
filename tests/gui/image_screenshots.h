#pragma once

#include <cstdlib>
#include <filesystem>
#include <string_view>

#include "platform/gui/drawing/image_surface.h"

namespace voldex::test {

// Writes what a test drew to $VOLDEX_SCREENSHOTS/<name>.png when that
// variable is set, for people to look at; does nothing otherwise.
inline void SaveScreenshot(const platform::gui::ImageSurface& surface, std::string_view name) {
  const char* directory = std::getenv("VOLDEX_SCREENSHOTS");
  if (directory == nullptr || *directory == '\0') {
    return;
  }
  std::filesystem::create_directories(directory);
  surface.SavePng(std::filesystem::path(directory) / (std::string(name) + ".png"));
}

}  // namespace voldex::test
