#include "catalog/file_lists/clipboard_lines.h"

#include <algorithm>
#include <span>
#include <vector>

#include "catalog/file_lists/sort_keys.h"
#include "catalog/format/text_format.h"
#include "catalog/model/stored_name.h"

namespace voldex {

namespace {

constexpr std::size_t kNameColumnWidth = 13;
// Copying stops after the line that passes this; the text then still fits
// the 32,768 bytes a clipboard text had, since no line is longer than 66.
constexpr std::size_t kMostCopiedCharacters = 32500;
constexpr std::string_view kLineEnd = "\r\n";

// The longest DOS name, its base and its extension.
constexpr std::size_t kMostNameCharacters = 12;
constexpr std::size_t kBaseLength = 8;
constexpr std::size_t kMostExtensionCharacters = 3;

std::string_view WithoutLeadingSpaces(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  return first == std::string_view::npos ? std::string_view() : text.substr(first);
}

std::string_view WithoutTrailingSpaces(std::string_view text) {
  const std::size_t last = text.find_last_not_of(' ');
  return last == std::string_view::npos ? std::string_view() : text.substr(0, last + 1);
}

// The stored name a pasted "NAME.EXT" stands for: the base padded to 8
// characters, the extension after it, in upper case. Empty when it is no
// DOS name with a dot: cut to fit, a longer name or extension would be the
// name of another file, which would take the description.
std::string StoredNameOf(std::string_view name) {
  const std::size_t dot = name.find('.');
  if (dot == std::string_view::npos || dot < 1 || dot > kBaseLength) return {};
  const std::string_view extension = name.substr(dot + 1);
  if (extension.size() > kMostExtensionCharacters) return {};
  std::string stored;
  AppendFolded(stored, MakeStoredName(name));
  return stored;
}

// The table's files by stored name, so that a long pasted text takes no
// walk of the whole table per line.
class FilesByName {
 public:
  explicit FilesByName(const FileTable& table)
      : files_(table.entries().begin(), table.entries().end()) {
    std::sort(files_.begin(), files_.end(),
              [](const FileRecord* a, const FileRecord* b) { return a->Name() < b->Name(); });
  }

  std::span<FileRecord* const> Named(std::string_view stored) const {
    const auto first = std::lower_bound(
        files_.begin(), files_.end(), stored,
        [](const FileRecord* file, std::string_view name) { return file->Name() < name; });
    auto last = first;
    while (last != files_.end() && (*last)->Name() == stored) ++last;
    return {first, last};
  }

 private:
  std::vector<FileRecord*> files_;
};

// One pasted line: "NAME.EXT", spaces, the description.
int ApplyLine(std::string_view line, const FilesByName& files) {
  line = WithoutLeadingSpaces(line);
  const std::string_view name = line.substr(0, line.find(' '));
  if (name.size() < 2 || name.size() > kMostNameCharacters) return 0;
  const std::string stored = StoredNameOf(name);
  if (stored.empty()) return 0;
  const std::string_view description =
      WithoutTrailingSpaces(WithoutLeadingSpaces(line.substr(name.size())));
  const auto named = files.Named(stored);
  for (FileRecord* file : named) file->SetDescription(description);
  return static_cast<int>(named.size());
}

}  // namespace

ClipboardLines FileListClipboardText(const FileTable& table) {
  ClipboardLines lines;
  const auto files = table.entries();
  for (std::size_t i = 0; i < files.size(); ++i) {
    const std::string name = DisplayName(files[i]->Name());
    lines.text.append(name);
    lines.text.append(kNameColumnWidth - std::min(name.size(), kNameColumnWidth), ' ');
    lines.text.append(files[i]->Description());
    lines.text.append(kLineEnd);
    // The line that passes the limit stays; only files left after it are
    // missing.
    if (lines.text.size() > kMostCopiedCharacters) {
      lines.complete = i + 1 == files.size();
      break;
    }
  }
  return lines;
}

int ApplyPastedDescriptions(std::string_view text, const FileTable& table) {
  const FilesByName files(table);
  int applied = 0;
  for (std::size_t end = text.find(kLineEnd); end != std::string_view::npos;
       end = text.find(kLineEnd)) {
    applied += ApplyLine(text.substr(0, end), files);
    text.remove_prefix(end + kLineEnd.size());
  }
  return applied;
}

}  // namespace voldex
