#pragma once

#include <string_view>

namespace voldex {

// The sections of the settings file that more than one part of the program
// reads or writes.
inline constexpr std::string_view kDirectoriesSection = "Directories";
inline constexpr std::string_view kOptionsSection = "Options";
inline constexpr std::string_view kClassesSection = "Classes";
inline constexpr std::string_view kCatalogsSection = "Catalogs";
inline constexpr std::string_view kAssociationsSection = "Associations";

}  // namespace voldex
