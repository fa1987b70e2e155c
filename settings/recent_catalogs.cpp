/*
 * Keeps a short list of catalog paths in numbered settings keys, from loading to the merge at
 * exit. Loaded, pushed and this-run paths all pass through HeldForm, so plain string equality
 * finds duplicates. Merging expects both lists in that form already.
 */
#include "settings/recent_catalogs.h"

#include <algorithm>

#include "platform/text/ascii_case.h"
#include "settings/profile_values.h"
#include "settings/setting_sections.h"

namespace voldex {
namespace {

constexpr std::size_t kMaxStoredChars = 200;

std::string CatalogKey(int number) {
  return "Catalog_" + std::to_string(number);
}

// Two paths that differ only after character 79 become the same entry.
std::string HeldForm(std::string_view path) {
  return platform::ToLowerAscii(path.substr(0, kMaxRecentCatalogChars));
}

}  // namespace

RecentCatalogs LoadRecentCatalogs() {
  RecentCatalogs recent;
  for (int number = 1; number <= kRecentCatalogCount; ++number) {
    recent.paths[number - 1] =
        HeldForm(ReadSettingText(kCatalogsSection, CatalogKey(number), "", kMaxStoredChars));
  }
  return recent;
}

bool SaveRecentCatalogs(const RecentCatalogs& recent) {
  bool allWritten = true;
  for (int number = 1; number <= kRecentCatalogCount; ++number) {
    // &= does not short-circuit, so the later keys are still written after a failure.
    allWritten &= WriteSettingText(kCatalogsSection, CatalogKey(number), recent.paths[number - 1]);
  }
  return allWritten;
}

bool PushRecentCatalog(RecentCatalogs& recent, std::string_view path) {
  // Compared in the held form, so that a path longer than an entry holds
  // does not come in again at every open.
  std::string held = HeldForm(path);
  if (std::find(recent.paths.begin(), recent.paths.end(), held) != recent.paths.end()) {
    return false;
  }
  // Runs from the back so that no entry is overwritten before it has moved: A B C D E becomes F A
  // B C D when F is pushed.
  std::move_backward(recent.paths.begin(), recent.paths.end() - 1, recent.paths.end());
  recent.paths.front() = std::move(held);
  return true;
}

RecentCatalogs MergeRecentCatalogs(const RecentCatalogs& ours,
                                   const std::vector<std::string>& openedThisRun,
                                   const RecentCatalogs& stored) {
  std::vector<std::string> opened;
  for (const std::string& path : openedThisRun) opened.push_back(HeldForm(path));
  RecentCatalogs merged;
  std::size_t count = 0;
  // Searches just the filled part; getting its end back means the entry is new.
  const auto take = [&merged, &count](const std::string& entry) {
    const auto taken = merged.paths.begin() + static_cast<std::ptrdiff_t>(count);
    if (count < merged.paths.size() && !entry.empty() &&
        std::find(merged.paths.begin(), taken, entry) == taken) {
      merged.paths[count++] = entry;
    }
  };
  // With ours N A B, opened N and stored X A, the result is N X A: B was merely loaded, so the
  // stored list decides.
  for (const std::string& entry : ours.paths) {
    if (std::find(opened.begin(), opened.end(), entry) != opened.end()) take(entry);
  }
  for (const std::string& entry : stored.paths) take(entry);
  return merged;
}

}  // namespace voldex
