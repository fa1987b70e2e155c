#pragma once

#include <cstdio>
#include <span>
#include <string>
#include <string_view>

#include "platform/base/window_handle.h"

namespace platform {

// Message-box style bits: buttons in bits 0-3, icon in bits 4-7.
enum MessageBoxFlags : unsigned {
  kMbOk = 0x00,
  kMbOkCancel = 0x01,
  kMbYesNoCancel = 0x03,
  kMbYesNo = 0x04,
  kMbRetryCancel = 0x05,
  kMbIconStop = 0x10,
  kMbIconQuestion = 0x20,
  kMbIconExclamation = 0x30,
  kMbIconInformation = 0x40,
};

// The button that closed a message box.
enum MessageBoxAnswer : int {
  kIdOk = 1,
  kIdCancel = 2,
  kIdRetry = 4,
  kIdYes = 6,
  kIdNo = 7,
};

// The buttons a box with these flags shows, the default one first.
std::span<const MessageBoxAnswer> ButtonsOf(unsigned flags);
// Box texts break lines with "\r" or "\r\n"; the result breaks them with "\n".
std::string WithLineBreaks(std::string_view text);

// Where message boxes and the default beep go: the desktop program shows real
// boxes, the command-line program writes to the terminal, tests script the
// answers. Texts are Windows-1252.
class MessageBoxService {
 public:
  virtual ~MessageBoxService() = default;
  virtual int Show(Hwnd owner, std::string_view text, std::string_view caption, unsigned flags) = 0;
  virtual void Beep() = 0;
};

// The console service: writes "caption: text" to standard error; asks on the
// terminal when standard input is one, once for every line typed. Without a
// terminal, or at the end of input, it takes the answer that changes
// nothing (Cancel, else No, else OK) and prints it after the question.
// Beeps only on a terminal. Other streams can stand in for the two.
class ConsoleMessageBox : public MessageBoxService {
 public:
  explicit ConsoleMessageBox(std::FILE* input = stdin, std::FILE* output = stderr)
      : input_(input), output_(output) {}

  int Show(Hwnd owner, std::string_view text, std::string_view caption, unsigned flags) override;
  void Beep() override;

 private:
  std::FILE* input_;
  std::FILE* output_;
};

// Installs the service that MessageBox and MessageBeep use; nullptr puts the
// console service back. The caller keeps ownership.
void SetMessageBoxService(MessageBoxService* service);
MessageBoxService& MessageBoxes();

int MessageBox(Hwnd owner, std::string_view text, std::string_view caption, unsigned flags);
void MessageBeep();

}  // namespace platform
