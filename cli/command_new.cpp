#include <ostream>

#include "catalog/file/catalog_file.h"
#include "cli/catalog_path.h"
#include "cli/cli_app.h"
#include "cli/commands.h"
#include "platform/text/codepage.h"

namespace voldex::cli {

int RunNewCommand(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
  const CatalogArgument argument = TakeCatalogArgument(arguments, "voldex-cli new CATALOG", err);
  if (!argument.dosPath) return argument.exitStatus;
  if (!CreateCatalogFile(*argument.dosPath)) return kExitFailed;
  out << "Created catalog " << platform::Cp1252ToUtf8(*argument.dosPath) << "\n";
  return kExitOk;
}

}  // namespace voldex::cli
