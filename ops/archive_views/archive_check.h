#pragma once

#include "catalog/model/volume.h"
#include "platform/gui/gui_types.h"

namespace voldex {

// Whether the archive contents dialog can show the file: its stored name is
// an archive's (11 characters ending in ARJ, ZIP, LZH, PAK, ARC, ZOO or
// A01 to A09) and its volume's archives were listed (the volume has an
// archive listing name). Otherwise tells the user why, with message 1100 or
// message 1102 naming the volume, and answers false.
bool CheckArchiveContents(platform::gui::Hwnd owner, const FileRecord& file);

}  // namespace voldex
