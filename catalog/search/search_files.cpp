#include "catalog/search/search_files.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <span>
#include <system_error>
#include <thread>
#include <vector>

#include "catalog/format/whole_disk_names.h"

namespace voldex {

namespace {

constexpr std::size_t kBaseWidth = 8;
constexpr std::string_view kRootPath = "[root]";

bool InRoot(const DirectoryRecord* directory) {
  return directory == nullptr || (directory->Path() == kRootPath && directory->parent == nullptr);
}

// A search of a large catalog walks its volumes in several ranges at once:
// the walk waits on memory more than on the tests, and each range's
// volumes, their files and their marks are that range's alone. Below this
// many files a range is not worth a thread of its own.
constexpr std::int64_t kFilesPerRange = 250'000;
constexpr unsigned kMostRanges = 8;

using VolumeRange = std::span<const std::unique_ptr<Volume>>;

// Volumes in table order, in ranges of about as many files each.
std::vector<VolumeRange> SplitByFiles(const std::vector<std::unique_ptr<Volume>>& volumes) {
  std::int64_t files = 0;
  for (const auto& volume : volumes) files += volume->WholeFileCount();
  const std::int64_t wanted = std::clamp<std::int64_t>(
      files / kFilesPerRange, 1,
      std::min(kMostRanges, std::max(1u, std::thread::hardware_concurrency())));
  std::vector<VolumeRange> ranges;
  std::size_t begin = 0;
  std::int64_t taken = 0;
  for (std::size_t i = 0; i < volumes.size(); ++i) {
    taken += volumes[i]->WholeFileCount();
    const auto due = static_cast<std::int64_t>(ranges.size() + 1) * files / wanted;
    if (taken >= due && static_cast<std::int64_t>(ranges.size()) + 1 < wanted) {
      ranges.emplace_back(volumes.data() + begin, i + 1 - begin);
      begin = i + 1;
    }
  }
  ranges.emplace_back(volumes.data() + begin, volumes.size() - begin);
  return ranges;
}

// What the walk of one range found: how many matched, and the first of
// them, as many as the table could take.
struct RangeResult {
  std::int64_t matched = 0;
  std::vector<FileRecord*> first;
};

// Marks the range's matching files of the group listed and clears the
// marks of its other files, in one walk.
void SearchVolumes(VolumeRange volumes, const SearchCriteria& criteria, RangeResult& result) {
  FileMatcher matcher(criteria);
  for (const auto& volume : volumes) {
    const bool searched = volume->inGroup;
    if (!searched && volume->listedFiles == 0) continue;
    for (FileRecord* file = volume->firstFile; file != nullptr; file = file->next) {
      if (searched && matcher.Matches(*file)) {
        ++result.matched;
        MarkListed(*file);
        if (result.first.size() < kFileTableCapacity) result.first.push_back(file);
      } else if (file->listed) {
        UnmarkListed(*file);
      }
    }
  }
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
  // Only what a criterion asks for is read: a record's fields lie on up to
  // three cache lines, and a search reads millions of records.
  if (rules_.HasMinimumSize() && !rules_.SizeMatches(file.WholeSize())) return false;
  return !rules_.HasDateCriterion() || rules_.DateMatches(file.Date());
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
  const std::vector<VolumeRange> ranges = SplitByFiles(catalog.volumes);
  std::vector<RangeResult> results(ranges.size());
  std::vector<std::thread> workers;
  for (std::size_t i = 1; i < ranges.size(); ++i) {
    try {
      workers.emplace_back(SearchVolumes, ranges[i], std::cref(criteria), std::ref(results[i]));
    } catch (const std::system_error&) {
      // No thread to be had: this range is walked here instead.
      SearchVolumes(ranges[i], criteria, results[i]);
    }
  }
  SearchVolumes(ranges.front(), criteria, results.front());
  for (std::thread& worker : workers) worker.join();

  table.Clear();
  std::int64_t matched = 0;
  for (const RangeResult& result : results) {
    matched += result.matched;
    for (FileRecord* file : result.first) {
      if (!table.Append(file)) break;
    }
  }
  return matched;
}

}  // namespace voldex
