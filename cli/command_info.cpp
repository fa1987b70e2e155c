#include <ostream>

#include "catalog/file/catalog_header.h"
#include "catalog/format/text_format.h"
#include "cli/catalog_loading.h"
#include "cli/cli_app.h"
#include "cli/commands.h"
#include "cli/volume_listing.h"
#include "platform/text/codepage.h"

namespace voldex::cli {

namespace {

void PrintCatalog(const Catalog& catalog, std::ostream& out) {
  const VolumeTotals& all = catalog.totals.all;
  out << "Catalog:       " << platform::Cp1252ToUtf8(catalog.path) << "\n"
      << "Created:       " << FormatDate(HeaderCreatedDate(catalog.header)) << "\n"
      << "Last updated:  " << FormatDate(HeaderUpdatedDate(catalog.header)) << "\n"
      << "Volumes:       " << all.volumes << "\n"
      << "Files:         " << FormatSize(all.files) << "\n"
      << "Used bytes:    " << FormatSize(all.usedBytes) << "\n"
      << "Free bytes:    " << FormatSize(all.freeBytes) << "\n";
  if (catalog.volumes.empty()) return;
  out << "\n";
  PrintVolumeTable(catalog, TotalsLine::kWithout, out);
}

}  // namespace

int RunInfoCommand(const std::vector<std::string>& arguments, std::ostream& out,
                   std::ostream& err) {
  Catalog catalog;
  const int status = LoadCatalogArgument(arguments, "voldex-cli info CATALOG", err, catalog);
  if (status != kExitOk) return status;
  PrintCatalog(catalog, out);
  return kExitOk;
}

}  // namespace voldex::cli
