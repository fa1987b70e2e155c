/*
 * Checks how old Windows command lines turn into the words that start a desktop program. A mapper
 * is built from a lookup that tells which programs are installed and from the name of the running
 * desktop; it takes the split words of a line and answers new ones, or nothing when the words are
 * to stay. The first four tests answer the lookup themselves, so the machine's own programs do not
 * matter. The last one uses scripts on a search path and the mapper set for command resolution,
 * which it has to clear again.
 */
#include "platform/gui/services/desktop_programs.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "tests/gui/scoped_search_path.h"
#include "tests/support/test_environment.h"

namespace {

namespace gui = platform::gui;
using voldex::test::ScopedSearchPath;
using voldex::test::ScopedVariable;
using Words = std::vector<std::string>;

// A PATH that holds exactly these programs.
gui::InstalledProgramLookup Installed(std::set<std::string, std::less<>> programs) {
  // The closure owns the set, so the lookup may outlive the argument. The transparent std::less<>
  // lets contains take a string_view without building a string.
  return
      [programs = std::move(programs)](std::string_view name) { return programs.contains(name); };
}

std::optional<Words> Map(const gui::ProgramNameMapper& mapper, std::string_view line) {
  return mapper(gui::SplitCommandLine(line));
}

TEST(DesktopProgramsTest, OldProgramNamesBecomeTheInstalledStandIns) {
  const gui::ProgramNameMapper mapper = gui::DesktopProgramMapper(
      Installed({"nautilus", "gnome-system-monitor", "gedit", "gnome-control-center"}), "");
  // Case, a drive or directory before the name and a missing .EXE make no difference. What follows
  // the name depends on the program: the file manager gets "." as its argument, the editor keeps
  // its arguments with quotes resolved, and the other two drop theirs.
  const struct {
    std::string_view line;
    std::optional<Words> mapped;
  } cases[] = {
      {"WINFILE.EXE", Words{"nautilus", "."}},
      {"winfile", Words{"nautilus", "."}},
      {"C:\\WINDOWS\\WinFile.Exe", Words{"nautilus", "."}},
      {"C:WINFILE", Words{"nautilus", "."}},
      {"TASKMAN.EXE", Words{"gnome-system-monitor"}},
      {"TaskMan /ignored", Words{"gnome-system-monitor"}},
      {"c:\\windows\\notepad.exe", Words{"gedit"}},
      {"c:\\windows\\notepad.exe C:\\VOLDEX.LST", Words{"gedit", "C:\\VOLDEX.LST"}},
      {"NOTEPAD.EXE C:\\X.TXT", Words{"gedit", "C:\\X.TXT"}},
      {"NOTEPAD \"C:\\MY DOCS\\A.TXT\" -x", Words{"gedit", "C:\\MY DOCS\\A.TXT", "-x"}},
      {"CONTROL.EXE", Words{"gnome-control-center"}},
      {"CONTROL DESKTOP", Words{"gnome-control-center"}},
      // Other programs, and names that only resemble the old ones, stay.
      {"WINZIP C:\\A.ZIP", std::nullopt},
      {"NOTEPAD.COM", std::nullopt},
      {"NOTEPAD2.EXE", std::nullopt},
      {"MYNOTEPAD", std::nullopt},
      {"NOTEPAD.EXE.EXE", std::nullopt},
      {"C:\\NOTEPAD\\EDIT.EXE", std::nullopt},
      {"/usr/local/bin/notepad", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(Map(mapper, c.line), c.mapped) << c.line;
}

TEST(DesktopProgramsTest, NothingInstalledKeepsTheWords) {
  // The one installed program stands in for none of the four names, so even a known desktop yields
  // nothing.
  const gui::ProgramNameMapper mapper = gui::DesktopProgramMapper(Installed({"kdiff3"}), "KDE");
  for (std::string_view line : {"WINFILE.EXE", "TASKMAN.EXE", "NOTEPAD X.TXT", "CONTROL"}) {
    EXPECT_EQ(Map(mapper, line), std::nullopt) << line;
  }
}

TEST(DesktopProgramsTest, TheRunningDesktopsProgramsComeFirst) {
  // With everything installed, the desktop's name alone decides between the candidates.
  const gui::InstalledProgramLookup everything = [](std::string_view) { return true; };
  // Desktop names match in either case and may be a list parted by colons: "ubuntu:GNOME" finds
  // nautilus through its second entry, where an unknown desktop such as "i3" gets xdg-open. A
  // desktop without a choice of its own for a name takes the general one, as X-Cinnamon does for
  // TASKMAN.
  const struct {
    std::string_view desktop;
    std::string_view line;
    std::string_view program;
  } cases[] = {
      {"", "WINFILE", "xdg-open"},
      {"i3", "WINFILE", "xdg-open"},
      {"ubuntu:GNOME", "WINFILE", "nautilus"},
      {"KDE", "WINFILE", "dolphin"},
      {"kde", "WINFILE", "dolphin"},
      {"XFCE", "WINFILE", "thunar"},
      {"X-Cinnamon", "WINFILE", "nemo"},
      {"MATE", "WINFILE", "caja"},
      {"LXDE", "WINFILE", "pcmanfm"},
      {"", "TASKMAN", "gnome-system-monitor"},
      {"KDE", "TASKMAN", "plasma-systemmonitor"},
      {"XFCE", "TASKMAN", "xfce4-taskmanager"},
      {"X-Cinnamon", "TASKMAN", "gnome-system-monitor"},
      {"", "NOTEPAD", "gnome-text-editor"},
      {"KDE", "NOTEPAD", "kwrite"},
      {"MATE", "NOTEPAD", "pluma"},
      {"Budgie:GNOME", "NOTEPAD", "gnome-text-editor"},
      {"", "CONTROL", "gnome-control-center"},
      {"KDE", "CONTROL", "systemsettings"},
      {"LXQt", "CONTROL", "lxqt-config"},
  };
  for (const auto& c : cases) {
    const std::optional<Words> mapped =
        Map(gui::DesktopProgramMapper(everything, c.desktop), c.line);
    // Fatal, because the next line reads through the optional.
    ASSERT_TRUE(mapped) << c.desktop << " " << c.line;
    EXPECT_EQ(mapped->front(), c.program) << c.desktop << " " << c.line;
  }
}

TEST(DesktopProgramsTest, AnotherDesktopsProgramServesWhenTheOwnIsMissing) {
  // The desktop's own program wins if it is installed, and otherwise a general order decides. With
  // thunar and caja present, MATE gets caja and an unnamed desktop gets thunar.
  const struct {
    std::set<std::string, std::less<>> installed;
    std::string_view desktop;
    std::string_view line;
    std::string_view program;
  } cases[] = {
      {{"thunar", "caja"}, "", "WINFILE", "thunar"},
      {{"thunar", "caja"}, "MATE", "WINFILE", "caja"},
      {{"thunar", "xdg-open"}, "KDE", "WINFILE", "xdg-open"},
      {{"kate", "mousepad"}, "KDE", "NOTEPAD", "kate"},
      {{"kate", "mousepad"}, "GNOME", "NOTEPAD", "kate"},
      {{"ksysguard", "lxtask"}, "LXDE", "TASKMAN", "lxtask"},
      {{"ksysguard", "lxtask"}, "XFCE", "TASKMAN", "ksysguard"},
      {{"systemsettings5"}, "KDE", "CONTROL", "systemsettings5"},
  };
  for (const auto& c : cases) {
    const std::optional<Words> mapped =
        Map(gui::DesktopProgramMapper(Installed(c.installed), c.desktop), c.line);
    ASSERT_TRUE(mapped) << c.desktop << " " << c.line;
    EXPECT_EQ(mapped->front(), c.program) << c.desktop << " " << c.line;
  }
}

// The mapper of the session looks on PATH and reads the running desktop.
TEST(DesktopProgramsTest, TheSessionsMapperFindsProgramsOnPathAndStartsThem) {
  voldex::test::ScopedVoldexHome home;
  const ScopedSearchPath path;
  const ScopedVariable desktop("XDG_CURRENT_DESKTOP", "XFCE");
  const gui::ProgramNameMapper mapper = gui::DesktopProgramMapper();
  EXPECT_EQ(Map(mapper, "NOTEPAD.EXE A.TXT"), std::nullopt);

  // The mapper was made before these scripts existed, so finding them shows that it searches PATH
  // at each call and not once when it is built.
  path.AddScript("kate", "exit 0");
  const std::filesystem::path mousepad = path.AddScript("mousepad", "exit 0");
  // Both editors are installed now, and XFCE prefers mousepad to kate.
  EXPECT_EQ(Map(mapper, "NOTEPAD.EXE A.TXT"), (Words{"mousepad", "A.TXT"}));

  gui::SetProgramNameMapper(mapper);
  const gui::ResolvedCommand command = gui::ResolveCommandLine("C:\\WINDOWS\\NOTEPAD.EXE A.TXT");
  // Cleared right after use, so the mapper does not carry over into other tests.
  gui::SetProgramNameMapper({});
  EXPECT_EQ(command.result, gui::kStartSucceeded);
  // Resolving replaces the bare program name with the full path of the script found.
  EXPECT_EQ(command.argv, (Words{mousepad.string(), "A.TXT"}));
}

}  // namespace
