/*
 * Turns the words of a command that names one of four old programs into a command for a program
 * installed on this desktop. Both mappers end in MapToDesktop, which normalises the first word,
 * finds its row in kStandIns, picks an installed candidate from that row and builds the new words
 * by the row's argument rule. An empty optional at any of these steps means that there is no
 * replacement. The tables are constant, so the outcome depends on the words, the lookup and the
 * desktop list alone.
 */
#include "platform/gui/services/desktop_programs.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "platform/text/ascii_case.h"

namespace platform::gui {

namespace {

// A stand-in and the desktops it belongs to, by their XDG_CURRENT_DESKTOP
// names separated by colons; empty for a program of no desktop in particular.
struct Candidate {
  std::string_view program;
  std::string_view desktops;
};

// What the stand-in is started with besides its name.
enum class Arguments {
  kCurrentDirectory,  // "." : it starts in the current directory
  kRemainingWords,    // the words after the old program's name
  kNone,
};

struct StandIn {
  std::string_view oldName;  // upper case, without .EXE
  Arguments arguments;
  std::span<const Candidate> candidates;  // in the order of general preference
};

// The empty desktop list of xdg-open never matches a running desktop, so that desktop's own
// manager is tried before it. Under KDE the order becomes dolphin, xdg-open, nautilus, thunar and
// so on.
constexpr Candidate kFileManagers[] = {
    {"xdg-open", ""},       {"nautilus", "GNOME:Unity:Budgie"},
    {"dolphin", "KDE"},     {"thunar", "XFCE"},
    {"nemo", "X-Cinnamon"}, {"caja", "MATE"},
    {"pcmanfm-qt", "LXQt"}, {"pcmanfm", "LXDE"},
};

constexpr Candidate kSystemMonitors[] = {
    {"gnome-system-monitor", "GNOME:Unity:Budgie:X-Cinnamon"},
    {"plasma-systemmonitor", "KDE"},
    {"ksysguard", "KDE"},
    {"xfce4-taskmanager", "XFCE"},
    {"mate-system-monitor", "MATE"},
    {"qps", "LXQt"},
    {"lxtask", "LXDE"},
};

// Where several rows share a desktop, their order here decides: under GNOME gnome-text-editor is
// tried before gedit, under KDE kwrite before kate.
constexpr Candidate kTextEditors[] = {
    {"gnome-text-editor", "GNOME"},
    {"gedit", "GNOME:Unity:Budgie"},
    {"kwrite", "KDE"},
    {"kate", "KDE"},
    {"mousepad", "XFCE"},
    {"pluma", "MATE"},
    {"xed", "X-Cinnamon"},
    {"featherpad", "LXQt"},
};

constexpr Candidate kSettings[] = {
    {"gnome-control-center", "GNOME:Unity:Budgie"},
    {"systemsettings", "KDE"},
    {"systemsettings5", "KDE"},
    {"xfce4-settings-manager", "XFCE"},
    {"mate-control-center", "MATE"},
    {"cinnamon-settings", "X-Cinnamon"},
    {"lxqt-config", "LXQt"},
};

constexpr StandIn kStandIns[] = {
    {"WINFILE", Arguments::kCurrentDirectory, kFileManagers},
    {"TASKMAN", Arguments::kNone, kSystemMonitors},
    {"NOTEPAD", Arguments::kRemainingWords, kTextEditors},
    {"CONTROL", Arguments::kNone, kSettings},
};

// The program's name in upper case, without DOS directory and without .EXE.
std::string OldProgramName(std::string_view word) {
  // The colon counts as an end too, so "c:notepad" gives "notepad". A forward slash does not, so
  // "/usr/bin/notepad" stays whole and matches no row.
  const std::size_t directoryEnd = word.find_last_of("\\:");
  if (directoryEnd != std::string_view::npos) word.remove_prefix(directoryEnd + 1);
  std::string name = ToUpperAscii(word);
  // The name is already in upper case here, so one comparison covers ".exe" and ".Exe". The size
  // test keeps a word that is nothing but ".EXE" from becoming empty.
  if (name.size() > 4 && name.ends_with(".EXE")) name.resize(name.size() - 4);
  return name;
}

// Whether one of the colon-separated names of a matches one of b's.
bool ShareADesktop(std::string_view a, std::string_view b) {
  // Empty pieces are dropped, so "GNOME::KDE" gives two names and an empty list gives none; two
  // empty lists therefore share no desktop.
  auto names = [](std::string_view list) {
    std::vector<std::string_view> split;
    while (!list.empty()) {
      const std::size_t colon = list.find(':');
      if (colon != 0) split.push_back(list.substr(0, colon));
      if (colon == std::string_view::npos) break;
      list.remove_prefix(colon + 1);
    }
    return split;
  };
  const std::vector<std::string_view> ofB = names(b);
  return std::ranges::any_of(names(a), [&ofB](std::string_view name) {
    return std::ranges::any_of(
        ofB, [name](std::string_view other) { return EqualIgnoringAsciiCase(name, other); });
  });
}

// The first candidate installed, those of the running desktop first.
std::optional<std::string_view> InstalledStandIn(std::span<const Candidate> candidates,
                                                 const InstalledProgramLookup& installed,
                                                 std::string_view currentDesktop) {
  // Sorted in a copy, since the tables are constant.
  std::vector<Candidate> ordered(candidates.begin(), candidates.end());
  // The partition must be stable to keep the table's preference within both groups. With
  // "ubuntu:GNOME" the text editors start with gnome-text-editor and gedit, and kwrite leads the
  // rest.
  std::ranges::stable_partition(ordered, [currentDesktop](const Candidate& candidate) {
    return ShareADesktop(candidate.desktops, currentDesktop);
  });
  for (const Candidate& candidate : ordered) {
    // The view points at a string literal of the table, not into the local copy, so it stays valid
    // after the return.
    if (installed(candidate.program)) return candidate.program;
  }
  return std::nullopt;
}

std::optional<std::vector<std::string>> MapToDesktop(const std::vector<std::string>& words,
                                                     const InstalledProgramLookup& installed,
                                                     std::string_view currentDesktop) {
  if (words.empty()) return std::nullopt;
  const std::string oldName = OldProgramName(words.front());
  const auto standIn = std::ranges::find(kStandIns, oldName, &StandIn::oldName);
  // The names must be equal as a whole; a program that is not in the table is left alone.
  if (standIn == std::end(kStandIns)) return std::nullopt;
  const std::optional<std::string_view> program =
      InstalledStandIn(standIn->candidates, installed, currentDesktop);
  if (!program) return std::nullopt;
  std::vector<std::string> mapped{std::string(*program)};
  switch (standIn->arguments) {
    case Arguments::kCurrentDirectory:
      mapped.emplace_back(".");
      break;
    case Arguments::kRemainingWords:
      // The first word exists because empty input was turned away above. With gedit chosen,
      // {"NOTEPAD", "C:\X.TXT"} becomes {"gedit", "C:\X.TXT"}.
      mapped.insert(mapped.end(), words.begin() + 1, words.end());
      break;
    case Arguments::kNone:
      break;
  }
  return mapped;
}

}  // namespace

ProgramNameMapper DesktopProgramMapper(InstalledProgramLookup installed,
                                       std::string_view currentDesktop) {
  // The mapper outlives this call, so it keeps a string of its own rather than the caller's view.
  return [installed = std::move(installed),
          desktop = std::string(currentDesktop)](const std::vector<std::string>& words) {
    return MapToDesktop(words, installed, desktop);
  };
}

ProgramNameMapper DesktopProgramMapper() {
  return [](const std::vector<std::string>& words) {
    // An unset variable gives a null pointer, which must not become a string_view; the empty list
    // used instead leaves the candidates in table order.
    const char* desktop = std::getenv("XDG_CURRENT_DESKTOP");
    return MapToDesktop(
        words, [](std::string_view name) { return FindProgram(name).has_value(); },
        desktop != nullptr ? desktop : "");
  };
}

}  // namespace platform::gui
