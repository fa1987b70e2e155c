/*
 * Keeps the catalog's volumes sorted and its running totals in step with them. Insertion and
 * removal each adjust the totals by one volume, so a volume's counted figures or group mark should
 * change only while it is out of the table, or be followed by RecomputeTotals. Sorting is done by
 * insertion alone, under the order stored in the catalog.
 */
#include "catalog/volumes/volume_table.h"

#include <algorithm>
#include <cstring>

namespace voldex {

namespace {

int CompareText(std::string_view a, std::string_view b) {
  const int r = a.compare(b);
  return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

int CompareFree(std::int64_t a, std::int64_t b) {
  return a > b ? 1 : (a < b ? -1 : 0);
}

// Where new volume v goes relative to w: above zero means after w.
int CompareForOrder(VolumeOrder order, const Volume& v, const Volume& w) {
  int r = 0;
  switch (order) {
    case VolumeOrder::kById:
      return CompareText(v.Id(), w.Id());
    case VolumeOrder::kByFreeAscending:
      r = CompareFree(v.WholeFreeBytes(), w.WholeFreeBytes());
      break;
    case VolumeOrder::kByGroup:
      r = CompareText(v.Group(), w.Group());
      break;
    case VolumeOrder::kByFreeDescending:
      r = CompareFree(w.WholeFreeBytes(), v.WholeFreeBytes());
      break;
  }
  // Equal keys fall back to the ID. A smaller ID leaves r at 0, which is enough because
  // InsertVolume only asks whether the result is above zero.
  if (r == 0 && CompareText(v.Id(), w.Id()) > 0) r = 1;
  return r;
}

void AddToTotals(VolumeTotals& totals, const Volume& volume, int sign) {
  totals.volumes += sign;
  totals.files += sign * volume.WholeFileCount();
  totals.usedBytes += sign * volume.WholeUsedBytes();
  totals.freeBytes += sign * volume.WholeFreeBytes();
}

// A sign of +1 adds the volume and -1 takes it out again; in-group volumes count in both sets of
// totals.
void CountVolume(CatalogTotals& totals, const Volume& volume, int sign) {
  AddToTotals(totals.all, volume, sign);
  if (volume.inGroup) AddToTotals(totals.group, volume, sign);
}

}  // namespace

int InsertVolume(Catalog& catalog, std::unique_ptr<Volume>& volume) {
  if (catalog.volumes.size() >= kMaxVolumes) return kVolumeTableFull;
  auto& table = catalog.volumes;
  // Walk from the end towards the front: the new volume goes behind the
  // first one it sorts after, so ties keep the new volume in front.
  std::size_t slot = table.size();
  while (slot > 0 && CompareForOrder(catalog.order, *volume, *table[slot - 1]) <= 0) --slot;
  const Volume& inserted =
      **table.insert(table.begin() + static_cast<std::ptrdiff_t>(slot), std::move(volume));
  CountVolume(catalog.totals, inserted, +1);
  // Counts the in-group entries up to and including the new one: behind two in-group volumes and
  // one outside the group it answers 3, not 4.
  if (!inserted.inGroup) return 0;
  int position = 0;
  for (const auto& entry : table) {
    if (entry->inGroup) ++position;
    if (entry->Id() == inserted.Id()) break;
  }
  return position;
}

std::unique_ptr<Volume> RemoveVolume(Catalog& catalog, const Volume* volume) {
  auto& table = catalog.volumes;
  const auto found = std::find_if(table.begin(), table.end(),
                                  [volume](const auto& entry) { return entry.get() == volume; });
  if (found == table.end()) return nullptr;
  std::unique_ptr<Volume> removed = std::move(*found);
  table.erase(found);
  CountVolume(catalog.totals, *removed, -1);
  // The caller may release the volume, so the catalog must not go on pointing at it.
  if (catalog.currentVolume == removed.get()) catalog.currentVolume = nullptr;
  return removed;
}

void ResortVolumes(Catalog& catalog, VolumeOrder order) {
  catalog.order = order;
  std::vector<std::unique_ptr<Volume>> previous = std::move(catalog.volumes);
  catalog.volumes.clear();
  // InsertVolume adds each volume to the totals again, so they must start from zero or everything
  // would count twice. The volumes themselves stay where they are in memory, which keeps
  // currentVolume valid.
  catalog.totals = {};
  for (auto& volume : previous) InsertVolume(catalog, volume);
}

void RecomputeTotals(Catalog& catalog) {
  catalog.totals = {};
  for (const auto& volume : catalog.volumes) CountVolume(catalog.totals, *volume, +1);
}

}  // namespace voldex
