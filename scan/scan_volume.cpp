#include "scan/scan_volume.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "catalog/format/text_format.h"
#include "catalog/messages/message_numbers.h"
#include "catalog/messages/show_message.h"
#include "platform/clock/clock.h"
#include "platform/dos/disk_services.h"
#include "platform/dos/dos_datetime.h"
#include "platform/dos/dos_find.h"
#include "platform/dos/dos_path.h"
#include "platform/shell/message_box.h"
#include "scan/medium.h"

namespace voldex {

namespace {

using platform::dos::DosError;

constexpr std::size_t kLongestDiskLabel = 20;
constexpr std::size_t kLongestVolumeId = 11;
// A medium that cannot say what it is counts as a hard disk, as the disk
// services answer for anything they do not recognise.
constexpr std::uint8_t kUnknownMediumDescriptor = 0xF8;

std::string RootOf(char drive) {
  return {drive, ':', '\\'};
}

// Makes the drive's root current, asking for a disk while it cannot be
// reached. Answers the error of the last attempt when the user gives up.
DosError WaitForDisk(char drive, platform::Hwnd owner) {
  for (;;) {
    const DosError error = platform::dos::SetCurrentDosDirectory(RootOf(drive));
    if (error == platform::dos::kNoError) return error;
    const int answer =
        ShowMessage(owner, kMsgNoDiskInDrive, platform::kMbRetryCancel | platform::kMbIconStop,
                    std::string(1, drive));
    if (answer != platform::kIdRetry) return error;
  }
}

std::unique_ptr<Volume> NewScanVolume(char drive, std::string_view label) {
  auto volume = std::make_unique<Volume>();
  volume->SetId(label.substr(0, kLongestVolumeId));

  // A drive that cannot tell its space is catalogued with none.
  platform::dos::DiskSpace space;
  static_cast<void>(platform::dos::GetDiskSpace(drive, space));
  const std::int64_t usedBytes = space.totalBytes - space.freeBytes;
  volume->SetFreeBytes(space.freeBytes);
  volume->SetUsedBytes(usedBytes);
  // The records hold 2 GiB at most; the host's figures go beside them.
  if (volume->FreeBytes() != space.freeBytes) volume->hostFreeBytes = space.freeBytes;
  if (volume->UsedBytes() != usedBytes) volume->hostUsedBytes = usedBytes;
  volume->SetCataloguedOn(FormatDate(platform::dos::ToDosDate(platform::Now())));
  volume->SetDriveLetter(drive);

  std::uint8_t descriptor = 0;
  if (platform::dos::GetMediaDescriptor(drive, descriptor) != platform::dos::kNoError) {
    descriptor = kUnknownMediumDescriptor;
  }
  volume->SetMediumCode(MediumCode(descriptor, space.totalBytes));

  // The directory scan fills in the root.
  volume->firstDirectory = volume->NewDirectory();
  return volume;
}

}  // namespace

std::string ReadDiskLabel(char drive) {
  platform::dos::DosFind find;
  platform::dos::FindEntry entry;
  if (find.First(RootOf(drive) + "*.*", platform::dos::kAttributeVolumeLabel, entry) !=
      platform::dos::kNoError) {
    return {};
  }
  std::string label = entry.name;
  std::erase(label, '.');
  if (label.size() > kLongestDiskLabel) label.resize(kLongestDiskLabel);
  return label;
}

std::uint16_t PrepareScanVolume(char drive, ScanVolume& scan, platform::Hwnd owner) {
  drive = static_cast<char>(std::toupper(static_cast<unsigned char>(drive)));
  scan.drive = drive;
  scan.diskLabel.clear();
  scan.volume.reset();

  const std::string remembered = platform::dos::CurrentDosDirectory();
  const DosError error = WaitForDisk(drive, owner);
  if (error == platform::dos::kNoError) {
    scan.diskLabel = ReadDiskLabel(drive);
    scan.volume = NewScanVolume(drive, scan.diskLabel);
  }
  // Back to where the user was; a directory gone meanwhile leaves the
  // scanned drive current, which is no worse.
  static_cast<void>(platform::dos::SetCurrentDosDirectory(remembered));
  return error;
}

}  // namespace voldex
