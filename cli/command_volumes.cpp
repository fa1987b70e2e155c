/*
 * Lists the volumes of a catalog as a table or as JSON, then reports through the exit status
 * whether there were any. The emptiness check comes after the printing, so the output appears even
 * when the command fails.
 */
#include <ostream>

#include "cli/catalog_loading.h"
#include "cli/cli_app.h"
#include "cli/command_arguments.h"
#include "cli/commands.h"
#include "cli/volume_listing.h"
#include "platform/text/codepage.h"

namespace voldex::cli {

namespace {

constexpr std::string_view kUsage = "voldex-cli volumes CATALOG [--dos] [--json]";
constexpr OptionSpec kOptions[] = {{kJsonOption}, {kDosOption}};

}  // namespace

int RunVolumesCommand(const std::vector<std::string>& arguments, std::ostream& out,
                      std::ostream& err) {
  const std::optional<CommandArguments> split = SplitArguments(arguments, kOptions, kUsage, err);
  if (!split) return kExitUsage;
  Catalog catalog;
  // The loader receives all positional arguments and checks their number itself.
  const int status = LoadCatalogArgument(split->positional, kUsage, err, catalog);
  if (status != kExitOk) return status;
  const ListingStyle style = StyleOf(*split);
  if (style.json) {
    PrintVolumeJson(catalog, style.dosView, out);
  } else {
    // The totals line belongs to the table only; the JSON printer is given no such choice.
    PrintVolumeTable(catalog, style.dosView, TotalsLine::kWith, out);
  }
  // The table still shows its zero totals; a script learns from the status
  // that nothing was listed.
  if (catalog.volumes.empty()) {
    // This goes to the error stream, so output piped elsewhere holds nothing but the listing.
    err << "voldex-cli: no volumes in " << platform::Cp1252ToUtf8(catalog.path) << "\n";
    return kExitFailed;
  }
  return kExitOk;
}

}  // namespace voldex::cli
