#pragma once

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "catalog/model/catalog.h"
#include "platform/dos/dos_error.h"
#include "platform/dos/file_replacement.h"

namespace voldex {

// The host file beside hostFile with the same stem and the given extension,
// in lower case for an extension (or, without one, a name) written in lower
// case, in upper case otherwise: "photos.cat" has "photos.bck", "PHOTOS.CAT"
// has "PHOTOS.BCK".
std::filesystem::path SiblingPath(const std::filesystem::path& hostFile,
                                  std::string_view upperCaseExtension);

// NAME.LFN beside the catalog's host file NAME.CAT.
std::filesystem::path CompanionPath(const std::filesystem::path& catalogHostFile);

// Reads the companion beside catalog.hostPath into the catalog just loaded
// (companion_reader.h). A companion that is missing or cannot be read
// changes nothing.
void LoadCompanion(Catalog& catalog);

// The new companion of a catalog being saved, beside the new catalog file:
// written whole under a temporary name, then moved into place.
class CompanionReplacement {
 public:
  // Writes the sections of the volumes given; when none of them has host
  // data nothing is written, and the commit leaves any companion there.
  [[nodiscard]] platform::dos::DosError Write(const std::vector<const Volume*>& volumes,
                                              const std::filesystem::path& catalogHostFile);
  // Starts putting what was written on the disk; Finish waits for it.
  void StartWriteBack();
  [[nodiscard]] platform::dos::DosError Finish();
  // Moves the new companion into place; with withBackup, the old one
  // becomes NAME.LFB.
  [[nodiscard]] platform::dos::DosError Commit(bool withBackup);

 private:
  std::optional<platform::dos::FileReplacement> replacement_;
};

}  // namespace voldex
