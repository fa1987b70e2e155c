#pragma once

#include <string>
#include <vector>

#include "platform/gui/controls/controls.h"

namespace voldex {

// Appends the Windows-1252 lines to the list box.
void AppendLines(const platform::gui::ListBox& list, const std::vector<std::string>& lines);

// Appends the UTF-8 names, each as Windows-1252 can show it.
void AppendUtf8Names(const platform::gui::ListBox& list, const std::vector<std::string>& names);

}  // namespace voldex
