#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace voldex::cli {

// voldex-cli new CATALOG: creates an empty catalog file.
int RunNewCommand(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);
// voldex-cli info CATALOG: prints the header dates, the volumes and the totals.
int RunInfoCommand(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);

}  // namespace voldex::cli
