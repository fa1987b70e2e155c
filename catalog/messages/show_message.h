#pragma once

#include <string>
#include <string_view>

#include "platform/base/window_handle.h"

namespace voldex {

// Shows the string-table message textNumber with the caption textNumber + 1,
// the first "%" of the text replaced by the argument. Beeps and answers 0
// without a box when the text does not exist. Answers the button code.
int ShowMessage(platform::Hwnd owner, int textNumber, unsigned flags,
                std::string_view argument = {});

// Removes every space at the end of the text; spaces only become empty.
void TrimTrailingSpaces(std::string& text);

}  // namespace voldex
