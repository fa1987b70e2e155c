#include "ui/list_painting/directory_item_texts.h"

#include <algorithm>

#include "catalog/format/whole_disk_names.h"
#include "platform/text/codepage.h"
#include "ui/list_painting/item_texts.h"

namespace voldex {

namespace {

constexpr char kEllipsis = '\x85';  // "…" in Windows-1252

}  // namespace

// A directory without a parent is the root or one known only from its
// record, whose path is the whole of what is known.
std::string DirectoryListPath(const DirectoryRecord& directory) {
  if (directory.parent == nullptr) return std::string(directory.Path());
  std::string path = platform::Utf8ToCp1252(WholeDirectoryPath(directory));
  std::replace(path.begin(), path.end(), '/', '\\');
  path.push_back('\\');
  return path;
}

// The level comes from the parent links, not from the text: a host name
// may hold a backslash.
DirectoryTreeEntry DirectoryTreeEntryOf(const DirectoryRecord& directory) {
  if (directory.parent == nullptr) {
    const TreeEntry entry = TreeEntryOf(directory.Path());
    return {std::string(entry.text), entry.level};
  }
  int level = 0;
  for (const DirectoryRecord* above = directory.parent; above->parent != nullptr;
       above = above->parent) {
    ++level;
  }
  if (directory.hostName.empty()) return {std::string(TreeEntryOf(directory.Path()).text), level};
  return {platform::Utf8ToCp1252(directory.hostName), level};
}

std::string FitTextToWidth(platform::gui::DeviceContext& dc, std::string_view text, int width) {
  if (dc.TextExtent(text).width <= width) return std::string(text);
  // The longest start of the text that leaves room for the ellipsis.
  std::size_t fits = 0;
  std::size_t tooLong = text.size();
  std::string candidate;
  while (tooLong - fits > 1) {
    const std::size_t middle = fits + (tooLong - fits) / 2;
    candidate.assign(text.substr(0, middle)).push_back(kEllipsis);
    if (dc.TextExtent(candidate).width <= width) {
      fits = middle;
    } else {
      tooLong = middle;
    }
  }
  candidate.assign(text.substr(0, fits)).push_back(kEllipsis);
  if (dc.TextExtent(candidate).width > width) return {};
  return candidate;
}

}  // namespace voldex
