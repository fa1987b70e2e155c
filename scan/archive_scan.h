#pragma once

#include <string>
#include <string_view>

#include "catalog/model/volume.h"
#include "platform/base/window_handle.h"
#include "scan/cataloguing.h"

namespace voldex {

// The listing name of a new archive contents file: "F" and at least seven
// upper-case hexadecimal digits counting the seconds of now's date and time
// in a five-year cycle, so names repeat only five years apart.
std::string MakeListingName();

// What the cataloguing of a volume hands over to its archive scan.
struct ArchiveScanRequest {
  char drive = 'A';                   // where the volume's archives can be read
  std::string_view archiveDirectory;  // DOS directory of the archive contents files
  int countToScan = 0;                // archives without the archive-unchanged mark
  int countUnchanged = 0;             // archives with it
  bool recatalog = false;
};

// While the listings of unchanged archives are copied from the old file,
// its progress text is shown again after every so many records, so that a
// window can let its pending messages run.
inline constexpr int kArchiveRecordsPerProgress = 1024;

// Lists the members of the volume's archives into a new archive contents
// file and gives the volume its name. On a recatalogue the listings of the
// archives marked unchanged (the tag mark) are copied from the volume's old
// file, which is then deleted; without an old file every archive is listed.
// Archives go in by directory number, then in file-list order. A cancel
// request is put to the user after each file looked at. When the file
// cannot be made, message 1202 is shown and the volume keeps its old name.
void ScanArchives(Volume& volume, const ArchiveScanRequest& request, CataloguingEvents& events,
                  platform::Hwnd owner);

// A recatalogue with archive scanning that found no archive: the old
// archive contents file lists archives that are gone, so it is deleted and
// the volume left without one, as a first catalogue of the disk would.
void DropArchiveListing(Volume& volume, std::string_view archiveDirectory);

}  // namespace voldex
