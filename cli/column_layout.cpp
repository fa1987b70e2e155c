#include "cli/column_layout.h"

#include <algorithm>

namespace voldex::cli {

namespace {

// Continuation bytes of UTF-8 do not start a character.
std::size_t CharacterCount(std::string_view utf8) {
  return static_cast<std::size_t>(
      std::count_if(utf8.begin(), utf8.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

}  // namespace

ColumnLayout::ColumnLayout(std::vector<Column> columns) : columns_(std::move(columns)) {
  for (const Column& column : columns_) {
    widths_.push_back(std::max(column.width, CharacterCount(column.heading)));
  }
}

void ColumnLayout::Widen(std::size_t column, std::string_view text) {
  widths_[column] = std::max(widths_[column], CharacterCount(text));
}

std::string ColumnLayout::Headings() const {
  std::vector<std::string> headings;
  for (const Column& column : columns_) headings.push_back(column.heading);
  return Line(headings);
}

std::string ColumnLayout::Line(const std::vector<std::string>& cells) const {
  std::string line;
  for (std::size_t i = 0; i < columns_.size(); ++i) {
    const std::string_view cell = i < cells.size() ? std::string_view(cells[i]) : "";
    const bool last = i + 1 == columns_.size();
    const std::size_t fill = last ? 0 : widths_[i] - std::min(widths_[i], CharacterCount(cell));
    if (i > 0) line += "  ";
    if (columns_[i].align == Align::kRight) line.append(fill, ' ');
    line += cell;
    if (columns_[i].align == Align::kLeft) line.append(fill, ' ');
  }
  line.erase(line.find_last_not_of(' ') + 1);
  return line;
}

}  // namespace voldex::cli
