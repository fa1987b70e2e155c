#pragma once

#include <string_view>

namespace voldex {

// Where the lines go; each line is given without its CR LF.
class ReportOutput {
 public:
  virtual ~ReportOutput() = default;
  virtual void WriteLine(std::string_view line) = 0;
};

}  // namespace voldex
