#include <ostream>

#include "cli/catalog_loading.h"
#include "cli/cli_app.h"
#include "cli/commands.h"
#include "cli/volume_listing.h"

namespace voldex::cli {

int RunVolumesCommand(const std::vector<std::string>& arguments, std::ostream& out,
                      std::ostream& err) {
  Catalog catalog;
  const int status = LoadCatalogArgument(arguments, "voldex-cli volumes CATALOG", err, catalog);
  if (status != kExitOk) return status;
  PrintVolumeTable(catalog, TotalsLine::kWith, out);
  return kExitOk;
}

}  // namespace voldex::cli
