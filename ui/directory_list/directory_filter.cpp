/*
 * Works out from plain values what a directory list shows while a filter is on. Typed text is cut,
 * trimmed and put in upper case to become the filter. That filter is then matched against the
 * shown paths, quoted in the caption, and the reason a tree layout gives way to full paths.
 */
#include "ui/directory_list/directory_filter.h"

#include <algorithm>

#include "catalog/messages/show_message.h"
#include "platform/text/ascii_case.h"
#include "ui/list_painting/directory_item_texts.h"
#include "ui/list_painting/list_display.h"

namespace voldex {

namespace {

// What a tree layout becomes while a filter is applied.
constexpr int kTreeToFullPath = kSingleLine3D - kIconDualLine3D;

}  // namespace

std::string TypedFilterText(std::string_view typed) {
  // The cut comes before the trim: if characters 19 and 20 are spaces, 18 remain even when more
  // text followed.
  std::string text(typed.substr(0, kDirectoryFilterLength));
  TrimTrailingSpaces(text);
  return text;
}

std::optional<std::string> DirectoryFilterOf(std::string_view typed) {
  const std::string text = TypedFilterText(typed);
  if (text.empty()) return std::nullopt;
  return platform::ToUpperAscii(text);
}

bool PathContainsFilter(std::string_view path, std::string_view filter) {
  const auto found = std::search(
      path.begin(), path.end(), filter.begin(), filter.end(),
      [](char a, char b) { return platform::UpperAscii(a) == platform::UpperAscii(b); });
  // The second test matters for an empty path, where the search ends at path.end() even for an
  // empty filter.
  return found != path.end() || filter.empty();
}

std::vector<DirectoryRecord*> FilterDirectories(const std::vector<DirectoryRecord*>& directories,
                                                std::string_view filter) {
  if (filter.empty()) return directories;
  std::vector<DirectoryRecord*> passed;
  for (DirectoryRecord* directory : directories) {
    if (PathContainsFilter(DirectoryListPath(*directory), filter)) passed.push_back(directory);
  }
  return passed;
}

std::string DirectoryListCaption(const Volume& volume, std::string_view filter) {
  std::string caption = std::to_string(volume.WholeDirectoryCount());
  caption.append(" directories on volume ").append(volume.Id());
  if (!filter.empty()) caption.append(" [").append(filter).append("]");
  return caption;
}

int FilteredListType(int listType) {
  // The difference of 2 takes 1 to 3 and 2 to 4. Layouts 3 and 4 stay, so a second call changes
  // nothing.
  if (listType == kIconDualLine3D || listType == kIconDualLine) return listType + kTreeToFullPath;
  return listType;
}

}  // namespace voldex
