#pragma once

#include <functional>
#include <string_view>

#include "arclist/member_detail.h"
#include "arclist/member_record.h"
#include "catalog/model/catalog.h"
#include "catalog/model/volume.h"
#include "catalog/search/archive_match_list.h"
#include "catalog/search/search_criteria.h"

namespace voldex {

// A member of an archive that meets the criteria, as the walk of an archive
// contents file meets it.
struct FoundMember {
  const arclist::MemberRecord& record;
  // The padded 8.3 name of the archive record before it.
  std::string_view archiveName;
  // What the listing's companion (.LFN) holds of the member and of its
  // archive; nullptr where it holds nothing for them.
  const arclist::MemberDetail* detail = nullptr;
  const arclist::ArchiveDetail* archive = nullptr;
};

// Walks the volume's archive contents file, in blocks of 600 records, and
// calls found for every member that meets the criteria, in file order,
// until found answers false. A member meets them when:
// - name part: it is in the first 8 characters of the record's name, or in
//   the base of the long name (the last part of the path) that the
//   listing's companion holds for it;
// - extension or class: on the name's last three characters;
// - minimum size: on the companion's size, else the record's original size;
// - date: on the record's date word.
// The description and directory parts are not looked at. A volume without
// a listing name, or whose file cannot be opened, gives nothing, silently.
// The companion is read when the name part or the size asks for it, and
// always with withDetails, for callers that show what it holds.
void ForEachMatchingMember(const Volume& volume, std::string_view archiveDirectory,
                           const SearchCriteria& criteria,
                           const std::function<bool(const FoundMember&)>& found,
                           bool withDetails = false);

// Adds the volume's matching members to the list, each with its archive's
// name and the volume's ID from the catalog (not the one its file holds),
// while the list has room; a full list stops the walk, or keeps it from
// starting.
void SearchArchiveFile(const Volume& volume, std::string_view archiveDirectory,
                       const SearchCriteria& criteria, ArchiveMatchList& list);

// The search in archives: empties the list, searches the archive contents
// file of every volume of the current group that has one, in table order,
// then sorts the list by the archive list's sort key. progress hears
// "Scanning volume <ID>..." before each volume and "Sorting entries..."
// before the sort, in Windows-1252.
void SearchArchives(const Catalog& catalog, std::string_view archiveDirectory,
                    const SearchCriteria& criteria, int sortKey, ArchiveMatchList& list,
                    const std::function<void(std::string_view)>& progress);

}  // namespace voldex
