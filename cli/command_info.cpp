/*
 * Shows a catalog's path, dates and totals, either as labelled text followed by a volume table or
 * as a single JSON line. Both printers take their numbers from TotalsOf with the same view flag,
 * so they agree with each other. The command itself only splits the arguments, loads the catalog
 * and picks the printer.
 */
#include <ostream>

#include "catalog/file/catalog_header.h"
#include "catalog/format/text_format.h"
#include "cli/catalog_loading.h"
#include "cli/cli_app.h"
#include "cli/command_arguments.h"
#include "cli/commands.h"
#include "cli/json_line.h"
#include "cli/volume_listing.h"
#include "platform/text/codepage.h"

namespace voldex::cli {

namespace {

constexpr std::string_view kUsage = "voldex-cli info CATALOG [--dos] [--json]";
constexpr OptionSpec kOptions[] = {{kJsonOption}, {kDosOption}};

// yyyy-mm-dd from an MS-DOS date word.
std::string IsoDate(std::uint16_t dateWord) {
  // The compact form is expected as eight digits, yyyymmdd: "19950312" is cut at 4 and 6 and
  // becomes "1995-03-12". It must hold at least six characters, because substr throws when it
  // starts past the end.
  const std::string compact = FormatDateCompact(dateWord);
  return compact.substr(0, 4) + "-" + compact.substr(4, 2) + "-" + compact.substr(6, 2);
}

void PrintCatalog(const Catalog& catalog, bool dosView, std::ostream& out) {
  // The view flag goes to the totals and to the table below, so that both count the same files.
  const VolumeTotals all = TotalsOf(catalog, dosView);
  out << "Catalog:       " << platform::Cp1252ToUtf8(catalog.path) << "\n"
      << "Created:       " << FormatDate(HeaderCreatedDate(catalog.header)) << "\n"
      << "Last updated:  " << FormatDate(HeaderUpdatedDate(catalog.header)) << "\n"
      << "Volumes:       " << all.volumes << "\n"
      << "Files:         " << FormatSize(all.files) << "\n"
      << "Used bytes:    " << FormatSize(all.usedBytes) << "\n"
      << "Free bytes:    " << FormatSize(all.freeBytes) << "\n";
  // An empty catalog ends after its totals, without a table that would have headings only.
  if (catalog.volumes.empty()) return;
  out << "\n";
  // The totals line is left out because the same figures already stand above the table.
  PrintVolumeTable(catalog, dosView, TotalsLine::kWithout, out);
}

void PrintCatalogJson(const Catalog& catalog, bool dosView, std::ostream& out) {
  const VolumeTotals all = TotalsOf(catalog, dosView);
  JsonLine line;
  // Numbers go in unformatted and dates in year-first order, unlike the text form, which runs
  // sizes through FormatSize and dates through FormatDate.
  line.Add("catalog", platform::Cp1252ToUtf8(catalog.path))
      .Add("created", IsoDate(HeaderCreatedDate(catalog.header)))
      .Add("updated", IsoDate(HeaderUpdatedDate(catalog.header)))
      .Add("volumes", all.volumes)
      .Add("files", all.files)
      .Add("used", all.usedBytes)
      .Add("free", all.freeBytes);
  out << line.Text() << "\n";
}

}  // namespace

int RunInfoCommand(const std::vector<std::string>& arguments, std::ostream& out,
                   std::ostream& err) {
  const std::optional<CommandArguments> split = SplitArguments(arguments, kOptions, kUsage, err);
  if (!split) return kExitUsage;
  Catalog catalog;
  // The whole positional list is handed over, so the loader also judges whether there are too few
  // or too many arguments.
  const int status = LoadCatalogArgument(split->positional, kUsage, err, catalog);
  if (status != kExitOk) return status;
  const ListingStyle style = StyleOf(*split);
  if (style.json) {
    PrintCatalogJson(catalog, style.dosView, out);
  } else {
    PrintCatalog(catalog, style.dosView, out);
  }
  // Unlike the volumes command, this one succeeds for an empty catalog, since the header dates and
  // zero totals are still an answer.
  return kExitOk;
}

}  // namespace voldex::cli
