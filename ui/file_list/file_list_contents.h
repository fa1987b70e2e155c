#pragma once

#include <string_view>
#include <vector>

#include "catalog/model/catalog.h"
#include "catalog/model/volume.h"
#include "catalog/search/search_criteria.h"
#include "settings/file_classes.h"
#include "ui/app/app_state.h"

// What the file list window's table and list hold, without windows.
namespace voldex {

// Steps 1 to 3 of a rebuild: every listed mark cleared and the table
// filled afresh for the state's mode (the files of its volume, of its
// directory, the files that meet the search criteria, or every tagged
// file), in catalog order up to the table's capacity, then sorted in the
// state's order. A search keeps how many files matched, those past the
// table's capacity included, as the state's match count. A mode with
// nothing to collect here leaves the table empty.
void CollectFileList(Catalog& catalog, FileListState& state, const SearchCriteria& criteria);

// Whether the file belongs to file class viewClass (1 to 9; 0 takes every
// file): its stored extension part or, for a long name, the extension
// after its last dot is in the class's list.
bool InViewClass(const FileRecord& file, const FileClassTable& classes, int viewClass);

// The files of the table that the list shows for the view class, in table
// order.
std::vector<FileRecord*> ViewedFiles(const FileTable& table, const FileClassTable& classes,
                                     int viewClass);

}  // namespace voldex
