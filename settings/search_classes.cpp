/*
 * Fills the search's class array from the file class table.
 */
#include "settings/search_classes.h"

namespace voldex {

static_assert(kFileClassCount == kSearchClassCount);

SearchClasses SearchClassesOf(const FileClassTable& table) {
  SearchClasses classes{};
  for (int number = 1; number <= kSearchClassCount; ++number) {
    const FileClass& fileClass = table.Class(number);
    // Class numbers start at 1, array indexes at 0: class 9 goes to classes[8].
    classes[number - 1] = {fileClass.name, fileClass.extensions};
  }
  return classes;
}

}  // namespace voldex
