/*
 * Tests voldex::RunCommandLine and OpenInEditor, which start a program and, when that fails, beep
 * and show a warning. Most tests swap in a starter that records command lines and returns a chosen
 * result. DesktopStartTest instead launches small scripts from a scratch PATH and reads the files
 * they leave. The starter, the program end and the name mapper are global settings, made in a
 * constructor and reset in the destructor, so these helpers must live around the call under test.
 */
#include "ops/associations/run_command_line.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/dos/dos_path.h"
#include "platform/gui/services/desktop_programs.h"
#include "platform/gui/services/program_start.h"
#include "platform/gui/windows/application.h"
#include "platform/shell/message_box.h"
#include "tests/gui/scoped_search_path.h"
#include "tests/support/test_environment.h"

namespace voldex::test {

// Boxes compare whole, and print so in failures.
bool operator==(const ShownMessage& a, const ShownMessage& b) {
  return a.owner == b.owner && a.text == b.text && a.caption == b.caption && a.flags == b.flags;
}

// GoogleTest finds this, like the comparison above, through argument-dependent lookup, so both
// must be in the namespace of ShownMessage.
void PrintTo(const ShownMessage& m, std::ostream* out) {
  *out << "{" << m.owner << ", \"" << m.text << "\", \"" << m.caption << "\", " << m.flags << "}";
}

}  // namespace voldex::test

namespace {

namespace gui = platform::gui;
using voldex::test::ScriptedMessageBox;
using voldex::test::ShownMessage;

// Not a window that exists: the tests just check that the same value comes back as the owner of
// the box.
constexpr gui::Hwnd kWindow = 7;
constexpr unsigned kWarning = platform::kMbOk | platform::kMbIconExclamation;

// Stands in for the program starts while it lives: writes the command lines
// down and answers them all with one result.
class RecordingStarter : public gui::ProgramStarter {
 public:
  // Registers itself by plain pointer. The destructor sets null rather than an earlier starter, so
  // two of these must not overlap.
  explicit RecordingStarter(gui::ProgramStartResult result) : result_(result) {
    gui::SetProgramStarter(this);
  }
  ~RecordingStarter() override { gui::SetProgramStarter(nullptr); }

  gui::ProgramStartResult Start(std::string_view commandLine) override {
    // Copied into a string, since the view need not stay valid after the call.
    lines.emplace_back(commandLine);
    return result_;
  }

  std::vector<std::string> lines;

 private:
  gui::ProgramStartResult result_;
};

// Writes the end of the program down instead of leaving, so that a quit
// waiting in the queue shows whether pending messages were processed.
class RecordedEnd : public gui::ProgramEnd {
 public:
  RecordedEnd() { gui::SetProgramEnd(this); }
  ~RecordedEnd() override {
    // Drains the queue while this object is still registered, so a quit that is left over is
    // written down here and does not carry over into a later test.
    gui::ProcessPendingMessages();
    gui::SetProgramEnd(nullptr);
  }
  void End(int exitCode) override { codes.push_back(exitCode); }
  std::vector<int> codes;
};

// The last entry has no name, and the tests expect it to be reported as a failure like the named
// ones.
constexpr gui::ProgramStartResult kFailures[] = {
    gui::kStartOutOfResources, gui::kStartFileNotFound, gui::kStartPathNotFound,
    gui::kStartAccessDenied,   gui::kStartOutOfMemory,  32,
};

TEST(RunCommandLineTest, AStartedProgramShowsNoMessage) {
  const ScriptedMessageBox boxes;
  RecordingStarter starter(gui::kStartSucceeded);
  voldex::RunCommandLine(kWindow, "WINFILE.EXE");
  EXPECT_EQ(starter.lines, std::vector<std::string>{"WINFILE.EXE"});
  EXPECT_TRUE(boxes.shown().empty());
  EXPECT_EQ(boxes.beeps(), 0);
}

TEST(RunCommandLineTest, AFailedStartNamesTheCommandLineInMessage1106) {
  for (const gui::ProgramStartResult result : kFailures) {
    // Made anew for each result, so the boxes and beeps of one round do not count in the next.
    const ScriptedMessageBox boxes;
    RecordingStarter starter(result);
    voldex::RunCommandLine(kWindow, "WUNA C:\\ARC\\A.ZIP -pC:\\TMP\\");
    EXPECT_EQ(starter.lines, std::vector<std::string>{"WUNA C:\\ARC\\A.ZIP -pC:\\TMP\\"});
    // The message repeats the whole command line with its arguments, not just the program's name.
    EXPECT_EQ(boxes.shown(),
              (std::vector<ShownMessage>{{kWindow,
                                          "Unable to run application WUNA C:\\ARC\\A.ZIP "
                                          "-pC:\\TMP\\ !",
                                          "Application error", kWarning}}))
        << "result " << result;
    EXPECT_EQ(boxes.beeps(), 1) << "result " << result;
  }
}

// No starter is swapped in here, so the regular search runs against a scratch home and search path
// and has to fail by itself.
TEST(RunCommandLineTest, AProgramThatIsNotThereIsReported) {
  const voldex::test::ScopedVoldexHome home;
  const voldex::test::ScopedSearchPath emptyPath;
  const ScriptedMessageBox boxes;
  voldex::RunCommandLine(kWindow, "DLABEL.EXE");
  ASSERT_EQ(boxes.shown().size(), 1u);
  EXPECT_EQ(boxes.shown().front().text, "Unable to run application DLABEL.EXE !");
}

TEST(OpenInEditorTest, StartsTheEditorWithTheFileAndWarnsWhenItCannot) {
  const struct {
    gui::ProgramStartResult result;
    std::vector<ShownMessage> shown;
  } cases[] = {
      {gui::kStartSucceeded, {}},
      {gui::kStartFileNotFound,
       {{kWindow, "Unable to run editor c:\\windows\\notepad.exe", "Error", kWarning}}},
      {gui::kStartAccessDenied,
       {{kWindow, "Unable to run editor c:\\windows\\notepad.exe", "Error", kWarning}}},
  };
  for (const auto& c : cases) {
    const ScriptedMessageBox boxes;
    RecordingStarter starter(c.result);
    voldex::OpenInEditor(kWindow, "c:\\windows\\notepad.exe", "VOLDEX.LST");
    // The editor and the file are joined by one space into a single command line, while the
    // warning names the editor alone.
    EXPECT_EQ(starter.lines, std::vector<std::string>{"c:\\windows\\notepad.exe VOLDEX.LST"});
    EXPECT_EQ(boxes.shown(), c.shown) << "result " << c.result;
    // One beep per box: 0 for the started editor and 1 for each failure.
    EXPECT_EQ(boxes.beeps(), static_cast<int>(c.shown.size())) << "result " << c.result;
  }
}

TEST(RunCommandLineTest, PendingMessagesRunAfterEveryStart) {
  using Start = void (*)();
  // Lambdas without captures convert to plain function pointers, so both entry points can share
  // one loop.
  const Start starts[] = {
      [] { voldex::RunCommandLine(kWindow, "TASKMAN.EXE"); },
      [] { voldex::OpenInEditor(kWindow, "NOTEPAD", "A.TXT"); },
  };
  for (const gui::ProgramStartResult result : {gui::kStartSucceeded, gui::kStartFileNotFound}) {
    for (const Start start : starts) {
      const ScriptedMessageBox boxes;
      RecordingStarter starter(result);
      RecordedEnd end;
      // Posted before the start, so the code 4 can be recorded only if the start itself processes
      // pending messages, whether it succeeds or fails. The check comes before `end` is destroyed,
      // so the processing in its destructor cannot hide a missing one.
      gui::PostQuitMessage(4);
      start();
      EXPECT_EQ(end.codes, std::vector<int>{4}) << "result " << result;
    }
  }
}

// The program as it runs: the desktop's programs looked up on a scratch PATH
// stand in for the old ones, and are really started.
class DesktopStartTest : public testing::Test {
 protected:
  // The body runs after the members below are constructed, so the mapper is made with the scratch
  // home, PATH and desktop variable in place. The destructor removes it before they are undone.
  DesktopStartTest() { gui::SetProgramNameMapper(gui::DesktopProgramMapper()); }
  ~DesktopStartTest() override { gui::SetProgramNameMapper({}); }

