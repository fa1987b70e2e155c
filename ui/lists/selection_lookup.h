#pragma once

#include <string_view>

#include "catalog/model/volume.h"
#include "platform/gui/gui_types.h"

// Turning a list's current item back into the catalog record it carries.
namespace voldex {

// The record address behind the list's current item. When there is no
// current item, or its value is no address, tells the user that the list
// held an invalid token of that kind ("Volume", "File") and answers
// nullptr.
void* CurrentItemToken(platform::gui::Hwnd owner, platform::gui::Hwnd list, std::string_view kind);

// The file of the file list's current item; position becomes that item's
// index plus one whenever the list has items. Refuses with a message and
// answers nullptr for an empty list or an item that is no file.
FileRecord* SelectedFileLookup(platform::gui::Hwnd owner, platform::gui::Hwnd fileList,
                               int& position);

}  // namespace voldex
