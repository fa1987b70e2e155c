/*
 * Scans a drive or directory into a loaded catalog and saves the catalog. The ID and the source
 * are checked before the scan, and the scan talks back through TerminalEvents, which shows
 * progress and answers whether a volume already held may be replaced. Only an inserted volume
 * leads to a save and a summary; the other outcomes go to ReportOutcome and leave the catalog file
 * unsaved.
 */
#include <unistd.h>

#include <iostream>
#include <optional>
#include <ostream>
#include <string>
#include <utility>

#include "catalog/file/catalog_file.h"
#include "catalog/file/catalog_writer.h"
#include "catalog/format/text_format.h"
#include "catalog/messages/message_numbers.h"
#include "catalog/volumes/catalog_views.h"
#include "cli/catalog_loading.h"
#include "cli/catalog_source.h"
#include "cli/cli_app.h"
#include "cli/command_arguments.h"
#include "cli/commands.h"
#include "platform/text/codepage.h"
#include "scan/cataloguing.h"
#include "settings/program_settings.h"

namespace voldex::cli {

namespace {

constexpr std::string_view kUsage = "voldex-cli catalog CATALOG SOURCE [--id ID] [--replace]";

// "--id" consumes the next argument, while "--replace" stands alone.
constexpr OptionSpec kOptions[] = {{"--id", true}, {"--replace"}};

// The arguments after splitting, still in the encoding they were typed in; the ID is converted
// later, where a failure can be reported.
struct CatalogArguments {
  std::string catalog;
  std::string source;
  // Also empty when --id was not given, which ReportOutcome uses to choose its hint.
  std::string id;  // as typed, UTF-8
  bool replace = false;
};

std::optional<CatalogArguments> ParseArguments(const std::vector<std::string>& arguments,
                                               std::ostream& err) {
  const std::optional<CommandArguments> split = SplitArguments(arguments, kOptions, kUsage, err);
  if (!split) return std::nullopt;
  // Both CATALOG and SOURCE are required, so one or three positional arguments are refused alike.
  if (split->positional.size() != 2) {
    err << "usage: " << kUsage << "\n";
    return std::nullopt;
  }
  return CatalogArguments{split->positional[0], split->positional[1], split->ValueOf("--id"),
                          split->Has("--replace")};
}

// Only the process's own standard error can be a terminal; any other stream
// given in its place is not.
bool IsTerminal(const std::ostream& stream) {
  // Comparing addresses comes first because isatty knows only the descriptor, not which stream the
  // caller passed.
  return &stream == &std::cerr && isatty(STDERR_FILENO) == 1;
}

// Progress goes to the error stream when it is a terminal, one line
// overwriting the last; scripts and cron jobs get nothing but the result.
class TerminalEvents : public CataloguingEvents {
 public:
  // The streams are held by reference and must outlive this object. Whether to show progress is
  // decided once, here.
  TerminalEvents(bool replace, std::ostream& out, std::ostream& err)
      : replace_(replace), out_(out), err_(err), showProgress_(IsTerminal(err)) {}
  ~TerminalEvents() override {
    if (showProgress_) err_ << "\r\033[K" << std::flush;
  }

  void Progress(std::string_view text) override {
    if (!showProgress_) return;
    std::string line = platform::Cp1252ToUtf8(text);
    // A carriage return inside the text would move the cursor back and let the rest overwrite the
    // start of the line.
    for (char& c : line) {
      if (c == '\r') c = ' ';
    }
    // The carriage return goes to the start of the line and the escape sequence erases to its end,
    // so a short text leaves no tail of a longer one. The flush is needed because no newline
    // follows.
    err_ << "\r\033[K" << line << std::flush;
  }

  // Nobody is asked: the answer was fixed on the command line. When it is yes, the counts of
  // differing files are printed as a record of what the new scan changes.
  bool ConfirmRecatalog(const Volume& oldVolume, const Volume&,
                        const RecatalogDifferences& differences) override {
    if (!replace_) return false;
    out_ << "Recatalogue " << platform::Cp1252ToUtf8(oldVolume.Id()) << ": "
         << differences.notCatalogued.size() << " new, " << differences.notOnDisk.size()
         << " gone, " << differences.newer.size() << " newer, " << differences.older.size()
         << " older files\n";
    return true;
  }

  // The scan has no way to be cancelled through these events.
  bool CancelRequested() override { return false; }

