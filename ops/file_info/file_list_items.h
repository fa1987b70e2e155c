#pragma once

#include "catalog/model/volume.h"
#include "platform/gui/gui_types.h"

// The items of the file list window's list box, whose data are the
// addresses of the files they show.
namespace voldex {

// The file the item at index carries. When there is no such item or it
// carries no file, tells the user ("Invalid File Token") and answers
// nullptr.
FileRecord* FileOfListItem(platform::gui::Hwnd owner, platform::gui::Hwnd fileList, int index);

// Puts the item at index back in its place, so that the list paints it
// anew, and leaves it selected; the list stays scrolled as it was.
void RepaintListItem(platform::gui::Hwnd fileList, int index);

}  // namespace voldex
