#pragma once

#include <string>
#include <vector>

#include "catalog/model/volume.h"

namespace voldex {

// How a fresh scan of a disk differs from its catalogued state, by display
// name; only the date word tells newer from older.
struct RecatalogDifferences {
  std::vector<std::string> notCatalogued;  // on the disk, but not yet catalogued
  std::vector<std::string> notOnDisk;      // catalogued, but not on the disk
  std::vector<std::string> newer;          // newer files on the disk
  std::vector<std::string> older;          // older files on the disk

  bool operator==(const RecatalogDifferences&) const = default;
};

RecatalogDifferences ComputeRecatalogDifferences(const Volume& oldVolume, const Volume& newVolume);

}  // namespace voldex
