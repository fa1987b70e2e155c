#pragma once

#include <string>
#include <string_view>

namespace voldex {

// A text to find inside other texts with the letters A to Z taken as a to
// z, as every search criterion is looked for; other bytes compare as they
// are, so a UTF-8 text finds UTF-8 texts. Searching millions of names is
// what it is made for: sixteen places of the text are tried at a time.
class FoldedPattern {
 public:
  FoldedPattern() = default;
  explicit FoldedPattern(std::string_view text);

  bool empty() const { return folded_.empty(); }
  // Whether it occurs somewhere in the text; the empty pattern occurs
  // everywhere.
  bool FoundIn(std::string_view text) const;

 private:
  bool FoundAt(const unsigned char* text) const;

  std::string folded_;  // in lower case
};

}  // namespace voldex
