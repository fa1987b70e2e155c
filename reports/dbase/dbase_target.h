#pragma once

#include <string>
#include <string_view>

namespace voldex {

// Where the export of the catalog at catalogPath (a DOS path) goes: the
// first ".CAT" of its file name (any letter case), and all after it,
// becomes ".DBF"; a file name without ".CAT" gets ".DBF" appended, so that
// the table never takes the catalog's own name. Only the file name is
// searched: a directory such as C:\OLD.CATS\ keeps its name.
std::string DbaseTablePath(std::string_view catalogPath);

}  // namespace voldex
