/*
 * Cuts an edited description to its limit before trimming, since the cut can expose trailing
 * spaces, and stores it only if different.
 */
#include "ops/file_info/file_description.h"

#include "catalog/messages/show_message.h"

namespace voldex {

bool StoreFileDescription(FileRecord& file, std::string edited) {
  if (edited.size() > kFileDescriptionLength) edited.resize(kFileDescriptionLength);
  TrimTrailingSpaces(edited);
  if (edited == file.Description()) return false;
  file.SetDescription(edited);
  return true;
}

}  // namespace voldex
