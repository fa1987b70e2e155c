/*
 * Decides by the kind of file now under a name whether a report may be written there, and tells
 * the user when it may not.
 */
#include "reports/dialogs/plain_output_file.h"

#include <filesystem>
#include <string>
#include <system_error>

#include "platform/dos/dos_path.h"
#include "platform/shell/message_box.h"

namespace voldex {

namespace {

// A path that does not resolve is left to the opening, which reports it.
bool IsPlainOrFree(std::string_view dosName) {
  std::filesystem::path host;
  if (platform::dos::ResolveDosPath(dosName, platform::dos::PathUse::kMayBeCreated, host) !=
      platform::dos::kNoError) {
    return true;
  }
  std::error_code error;
  // This looks at the link itself; following it would report the type of its target and let the
  // link pass.
  const std::filesystem::file_status status = std::filesystem::symlink_status(host, error);
  // A missing file may set error too, so this test has to come before the one on error.
  if (status.type() == std::filesystem::file_type::not_found) return true;
  return !error && status.type() == std::filesystem::file_type::regular;
}

}  // namespace

bool AcceptOutputName(platform::gui::Hwnd owner, std::string_view dosName) {
  if (IsPlainOrFree(dosName)) return true;
  platform::MessageBeep();
  platform::MessageBox(owner,
                       std::string(dosName) +
                           " is a symbolic link or not a regular file; nothing was written to it.",
                       "Error", platform::kMbOk | platform::kMbIconExclamation);
  return false;
}

}  // namespace voldex
