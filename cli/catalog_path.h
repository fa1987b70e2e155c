#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace voldex::cli {

// The DOS path of a catalog named by a host path on the command line,
// through the drive namespace; empty when no drive holds it.
std::optional<std::string> CatalogDosPath(std::string_view hostPath);

}  // namespace voldex::cli
