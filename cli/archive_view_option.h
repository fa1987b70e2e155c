#pragma once

#include <optional>
#include <string>
#include <vector>

#include "cli/archive_listing.h"

namespace voldex::cli {

// Takes "--dos" and "--json" out of the arguments, wherever they stand, and
// answers the view they ask for (kWhole without either); nothing when both
// are given or another option starts with "--".
std::optional<ArchiveView> TakeArchiveView(std::vector<std::string>& arguments);

}  // namespace voldex::cli
