#pragma once

#include <string>

namespace voldex {

// The group, location and owner the volume information dialog stores with
// its set-default button and puts back with its get-default button.
struct VolumeDefaults {
  std::string group;
  std::string location;
  std::string owner;

  bool operator==(const VolumeDefaults&) const = default;
};

// Reads Default_Group, Default_Owner and Default_Location of section
// Options, at most 8 characters each.
VolumeDefaults LoadVolumeDefaults();

// Writes Default_Group, Default_Location and Default_Owner, in this order.
[[nodiscard]] bool SaveVolumeDefaults(const VolumeDefaults& defaults);

}  // namespace voldex
