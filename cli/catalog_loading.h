#pragma once

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "catalog/model/catalog.h"

namespace voldex::cli {

// Loads the catalog that a command's one catalog argument names, as the
// program opens a catalog: what is not a catalog of this release, or cannot
// be read, is refused with the program's own message. Answers kExitOk with
// the catalog loaded, or the exit status after telling err (usage) or the
// message box (everything else) what is wrong.
[[nodiscard]] int LoadCatalogArgument(const std::vector<std::string>& arguments,
                                      std::string_view usage, std::ostream& err, Catalog& catalog);

}  // namespace voldex::cli
