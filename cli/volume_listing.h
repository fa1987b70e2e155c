#pragma once

#include <iosfwd>

#include "catalog/model/catalog.h"

namespace voldex::cli {

enum class TotalsLine { kWithout, kWith };

// The volume table, one line per volume in table order: ID, medium, files,
// used and free space, catalogued-on date, group, location, owner and
// description, under a line of headings; with TotalsLine::kWith a last line
// sums the volumes up.
void PrintVolumeTable(const Catalog& catalog, TotalsLine totals, std::ostream& out);

}  // namespace voldex::cli
