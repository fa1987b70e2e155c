/*
 * Shows numbered messages from the string resources. Text and caption are loaded under separate
 * length caps, the argument is put into the text, and the result goes to the platform's message
 * box. TrimTrailingSpaces stands apart and edits a string in place.
 */
#include "catalog/messages/show_message.h"

#include <algorithm>
#include <cstddef>

#include "platform/shell/message_box.h"
#include "resources/strings/message_strings.h"

namespace voldex {

namespace {

// The buffer sizes the message texts have always been loaded into.
constexpr std::size_t kMaxTextLength = 127;
constexpr std::size_t kMaxCaptionLength = 40;
constexpr std::size_t kMaxShownLength = 200;

std::string_view LoadCapped(int number, std::size_t maxLength) {
  return resources::LoadStringResource(number).substr(0, maxLength);
}

// The text with its first "%" replaced by the argument, cut to the shown length.
std::string SubstituteArgument(std::string_view text, std::string_view argument) {
  const std::size_t mark = text.find('%');
  if (mark == std::string_view::npos) return std::string(text);
  std::string shown(text.substr(0, mark));
  shown.append(argument);
  shown.append(text.substr(mark + 1));
  // Only a long argument reaches this cut: a 127-character text with a 100-character argument
  // makes 226, cut to 200.
  shown.resize(std::min(shown.size(), kMaxShownLength));
  return shown;
}

}  // namespace

int ShowMessage(platform::Hwnd owner, int textNumber, unsigned flags, std::string_view argument) {
  const std::string_view text = LoadCapped(textNumber, kMaxTextLength);
  if (text.empty()) {
    platform::MessageBeep();
    return 0;
  }
  const std::string_view caption = LoadCapped(textNumber + 1, kMaxCaptionLength);
  return platform::MessageBox(owner, SubstituteArgument(text, argument), caption, flags);
}

void TrimTrailingSpaces(std::string& text) {
  const std::size_t lastKept = text.find_last_not_of(' ');
  // Text that is empty or all spaces gives npos and is erased from 0; "AB  " gives 1 and is erased
  // from 2.
  text.erase(lastKept == std::string::npos ? 0 : lastKept + 1);
}

}  // namespace voldex
