#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "arclist/listing_companion.h"

namespace voldex::arclist {

// The companion's path beside a listing: its extension replaced by "LFN"
// in the letter case of the listing's ("F1234567.ACT" gives F1234567.LFN,
// "list.act" list.lfn), added when it has none. Empty for a listing whose
// own extension is LFN, which would be its own companion.
std::string CompanionPathOf(std::string_view listingPath);

// The companion of the listing at this DOS path as it is on disk; one that
// is missing or cannot be read holds nothing.
ListingCompanion ReadCompanionOf(std::string_view listingPath);

// Appends blocks to the listing's companion, creating it with its header
// when it is missing or empty, spelled after the listing's host name; with
// fresh set, a companion of ours already there is first cut back to its
// header (its listing was made anew). A companion that is not ours, or of a
// later version, is left alone. A write that fails puts the file back as it
// was. Answers whether the blocks went in.
bool AppendCompanionBlocks(std::string_view listingPath, std::string_view blocks, bool fresh);

// Cuts a file back to this length; whether it could be done.
bool CutDosFile(std::string_view dosPath, std::int64_t length);

}  // namespace voldex::arclist
