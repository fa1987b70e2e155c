#pragma once

#include <string>

#include "catalog/model/volume.h"

namespace voldex {

// A file's description holds 51 characters; its field is read up to 200.
inline constexpr int kFileDescriptionLength = 51;
inline constexpr int kFileDescriptionReadLength = 200;

// Makes the edited text the file's description: its first 51 characters
// without trailing spaces. Answers whether the description changed, so that
// a text differing only in trailing spaces, or only beyond what a record
// holds, changes nothing and marks nothing modified.
bool StoreFileDescription(FileRecord& file, std::string edited);

}  // namespace voldex
