#include <stdlib.h>

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <system_error>

#include "arclist/view_archive.h"
#include "cli/archive_listing.h"
#include "cli/catalog_source.h"
#include "cli/cli_app.h"
#include "cli/commands.h"
#include "platform/dos/dos_path.h"
#include "platform/dos/drive_table.h"
#include "scan/archive_contents_reader.h"
#include "settings/ascii_case.h"

namespace voldex::cli {

namespace {

constexpr std::string_view kUsage = "voldex-cli list-archive ARCHIVE";
constexpr std::string_view kListingName = "LISTING.ACT";

// A fresh directory of its own for the listing, gone with everything in it
// when the object goes.
class ScratchDirectory {
 public:
  ScratchDirectory() {
    std::error_code error;
    std::string pattern = (std::filesystem::temp_directory_path(error) / "voldex-XXXXXX").string();
    if (!error && mkdtemp(pattern.data()) != nullptr) path_ = pattern;
  }
  ~ScratchDirectory() {
    std::error_code ignored;
    if (path_) std::filesystem::remove_all(*path_, ignored);
  }
  ScratchDirectory(const ScratchDirectory&) = delete;
  ScratchDirectory& operator=(const ScratchDirectory&) = delete;

  const std::optional<std::filesystem::path>& path() const { return path_; }

 private:
  std::optional<std::filesystem::path> path_;
};

}  // namespace

int RunListArchiveCommand(const std::vector<std::string>& arguments, std::ostream& out,
                          std::ostream& err) {
  if (arguments.size() != 1) {
    err << "usage: " << kUsage << "\n";
    return kExitUsage;
  }
  // The archive's directory and the scratch directory get letters of their
  // own, so that the library finds both by paths that nothing else in their
  // parent directories can change.
  platform::dos::Drives().Refresh();
  std::error_code error;
  const std::filesystem::path archivePath = std::filesystem::absolute(arguments[0], error);
  const std::optional<std::string> archive = !error && DriveForDirectory(archivePath.parent_path())
                                                 ? platform::dos::HostToDosPath(archivePath)
                                                 : std::nullopt;
  if (!archive) {
    err << "voldex-cli: no drive holds " << arguments[0] << "\n";
    return kExitFailed;
  }
  const ScratchDirectory scratch;
  const std::optional<std::string> listing =
      scratch.path() && DriveForDirectory(*scratch.path())
          ? platform::dos::HostToDosPath(*scratch.path() / kListingName)
          : std::nullopt;
  if (!listing) {
    err << "voldex-cli: no room for a temporary listing\n";
    return kExitFailed;
  }

  VIEWARCHIVE(ToUpperAscii(*archive).c_str(), listing->c_str());
  ArchiveContentsReader reader;
  const bool listed =
      reader.Open(*listing) == platform::dos::kNoError && PrintArchiveContents(reader, out) > 0;
  if (!listed) err << "voldex-cli: nothing listed from " << arguments[0] << "\n";
  return listed ? kExitOk : kExitFailed;
}

}  // namespace voldex::cli
