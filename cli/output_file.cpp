/*
 * Guards and writes the files that commands make. WriteOutputFile asks MayWriteOutputFile first,
 * then begins a replacement, lets the caller fill it and commits it, stopping at the first DOS
 * error. IsTheCatalogFile stands apart: WriteOutputFile does not call it, so a command has to ask
 * it for itself.
 */
#include "cli/output_file.h"

#include <ostream>
#include <system_error>

#include "cli/cli_app.h"
#include "platform/dos/file_replacement.h"

namespace voldex::cli {

// A dangling link counts as there too: writing through it would make a file
// somewhere else.
bool SomethingIsAt(const std::filesystem::path& path) {
  // A path that cannot be examined, for instance for lack of permission, has the type none, not
  // not_found, and so counts as occupied.
  std::error_code error;
  return std::filesystem::symlink_status(path, error).type() !=
         std::filesystem::file_type::not_found;
}

bool IsTheCatalogFile(const std::filesystem::path& target, const Catalog& catalog) {
  // With the error code given, a target that does not exist answers false and throws nothing.
  std::error_code error;
  return !catalog.hostPath.empty() && std::filesystem::equivalent(target, catalog.hostPath, error);
}

bool MayWriteOutputFile(const std::filesystem::path& target, bool replace, std::ostream& err) {
  if (replace || !SomethingIsAt(target)) return true;
  err << "voldex-cli: " << target.string()
      << " already exists; it was left as it is (--force replaces it)\n";
  return false;
}

int WriteOutputFile(const std::filesystem::path& target, bool replace,
                    const std::function<platform::dos::DosError(platform::dos::DosFile&)>& write,
                    std::ostream& err) {
  if (!MayWriteOutputFile(target, replace, err)) return kExitFailed;
  platform::dos::FileReplacement replacement;
  platform::dos::DosError error = replacement.Begin(target);
  // Commit is reached only when write answered kNoError, so a half-filled file is not moved over
  // the target.
  if (error == platform::dos::kNoError) error = write(replacement.file());
  if (error == platform::dos::kNoError) error = replacement.Commit();
  if (error != platform::dos::kNoError) {
    err << "voldex-cli: cannot write " << target.string() << " (DOS error " << error
        << "); nothing was written\n";
    return kExitFailed;
  }
  return kExitOk;
}

}  // namespace voldex::cli
