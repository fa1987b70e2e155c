#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <system_error>
#include <vector>

#include "arclist/view_archive.h"
#include "cli/archive_listing.h"
#include "cli/archive_view_option.h"
#include "cli/cli_app.h"
#include "cli/commands.h"
#include "cli/scratch_listing.h"
#include "platform/dos/drive_table.h"
#include "platform/dos/listing_cache.h"
#include "platform/dos/name_lookup.h"
#include "platform/text/ascii_case.h"
#include "scan/folder_drive.h"

namespace voldex::cli {

namespace {

constexpr std::string_view kUsage = "voldex-cli list-archive [--dos | --json] ARCHIVE...";

// The DOS paths of the archives named on the command line. Each archive's
// directory is the root of a drive, so that the library finds the archive
// by a path that nothing in the directories above can change. One letter of
// its own serves every directory in turn, so any number of them fit.
class ArchivePaths {
 public:
  std::optional<std::string> DosPathOf(const std::string& argument) {
    const std::filesystem::path archive = WorkingDirectory() / argument;
    if (!letter_ || archive.parent_path() != directory_) {
      if (!TakeDirectory(archive.parent_path())) return std::nullopt;
    } else if (!listing_) {
      // From the second archive of a directory on, its names resolve against
      // a listing held for the rest of them, without asking the host again.
      // One that cannot be read stays empty and is asked for again.
      static_cast<void>(platform::dos::CurrentListing(root_, listing_));
    }
    const std::optional<std::string> name =
        platform::dos::DosNameOf(root_, archive.filename().native());
    if (!name) return std::nullopt;
    return std::string{*letter_, ':', '\\'} + *name;
  }

 private:
  const std::filesystem::path& WorkingDirectory() {
    if (workingDirectory_.empty()) {
      std::error_code ignored;
      workingDirectory_ = std::filesystem::current_path(ignored);
    }
    return workingDirectory_;
  }

  bool TakeDirectory(const std::filesystem::path& directory) {
    directory_.clear();
    letter_.reset();
    listing_.reset();
    std::error_code error;
    root_ = std::filesystem::canonical(directory, error);
    if (error || !std::filesystem::is_directory(root_, error)) return false;
    if (!ownLetter_) ownLetter_ = FreeDriveLetter();
    if (ownLetter_) {
      MapDirectoryDrive(*ownLetter_, root_);
      letter_ = ownLetter_;
    } else {
      // Every letter taken: only a directory that is a drive's root will do.
      letter_ = DriveForDirectory(root_);
    }
    if (letter_) directory_ = directory;
    return letter_.has_value();
  }

  std::filesystem::path directory_;  // as the arguments name it
  std::filesystem::path root_;       // the same, canonical
  std::optional<char> letter_;       // the drive whose root it is
  std::optional<char> ownLetter_;
  std::shared_ptr<const platform::dos::NameListing> listing_;
  std::filesystem::path workingDirectory_;
};

}  // namespace

int RunListArchiveCommand(const std::vector<std::string>& givenArguments, std::ostream& out,
                          std::ostream& err) {
  std::vector<std::string> arguments = givenArguments;
  const std::optional<ArchiveView> view = TakeArchiveView(arguments);
  if (!view || arguments.empty()) {
    err << "usage: " << kUsage << "\n";
    return kExitUsage;
  }
  platform::dos::Drives().Refresh();
  ScratchListing listing;
  if (!listing.dosPath()) {
    err << "voldex-cli: no room for a temporary listing\n";
    return kExitFailed;
  }
  ArchivePaths paths;
  ArchiveContentsPrinter printer(out, *view);
  bool allListed = true;
  for (const std::string& argument : arguments) {
    const std::optional<std::string> archive = paths.DosPathOf(argument);
    const int before = printer.archives();
    if (archive) {
      printer.NameNextArchive(argument);
      VIEWARCHIVE(platform::ToUpperAscii(*archive).c_str(), listing.dosPath()->c_str());
      listing.TakeNewRecords(printer);
      printer.EndArchive();
    }
    if (printer.archives() > before) continue;
    allListed = false;
    // What went before stays before the message on a terminal.
    printer.Flush();
    out.flush();
    if (archive) {
      err << "voldex-cli: nothing listed from " << argument << "\n";
    } else {
      err << "voldex-cli: no drive holds " << argument << "\n";
    }
  }
  return allListed ? kExitOk : kExitFailed;
}

}  // namespace voldex::cli
