#pragma once

#include <string>
#include <string_view>

#include "catalog/model/volume.h"
#include "settings/file_classes.h"
#include "ui/app/app_state.h"

// The captions and status texts of the file list window, in the Windows
// character set. Counts, sizes and paths are the whole disk's.
namespace voldex {

// The window's caption for its mode: the volume with its files and free
// space, the directory with its files and bytes, the files a search
// matched, the tagged files (itemCount, the items of the list), or that
// the files were purged.
std::string FileListTitle(const FileListState& state, int itemCount);

// The view class's name, "All entries" for class 0.
std::string ViewClassName(const FileClassTable& classes, int viewClass);

// The left status field: "All entries sorted by Filename ; 12 entries".
std::string FileListStatus(std::string_view className, std::string_view sortLabel, int itemCount);

// Where the file lies, for the right status field: the volume ID and the
// path from its root, "ARCHIVE1:/DOCS/Letters 2024/reply.odt".
std::string FileLocationText(const FileRecord& file);

}  // namespace voldex
