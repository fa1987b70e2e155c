/*
 * Prints the archive contents recorded for one volume of a catalog. The view option is taken out
 * of the arguments first, then the catalog is loaded, the volume looked up and its contents file
 * opened, and finally a reader feeds a printer. Each step depends on the one before and returns
 * its own exit status on failure, so nothing is printed to the output stream until the file is
 * open.
 */
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "arclist/companion_file.h"
#include "catalog/messages/message_numbers.h"
#include "catalog/messages/show_message.h"
#include "catalog/volumes/archive_contents.h"
#include "cli/archive_listing.h"
#include "cli/archive_view_option.h"
#include "cli/catalog_loading.h"
#include "cli/cli_app.h"
#include "cli/commands.h"
#include "platform/shell/message_box.h"
#include "platform/text/ascii_case.h"
#include "platform/text/codepage.h"
#include "scan/archive_contents_reader.h"
#include "settings/program_settings.h"

namespace voldex::cli {

namespace {

constexpr std::string_view kUsage = "voldex-cli archives CATALOG VOLUME-ID [--dos | --json]";

}  // namespace

int RunArchivesCommand(const std::vector<std::string>& givenArguments,
                       const ProgramSettings& settings, std::ostream& out, std::ostream& err) {
  // TakeArchiveView works on this copy, and the count of two is checked on what remains after it.
  std::vector<std::string> arguments = givenArguments;
  const std::optional<ArchiveView> view = TakeArchiveView(arguments);
  if (!view || arguments.size() != 2) {
    err << "usage: " << kUsage << "\n";
    return kExitUsage;
  }
  Catalog catalog;
  // Only the catalog name is passed on, since the volume ID is handled below.
  if (const int status = LoadCatalogArgument({arguments[0]}, kUsage, err, catalog);
      status != kExitOk) {
    return status;
  }
  // Volume IDs are held in upper case; the program finds them the same way.
  if (!FindVolume(catalog, platform::ToUpperAscii(platform::Utf8ToCp1252(arguments[1])))) {
    err << "voldex-cli: no volume " << arguments[1] << " in "
        << platform::Cp1252ToUtf8(catalog.path) << "\n";
    return kExitFailed;
  }
  // This relies on the successful FindVolume above, which leaves the volume it found as
  // currentVolume.
  const Volume& volume = *catalog.currentVolume;
  // An empty listing name means there is no contents file to build a path from.
  if (volume.ListingName().empty()) {
    ShowMessage(0, kMsgArchivesNotCatalogued, platform::kMbIconExclamation, volume.Id());
    return kExitFailed;
  }
  const std::string path = ArchiveContentsPath(settings.archiveDirectory, volume.ListingName());
  ArchiveContentsReader reader;
  if (reader.Open(path) != platform::dos::kNoError) {
    ShowMessage(0, kMsgContentsFileMissing, platform::kMbIconExclamation, path);
    return kExitFailed;
  }
  ArchiveContentsPrinter printer(out, *view, platform::Cp1252ToUtf8(volume.Id()));
  // The companion is set before printing starts, so that the printer has it from the first record
  // on.
  printer.companion() = arclist::ReadCompanionOf(path);
  // A file that opens but yields no archive counts as a failure, so a script can tell it from a
  // real listing.
  if (PrintArchiveContents(reader, printer) == 0) {
    err << "voldex-cli: no archive listed in " << platform::Cp1252ToUtf8(path) << "\n";
    return kExitFailed;
  }
  return kExitOk;
}

}  // namespace voldex::cli
