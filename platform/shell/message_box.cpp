#include "platform/shell/message_box.h"

#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <span>
#include <string>

#include "platform/text/codepage.h"

namespace platform {
namespace {

struct Button {
  char key;
  std::string_view label;
  int answer;
};

constexpr Button kOk{'o', "[O]K", kIdOk};
constexpr Button kCancel{'c', "[C]ancel", kIdCancel};
constexpr Button kYes{'y', "[Y]es", kIdYes};
constexpr Button kNo{'n', "[N]o", kIdNo};
constexpr Button kRetry{'r', "[R]etry", kIdRetry};

constexpr Button kOkButtons[] = {kOk};
constexpr Button kOkCancelButtons[] = {kOk, kCancel};
constexpr Button kYesNoCancelButtons[] = {kYes, kNo, kCancel};
constexpr Button kYesNoButtons[] = {kYes, kNo};
constexpr Button kRetryCancelButtons[] = {kRetry, kCancel};

// The buttons of a box, the default one first.
std::span<const Button> ButtonsOf(unsigned flags) {
  switch (flags & 0x0F) {
    case kMbOkCancel:
      return kOkCancelButtons;
    case kMbYesNoCancel:
      return kYesNoCancelButtons;
    case kMbYesNo:
      return kYesNoButtons;
    case kMbRetryCancel:
      return kRetryCancelButtons;
    default:
      return kOkButtons;
  }
}

// Message texts break lines with "\r" or "\r\n"; a terminal wants "\n".
std::string TerminalText(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r') {
      out += text[i];
    } else if (i + 1 >= text.size() || text[i + 1] != '\n') {
      out += '\n';
    }
  }
  return out;
}

bool IsTerminal(std::FILE* stream) {
  return isatty(fileno(stream)) == 1;
}

// One line from the stream, or false at its end.
bool ReadLine(std::FILE* input, std::string& line) {
  char* buffer = nullptr;
  std::size_t capacity = 0;
  const ssize_t length = getline(&buffer, &capacity, input);
  if (length >= 0) line.assign(buffer, static_cast<std::size_t>(length));
  std::free(buffer);
  return length >= 0;
}

// Asks until a button's key is typed; an empty line or the end of input
// takes the default button.
int AskForButton(std::FILE* input, std::FILE* output, std::span<const Button> buttons) {
  std::string prompt;
  for (const Button& button : buttons) {
    if (!prompt.empty()) prompt += '/';
    prompt += button.label;
  }
  prompt += "? ";
  std::string line;
  for (;;) {
    std::fputs(prompt.c_str(), output);
    std::fflush(output);
    if (!ReadLine(input, line)) return buttons.front().answer;
    const auto typed = line.find_first_not_of(" \t\r\n");
    if (typed == std::string::npos) return buttons.front().answer;
    const auto key = static_cast<char>(std::tolower(static_cast<unsigned char>(line[typed])));
    for (const Button& button : buttons) {
      if (button.key == key) return button.answer;
    }
  }
}

ConsoleMessageBox consoleService;
MessageBoxService* installedService = nullptr;

}  // namespace

int ConsoleMessageBox::Show(Window* /*owner*/, std::string_view text, std::string_view caption,
                            unsigned flags) {
  const std::string message =
      Cp1252ToUtf8(caption) + ": " + TerminalText(Cp1252ToUtf8(text)) + "\n";
  std::fputs(message.c_str(), output_);
  std::fflush(output_);
  const std::span<const Button> buttons = ButtonsOf(flags);
  if (!IsTerminal(input_)) return buttons.front().answer;
  return AskForButton(input_, output_, buttons);
}

void ConsoleMessageBox::Beep() {
  if (!IsTerminal(output_)) return;
  std::fputs("\a", output_);
  std::fflush(output_);
}

void SetMessageBoxService(MessageBoxService* service) {
  installedService = service;
}

MessageBoxService& MessageBoxes() {
  return installedService != nullptr ? *installedService : consoleService;
}

int MessageBox(Window* owner, std::string_view text, std::string_view caption, unsigned flags) {
  return MessageBoxes().Show(owner, text, caption, flags);
}

void MessageBeep() {
  MessageBoxes().Beep();
}

}  // namespace platform
