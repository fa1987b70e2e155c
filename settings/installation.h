#pragma once

namespace voldex {

// Lays out what an installer would have left in a fresh $VOLDEX_HOME: drive
// C: with its Windows directory and the default archive directory
// C:\WINDOWS\VOLDEX\ARCHIVES. Existing directories are left alone. False
// when a directory could not be made.
[[nodiscard]] bool PrepareInstallation();

}  // namespace voldex
