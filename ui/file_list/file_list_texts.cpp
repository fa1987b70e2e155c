/*
 * Builds the caption and status strings from the state and records it is given, without touching a
 * window. Whole paths arrive in UTF-8 and are converted to code page 1252 before they are joined
 * to the other text.
 */
#include "ui/file_list/file_list_texts.h"

#include "catalog/format/text_format.h"
#include "catalog/format/whole_disk_names.h"
#include "platform/text/codepage.h"

namespace voldex {

namespace {

constexpr char kPurgedTitle[] = "Files purged (volume recataloged or deleted)";
constexpr char kAllEntries[] = "All entries";

// A directory the host told the scan about shows its long path, the root
// as "[root]"; one known only from its record shows the record's path.
std::string DirectoryTitlePath(const DirectoryRecord& directory) {
  // Only a record with neither a parent nor a long name takes this way out. With either of them
  // the whole path is asked for, and an empty answer stands for the root.
  if (directory.parent == nullptr && directory.hostName.empty()) {
    return std::string(directory.Path());
  }
  const std::string path = WholeDirectoryPath(directory);
  return path.empty() ? "[root]" : platform::Utf8ToCp1252(path);
}

std::string VolumeTitle(const Volume& volume) {
  return "Volume " + std::string(volume.Id()) + "   [ " + std::to_string(volume.WholeFileCount()) +
         " files, " + FormatSize(volume.WholeFreeBytes()) + " bytes free space ]";
}

std::string DirectoryTitle(const Volume& volume, const DirectoryRecord& directory) {
  return "Vol. " + std::string(volume.Id()) + " Dir. " + DirectoryTitlePath(directory) + "   [ " +
         std::to_string(directory.WholeFiles()) + " files, " + FormatSize(directory.WholeBytes()) +
         " bytes ]";
}

}  // namespace

std::string FileListTitle(const FileListState& state, int itemCount) {
  // A volume or directory mode with a null pointer leaves the switch and gets the purged caption,
  // just as the purged mode does.
  switch (state.mode) {
    case FileListMode::kVolumeFiles:
      if (state.volume != nullptr) return VolumeTitle(*state.volume);
      break;
    case FileListMode::kDirectoryFiles:
      if (state.volume != nullptr && state.directory != nullptr) {
        return DirectoryTitle(*state.volume, *state.directory);
      }
      break;
    case FileListMode::kSearchResult:
      // Counts every match, so the number can be larger than that of the listed items. The tagged
      // caption below counts the items instead and so depends on the view class.
      return std::to_string(state.matchCount) + " Files matched selection criteria";
    case FileListMode::kTaggedFiles:
      return std::to_string(itemCount) + " Tagged Files";
    case FileListMode::kPurged:
      break;
  }
  return kPurgedTitle;
}

std::string ViewClassName(const FileClassTable& classes, int viewClass) {
  // Class 0 is answered here and is not looked up in the class table.
  return viewClass == 0 ? kAllEntries : classes.Class(viewClass).name;
}

std::string FileListStatus(std::string_view className, std::string_view sortLabel, int itemCount) {
  return std::string(className) + " sorted by " + std::string(sortLabel) + " ; " +
         std::to_string(itemCount) + " entries";
}

std::string FileLocationText(const FileRecord& file) {
  // A file without a volume gets an empty ID, and its text then starts with ":/".
  const std::string_view id = file.volume != nullptr ? file.volume->Id() : std::string_view{};
  return std::string(id) + ":/" + platform::Utf8ToCp1252(WholeFilePath(file));
}

}  // namespace voldex
