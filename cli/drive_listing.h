#pragma once

#include <iosfwd>

namespace voldex::cli {

// The drive table as it stands, one line per drive in letter order: letter,
// kind, the medium the program would record for it ("-" when no medium is
// ready), the disk label ("-" for none) and the host directory.
void PrintDriveTable(std::ostream& out);

// The same as one JSON object per drive: drive, kind, medium, label, path;
// what is not known is "".
void PrintDriveJson(std::ostream& out);

}  // namespace voldex::cli
