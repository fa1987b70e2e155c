#pragma once

#include <string_view>

namespace platform::dos {

// True when a DOS name matches a search pattern: letter case aside, "?"
// stands for one character and "*" for any run of them; an extension of
// "*" also matches a name without one, so "*.*" matches every name.
bool MatchesDosPattern(std::string_view pattern, std::string_view name);

// True when the pattern holds "*" or "?".
bool HasWildcards(std::string_view pattern);

}  // namespace platform::dos
