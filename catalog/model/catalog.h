#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "catalog/model/record_layout.h"
#include "catalog/model/volume.h"
#include "platform/dos/dos_file.h"

namespace voldex {

// A catalog holds 1000 volumes at most.
inline constexpr std::size_t kMaxVolumes = 1000;

// The four orders of the volume table.
enum class VolumeOrder : int {
  kById = 1,
  kByFreeAscending = 2,
  kByGroup = 3,
  kByFreeDescending = 4,
};

// Counts and sums over a set of volumes. 64-bit, so that the sums over a
// thousand large volumes stay exact.
struct VolumeTotals {
  std::int64_t volumes = 0;
  std::int64_t files = 0;
  std::int64_t usedBytes = 0;
  std::int64_t freeBytes = 0;

  bool operator==(const VolumeTotals&) const = default;
};

struct CatalogTotals {
  VolumeTotals all;
  VolumeTotals group;  // volumes whose in-group flag is set
};

// Distinct texts of at most 8 characters in order of first appearance:
// the groups, locations and owners that volume dialogs offer.
class ValueList {
 public:
  const std::vector<std::string>& values() const { return values_; }
  std::size_t count() const { return values_.size(); }
  bool Contains(std::string_view text) const;
  void Clear() { values_.clear(); }

 private:
  friend bool AddValue(ValueList& list, std::string_view text);
  std::vector<std::string> values_;
};

// Appends the text, cut to 8 characters, unless the list already holds it.
bool AddValue(ValueList& list, std::string_view text);

// The one open catalog: its header, the volume table in volume order, the
// totals and value lists, and the state of its file.
class Catalog {
 public:
  RecordBytes header{};
  std::vector<std::unique_ptr<Volume>> volumes;  // the volume table
  Volume* currentVolume = nullptr;
  CatalogTotals totals;
  ValueList groups;
  ValueList locations;
  ValueList owners;
  VolumeOrder order = VolumeOrder::kById;

  // State of the catalog file.
  bool open = false;
  bool modified = false;
  bool groupOnly = false;  // set only while a group is saved
  std::string path;        // DOS path of the catalog file, as shown
  std::string fileName;    // the part after the last backslash
  // The host file found when the catalog was loaded: saves replace exactly
  // that file, whatever spelling or alias the DOS path uses.
  std::filesystem::path hostPath;
  // The file ended before all records its volumes count (a save cut short
  // by a full disk leaves that): its backup is older and whole, so saves
  // keep it instead of replacing it with the damaged file.
  bool incomplete = false;
  std::string incompleteVolume;  // ID of the first volume missing records
  std::int64_t fileSize = 0;
  platform::dos::DosFile file;  // kept open for reading between operations
};

// Makes the first volume with this ID (compared case-sensitively) the
// current volume; answers false and leaves the current volume otherwise.
bool FindVolume(Catalog& catalog, std::string_view id);

// Releases every volume and the entries of the three value lists.
void FreeCatalog(Catalog& catalog);

// Clears the tag mark of every file of every volume. pulse, when given, is
// called after every kTagMarksPerPulse files: a catalog of millions of
// files takes a while.
inline constexpr int kTagMarksPerPulse = 16384;
void ClearTagMarks(Catalog& catalog, const std::function<void()>& pulse = {});

}  // namespace voldex
