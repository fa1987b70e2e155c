#pragma once

#include "catalog/search/search_criteria.h"
#include "settings/file_classes.h"

namespace voldex {

// The file classes as the search reads them: the names and extension lists
// of classes 1 to 9, which stay the table's; the table must outlive them.
SearchClasses SearchClassesOf(const FileClassTable& table);

}  // namespace voldex
