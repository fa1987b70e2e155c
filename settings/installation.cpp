#include "settings/installation.h"

#include <filesystem>
#include <string>
#include <system_error>

#include "platform/dos/dos_path.h"
#include "platform/dos/drive_table.h"

namespace voldex {
namespace {

// Makes one directory below an existing one; a directory that is already
// there under any spelling counts as made.
bool MakeDirectory(const std::string& dosPath) {
  std::filesystem::path host;
  if (platform::dos::ResolveDosPath(dosPath, platform::dos::PathUse::kMayBeCreated, host) !=
      platform::dos::kNoError) {
    return false;
  }
  std::error_code error;
  std::filesystem::create_directory(host, error);
  return std::filesystem::is_directory(host, error);
}

}  // namespace

bool PrepareInstallation() {
  if (!platform::dos::PrepareVoldexHome()) return false;
  return MakeDirectory("c:\\windows\\voldex") && MakeDirectory("c:\\windows\\voldex\\archives");
}

}  // namespace voldex
