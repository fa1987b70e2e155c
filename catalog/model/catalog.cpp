/*
 * Maintains the open catalog's value lists, current volume and tag marks. currentVolume only
 * borrows a pointer owned by the volume table, so code that empties the table must reset it too.
 */
#include "catalog/model/catalog.h"

#include <algorithm>

#include "platform/base/progress_pulse.h"

namespace voldex {

namespace {
constexpr std::size_t kValueLength = 8;
}

bool ValueList::Contains(std::string_view text) const {
  return std::find(values_.begin(), values_.end(), text) != values_.end();
}

bool AddValue(ValueList& list, std::string_view text) {
  // Compared in the form it is kept in, so that the list stays distinct.
  const std::string_view value = text.substr(0, kValueLength);
  // "ABCDEFGHI" and "ABCDEFGHJ" both become "ABCDEFGH", so the second one is refused as a
  // duplicate.
  if (list.Contains(value)) return false;
  list.values_.emplace_back(value);
  return true;
}

bool FindVolume(Catalog& catalog, std::string_view id) {
  for (const auto& volume : catalog.volumes) {
    if (volume->Id() == id) {
      catalog.currentVolume = volume.get();
      return true;
    }
  }
  return false;
}

// The header, totals, order and file state keep their old values here.
void FreeCatalog(Catalog& catalog) {
  catalog.volumes.clear();
  catalog.currentVolume = nullptr;
  catalog.groups.Clear();
  catalog.locations.Clear();
  catalog.owners.Clear();
}

void ClearTagMarks(Catalog& catalog, const std::function<void()>& pulse) {
  platform::ProgressPulse filesCleared(pulse, kTagMarksPerPulse);
  for (const auto& volume : catalog.volumes) {
    for (FileRecord* file = volume->firstFile; file != nullptr; file = file->next) {
      file->tagged = false;
      filesCleared.Step();
    }
  }
}

}  // namespace voldex
