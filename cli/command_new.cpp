#include <ostream>

#include "catalog/file/catalog_file.h"
#include "cli/catalog_path.h"
#include "cli/cli_app.h"
#include "cli/commands.h"

namespace voldex::cli {

int RunNewCommand(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
  if (arguments.size() != 1) {
    err << "usage: voldex-cli new CATALOG\n";
    return kExitUsage;
  }
  const std::optional<std::string> dosPath = CatalogDosPath(arguments[0]);
  if (!dosPath) {
    err << "voldex-cli: no drive holds " << arguments[0] << "\n";
    return kExitFailed;
  }
  if (!CreateCatalogFile(*dosPath)) return kExitFailed;
  out << "Created catalog " << *dosPath << "\n";
  return kExitOk;
}

}  // namespace voldex::cli
