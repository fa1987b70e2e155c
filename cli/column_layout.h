#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace voldex::cli {

// The aligned columns of a listing. Widths count UTF-8 characters, not
// bytes, so texts converted from Windows-1252 line up; a cell wider than its
// column is written whole. The last column is never padded, and no line
// ends in spaces, so the output reads the same on a terminal and in a pipe.
class ColumnLayout {
 public:
  enum class Align { kLeft, kRight };
  struct Column {
    std::string heading;
    Align align = Align::kLeft;
    std::size_t width = 0;  // at least this, and at least the heading
  };

  explicit ColumnLayout(std::vector<Column> columns);

  // Makes the column at least as wide as text.
  void Widen(std::size_t column, std::string_view text);
  std::string Headings() const;
  // One line of cells, two spaces apart; missing cells are empty.
  std::string Line(const std::vector<std::string>& cells) const;
  // The same line and its "\n" added to text, for listings long enough that
  // a string per line counts.
  void AppendLine(std::span<const std::string_view> cells, std::string& text) const;

 private:
  std::vector<Column> columns_;
  std::vector<std::size_t> widths_;
};

}  // namespace voldex::cli
