/*
 * Leaves a DOS path unchanged and maps other arguments from the host's file system to a DOS path,
 * falling back on the argument itself when either step fails.
 */
#include "ui/main_window/command_line_catalog.h"

#include <filesystem>
#include <optional>

#include "platform/dos/dos_path.h"

namespace voldex {

namespace {

bool IsDosPath(std::string_view argument) {
  // The size is tested first, so an empty or one-letter argument is not read past its end; "C:"
  // alone counts, "1:" does not.
  const bool driveLetter =
      argument.size() >= 2 && argument[1] == ':' &&
      ((argument[0] >= 'A' && argument[0] <= 'Z') || (argument[0] >= 'a' && argument[0] <= 'z'));
  return driveLetter || argument.find('\\') != std::string_view::npos;
}

}  // namespace

std::string CommandLineCatalogPath(std::string_view argument) {
  if (IsDosPath(argument)) return std::string(argument);
  std::error_code error;
  // With the error code passed in, a failure is reported there instead of being thrown as a
  // filesystem error.
  const std::filesystem::path absolute =
      std::filesystem::absolute(std::filesystem::path(argument), error);
  if (error) return std::string(argument);
  const std::optional<std::string> dosPath = platform::dos::HostToDosPath(absolute);
  return dosPath ? *dosPath : std::string(argument);
}

}  // namespace voldex
