#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace voldex {

inline constexpr int kRecentCatalogCount = 5;
inline constexpr std::size_t kMaxRecentCatalogChars = 79;

// The most recently opened catalog files, most recent first: lower-case
// paths of at most 79 characters; an empty path is a free entry.
struct RecentCatalogs {
  std::array<std::string, kRecentCatalogCount> paths;

  bool operator==(const RecentCatalogs&) const = default;
};

// Reads Catalog_1 to Catalog_5 of section Catalogs.
RecentCatalogs LoadRecentCatalogs();

// Writes all five keys, free entries as empty values. False when a write
// failed.
[[nodiscard]] bool SaveRecentCatalogs(const RecentCatalogs& recent);

// Puts an opened catalog first. A path already in the list leaves the list
// as it is; otherwise the others move down one place and the last drops out.
// Answers whether the list changed (and the menu needs showing again).
[[nodiscard]] bool PushRecentCatalog(RecentCatalogs& recent, std::string_view path);

// The list to write at exit when another running program may have written
// its own since this one read it: the entries of ours that this run opened
// (the paths pushed, compared as PushRecentCatalog compares them), in our
// order, then the stored ones, each entry once, at most five.
RecentCatalogs MergeRecentCatalogs(const RecentCatalogs& ours,
                                   const std::vector<std::string>& openedThisRun,
                                   const RecentCatalogs& stored);

}  // namespace voldex
