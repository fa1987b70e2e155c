#pragma once

namespace voldex {

// The command a button of the file list window's toolbar stands for in the
// hints: its menu command, or the button's own ID (help).
int FileListHintCommandOfButton(int buttonId);

// The command whose hint a highlighted menu item of the window shows: the
// file classes share "All entries"'s.
int FileListHintCommandOfMenuItem(unsigned itemId);

}  // namespace voldex
