#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace voldex::cli {

// The DOS path of a catalog named by a host path on the command line,
// through the drive namespace; empty when no drive holds it.
std::optional<std::string> CatalogDosPath(std::string_view hostPath);

// For commands whose one argument is a catalog: its DOS path, or the exit
// status after telling err what is wrong (usage shows the command's form).
struct CatalogArgument {
  std::optional<std::string> dosPath;
  int exitStatus = 0;
};
CatalogArgument TakeCatalogArgument(const std::vector<std::string>& arguments,
                                    std::string_view usage, std::ostream& err);

}  // namespace voldex::cli
