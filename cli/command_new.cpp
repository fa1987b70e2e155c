/*
 * Creates an empty catalog file at the path given and reports the DOS path it was written to.
 * Failures fall into three kinds: a bad argument, a file already there, and other DOS errors,
 * which are shown by number.
 */
#include <ostream>

#include "catalog/file/catalog_file.h"
#include "catalog/messages/show_message.h"
#include "cli/catalog_path.h"
#include "cli/cli_app.h"
#include "cli/commands.h"
#include "platform/dos/dos_error.h"
#include "platform/shell/message_box.h"
#include "platform/text/codepage.h"

namespace voldex::cli {

int RunNewCommand(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
  const CatalogArgument argument = TakeCatalogArgument(arguments, "voldex-cli new CATALOG", err);
  // A missing path means the argument was refused, and the status to return comes with it.
  if (!argument.dosPath) return argument.exitStatus;
  // A new catalog never takes the place of a file already there.
  const std::uint16_t error = WriteNewCatalogFile(*argument.dosPath);
  // Tested before the general case, because this error gets its own message with the name as it
  // was typed.
  if (error == platform::dos::kFileExists) {
    err << "voldex-cli: " << arguments[0] << " already exists; it was left as it is\n";
    return kExitFailed;
  }
  if (error != 0) {
    ShowMessage(0, kMsgCannotOpenCatalog, platform::kMbIconStop, std::to_string(error));
    return kExitFailed;
  }
  out << "Created catalog " << platform::Cp1252ToUtf8(*argument.dosPath) << "\n";
  return kExitOk;
}

}  // namespace voldex::cli
