#include <ostream>

#include "cli/cli_app.h"
#include "cli/commands.h"
#include "cli/drive_listing.h"
#include "platform/dos/drive_table.h"

namespace voldex::cli {

int RunDrivesCommand(const std::vector<std::string>& arguments, std::ostream& out,
                     std::ostream& err) {
  if (!arguments.empty()) {
    err << "usage: voldex-cli drives\n";
    return kExitUsage;
  }
  // Media come and go between runs; the table shows them as they are now.
  platform::dos::Drives().Refresh();
  PrintDriveTable(out);
  return kExitOk;
}

}  // namespace voldex::cli
