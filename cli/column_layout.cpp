/*
 * Lays out the rows of a text table so that their columns line up. The constructor sets each width
 * from the column's minimum and its heading, and Widen raises widths afterwards. Both Headings and
 * Line go through AppendLine, which does the padding and trimming. Widths are read as a row is
 * written, so widening has to come before the first row, or earlier rows keep the narrower layout.
 */
#include "cli/column_layout.h"

#include <algorithm>

namespace voldex::cli {

namespace {

// Continuation bytes of UTF-8 do not start a character.
std::size_t CharacterCount(std::string_view utf8) {
  // "é" is the two bytes C3 A9: C3 masks to C0 and counts, A9 masks to 80 and does not, so the
  // result is 1.
  return static_cast<std::size_t>(
      std::count_if(utf8.begin(), utf8.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

}  // namespace

// The loop reads columns_, not the parameter, which has been moved from by then.
ColumnLayout::ColumnLayout(std::vector<Column> columns) : columns_(std::move(columns)) {
  for (const Column& column : columns_) {
    widths_.push_back(std::max(column.width, CharacterCount(column.heading)));
  }
}

void ColumnLayout::Widen(std::size_t column, std::string_view text) {
  // The column is not checked, so it must be below the number of columns given to the constructor.
  widths_[column] = std::max(widths_[column], CharacterCount(text));
}

std::string ColumnLayout::Headings() const {
  std::vector<std::string> headings;
  for (const Column& column : columns_) headings.push_back(column.heading);
  return Line(headings);
}

std::string ColumnLayout::Line(const std::vector<std::string>& cells) const {
  // The views point into cells and live only for this call, so no cell text is copied before it is
  // appended.
  const std::vector<std::string_view> views(cells.begin(), cells.end());
  std::string line;
  AppendLine(views, line);
  // AppendLine ends with a newline even when the row is blank, so there is a character to remove.
  line.pop_back();
  return line;
}

void ColumnLayout::AppendLine(std::span<const std::string_view> cells, std::string& text) const {
  const std::size_t start = text.size();
  for (std::size_t i = 0; i < columns_.size(); ++i) {
    const std::string_view cell = i < cells.size() ? cells[i] : "";
    const bool last = i + 1 == columns_.size();
    // The min keeps the unsigned subtraction from wrapping: at width 8, a cell of 5 characters
    // gets 3 spaces and one of 10 gets 8 - 8 = 0.
    const std::size_t fill = last ? 0 : widths_[i] - std::min(widths_[i], CharacterCount(cell));
    if (i > 0) text += "  ";
    if (columns_[i].align == Align::kRight) text.append(fill, ' ');
    text += cell;
    if (columns_[i].align == Align::kLeft) text.append(fill, ' ');
  }
  const std::size_t end = text.find_last_not_of(' ');
  // In a blank row the search runs back into text that was there before. With "ab\n" already held,
  // start is 3 and end is 2, so the text is cut back to 3 and the earlier line stays whole.
  text.resize(end == std::string::npos || end < start ? start : end + 1);
  text += '\n';
}

}  // namespace voldex::cli
