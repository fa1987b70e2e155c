#pragma once

#include <iosfwd>

#include "catalog/model/catalog.h"

namespace voldex::cli {

enum class TotalsLine { kWithout, kWith };

// What a listing counts of a volume: the whole disk, or with dosView only
// what its 16-bit records hold.
struct VolumeFigures {
  std::int64_t files = 0;
  std::int64_t directories = 0;
  std::int64_t usedBytes = 0;
  std::int64_t freeBytes = 0;
};
VolumeFigures FiguresOf(const Volume& volume, bool dosView);

// The sums over the catalog's volumes in the same view.
VolumeTotals TotalsOf(const Catalog& catalog, bool dosView);

// The volume table, one line per volume in table order: ID, medium, files,
// used and free space, catalogued-on date, group, location, owner and
// description, under a line of headings; with TotalsLine::kWith a last line
// sums the volumes up.
void PrintVolumeTable(const Catalog& catalog, bool dosView, TotalsLine totals, std::ostream& out);

// One JSON object per volume in table order with the same fields, the
// number of directories besides, numbers as numbers.
void PrintVolumeJson(const Catalog& catalog, bool dosView, std::ostream& out);

}  // namespace voldex::cli
