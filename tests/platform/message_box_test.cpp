/*
 * Checks the message box that works on plain streams, and the service through which MessageBox and
 * MessageBeep find it. Show writes caption and text, then asks for a letter if its input is a
 * terminal; otherwise it picks the answer itself. Temporary files play the streams that are no
 * terminal, and pseudo-terminals the ones that are.
 */
#include "platform/shell/message_box.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "tests/support/test_environment.h"

namespace {

using platform::ConsoleMessageBox;

// A file standing in for a stream that is no terminal.
class ScratchStream {
 public:
  ScratchStream() : file_(std::tmpfile()) {}
  ~ScratchStream() { std::fclose(file_); }
  std::FILE* get() const { return file_; }
  // Rewinding gives the whole content from the start, and is also the repositioning that C
  // requires between writing and reading one stream.
  std::string Contents() const {
    std::rewind(file_);
    std::string text;
    // c is an int so that EOF stays distinct from the byte FF.
    for (int c; (c = std::fgetc(file_)) != EOF;) text += static_cast<char>(c);
    return text;
  }

 private:
  std::FILE* file_;
};

// A pseudo-terminal: the program side is a terminal, the test types into and
// reads from the other side.
class PseudoTerminal {
 public:
  // O_NOCTTY keeps the new terminal from becoming the controlling one of the test program. The
  // program side can be opened only after grantpt and unlockpt; if a step fails, terminal_ stays
  // null.
  PseudoTerminal() : controller_(posix_openpt(O_RDWR | O_NOCTTY)) {
    if (controller_ >= 0 && grantpt(controller_) == 0 && unlockpt(controller_) == 0) {
      terminal_ = std::fopen(ptsname(controller_), "r+");
    }
  }
  ~PseudoTerminal() {
    if (terminal_ != nullptr) std::fclose(terminal_);
    if (controller_ >= 0) close(controller_);
  }
  std::FILE* terminal() const { return terminal_; }
  // A failed ASSERT leaves only this function, and the calling test goes on.
  void Type(std::string_view keys) const {
    ASSERT_EQ(write(controller_, keys.data(), keys.size()), static_cast<ssize_t>(keys.size()));
  }
  // A single read of at most 64 bytes, which waits if nothing was written, so call it only after
  // output is due.
  std::string Shown() const {
    char buffer[64];
    const ssize_t got = read(controller_, buffer, sizeof buffer);
    return got > 0 ? std::string(buffer, static_cast<std::size_t>(got)) : std::string();
  }

