#include "cli/catalog_path.h"

#include <filesystem>

#include "platform/dos/dos_path.h"

namespace voldex::cli {

std::optional<std::string> CatalogDosPath(std::string_view hostPath) {
  std::error_code error;
  const std::filesystem::path absolute = std::filesystem::absolute(hostPath, error);
  if (error) return std::nullopt;
  return platform::dos::HostToDosPath(absolute);
}

}  // namespace voldex::cli
