#pragma once

#include <string>

namespace voldex {

// The one-line hint for a command in the current language: string
// language base + command ID, at most 127 characters; empty when there is
// none.
std::string CommandHint(int commandId);

}  // namespace voldex
