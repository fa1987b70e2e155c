/*
 * Turns a settings file with one section into one with several. UpgradeSettingsFile renames the
 * old file, reads the renamed copy whole, cuts it into lines and has CarryOver write those that
 * UpgradeSectionOf can place under the original file name. SettingsFileNeedsUpgrade is a separate
 * question that the upgrade does not ask itself, so it is for the caller to ask first.
 */
#include "settings/settings_upgrade.h"

#include <string>
#include <vector>

#include "platform/dos/dos_file.h"
#include "platform/profile/private_profile.h"
#include "platform/shell/message_box.h"
#include "settings/profile_values.h"
#include "settings/setting_sections.h"

namespace voldex {
namespace {

constexpr std::string_view kOldSettingsFileName = "VOLDEX.OLD";
constexpr std::string_view kUpgradeText =
    "Voldex first restructures file VOLDEX.INI ; the old INI file will be named VOLDEX.OLD";
constexpr std::string_view kUpgradeCaption = "Voldex/PRO 3.4 Release Upgrade";

// The key prefix is looked for within the first characters of a line.
constexpr std::size_t kPrefixWindow = 10;

constexpr std::string_view kDirectoryKeys = "Wuna;Winzip;TaskMan;FileMan";
constexpr std::string_view kDirectoryPrefixes = "Archive;Restore;Catalog";
constexpr std::string_view kOptionPrefixes =
    "Date;Use;Rep;Confirm;Scan;Update;Auto;Disp;Hide;DBF;Report;Default";
constexpr std::string_view kAssociationPrefixes = "EXTR;VIEW;USER";
constexpr std::string_view kClassPrefixes = "Class";

// The lists are searched as plain text, so a fragment of a listed word matches as well as the
// whole word.
bool Holds(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

std::string InWindowsDirectory(std::string_view fileName) {
  return platform::profile::WindowsDirectory() + "\\" + std::string(fileName);
}

// A block shorter than the buffer ends the file. A file of exactly 4096 bytes therefore takes a
// second read, which adds nothing. After a failed read, content may hold the blocks read before
// it.
bool ReadWholeFile(std::string_view dosPath, std::string& content) {
  platform::dos::DosFile file;
  if (file.Open(dosPath, platform::dos::OpenMode::kRead) != platform::dos::kNoError) return false;
  char buffer[4096];
  std::size_t count = 0;
  do {
    if (file.Read(buffer, sizeof buffer, count) != platform::dos::kNoError) return false;
    content.append(buffer, count);
  } while (count == sizeof buffer);
  return true;
}

// Lines without their CR LF or LF.
std::vector<std::string_view> TextLines(std::string_view content) {
  // The views point into the caller's text, which must outlive them. A last line without a line
  // feed is kept too.
  std::vector<std::string_view> lines;
  while (!content.empty()) {
    const std::size_t newline = content.find('\n');
    std::string_view line = content.substr(0, newline);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    content.remove_prefix(newline == std::string_view::npos ? content.size() : newline + 1);
  }
  return lines;
}

// The key ends at the first equals sign, so further ones stay in the value. A section heading such
// as [VOLDEX] gets no section and is dropped here.
void CarryOver(std::string_view line) {
  if (line.empty() || line.size() > kMaxUpgradeLineChars) return;
  const std::string_view section = UpgradeSectionOf(line);
  const std::size_t equals = line.find('=');
  if (section.empty() || equals == std::string_view::npos) return;
  platform::profile::WritePrivateProfileString(section, line.substr(0, equals),
                                               line.substr(equals + 1), kSettingsFileName);
}

}  // namespace

bool SettingsFileNeedsUpgrade() {
  // The default "x" signals a missing key; a key that is present but empty still counts as the old
  // layout.
  const std::string top =
      platform::profile::GetPrivateProfileString("VOLDEX", "VLTop", "x", 9, kSettingsFileName);
  return top.empty() || top.front() != 'x';
}

std::string_view UpgradeSectionOf(std::string_view line) {
  const std::string_view head = line.substr(0, kPrefixWindow);
  const std::size_t underscore = head.find('_');
  if (underscore == std::string_view::npos) {
    const std::size_t equals = head.find('=');
    if (equals == std::string_view::npos) return {};
    return Holds(kDirectoryKeys, head.substr(0, equals)) ? kDirectoriesSection : std::string_view();
  }
  const std::string_view prefix = head.substr(0, underscore);
  // Has to come before the directory test, whose list also holds "Catalog": Catalog_1=... goes to
  // Catalogs, Catalog_Dir=... to Directories. The whole line is searched for "_Dir", not just its
  // head.
  if (prefix == "Catalog" && !Holds(line, "_Dir")) return kCatalogsSection;
  if (Holds(kDirectoryPrefixes, prefix)) return kDirectoriesSection;
  if (Holds(kOptionPrefixes, prefix)) return kOptionsSection;
  if (Holds(kAssociationPrefixes, prefix)) return kAssociationsSection;
  if (Holds(kClassPrefixes, prefix)) return kClassesSection;
  return {};
}

void UpgradeSettingsFile(platform::Hwnd owner) {
  platform::MessageBox(owner, kUpgradeText, kUpgradeCaption,
                       platform::kMbOk | platform::kMbIconInformation);
  const std::string oldPath = InWindowsDirectory(kOldSettingsFileName);
  // An older copy that cannot go makes the rename below fail.
  if (platform::dos::FileExists(oldPath)) static_cast<void>(platform::dos::DeleteFile(oldPath));
  // Only a copy just renamed is carried over, never an older one left there.
  if (platform::dos::RenameFile(InWindowsDirectory(kSettingsFileName), oldPath) !=
      platform::dos::kNoError) {
    return;
  }

  std::string content;
  if (!ReadWholeFile(oldPath, content)) return;
  // The rename has freed the original name, so these writes build up a new file.
  for (const std::string_view line : TextLines(content)) CarryOver(line);
}

}  // namespace voldex
