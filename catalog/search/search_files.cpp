#include "catalog/search/search_files.h"

#include "catalog/format/whole_disk_names.h"

namespace voldex {

namespace {

constexpr std::size_t kBaseWidth = 8;
constexpr std::string_view kRootPath = "[root]";

bool InRoot(const DirectoryRecord* directory) {
  return directory == nullptr || (directory->Path() == kRootPath && directory->parent == nullptr);
}

}  // namespace

bool FileMatcher::Matches(const FileRecord& file) {
  const std::string_view name = file.Name();
  if (rules_.HasNamePart() && !rules_.NameBaseMatches(name) &&
      (file.hostName.empty() || !rules_.LongNameMatches(file.hostName))) {
    return false;
  }
  if (rules_.HasExtensionCriterion() &&
      (name.size() <= kBaseWidth || !rules_.ExtensionMatches(name.substr(kBaseWidth)))) {
    return false;
  }
  if (rules_.HasDescriptionPart() && !rules_.DescriptionMatches(file.Description())) return false;
  if (rules_.HasDirectoryPart() && !DirectoryMatches(file.directory)) return false;
  return rules_.SizeMatches(file.WholeSize()) && rules_.DateMatches(file.Date());
}

bool FileMatcher::DirectoryMatches(const DirectoryRecord* directory) {
  if (InRoot(directory)) return false;
  const auto [place, added] = directories_.try_emplace(directory, false);
  if (added) {
    place->second = rules_.RecordPathMatches(directory->Path()) ||
                    rules_.LongPathMatches(WholeDirectoryPath(*directory));
  }
  return place->second;
}

std::int64_t SearchFiles(Catalog& catalog, const SearchCriteria& criteria, FileTable& table) {
  ClearListedMarks(catalog);
  table.Clear();
  return ForEachMatchingFile(catalog, criteria, [&table](FileRecord& file) {
    MarkListed(file);
    table.Append(&file);
  });
}

}  // namespace voldex
