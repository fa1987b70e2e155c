/*
 * Changes a volume label by running the filesystem's own tool on the drive's device.
 * WriteFilesystemLabel first rules out media that cannot be written, then has LabelCommand choose
 * the command, looks up its first word as a program and runs it.
 */
#include "platform/dos/label_writer.h"

#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>

#include "platform/dos/filesystem_type.h"
#include "platform/dos/host_program.h"

namespace platform::dos {
namespace {

bool IsExtFilesystem(std::string_view type) {
  return type == "ext2" || type == "ext3" || type == "ext4";
}

bool IsReadOnlyMount(const std::filesystem::path& root) {
  struct statvfs info;
  // A failed query counts as writable, which leaves the decision to the later checks.
  return statvfs(root.c_str(), &info) == 0 && (info.f_flag & ST_RDONLY) != 0;
}

}  // namespace

std::vector<std::string> LabelCommand(std::string_view fsType, const std::string& device,
                                      const std::optional<std::string>& label) {
  if (IsFatFilesystem(fsType)) {
    if (!label) return {"fatlabel", "--reset", device};
    return {"fatlabel", device, *label};
  }
  // These tools take an empty label as no label.
  std::string tool;
  if (IsExtFilesystem(fsType)) tool = "e2label";
  if (fsType == "ntfs" || fsType == "ntfs3") tool = "ntfslabel";
  if (fsType == "exfat") tool = "exfatlabel";
  // The empty command tells WriteFilesystemLabel that the type has no tool.
  if (tool.empty()) return {};
  return {tool, device, label.value_or("")};
}

DosError WriteFilesystemLabel(const Drive& drive, const std::optional<std::string>& label) {
  // Comes before the device test, so a plain directory on a read-only mount answers
  // kWriteProtected.
  if (IsOpticalFilesystem(drive.fsType) || IsReadOnlyMount(drive.root)) return kWriteProtected;
  if (drive.device.empty()) return kAccessDenied;
  const std::vector<std::string> command = LabelCommand(drive.fsType, drive.device, label);
  if (command.empty()) return kAccessDenied;
  if (access(drive.device.c_str(), W_OK) != 0) return DosErrorFromErrno(errno);
  const std::optional<std::filesystem::path> tool = FindHostProgram(command.front());
  if (!tool) return kAccessDenied;
  // An exit status other than 0, or the -1 for a tool that did not run, becomes kAccessDenied.
  return RunHostProgram(*tool, command) == 0 ? kNoError : kAccessDenied;
}

}  // namespace platform::dos
