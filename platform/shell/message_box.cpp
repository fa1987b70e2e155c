#include "platform/shell/message_box.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <optional>
#include <span>
#include <string>

#include "platform/text/codepage.h"

namespace platform {
namespace {

// How the terminal offers a button: the key that chooses it, its label in
// the prompt and its name when the answer is printed.
struct ConsoleButton {
  char key;
  std::string_view label;
  std::string_view name;
};

ConsoleButton ConsoleButtonFor(MessageBoxAnswer answer) {
  switch (answer) {
    case kIdCancel:
      return {'c', "[C]ancel", "Cancel"};
    case kIdYes:
      return {'y', "[Y]es", "Yes"};
    case kIdNo:
      return {'n', "[N]o", "No"};
    case kIdRetry:
      return {'r', "[R]etry", "Retry"};
    case kIdOk:
      break;
  }
  return {'o', "[O]K", "OK"};
}

constexpr MessageBoxAnswer kOkButtons[] = {kIdOk};
constexpr MessageBoxAnswer kOkCancelButtons[] = {kIdOk, kIdCancel};
constexpr MessageBoxAnswer kYesNoCancelButtons[] = {kIdYes, kIdNo, kIdCancel};
constexpr MessageBoxAnswer kYesNoButtons[] = {kIdYes, kIdNo};
constexpr MessageBoxAnswer kRetryCancelButtons[] = {kIdRetry, kIdCancel};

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

// The answer that changes nothing: Cancel, else No, else the only button.
MessageBoxAnswer SafeAnswer(std::span<const MessageBoxAnswer> buttons) {
  for (const MessageBoxAnswer safe : {kIdCancel, kIdNo}) {
    if (std::find(buttons.begin(), buttons.end(), safe) != buttons.end()) return safe;
  }
  return buttons.front();
}

std::string PromptFor(std::span<const MessageBoxAnswer> buttons) {
  std::string prompt;
  for (const MessageBoxAnswer button : buttons) {
    if (!prompt.empty()) prompt += '/';
    prompt += ConsoleButtonFor(button).label;
  }
  return prompt + "? ";
}

// The button whose key begins the line, if any.
std::optional<MessageBoxAnswer> ButtonTyped(std::string_view line,
                                            std::span<const MessageBoxAnswer> buttons) {
  const auto typed = line.find_first_not_of(" \t\r\n");
  if (typed == std::string_view::npos) return std::nullopt;
  const auto key = static_cast<char>(std::tolower(static_cast<unsigned char>(line[typed])));
  for (const MessageBoxAnswer button : buttons) {
    if (ConsoleButtonFor(button).key == key) return button;
  }
  return std::nullopt;
}

// Shows which answer was taken, at the end of the question's line.
void PrintTaken(std::FILE* output, MessageBoxAnswer answer) {
  const std::string_view name = ConsoleButtonFor(answer).name;
  std::fprintf(output, "%.*s\n", static_cast<int>(name.size()), name.data());
  std::fflush(output);
}

// Asks once for every line the person types: an empty or unknown answer asks
// again, the end of input takes the safe answer. A box with one button only
// waits for a line.
int AskForButton(std::FILE* input, std::FILE* output, std::span<const MessageBoxAnswer> buttons) {
  const std::string prompt = PromptFor(buttons);
  std::string line;
  for (;;) {
    std::fputs(prompt.c_str(), output);
    std::fflush(output);
    if (!ReadLine(input, line)) {
      const MessageBoxAnswer safe = SafeAnswer(buttons);
      PrintTaken(output, safe);
      return safe;
    }
    if (buttons.size() == 1) return buttons.front();
    if (const auto chosen = ButtonTyped(line, buttons)) return *chosen;
  }
}

// No one can answer: the safe answer, printed after the question so that a
// log shows what was decided.
int AnswerUnasked(std::FILE* output, std::span<const MessageBoxAnswer> buttons) {
  const MessageBoxAnswer safe = SafeAnswer(buttons);
  if (buttons.size() > 1) {
    std::fputs(PromptFor(buttons).c_str(), output);
    PrintTaken(output, safe);
  }
  return safe;
}

ConsoleMessageBox consoleService;
MessageBoxService* installedService = nullptr;

}  // namespace

std::span<const MessageBoxAnswer> ButtonsOf(unsigned flags) {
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

std::string WithLineBreaks(std::string_view text) {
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

int ConsoleMessageBox::Show(Hwnd /*owner*/, std::string_view text, std::string_view caption,
                            unsigned flags) {
  const std::string message =
      Cp1252ToUtf8(caption) + ": " + WithLineBreaks(Cp1252ToUtf8(text)) + "\n";
  std::fputs(message.c_str(), output_);
  std::fflush(output_);
  const std::span<const MessageBoxAnswer> buttons = ButtonsOf(flags);
  if (!IsTerminal(input_)) return AnswerUnasked(output_, buttons);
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

int MessageBox(Hwnd owner, std::string_view text, std::string_view caption, unsigned flags) {
  return MessageBoxes().Show(owner, text, caption, flags);
}

void MessageBeep() {
  MessageBoxes().Beep();
}

}  // namespace platform
