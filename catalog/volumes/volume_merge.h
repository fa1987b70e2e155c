#pragma once

#include <functional>

#include "catalog/model/volume.h"

namespace voldex {

// Carries what the user entered for a volume (group, location, owner,
// description, icon, archive listing name, file descriptions) from its old
// state into a fresh scan of the same disk, and marks the archives of the
// fresh scan whose old listing can be copied (their tag marks). A file is
// first the old file the host described at the same host path (a long
// name keeps its description when its 8.3 alias changed), else the old
// file of the same stored name in the directory of the same path, as a
// catalog without the host's names pairs them; an archive of the 16-bit
// view is unchanged when its size and date are. The archive contents
// file tells archives apart by name alone, so when an archive name occurs
// in several old directories, its archives are marked only when every one
// of them is unchanged. The old volume gives up its icon handle. pulse,
// when given, is called after every kMergeFilesPerPulse files gone
// through, so that a window waiting on a volume of many thousand files
// can let its pending messages run.
inline constexpr int kMergeFilesPerPulse = 2048;
void MergeOldVolume(Volume& newVolume, Volume& oldVolume, const std::function<void()>& pulse = {});

}  // namespace voldex
