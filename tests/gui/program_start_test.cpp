/*
 * Covers the way from a Windows command line to a running host program: splitting into words, an
 * optional name mapper, finding the program, turning DOS paths into host paths and the detached
 * start. The fixture maps drive D: to a temporary tree and puts a script named tool on a scratch
 * search path, so results do not depend on installed programs, apart from /bin/true. Mapper,
 * starter and current DOS directory are set through global functions, and the fixture or the test
 * takes the mapper and the starter out again.
 */
#include "platform/gui/services/program_start.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "platform/dos/dos_path.h"
#include "platform/dos/drive_table.h"
#include "tests/gui/scoped_search_path.h"
#include "tests/support/test_environment.h"

namespace {

namespace gui = platform::gui;
using voldex::test::DriveAt;
using voldex::test::ScopedSearchPath;
using voldex::test::TempDir;
using Words = std::vector<std::string>;

// Quotes only switch blanks from separators to text and are dropped: a"b c"d is the one word ab
// cd. An empty pair still makes an empty word, and a backslash escapes nothing, so paths pass
// unchanged.
TEST(SplitCommandLineTest, SplitsAtBlanksAndHonoursDoubleQuotes) {
  const struct {
    std::string_view line;
    Words words;
  } cases[] = {
      {"NOTEPAD C:\\DOCS\\README.TXT", {"NOTEPAD", "C:\\DOCS\\README.TXT"}},
      {"WINZIP B:\\BACKUP.ZIP   ", {"WINZIP", "B:\\BACKUP.ZIP"}},
      {"  spaced   out  ", {"spaced", "out"}},
      {"tab\tseparated", {"tab", "separated"}},
      {"\"C:\\MY DIR\\A.TXT\" -p", {"C:\\MY DIR\\A.TXT", "-p"}},
      {"prog \"\" last", {"prog", "", "last"}},
      {"prog \"\"", {"prog", ""}},
      {"a\"b c\"d", {"ab cd"}},
      {"\"open quote runs to the end", {"open quote runs to the end"}},
      {"WUNA C:\\A.ZIP -pC:\\TMP\\", {"WUNA", "C:\\A.ZIP", "-pC:\\TMP\\"}},
      {"", {}},
      {"   ", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(gui::SplitCommandLine(c.line), c.words) << c.line;
}

// D: is a small tree; a scratch PATH holds the programs the command lines
// name.
class ProgramStartTest : public testing::Test {
 protected:
  // The names on disk have mixed case, so a match with D:\DOCS\README.TXT proves a search that
  // ignores case. The script needs its execute permission, or resolving it as a program would
  // fail.
  ProgramStartTest() {
    tree_.WriteFile("Docs/Readme.TXT", "text");
    tree_.WriteFile("Bin/run.sh", "#!/bin/sh\n");
    std::filesystem::permissions(tree_.path() / "Bin/run.sh", std::filesystem::perms::owner_all);
    platform::dos::Drives().Map(DriveAt('D', tree_.path()));
    tool_ = path_.AddScript("tool", "exit 0");
  }
  // Removes a mapper a test left behind, whose captures would point into that test's ended frame.
  ~ProgramStartTest() override { gui::SetProgramNameMapper({}); }

  voldex::test::ScopedVoldexHome home_;
  TempDir tree_;
  ScopedSearchPath path_;
  std::filesystem::path tool_;
};

// An existing file gets its spelling on disk, and a missing one is still converted when its
// directory exists. Words that do not begin with a mapped drive stay as they are, such as Q: paths
// and -pD:\DOCS. The byte E9 becomes the UTF-8 pair C3 A9.
TEST_F(ProgramStartTest, ProgramAndDosPathArgumentsBecomeHostPaths) {
  const std::string docs = (tree_.path() / "Docs").string();
  const struct {
    std::string_view line;
    Words argv;
  } cases[] = {
      {"tool D:\\DOCS\\README.TXT", {tool_.string(), docs + "/Readme.TXT"}},
      {"tool d:\\docs\\new.txt", {tool_.string(), docs + "/new.txt"}},
      {"tool D:\\DOCS\\", {tool_.string(), docs}},
      {"TOOL.EXE x", {tool_.string(), "x"}},
      {"Tool", {tool_.string()}},
      {"tool Q:\\ON\\NO\\DRIVE.TXT", {tool_.string(), "Q:\\ON\\NO\\DRIVE.TXT"}},
      {"tool -pD:\\DOCS \"two words\"", {tool_.string(), "-pD:\\DOCS", "two words"}},
      {"tool caf\xE9", {tool_.string(), "caf\xC3\xA9"}},
      {"D:\\BIN\\RUN.SH arg", {(tree_.path() / "Bin/run.sh").string(), "arg"}},
      {"/bin/true", {"/bin/true"}},
  };
  for (const auto& c : cases) {
    const gui::ResolvedCommand command = gui::ResolveCommandLine(c.line);
    EXPECT_EQ(command.result, gui::kStartSucceeded) << c.line;
    EXPECT_EQ(command.argv, c.argv) << c.line;
  }
}

// Three kinds of failure are told apart: no such file in an existing directory, a missing
// directory or drive, and something that exists but cannot be run, such as a text file or a
// directory.
TEST_F(ProgramStartTest, FailuresAnswerCodesBelowTen) {
  tree_.WriteFile("Docs/Tool.exe", "MZ not for this machine");
  const struct {
    std::string_view line;
    gui::ProgramStartResult result;
  } cases[] = {
      {"", gui::kStartFileNotFound},
      {"   ", gui::kStartFileNotFound},
      {"no-such-program-anywhere", gui::kStartFileNotFound},
      {"D:\\MISSING.EXE", gui::kStartFileNotFound},
      {"/no/such/program", gui::kStartFileNotFound},
      {"D:\\NODIR\\PROG.EXE", gui::kStartPathNotFound},
      {"Q:\\PROG.EXE", gui::kStartPathNotFound},
      {"D:\\DOCS\\README.TXT", gui::kStartAccessDenied},
      {"D:\\DOCS\\TOOL.EXE", gui::kStartAccessDenied},
      {"D:\\DOCS", gui::kStartAccessDenied},
  };
  for (const auto& c : cases) {
    const gui::ResolvedCommand command = gui::ResolveCommandLine(c.line);
    EXPECT_EQ(command.result, c.result) << c.line;
    EXPECT_LT(command.result, 10) << c.line;
    EXPECT_FALSE(gui::ProgramStarted(command.result)) << c.line;
    // On failure argv is empty, so no half-resolved command can be started.
    EXPECT_TRUE(command.argv.empty()) << c.line;
  }
}

TEST_F(ProgramStartTest, ProgramStartsInTheCurrentDosDirectory) {
  ASSERT_EQ(platform::dos::SetCurrentDosDirectory("D:\\DOCS"), platform::dos::kNoError);
  // The directory is given as a host path, ready for the new process.
  EXPECT_EQ(gui::ResolveCommandLine("tool").workingDirectory, tree_.path() / "Docs");
}

// The mapper gets the words after splitting and before any search. Its replacement is then
// resolved like a typed line, which is why D:\DOCS comes out as a host path; nullopt keeps the
// original words.
TEST_F(ProgramStartTest, MapperStandsOtherProgramsInForNames) {
  Words seen;
  gui::SetProgramNameMapper([&seen](const Words& words) -> std::optional<Words> {
    seen = words;
    if (words.front() != "WINFILE.EXE") return std::nullopt;
    return Words{"tool", "D:\\DOCS"};
  });
  const gui::ResolvedCommand mapped = gui::ResolveCommandLine("WINFILE.EXE");
  EXPECT_EQ(mapped.result, gui::kStartSucceeded);
  EXPECT_EQ(mapped.argv, (Words{tool_.string(), (tree_.path() / "Docs").string()}));
  EXPECT_EQ(seen, Words{"WINFILE.EXE"});

  const gui::ResolvedCommand kept = gui::ResolveCommandLine("tool \"a b\"");
  // The mapper is asked about this line too, and sees a b as one word without quotes.
  EXPECT_EQ(seen, (Words{"tool", "a b"}));
  EXPECT_EQ(kept.argv, (Words{tool_.string(), "a b"}));

  gui::SetProgramNameMapper({});
  // Without the mapper the name is searched for as it stands, which shows that the earlier success
  // came from the mapping.
  EXPECT_EQ(gui::ResolveCommandLine("WINFILE.EXE").result, gui::kStartFileNotFound);
}

// TOOL is found as tool, and tool.com after its extension is dropped. MIXED fails, because only
// the given and the lower-case spelling are tried and the file is Mixed. The ending .txt is no
// program extension and stays.
TEST_F(ProgramStartTest, FindProgramTriesTheNameInLowerCaseAndWithoutDosExtension) {
  path_.AddScript("Mixed", "exit 0");
  EXPECT_EQ(gui::FindProgram("tool"), tool_);
  EXPECT_EQ(gui::FindProgram("TOOL"), tool_);
  EXPECT_EQ(gui::FindProgram("tool.com"), tool_);
  EXPECT_EQ(gui::FindProgram("Mixed"), path_.directory() / "Mixed");
  EXPECT_EQ(gui::FindProgram("MIXED"), std::nullopt);
  EXPECT_EQ(gui::FindProgram("tool.txt"), std::nullopt);
}

// Polls up to 500 times at 10 ms, so about five seconds at most, and returns as soon as the file
// is there.
bool WaitForFile(const std::filesystem::path& file) {
  for (int i = 0; i < 500 && !std::filesystem::exists(file); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return std::filesystem::exists(file);
}

// The script writes its directory and first argument to a .tmp file and renames it last, so
// WaitForFile cannot see a half-written trace.
TEST_F(ProgramStartTest, HostStarterRunsTheProgramDetached) {
  // The script takes its time, so that the start cannot have waited for it.
  path_.AddScript("trace",
                  "sleep 0.3; pwd > \"$2.tmp\"; echo \"$1\" >> \"$2.tmp\"; mv \"$2.tmp\" \"$2\"");
  ASSERT_EQ(platform::dos::SetCurrentDosDirectory("D:\\DOCS"), platform::dos::kNoError);
  TempDir out;
  const std::filesystem::path trace = out.path() / "trace.txt";

  const auto before = std::chrono::steady_clock::now();
  gui::HostProgramStarter starter;
  EXPECT_EQ(starter.Start("trace D:\\DOCS\\README.TXT " + trace.string()), gui::kStartSucceeded);
  // The limit lies below the script's sleep of 0.3 seconds; a start that waited for the script
  // would exceed it.
  EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::milliseconds(250));

  ASSERT_TRUE(WaitForFile(trace));
  EXPECT_EQ(out.ReadFile("trace.txt"), (tree_.path() / "Docs").string() + "\n" +
                                           (tree_.path() / "Docs/Readme.TXT").string() + "\n");
}

// Besides success, these cases need an answer from the attempt to run: junk has execute permission
// and passes the search, yet the system refuses its contents, and that must come back as a code.
TEST_F(ProgramStartTest, HostStarterAnswersForRealPrograms) {
  gui::HostProgramStarter starter;
  EXPECT_EQ(starter.Start("/bin/true"), gui::kStartSucceeded);
  EXPECT_EQ(starter.Start("no-such-program-anywhere"), gui::kStartFileNotFound);
  // Executable, but in no form the host can run.
  const std::filesystem::path junk = tree_.WriteFile("junk", "\x01\x02 not a program");
  std::filesystem::permissions(junk, std::filesystem::perms::owner_all);
  EXPECT_EQ(starter.Start("D:\\JUNK"), gui::kStartAccessDenied);
}

// Starts nothing; it keeps each line and gives a preset answer. The line is copied into a string,
// since the view need not outlive the call.
class RecordingStarter : public gui::ProgramStarter {
 public:
  gui::ProgramStartResult Start(std::string_view commandLine) override {
    lines.emplace_back(commandLine);
    return answer;
  }
  Words lines;
  gui::ProgramStartResult answer = gui::kStartSucceeded;
};

// The starter gets the raw line, trailing blanks included, so splitting is its own task. The
// failing answer shows that StartProgram hands the starter's result back.
TEST(ProgramStarterSeamTest, InstalledStarterReceivesTheCommandLines) {
  RecordingStarter recorder;
  recorder.answer = gui::kStartPathNotFound;
  gui::SetProgramStarter(&recorder);
  EXPECT_EQ(gui::StartProgram("WINZIP B:\\BACKUP.ZIP   "), gui::kStartPathNotFound);
  EXPECT_EQ(gui::StartProgram("DLABEL.EXE"), gui::kStartPathNotFound);
  // The recorder is a local object, so it must be taken out before the test ends; null brings the
  // host starter back.
  gui::SetProgramStarter(nullptr);
  EXPECT_EQ(recorder.lines, (Words{"WINZIP B:\\BACKUP.ZIP   ", "DLABEL.EXE"}));
  EXPECT_NE(dynamic_cast<gui::HostProgramStarter*>(&gui::ProgramStarters()), nullptr);
}

}  // namespace