 private:
  int controller_;
  std::FILE* terminal_ = nullptr;
};

bool PseudoTerminalsAvailable() {
  return PseudoTerminal().terminal() != nullptr;
}

TEST(ConsoleMessageBoxTest, WritesCaptionAndTextAsUtf8Lines) {
  ScratchStream input;
  ScratchStream output;
  ConsoleMessageBox box(input.get(), output.get());
  // A lone \r and the pair \r\n each become one newline, and the single byte E9 becomes the UTF-8
  // pair C3 A9.
  box.Show(0, "There is no disk in drive A. \r Insert a disk.\r\nCaf\xE9", "Voldex",
           platform::kMbOk);
  EXPECT_EQ(output.Contents(),
            "Voldex: There is no disk in drive A. \n Insert a disk.\nCaf\xC3\xA9\n");
}

// Whatever the script or cron job feeds in, a box nobody can answer takes
// the answer that changes nothing and says so after its question.
TEST(ConsoleMessageBoxTest, WithoutATerminalTakesTheAnswerThatChangesNothing) {
  // Cancel wins where it is offered, then No; a box with only OK prints no question at all.
  const struct {
    unsigned flags;
    int answer;
    std::string_view printed;
  } cases[] = {
      {platform::kMbOk | platform::kMbIconStop, platform::kIdOk, ""},
      {platform::kMbOkCancel | platform::kMbIconStop, platform::kIdCancel,
       "[O]K/[C]ancel? Cancel\n"},
      {platform::kMbYesNo | platform::kMbIconQuestion, platform::kIdNo, "[Y]es/[N]o? No\n"},
      {platform::kMbYesNoCancel | platform::kMbIconQuestion, platform::kIdCancel,
       "[Y]es/[N]o/[C]ancel? Cancel\n"},
      {platform::kMbRetryCancel | platform::kMbIconStop, platform::kIdCancel,
       "[R]etry/[C]ancel? Cancel\n"},
  };
  for (const auto& c : cases) {
    ScratchStream input;
    // These lines would be valid answers, such as y for Yes, so a box that read them would fail
    // the case. The rewind makes them readable from the start.
    std::fputs("y\nr\no\n", input.get());
    std::rewind(input.get());
    ScratchStream output;
    ConsoleMessageBox box(input.get(), output.get());
    EXPECT_EQ(box.Show(0, "text", "caption", c.flags), c.answer) << c.flags;
    EXPECT_EQ(output.Contents(), "caption: text\n" + std::string(c.printed)) << c.flags;
  }
}

// The no-disk question asked again and again from a cron job never ended.
TEST(ConsoleMessageBoxTest, NoDiskQuestionFromDevNullIsCancelledAtOnce) {
  std::FILE* devNull = std::fopen("/dev/null", "r");
  ASSERT_NE(devNull, nullptr);
  ScratchStream output;
  ConsoleMessageBox box(devNull, output.get());
  const int answer = box.Show(0, "There is no disk in drive M.", "Error selecting drive",
                              platform::kMbRetryCancel | platform::kMbIconStop);
  std::fclose(devNull);
  EXPECT_EQ(answer, platform::kIdCancel);
}

TEST(ConsoleMessageBoxTest, OnATerminalAsksOnceForEveryLineTyped) {
  // Unknown or empty lines bring the prompt again: "x", then "  N" with blanks and a capital,
  // makes two prompts. With OK alone an empty line is enough. The byte 04 is Ctrl-D, which ends
  // the input and yields Cancel, or No where there is no Cancel.
  const struct {
    unsigned flags;
    std::string_view typed;
    int answer;
    std::string_view prompt;
    std::size_t prompts;
  } cases[] = {
      {platform::kMbYesNo, "x\n  N\n", platform::kIdNo, "[Y]es/[N]o? ", 2},
      {platform::kMbYesNoCancel, "\n\ny\n", platform::kIdYes, "[Y]es/[N]o/[C]ancel? ", 3},
      {platform::kMbRetryCancel | platform::kMbIconStop, "cancel\n", platform::kIdCancel,
       "[R]etry/[C]ancel? ", 1},
      {platform::kMbRetryCancel | platform::kMbIconStop, "\n\x04", platform::kIdCancel,
       "[R]etry/[C]ancel? ", 2},
      {platform::kMbYesNo, "\x04", platform::kIdNo, "[Y]es/[N]o? ", 1},
      {platform::kMbOkCancel, "o\n", platform::kIdOk, "[O]K/[C]ancel? ", 1},
      {platform::kMbOk, "\n", platform::kIdOk, "[O]K? ", 1},
  };
  // Checked once before the loop, which then relies on terminal() not being null.
  if (!PseudoTerminalsAvailable()) GTEST_SKIP() << "no pseudo-terminals here";
  for (const auto& c : cases) {
    PseudoTerminal terminal;
    ScratchStream output;
    // Typed ahead, because Show runs on this same thread and would otherwise wait forever; the
    // terminal holds the bytes until they are read.
    terminal.Type(c.typed);
    // Only the input is a terminal here, which is enough for the box to ask.
    ConsoleMessageBox box(terminal.terminal(), output.get());
    EXPECT_EQ(box.Show(0, "Sure?", "Voldex", c.flags), c.answer) << c.typed;
    const std::string shown = output.Contents();
    // Searching backwards from position 0 can match only at the start, so this tests for a prefix.
    EXPECT_EQ(shown.rfind("Voldex: Sure?\n", 0), 0u) << shown;
    std::size_t prompts = 0;
    for (auto at = shown.find(c.prompt); at != std::string::npos;
         at = shown.find(c.prompt, at + 1)) {
      ++prompts;
    }
    EXPECT_EQ(prompts, c.prompts) << shown;
  }
}

TEST(ConsoleMessageBoxTest, BeepsOnlyOnATerminal) {
  ScratchStream input;
  ScratchStream file;
  ConsoleMessageBox(input.get(), file.get()).Beep();
  EXPECT_EQ(file.Contents(), "");

  PseudoTerminal terminal;
  // Skips only now, when the half that needs no terminal has been checked.
  if (terminal.terminal() == nullptr) GTEST_SKIP() << "no pseudo-terminals here";
  ConsoleMessageBox(input.get(), terminal.terminal()).Beep();
  EXPECT_EQ(terminal.Shown(), "\a");
}

TEST(MessageBoxServiceTest, InstalledServiceTakesBoxesAndBeepsUntilRemoved) {
  {
    voldex::test::ScriptedMessageBox scripted;
    // The answer must be queued before the box is shown.
    scripted.Answer(platform::kIdNo);
    EXPECT_EQ(platform::MessageBox(0, "Erase?", "Voldex", platform::kMbYesNo), platform::kIdNo);
    platform::MessageBeep();
    ASSERT_EQ(scripted.shown().size(), 1u);
    EXPECT_EQ(scripted.shown()[0].text, "Erase?");
    EXPECT_EQ(scripted.beeps(), 1);
  }
  // Once the block has ended, the console box must be back; the cast gives null for any other
  // type.
  EXPECT_NE(dynamic_cast<ConsoleMessageBox*>(&platform::MessageBoxes()), nullptr);
}

}  // namespace
