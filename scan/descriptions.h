#pragma once

#include <functional>

#include "catalog/model/volume.h"

namespace voldex {

// Reads the DESCRIPT.ION file that file stands for (on drive) into the
// descriptions of the files of its directory; a line naming DESCRIPT.ION
// itself describes the volume. With replace (Rep_4DOS) descriptions
// already there give way, otherwise only empty ones are filled. A file that
// cannot be read is passed over. The file may be in UTF-8 or in
// Windows-1252; the catalog gets Windows-1252. stillReading, when given, is
// called after every kDescriptionStepsPerProgress lines, and as often while
// a large directory's files are looked up, so that a window can let its
// pending messages run.
inline constexpr int kDescriptionStepsPerProgress = 256;
void ReadDescriptions(const FileRecord& descriptIon, char drive, bool replace,
                      const std::function<void()>& stillReading = {});

}  // namespace voldex
