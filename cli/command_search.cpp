/*
 * Lists the files or archive members of a catalog that meet the criteria given. The arguments
 * become a SearchRequest, which must hold a criterion that counts for its kind of search before
 * the catalog is loaded. The number of matches then decides the exit status.
 */
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "catalog/messages/message_numbers.h"
#include "catalog/messages/show_message.h"
#include "cli/catalog_loading.h"
#include "cli/cli_app.h"
#include "cli/command_arguments.h"
#include "cli/commands.h"
#include "cli/search_listing.h"
#include "cli/search_request.h"
#include "platform/shell/message_box.h"
#include "platform/text/codepage.h"
#include "settings/program_settings.h"

namespace voldex::cli {

namespace {

constexpr std::string_view kUsage =
    "voldex-cli search CATALOG [--name TEXT] [--ext EXT | --class CLASS] [--desc TEXT]\n"
    "         [--dir TEXT] [--min-kb N] [--older DATE | --on DATE | --newer DATE]\n"
    "         [--archives] [--json]";

}  // namespace

int RunSearchCommand(const std::vector<std::string>& arguments, const ProgramSettings& settings,
                     std::ostream& out, std::ostream& err) {
  const std::optional<CommandArguments> split =
      SplitArguments(arguments, SearchOptions(), kUsage, err);
  if (!split) return kExitUsage;
  if (split->positional.size() != 1) {
    err << "usage: " << kUsage << "\n";
    return kExitUsage;
  }
  const std::optional<SearchRequest> request = ReadSearchRequest(*split, settings.fileClasses, err);
  if (!request) {
    err << "usage: " << kUsage << "\n";
    return kExitUsage;
  }
  const SearchCriteria& criteria = request->criteria;
  // Files and archive members have separate tests, so criteria that are enough for one kind of
  // search need not be enough for the other.
  if (request->archives ? !HasArchiveCriterion(criteria) : !HasFileCriterion(criteria)) {
    ShowMessage(0, request->archives ? kMsgArchiveSearchFieldsNeeded : kMsgSearchFieldsNeeded,
                platform::kMbIconInformation);
    err << "usage: " << kUsage << "\n";
    return kExitUsage;
  }
  // Only a note: the search goes on. It is written to err so that out carries nothing but the
  // listing, which matters to a reader of --json.
  if (request->archives && (!criteria.descriptionPart.empty() || !criteria.directoryPart.empty())) {
    err << "voldex-cli: archive members have no description or directory of their own: "
           "--desc and --dir play no part\n";
  }
  Catalog catalog;
  if (const int status = LoadCatalogArgument(split->positional, kUsage, err, catalog);
      status != kExitOk) {
    return status;
  }
  const bool json = split->Has(kJsonOption);
  const std::int64_t matched =
      request->archives
          ? ListMatchingMembers(catalog, settings.archiveDirectory, criteria, json, out)
          : ListMatchingFiles(catalog, criteria, json, out);
  if (matched == 0) {
    // The catalog's path is held in Windows-1252 and has to be converted for the UTF-8 message.
    err << "voldex-cli: no " << (request->archives ? "archive member" : "file") << " matched in "
        << platform::Cp1252ToUtf8(catalog.path) << "\n";
    return kExitFailed;
  }
  return kExitOk;
}

}  // namespace voldex::cli
