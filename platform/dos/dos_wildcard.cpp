#include "platform/dos/dos_wildcard.h"

#include <string>

#include "platform/dos/short_name.h"

namespace platform::dos {
namespace {

// Glob matching with one point to come back to: the last "*" seen, which
// then takes one more character of the name.
bool Glob(std::string_view pattern, std::string_view name) {
  std::size_t p = 0;
  std::size_t n = 0;
  std::size_t starAt = std::string_view::npos;
  std::size_t starMatched = 0;
  while (n < name.size()) {
    if (p < pattern.size() && pattern[p] == '*') {
      starAt = p++;
      starMatched = n;
    } else if (p < pattern.size() &&
               (pattern[p] == '?' || LowerDos(pattern[p]) == LowerDos(name[n]))) {
      ++p;
      ++n;
    } else if (starAt != std::string_view::npos) {
      p = starAt + 1;
      n = ++starMatched;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

}  // namespace

bool MatchesDosPattern(std::string_view pattern, std::string_view name) {
  if (Glob(pattern, name)) return true;
  // A name without an extension matches as if it ended in its dot, as in
  // "*.*" and "README.*", and "*." matches exactly such names.
  return name.find('.') == std::string_view::npos && Glob(pattern, std::string(name) + '.');
}

}  // namespace platform::dos
