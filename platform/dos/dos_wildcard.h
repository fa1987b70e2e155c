#pragma once

#include <string_view>

namespace platform::dos {

// True when a DOS name matches a search pattern: letter case aside, "?"
// stands for one character and "*" for any run of them. A name without an
// extension matches as if it ended in a dot, so "*.*" matches every name
// and "*." those without an extension.
bool MatchesDosPattern(std::string_view pattern, std::string_view name);

}  // namespace platform::dos
