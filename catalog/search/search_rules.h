#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "catalog/search/folded_pattern.h"
#include "catalog/search/search_criteria.h"

namespace voldex {

// The tests of each criterion, shared by the search of the catalog's files
// and the search of the archive members, made ready once per search. A
// test of a criterion not given passes.
//
// The name part is looked for in the first 8 characters of a stored or
// padded 8.3 name, and also in a long name's base: the name before its last
// dot (a leading dot starts no extension), so that, as with the 8.3 names,
// the extension is the extension criterion's. Letters A to Z match in
// either case. The directory part is looked for in the 16-bit record's path
// and in the long path from the volume's root, where a backslash of the
// part stands for the slash between the long path's names.
class SearchRules {
 public:
  explicit SearchRules(const SearchCriteria& criteria);

  bool HasNamePart() const { return !namePart_.empty(); }
  // The first 8 characters of the name: the base with its padding.
  bool NameBaseMatches(std::string_view paddedName) const;
  // A long name (UTF-8; the last component of a path, or the whole).
  bool LongNameMatches(std::string_view longName) const;

  bool HasExtensionCriterion() const { return !extensionText_.empty(); }
  // With a class: ",EXT," is in the class's list, the extension put in upper
  // case and its padding dropped. Without: the text occurs in the extension
  // in upper case, padding and all.
  bool ExtensionMatches(std::string_view extension) const;

  bool HasDescriptionPart() const { return !descriptionPart_.empty(); }
  bool DescriptionMatches(std::string_view description) const;

  bool HasDirectoryPart() const { return !directoryPart_.empty(); }
  bool RecordPathMatches(std::string_view recordPath) const;
  bool LongPathMatches(std::string_view longPath) const;

  bool HasMinimumSize() const { return minimumKb_ > 0; }
  // The size in bytes, rounded to the nearest thousand, reaches the minimum.
  bool SizeMatches(std::int64_t bytes) const;
  bool HasDateCriterion() const { return dateMode_ != DateMode::kNone; }
  // The MS-DOS date word, compared as an unsigned number: the years from
  // 2044 on, whose words have the top bit set, come after 2043, not before
  // 1980.
  bool DateMatches(std::uint16_t date) const;

 private:
  FoldedPattern namePart_;
  FoldedPattern longNamePart_;
  std::string extensionText_;
  int classNumber_ = 0;
  std::string classExtensions_;
  FoldedPattern descriptionPart_;
  FoldedPattern directoryPart_;
  FoldedPattern longDirectoryPart_;
  std::int32_t minimumKb_ = 0;
  std::uint16_t date_ = 0;
  DateMode dateMode_ = DateMode::kNone;
};

// A long name's base: up to its last dot, the whole for a name whose only
// dot comes first (".profile").
std::string_view LongNameBase(std::string_view longName);

}  // namespace voldex
