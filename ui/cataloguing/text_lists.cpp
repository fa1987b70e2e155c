/*
 * Adds whole batches of text to a list box, converting UTF-8 names to Windows-1252 before they
 * take the same path as ready-made lines.
 */
#include "ui/cataloguing/text_lists.h"

#include "platform/text/codepage.h"

namespace voldex {

void AppendLines(const platform::gui::ListBox& list, const std::vector<std::string>& lines) {
  // An empty batch leaves the control untouched.
  if (!lines.empty()) list.AddStrings(lines);
}

void AppendUtf8Names(const platform::gui::ListBox& list, const std::vector<std::string>& names) {
  std::vector<std::string> lines;
  lines.reserve(names.size());
  for (const std::string& name : names) lines.push_back(platform::Utf8ToCp1252(name));
  AppendLines(list, lines);
}

}  // namespace voldex
