#pragma once

#include <iosfwd>

#include "scan/archive_contents_reader.h"

namespace voldex::cli {

// Prints the records that remain in an archive contents file, archive by
// archive: a line with the archive's name, member count, total original size
// and latest date, then its members under headings, each with its name as
// stored (the padded 8.3 form), original and packed size, date and time.
// The volume record is passed over. Answers how many archives were printed.
int PrintArchiveContents(ArchiveContentsReader& reader, std::ostream& out);

}  // namespace voldex::cli
