#pragma once

#include <string_view>

#include "platform/gui/gui_types.h"

// Starting other programs on the user's behalf. Command lines are
// Windows-1252, as the settings and templates hold them.
namespace voldex {

// Starts the command line as a program shown normally. When it cannot be
// started, message 1106 names the command line. Pending window messages run
// afterwards either way, so that the new program can get going.
void RunCommandLine(platform::gui::Hwnd window, std::string_view commandLine);

// Starts the editor with the file name as its parameter. When it cannot be
// started, a warning names the editor. Pending window messages run afterwards.
void OpenInEditor(platform::gui::Hwnd window, std::string_view editor, std::string_view fileName);

}  // namespace voldex
