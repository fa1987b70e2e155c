#include <ostream>

#include "cli/cli_app.h"
#include "cli/command_arguments.h"
#include "cli/commands.h"
#include "cli/drive_listing.h"
#include "platform/dos/drive_table.h"

namespace voldex::cli {

namespace {

constexpr std::string_view kUsage = "voldex-cli drives [--json]";
constexpr OptionSpec kOptions[] = {{kJsonOption}};

}  // namespace

int RunDrivesCommand(const std::vector<std::string>& arguments, std::ostream& out,
                     std::ostream& err) {
  const std::optional<CommandArguments> split = SplitArguments(arguments, kOptions, kUsage, err);
  if (!split) return kExitUsage;
  if (!split->positional.empty()) {
    err << "usage: " << kUsage << "\n";
    return kExitUsage;
  }
  // Media come and go between runs; the table shows them as they are now.
  platform::dos::Drives().Refresh();
  if (split->Has(kJsonOption)) {
    PrintDriveJson(out);
  } else {
    PrintDriveTable(out);
  }
  return kExitOk;
}

}  // namespace voldex::cli
