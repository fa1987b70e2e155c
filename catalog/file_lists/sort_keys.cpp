/*
 * Builds the folded texts that sorting compares, appending each to a string that may already hold
 * other keys. A directory's path key is put together from its topmost ancestor down, each
 * component closed by a backslash.
 */
#include "catalog/file_lists/sort_keys.h"

#include "catalog/format/text_format.h"

namespace voldex {

namespace {

constexpr std::string_view kRootPath = "[root]";

void AppendComponent(std::string& to, std::string_view name) {
  AppendFolded(to, name);
  to.push_back('\\');
}

}  // namespace

void AppendFolded(std::string& to, std::string_view text) {
  const std::size_t start = to.size();
  to.append(text);
  // Folding starts at the old end, so keys already in the buffer stay as they are.
  for (std::size_t i = start; i < to.size(); ++i) {
    if (to[i] >= 'a' && to[i] <= 'z') to[i] = static_cast<char>(to[i] - 'a' + 'A');
  }
}

void AppendFileNameKey(std::string& to, const FileRecord& file) {
  if (!file.hostName.empty()) {
    AppendFolded(to, file.hostName);
  } else {
    AppendFolded(to, DisplayName(file.Name()));
  }
}

void AppendDirectoryPathKey(std::string& to, const DirectoryRecord& directory) {
  if (directory.parent != nullptr) {
    // Ancestors go first: for LETTERS in DOCS in the root, the root adds nothing, then come
    // "DOCS\" and "LETTERS\".
    AppendDirectoryPathKey(to, *directory.parent);
    AppendDirectoryNameKey(to, directory);
  } else if (const std::string_view path = directory.Path(); path != kRootPath) {
    AppendFolded(to, path);
    if (!path.empty() && path.back() != '\\') to.push_back('\\');
  }
}

void AppendDirectoryNameKey(std::string& to, const DirectoryRecord& directory) {
  if (!directory.hostName.empty()) {
    AppendComponent(to, directory.hostName);
    return;
  }
  std::string_view path = directory.Path();
  // Without this the search below would stop at the closing separator and give an empty name;
  // "DOCS\LETTERS\" has to give "LETTERS\".
  if (!path.empty() && path.back() == '\\') path.remove_suffix(1);
  const std::size_t slash = path.rfind('\\');
  AppendComponent(to, slash == std::string_view::npos ? path : path.substr(slash + 1));
}

}  // namespace voldex
