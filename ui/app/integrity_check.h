#pragma once

#include <filesystem>

#include "platform/gui/gui_types.h"

namespace voldex {

// The digest file the build writes beside the program: "voldex.sha256"
// beside "voldex", in the form sha256sum reads ("<64 hex digits>  voldex").
std::filesystem::path DigestFileOf(const std::filesystem::path& program);

// Whether the program file still has the digest written beside it at build
// time. A missing or unreadable digest counts as a failure: nothing vouches
// for the file then.
bool ProgramFileIntact(const std::filesystem::path& program);

// The program file the start-up check reads: this process's executable
// unless a test named another. An empty path puts the default back.
std::filesystem::path CheckedProgramFile();
void SetCheckedProgramFile(const std::filesystem::path& program);

// The start-up check: answers true when the program file is intact;
// otherwise shows the warning owned by owner and answers false.
bool CheckProgramIntegrity(platform::gui::Hwnd owner);

}  // namespace voldex
