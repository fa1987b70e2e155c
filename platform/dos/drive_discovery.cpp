/*
 * Decides which drive letters exist and which host directory each stands for. Symbolic links named
 * like "d:" are read as pinned letters, then merged with the default drives and the mounted media.
 * A pin replaces a default of the same letter, and media without a letter take the free ones from
 * D upwards.
 */
#include "platform/dos/drive_discovery.h"

#include <algorithm>
#include <map>
#include <system_error>

#include "platform/dos/short_name.h"

namespace platform::dos {
namespace {

constexpr char kFirstMediaLetter = 'D';

// "d:" or "D:" gives 'D'; anything else 0.
char PinLetterOf(const std::string& name) {
  if (name.size() != 2 || name[1] != ':') return 0;
  const char letter = UpperDos(name[0]);
  return (letter >= 'A' && letter <= 'Z') ? letter : 0;
}

Drive MediumDrive(char letter, const MountEntry& mount, const MediumClass& medium) {
  Drive drive;
  drive.letter = letter;
  drive.root = mount.target;
  drive.kind = medium.kind;
  drive.mediaDescriptor = medium.mediaDescriptor;
  // Sources that are not device nodes leave the device unset.
  if (mount.source.starts_with("/dev/")) drive.device = mount.source;
  drive.fsType = mount.fsType;
  return drive;
}

}  // namespace

std::vector<PinnedLetter> ReadPinnedLetters(const std::filesystem::path& dosdevices) {
  std::vector<PinnedLetter> pins;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(dosdevices, error)) {
    const char letter = PinLetterOf(entry.path().filename().native());
    if (letter == 0 || !entry.is_symlink(error)) continue;
    std::filesystem::path target = std::filesystem::read_symlink(entry.path(), error);
    if (error) continue;
    // A relative link target counts from the directory of the links, while an absolute one
    // replaces it. The target need not exist, so a pin outlasts an absent medium.
    target = std::filesystem::weakly_canonical(dosdevices / target, error);
    if (!error) pins.push_back({letter, std::move(target)});
  }
  std::ranges::sort(pins, {}, &PinnedLetter::letter);
  return pins;
}

std::vector<Drive> ArrangeDrives(const std::vector<Drive>& defaults,
                                 const std::vector<PinnedLetter>& pins,
                                 const std::vector<MountEntry>& mounts) {
  std::map<char, Drive> drives;
  for (const Drive& drive : defaults) drives[drive.letter] = drive;

  std::vector<const MountEntry*> media;
  for (const MountEntry& mount : mounts) {
    if (ClassifyMount(mount)) media.push_back(&mount);
  }
  // Sorted by mount point, so letters do not depend on the order of the mount list.
  std::ranges::sort(media, {}, &MountEntry::target);

  // The mounts that have a letter already; a device mounted at two places
  // gets one letter.
  std::vector<const MountEntry*> lettered;
  const auto hasLetter = [&lettered](const MountEntry* mount) {
    return std::ranges::any_of(lettered, [mount](const MountEntry* other) {
      // Only device sources are compared, as unrelated mounts without a device can share the same
      // source text.
      return other == mount ||
             (mount->source.starts_with("/dev/") && other->source == mount->source);
    });
  };
  for (const PinnedLetter& pin : pins) {
    Drive drive;
    drive.letter = pin.letter;
    drive.root = pin.target;
    const auto mount = std::ranges::find(mounts, pin.target, &MountEntry::target);
    if (mount != mounts.end()) {
      if (const std::optional<MediumClass> medium = MediumOf(*mount)) {
        drive = MediumDrive(pin.letter, *mount, *medium);
      }
      // Marked even when the mount is no known medium, so the loop over the media passes it by.
      lettered.push_back(&*mount);
    }
    drives[pin.letter] = std::move(drive);
  }

  // With C a default and E pinned, two further media get D and F.
  char letter = kFirstMediaLetter;
  for (const MountEntry* mount : media) {
    if (hasLetter(mount)) continue;
    while (letter <= 'Z' && drives.contains(letter)) ++letter;
    // Media left over after Z get no drive.
    if (letter > 'Z') break;
    // Dereferencing is sound because media holds only mounts that ClassifyMount accepted.
    drives[letter] = MediumDrive(letter, *mount, *ClassifyMount(*mount));
    lettered.push_back(mount);
  }

  std::vector<Drive> arranged;
  for (auto& [_, drive] : drives) arranged.push_back(std::move(drive));
  return arranged;
}

}  // namespace platform::dos
