#pragma once

#include <string>
#include <vector>

#include "catalog/model/volume.h"

namespace voldex {

// How a fresh scan of a disk differs from its catalogued state, by name in
// UTF-8: the host's long name where the scan knew it, else the dotted DOS
// name. Where the catalogued state holds what the host told its scan, files
// pair by host path over the whole disk; otherwise by stored name over the
// 16-bit views, as the records alone allow. Only the date word tells newer
// from older.
struct RecatalogDifferences {
  std::vector<std::string> notCatalogued;  // on the disk, but not yet catalogued
  std::vector<std::string> notOnDisk;      // catalogued, but not on the disk
  std::vector<std::string> newer;          // newer files on the disk
  std::vector<std::string> older;          // older files on the disk

  bool operator==(const RecatalogDifferences&) const = default;
};

RecatalogDifferences ComputeRecatalogDifferences(const Volume& oldVolume, const Volume& newVolume);

}  // namespace voldex
