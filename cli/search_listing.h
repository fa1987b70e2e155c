#pragma once

#include <cstdint>
#include <iosfwd>
#include <string_view>

#include "catalog/model/catalog.h"
#include "catalog/search/search_criteria.h"

namespace voldex::cli {

// Every file of the current group that meets the criteria, found by the
// same walk as the file list window's search but without its limit of
// 4999: a table of volume, true size, modification time, description and
// long path, or one JSON object per file as `files --json` prints them.
// Answers how many matched; prints nothing when none did.
std::int64_t ListMatchingFiles(Catalog& catalog, const SearchCriteria& criteria, bool json,
                               std::ostream& out);

// Every member of the archives of the current group's archive contents
// files that meets the criteria, without the archive list's limit of 1000,
// in file order: a table of volume, size, modification time, archive and
// member path (the long ones where the listing's companion holds them), or
// one JSON object per member with volume, archive, path, dos_path, size,
// modified and description (always empty). Answers how many matched.
std::int64_t ListMatchingMembers(const Catalog& catalog, std::string_view archiveDirectory,
                                 const SearchCriteria& criteria, bool json, std::ostream& out);

}  // namespace voldex::cli
