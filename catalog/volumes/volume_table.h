#pragma once

#include <memory>

#include "catalog/model/catalog.h"

namespace voldex {

// InsertVolume's answer when the table already holds kMaxVolumes volumes.
inline constexpr int kVolumeTableFull = -1;

// Puts the volume into the table at its place in the catalog's volume order
// and adds it to the totals. Answers its 1-based position among the in-group
// volumes (the volume list index plus one), 0 when it is not in the group,
// or kVolumeTableFull, in which case the volume stays with the caller.
int InsertVolume(Catalog& catalog, std::unique_ptr<Volume>& volume);

// Takes the volume out of the table and the totals and hands it back, so it
// can be changed and inserted again, or dropped to release it. Answers
// nullptr for a volume that is not in the table.
std::unique_ptr<Volume> RemoveVolume(Catalog& catalog, const Volume* volume);

// Sets the volume order and inserts every volume again, in its previous
// table order, so that the table and the totals follow the new order.
void ResortVolumes(Catalog& catalog, VolumeOrder order);

// Sums the totals of all volumes and of the in-group volumes afresh.
void RecomputeTotals(Catalog& catalog);

}  // namespace voldex
