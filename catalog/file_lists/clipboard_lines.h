#pragma once

#include <string>
#include <string_view>

#include "catalog/file_lists/file_table.h"

namespace voldex {

// The text "Copy to Clipboard" puts there, in the Windows character set:
// for each file of the table, its DOS name padded to 13 characters, its
// description and CR LF. complete is false when the text was cut after the
// line that took it past 32,500 characters.
struct ClipboardLines {
  std::string text;
  bool complete = true;
};
ClipboardLines FileListClipboardText(const FileTable& table);

// Gives the files of the table the descriptions of a pasted text in the
// Windows character set: one "NAME.EXT description" line each, CR LF ended
// (a last line without its ending is left out), the name in any case, the
// description without the spaces around it and cut to 51 characters. A line
// whose name is no DOS name with a dot (1 to 8 characters, ".", at most 3)
// is passed over. Answers how many files took a description.
int ApplyPastedDescriptions(std::string_view text, const FileTable& table);

}  // namespace voldex
