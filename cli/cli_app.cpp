#include "cli/cli_app.h"

#include <ostream>

#include "cli/commands.h"

namespace voldex::cli {

namespace {

constexpr const char* kUsage =
    "usage: voldex-cli COMMAND [ARGUMENTS]\n"
    "\n"
    "commands:\n"
    "  new CATALOG     create an empty catalog file\n"
    "  info CATALOG    show a catalog's dates, volumes and totals\n";

}  // namespace

int RunCli(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
  if (arguments.empty()) {
    err << kUsage;
    return kExitUsage;
  }
  const std::string& command = arguments.front();
  const std::vector<std::string> rest(arguments.begin() + 1, arguments.end());
  if (command == "new") return RunNewCommand(rest, out, err);
  if (command == "info") return RunInfoCommand(rest, out, err);
  if (command == "help" || command == "--help" || command == "-h") {
    out << kUsage;
    return kExitOk;
  }
  err << "voldex-cli: unknown command " << command << "\n" << kUsage;
  return kExitUsage;
}

}  // namespace voldex::cli
