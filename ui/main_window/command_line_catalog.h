#pragma once

#include <string>
#include <string_view>

namespace voldex {

// The catalog path to open for the command-line argument. A DOS path (a
// drive letter and colon, or a backslash) stays as it is; anything else is
// a host path, relative to the current host directory, turned into its DOS
// path through the drive namespace. A host path that no drive holds stays
// as it was given, for the catalog open to refuse.
std::string CommandLineCatalogPath(std::string_view argument);

}  // namespace voldex