 private:
  bool replace_;
  std::ostream& out_;
  std::ostream& err_;
  bool showProgress_;
};

// Combines the program's settings with this run's ID, which must already be in Windows-1252.
CatalogueOptions OptionsFrom(const ProgramSettings& settings, std::string windowsId) {
  CatalogueOptions options;
  options.volumeIdText = std::move(windowsId);
  options.confirmRecatalog = true;  // the answer is --replace
  options.use4Dos = settings.use4Dos;
  options.rep4Dos = settings.rep4Dos;
  options.scanArchives = settings.scanArchives;
  options.archiveDirectory = settings.archiveDirectory;
  return options;
}

// Turns an outcome into an exit status, with a message where this command has something to add.
// The switch has no default, so a compiler can warn when a new outcome is not handled.
int ReportOutcome(const CatalogueResult& result, const CatalogArguments& arguments,
                  std::ostream& err) {
  switch (result.outcome) {
    case CatalogueOutcome::kInserted:
      return kExitOk;
    case CatalogueOutcome::kNotConfirmed:
      err << "voldex-cli: the catalog already holds this volume; use --replace to catalogue it "
             "again\n";
      break;
    case CatalogueOutcome::kInvalidId:
      // The hint is only useful when no ID was typed, since it asks for one.
      if (arguments.id.empty()) err << "voldex-cli: the medium has no usable label; give --id ID\n";
      break;
    case CatalogueOutcome::kDriveError:
      err << "voldex-cli: cannot read " << arguments.source << " (DOS error " << result.dosError
          << ")\n";
      break;
    case CatalogueOutcome::kCatalogFull:
    case CatalogueOutcome::kCancelled:
      break;
  }
  return kExitFailed;
}

}  // namespace

int RunCatalogCommand(const std::vector<std::string>& arguments, const ProgramSettings& settings,
                      std::ostream& out, std::ostream& err) {
  const std::optional<CatalogArguments> split = ParseArguments(arguments, err);
  if (!split) return kExitUsage;
  // A short name for the value inside split, which stays alive to the end of the function.
  const CatalogArguments& parsed = *split;
  // The catalog holds Windows-1252; an ID it cannot hold would be stored
  // as some other text.
  std::optional<std::string> windowsId = platform::ExactUtf8ToCp1252(parsed.id);
  if (!windowsId) {
    err << "voldex-cli: the volume ID " << parsed.id
        << " holds a character that Windows-1252, the catalog's code page, cannot hold\n";
    // This returns before the catalog is even loaded, and counts as a usage error because the
    // typed ID is at fault.
    return kExitUsage;
  }
  Catalog catalog;
  // Only the catalog name is passed, as SOURCE is not part of what is loaded.
  if (const int status = LoadCatalogArgument({parsed.catalog}, kUsage, err, catalog);
      status != kExitOk) {
    return status;
  }
  const std::optional<char> drive = DriveForSource(parsed.source);
  if (!drive) {
    err << "voldex-cli: " << parsed.source << " is neither a drive nor a directory\n";
    return kExitFailed;
  }

  TerminalEvents events(parsed.replace, out, err);
  NoCatalogViews views;
  // The ID is moved into the options, so windowsId must not be used after this call.
  const CatalogueResult result = CatalogueDrive(
      catalog, *drive, OptionsFrom(settings, std::move(*windowsId)), events, views, 0);
  // Returning here skips the save below, so the catalog file is not rewritten after a refused or
  // failed scan.
  if (result.outcome != CatalogueOutcome::kInserted) return ReportOutcome(result, parsed, err);

  // Nobody can save again after the run: the message says what was kept.
  if (SaveCatalog(catalog, 0, "", kMsgSaveFailedNothingChanged) != 0) return kExitFailed;
  // Cleared only after the save succeeded, so that the flag agrees with the file.
  catalog.modified = false;
  // The volume is dereferenced only here, past the check for kInserted.
  const Volume& volume = *result.volume;
  out << "Catalogued " << platform::Cp1252ToUtf8(volume.Id()) << " from " << *drive << ": "
      << FormatSize(volume.WholeFileCount()) << " files in "
      << FormatSize(volume.WholeDirectoryCount()) << " directories, "
      << FormatSize(volume.WholeUsedBytes()) << " bytes used, "
      << FormatSize(volume.WholeFreeBytes()) << " bytes free\n";
  return kExitOk;
}

}  // namespace voldex::cli
