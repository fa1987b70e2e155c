#pragma once

#include <functional>
#include <string_view>

#include "platform/gui/services/program_start.h"

// The desktop's own programs standing in for the well-known programs of the
// old system that settings and command templates name: its file manager for
// WINFILE, its system monitor for TASKMAN, its text editor for NOTEPAD and its
// settings for CONTROL. The name matches whatever its case, with or without
// .EXE and behind any DOS directory ("c:\windows\notepad.exe").
//
// For each of them the candidates are tried in a fixed order and the first
// one installed is started, except that the programs of the desktop that is
// running (XDG_CURRENT_DESKTOP) go before all others, so that a GNOME session
// gets Files and a KDE session Dolphin even when both are installed. The file
// manager's first general choice is xdg-open, which opens the directory with
// whatever file manager the user has chosen.
//
// The file manager opens the current directory; the text editor keeps the
// words after the name as its arguments, so that "NOTEPAD C:\X.TXT" opens
// the file; the system monitor and the settings take no arguments, as the
// old programs' words mean nothing to them. When none of the candidates is
// installed the words stay as they are, and the start fails as before.
namespace platform::gui {

// Whether a program of that bare name is installed.
using InstalledProgramLookup = std::function<bool(std::string_view name)>;

// The mapper for SetProgramNameMapper. currentDesktop is a colon-separated
// list of desktop names as XDG_CURRENT_DESKTOP gives it ("ubuntu:GNOME"),
// matched without regard to case.
ProgramNameMapper DesktopProgramMapper(InstalledProgramLookup installed,
                                       std::string_view currentDesktop);

// The mapper for this session: programs looked up on PATH with FindProgram,
// the desktop taken from XDG_CURRENT_DESKTOP, both at each start.
ProgramNameMapper DesktopProgramMapper();

}  // namespace platform::gui
