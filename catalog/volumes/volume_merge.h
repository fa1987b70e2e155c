#pragma once

#include "catalog/model/volume.h"

namespace voldex {

// Carries what the user entered for a volume (group, location, owner,
// description, icon, archive listing name, file descriptions) from its old
// state into a fresh scan of the same disk, and marks the archives of the
// fresh scan whose size and date did not change (their tag marks). The old
// volume gives up its icon handle.
void MergeOldVolume(Volume& newVolume, Volume& oldVolume);

}  // namespace voldex
