#include "catalog/file_lists/file_order.h"

#include <ctime>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "catalog/file_lists/sort_keys.h"

namespace voldex {

namespace {

// A file of the list with the keys of the order, made once per sort: the
// comparisons then read no record and allocate nothing.
struct SortEntry {
  FileRecord* file = nullptr;
  std::int64_t number = 0;  // size or calendar day
  std::string_view text;    // extension, volume ID or directory path
  std::string_view name;
};

constexpr int kDosEpochYear = 1980;

// The day the list shows as year * 512 + month * 32 + day, which orders
// days as the calendar does. For a record's own date that is its date word
// plus a constant, so dates from 2044 on stay after 1980 (the date word
// read as a signed number would put them first).
std::int64_t CalendarDay(const FileRecord& file) {
  if (file.hostTime != kNoHostTime) {
    const std::time_t seconds = static_cast<std::time_t>(file.hostTime);
    std::tm local{};
    if (localtime_r(&seconds, &local) != nullptr) {
      return (std::int64_t{local.tm_year} + 1900) * 512 + (local.tm_mon + 1) * 32 + local.tm_mday;
    }
  }
  return std::int64_t{kDosEpochYear} * 512 + file.Date();
}

std::string_view ExtensionOf(std::string_view name) {
  const std::size_t dot = name.rfind('.');
  return dot == std::string_view::npos ? std::string_view() : name.substr(dot + 1);
}

class SortKeys {
 public:
  SortKeys(std::span<FileRecord*> files, FileOrder order) {
    entries_.resize(files.size());
    std::vector<KeyBuffer::Key> names(files.size());
    std::vector<KeyBuffer::Key> texts(files.size());
    for (std::size_t i = 0; i < files.size(); ++i) {
      FileRecord& file = *files[i];
      entries_[i].file = &file;
      names[i] = keys_.Add([&](std::string& to) { AppendFileNameKey(to, file); });
      switch (order) {
        case FileOrder::kDateAscending:
        case FileOrder::kDateDescending:
          entries_[i].number = CalendarDay(file);
          break;
        case FileOrder::kSizeAscending:
        case FileOrder::kSizeDescending:
          entries_[i].number = file.WholeSize();
          break;
        case FileOrder::kDirectory:
          texts[i] = DirectoryKey(file.directory);
          break;
        default:
          break;
      }
    }
    for (std::size_t i = 0; i < files.size(); ++i) {
      SortEntry& entry = entries_[i];
      entry.name = keys_.View(names[i]);
      if (order == FileOrder::kExtension) entry.text = ExtensionOf(entry.name);
      if (order == FileOrder::kVolume && entry.file->volume) entry.text = entry.file->volume->Id();
      if (order == FileOrder::kDirectory) entry.text = keys_.View(texts[i]);
    }
  }

  std::vector<SortEntry>& entries() { return entries_; }

 private:
  // Files of one directory share the directory's key.
  KeyBuffer::Key DirectoryKey(const DirectoryRecord* directory) {
    if (directory == nullptr) return {};
    const auto [known, added] = directories_.try_emplace(directory);
    if (added) {
      known->second = keys_.Add([&](std::string& to) { AppendDirectoryPathKey(to, *directory); });
    }
    return known->second;
  }

  KeyBuffer keys_;
  std::vector<SortEntry> entries_;
  std::unordered_map<const DirectoryRecord*, KeyBuffer::Key> directories_;
};

// "Less than" of an order: its key, then the name.
template <typename KeyCompare>
struct ByKeyThenName {
  KeyCompare key;
  bool operator()(const SortEntry& a, const SortEntry& b) const {
    const int c = key(a, b);
    return c < 0 || (c == 0 && a.name < b.name);
  }
};

struct CompareText {
  int operator()(const SortEntry& a, const SortEntry& b) const { return a.text.compare(b.text); }
};
struct CompareNumber {
  int operator()(const SortEntry& a, const SortEntry& b) const {
    return a.number < b.number ? -1 : (a.number > b.number ? 1 : 0);
  }
};
struct CompareNumberDescending {
  int operator()(const SortEntry& a, const SortEntry& b) const { return CompareNumber()(b, a); }
};

// The partition-exchange sort: the middle entry's value as the pivot, the
// two scans towards each other, then both parts. The smaller part is
// sorted by a call and the larger by the loop, which gives the same order
// as two calls while the depth stays at the logarithm of the count.
template <typename Less>
void PartitionSort(std::vector<SortEntry>& entries, std::ptrdiff_t l, std::ptrdiff_t r,
                   const Less& less) {
  while (l < r) {
    const SortEntry pivot = entries[static_cast<std::size_t>(l + (r - l) / 2)];
    std::ptrdiff_t i = l;
    std::ptrdiff_t j = r;
    do {
      while (less(entries[static_cast<std::size_t>(i)], pivot)) ++i;
      while (less(pivot, entries[static_cast<std::size_t>(j)])) --j;
      if (i <= j) {
        std::swap(entries[static_cast<std::size_t>(i)], entries[static_cast<std::size_t>(j)]);
        ++i;
        --j;
      }
    } while (i <= j);
    if (j - l < r - i) {
      PartitionSort(entries, l, j, less);
      l = i;
    } else {
      PartitionSort(entries, i, r, less);
      r = j;
    }
  }
}

template <typename Less>
void SortEntries(std::vector<SortEntry>& entries, const Less& less) {
  PartitionSort(entries, 0, static_cast<std::ptrdiff_t>(entries.size()) - 1, less);
}

}  // namespace

void SortFileList(std::span<FileRecord*> files, FileOrder order) {
  if (files.size() < 2) return;
  SortKeys keys(files, order);
  std::vector<SortEntry>& entries = keys.entries();
  switch (order) {
    // Names as the list shows them: for a plain 16-bit catalog that is the
    // order of the stored names, except for names holding a character that
    // sorts below "." ("!", "#" to "-"), which the stored form compares
    // with the spaces that pad its base.
    case FileOrder::kName:
      SortEntries(entries, [](const SortEntry& a, const SortEntry& b) { return a.name < b.name; });
      break;
    case FileOrder::kExtension:
    case FileOrder::kVolume:
    case FileOrder::kDirectory:
      SortEntries(entries, ByKeyThenName<CompareText>{});
      break;
    case FileOrder::kDateAscending:
    case FileOrder::kSizeAscending:
      SortEntries(entries, ByKeyThenName<CompareNumber>{});
      break;
    case FileOrder::kDateDescending:
    case FileOrder::kSizeDescending:
      SortEntries(entries, ByKeyThenName<CompareNumberDescending>{});
      break;
  }
  for (std::size_t i = 0; i < files.size(); ++i) files[i] = entries[i].file;
}

std::string_view SortLabel(FileOrder order) {
  switch (order) {
    case FileOrder::kName:
      return "Filename";
    case FileOrder::kExtension:
      return "Extension";
    case FileOrder::kVolume:
      return "Volume";
    case FileOrder::kDateAscending:
    case FileOrder::kDateDescending:
      return "Date";
    case FileOrder::kSizeAscending:
    case FileOrder::kSizeDescending:
      return "Size";
    case FileOrder::kDirectory:
      return "Directory";
  }
  return "Filename";
}

}  // namespace voldex
