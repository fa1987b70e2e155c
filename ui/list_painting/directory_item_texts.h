#pragma once

#include <string>
#include <string_view>

#include "catalog/model/volume.h"
#include "platform/gui/drawing/device_context.h"

namespace voldex {

// What the directory list shows of a directory, in the Windows character set
// of the drawing. A directory the host saw shows its long names; one known
// only from its 16-bit record shows the record's path as it is.

// The whole path: "[root]" for the root, otherwise each component from the
// root followed by a backslash ("Docs\Letters 2024\").
std::string DirectoryListPath(const DirectoryRecord& directory);

// The tree's entry: the last component ("[root]" for the root) and how many
// directories lie between it and the root.
struct DirectoryTreeEntry {
  std::string text;
  int level = 0;
};
DirectoryTreeEntry DirectoryTreeEntryOf(const DirectoryRecord& directory);

// The text as it fits width pixels in the device context's font: whole
// when it fits, otherwise cut short with "…" at its end, empty when not
// even that fits.
std::string FitTextToWidth(platform::gui::DeviceContext& dc, std::string_view text, int width);

}  // namespace voldex
