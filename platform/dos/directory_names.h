#pragma once

#include <string>
#include <vector>

#include "platform/dos/dos_error.h"

namespace platform::dos {

// One entry of a host directory and the name DOS knows it by.
struct ListedName {
  std::string hostName;
  std::string dosName;
  unsigned char type = 0;  // the host's entry type (DT_DIR, DT_REG, ...), DT_UNKNOWN if not told
};

// Gives every entry of one directory its DOS name. The entries must come in
// host-name order. A valid 8.3 name is itself, upper-cased, unless a case
// variant earlier in host-name order already took it (readme.txt after
// README.TXT). Every other name gets an alias made from its own name
// ("LO1X7Q~1.TXT", short_name.h), so that it keeps its alias whatever else
// the directory holds; only when that alias is already another entry's
// (a real 8.3 name, or a colliding alias earlier in host-name order) does
// the number go up. Names starting with "." stay as they are, with "_" for
// what Windows-1252 cannot spell.
void AssignDosNames(std::vector<ListedName>& entries);

// Reads every entry of an open directory but "." and "..", in host-name
// order, with their DOS names. The descriptor stays open, read to its end.
[[nodiscard]] DosError ReadDirectoryNames(int directoryFd, std::vector<ListedName>& entries);

}  // namespace platform::dos
