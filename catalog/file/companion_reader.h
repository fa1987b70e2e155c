#pragma once

#include <cstdint>
#include <span>

#include "catalog/model/catalog.h"

namespace voldex::companion {

// Gives each volume of a catalog just loaded what its section of the
// companion file's bytes holds: host names, sizes, times, parents, the
// directories and files outside the 16-bit view, the true used and free
// space. A volume without a whole, matching section keeps its 16-bit view;
// nothing of the records changes, whatever the bytes are. Totals and order
// are the caller's to bring up to date.
void ApplyCompanion(Catalog& catalog, std::span<const std::uint8_t> bytes);

}  // namespace voldex::companion