  // Waits for the detached program to leave its trace, and answers it.
  std::string TraceOf(std::string_view name) const {
    const std::filesystem::path file = out_.path() / name;
    // The program runs detached and there is nothing to wait on, so the file is polled: 500 rounds
    // of 10 ms give it about 5 seconds.
    for (int i = 0; i < 500 && !std::filesystem::exists(file); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return std::filesystem::exists(file) ? out_.ReadFile(name) : "(no trace)";
  }

  // A program that writes where it runs and its arguments to out/name.
  void AddTracingProgram(std::string_view program, std::string_view name) const {
    const std::string trace = (out_.path() / name).string();
    // The script writes to a .tmp file and renames it when done. TraceOf waits for the final name,
    // so it cannot read a half-written trace.
    path_.AddScript(program, "{ pwd; echo \"$@\"; } > '" + trace + ".tmp'; mv '" + trace +
                                 ".tmp' '" + trace + "'");
  }

  voldex::test::ScopedVoldexHome home_;
  voldex::test::ScopedSearchPath path_;
  voldex::test::ScopedVariable desktop_{"XDG_CURRENT_DESKTOP", ""};
  voldex::test::TempDir out_;
  ScriptedMessageBox boxes_;
};

// No script has been added to the scratch PATH, so nothing can take the old program's place, and
// the message must show the command line as it was given.
TEST_F(DesktopStartTest, WithoutAStandInTheOldProgramIsReported) {
  voldex::RunCommandLine(kWindow, "WINFILE.EXE");
  voldex::RunCommandLine(kWindow, "c:\\windows\\notepad.exe A.TXT");
  ASSERT_EQ(boxes_.shown().size(), 2u);
  EXPECT_EQ(boxes_.shown()[0].text, "Unable to run application WINFILE.EXE !");
  EXPECT_EQ(boxes_.shown()[1].text, "Unable to run application c:\\windows\\notepad.exe A.TXT !");
}

TEST_F(DesktopStartTest, TheStandInsStartInTheCurrentDirectoryWithTheirArguments) {
  // The started programs must inherit this directory, which the first line of each trace shows as
  // a host path.
  ASSERT_EQ(platform::dos::SetCurrentDosDirectory("C:\\WINDOWS"), platform::dos::kNoError);
  AddTracingProgram("thunar", "files");
  AddTracingProgram("mousepad", "editor");
  const std::string windows = home_.WindowsDir().string();

  voldex::RunCommandLine(kWindow, "WINFILE.EXE");
  voldex::OpenInEditor(kWindow, "C:\\WINDOWS\\NOTEPAD.EXE", "C:\\VOLDEX.LST");

  EXPECT_TRUE(boxes_.shown().empty());
  // The file manager is handed "." although the command line has no arguments.
  EXPECT_EQ(TraceOf("files"), windows + "\n.\n");
  // The DOS path of the file reaches the editor as the matching host path below the scratch drive
  // C.
  EXPECT_EQ(TraceOf("editor"), windows + "\n" + (home_.DriveC() / "VOLDEX.LST").string() + "\n");
}

}  // namespace
