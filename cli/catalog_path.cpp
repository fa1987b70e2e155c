/*
 * Turns a host path from the command line into the DOS path the catalog code works with, and words
 * the two ways this can fail.
 */
#include "cli/catalog_path.h"

#include <filesystem>
#include <ostream>

#include "cli/cli_app.h"
#include "platform/dos/dos_path.h"

namespace voldex::cli {

std::optional<std::string> CatalogDosPath(std::string_view hostPath) {
  std::error_code error;
  // Relative paths are resolved against the current directory. The file need not exist, so a
  // missing catalog is not noticed here.
  const std::filesystem::path absolute = std::filesystem::absolute(hostPath, error);
  if (error) return std::nullopt;
  return platform::dos::HostToDosPath(absolute);
}

CatalogArgument TakeCatalogArgument(const std::vector<std::string>& arguments,
                                    std::string_view usage, std::ostream& err) {
  if (arguments.size() != 1) {
    err << "usage: " << usage << "\n";
    return {std::nullopt, kExitUsage};
  }
  std::optional<std::string> dosPath = CatalogDosPath(arguments[0]);
  if (!dosPath) {
    err << "voldex-cli: no drive holds " << arguments[0] << "\n";
    return {std::nullopt, kExitFailed};
  }
  return {std::move(dosPath), kExitOk};
}

}  // namespace voldex::cli
