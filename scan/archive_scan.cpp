#include "scan/archive_scan.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <numeric>
#include <vector>

#include "arclist/archive_state.h"
#include "arclist/companion_file.h"
#include "arclist/listing_companion.h"
#include "arclist/view_archive.h"
#include "catalog/format/text_format.h"
#include "catalog/messages/message_numbers.h"
#include "catalog/messages/show_message.h"
#include "catalog/model/record_layout.h"
#include "catalog/model/stored_name.h"
#include "catalog/volumes/archive_contents.h"
#include "platform/base/progress_pulse.h"
#include "platform/clock/clock.h"
#include "platform/dos/dos_file.h"
#include "platform/shell/message_box.h"
#include "scan/archive_contents_reader.h"

namespace voldex {

namespace {

using arclist::MemberRecord;
namespace member_field = arclist::member_field;
using platform::dos::DosFile;
using platform::dos::kNoError;

constexpr int kFirstDosYear = 1980;
constexpr int kYearCycle = 5;
constexpr std::uint32_t kDaysPerYear = 416;  // 13 months of 32 days
constexpr std::uint32_t kDaysPerMonth = 32;
constexpr std::uint32_t kSecondsPerDay = 86400;

// The copy of unchanged listings is written in pieces of a little over 4000
// bytes through a buffer that could hold four times as much.
constexpr std::size_t kCopyBufferSize = 16385;
constexpr std::size_t kCopyWriteThreshold = 4000;

constexpr std::string_view kCancelQuestion =
    "Click YES to stop, or NO to continue scanning archives";
constexpr std::string_view kCancelCaption = "Cancel archive scan";

std::uint32_t ListingSeconds(const platform::DateTime& now) {
  int year = now.year - kFirstDosYear;
  while (year > kYearCycle) year -= kYearCycle;
  const std::uint32_t day = static_cast<std::uint32_t>(year) * kDaysPerYear +
                            static_cast<std::uint32_t>(now.month) * kDaysPerMonth +
                            static_cast<std::uint32_t>(now.day);
  return day * kSecondsPerDay +
         static_cast<std::uint32_t>(now.hour * 3600 + now.minute * 60 + now.second);
}

std::string ListingNameOf(std::uint32_t seconds) {
  char name[16];
  std::snprintf(name, sizeof name, "F%07X", static_cast<unsigned>(seconds));
  return name;
}

// Two volumes catalogued within the same second would otherwise share one
// file, and a recatalogue within a second would truncate the old file it is
// about to copy from, then delete the new one as the old; the next free
// second's name is taken instead.
std::string UnusedListingName(std::string_view archiveDirectory, std::string_view oldName) {
  std::uint32_t seconds = ListingSeconds(platform::Now());
  std::string name = ListingNameOf(seconds);
  while (name == oldName ||
         platform::dos::FileExists(ArchiveContentsPath(archiveDirectory, name))) {
    name = ListingNameOf(++seconds);
  }
  return name;
}

std::string_view RecordName(const MemberRecord& record) {
  return ReadTextField(record.data() + member_field::kName, member_field::kNameWidth);
}

// The new file's volume record: the volume ID and nothing else.
bool WriteVolumeRecord(DosFile& file, std::string_view volumeId) {
  MemberRecord record{};
  record[member_field::kKind] = arclist::record_kind::kVolume;
  WriteTextField(record.data() + member_field::kName, member_field::kNameWidth, volumeId);
  return file.Write(record.data(), record.size()) == kNoError;
}

// The stored names of the files marked unchanged. The file list is in
// stored-name order, so they come sorted.
class UnchangedArchives {
 public:
  explicit UnchangedArchives(const Volume& volume) {
    for (const FileRecord* file = volume.firstFile; file != nullptr; file = file->next) {
      if (file->tagged) names_.push_back(file->Name());
    }
  }
  bool Contains(std::string_view storedName) const {
    return std::binary_search(names_.begin(), names_.end(), storedName);
  }

 private:
  std::vector<std::string_view> names_;
};

class CopyBuffer {
 public:
  explicit CopyBuffer(DosFile& file) : file_(file) { bytes_.reserve(kCopyBufferSize); }
  void Append(const MemberRecord& record) {
    bytes_.insert(bytes_.end(), record.begin(), record.end());
    if (bytes_.size() > kCopyWriteThreshold) Flush();
  }
  // What cannot be written is lost to the new file only; the catalog stays
  // as it is.
  void Flush() {
    if (!bytes_.empty()) static_cast<void>(file_.Write(bytes_.data(), bytes_.size()));
    bytes_.clear();
  }

 private:
  DosFile& file_;
  std::vector<std::uint8_t> bytes_;
};

// Copies the groups of the unchanged archives from the old file into the
// new one, and the blocks of its companion that match them into the
// companion's text at their new places, and deletes the old file and its
// companion. False when there is no old file to copy from.
bool CopyUnchangedListings(std::string_view archiveDirectory, std::string_view oldName,
                           const Volume& volume, DosFile& newFile, std::string& companionBlocks,
                           CataloguingEvents& events) {
  const std::string oldPath = ArchiveContentsPath(archiveDirectory, oldName);
  ArchiveContentsReader old;
  if (old.Open(oldPath) != kNoError) return false;
  constexpr std::string_view kCopying = "Copying archive contents data from old ACT file...";
  events.Progress(kCopying);
  // An old file of many thousand members takes a while to go through.
  platform::ProgressPulse pulse([&events] { events.Progress(kCopying); },
                                kArchiveRecordsPerProgress);
  const arclist::ListingCompanion companion = arclist::ReadCompanionOf(oldPath);
  const UnchangedArchives unchanged(volume);
  CopyBuffer buffer(newFile);
  std::vector<MemberRecord> group;
  // Record numbers in both files; each starts with its volume record.
  std::uint64_t oldNumber = 1;
  std::uint64_t newNumber = 1;
  MemberRecord record{};
  // The old volume record is not copied.
  bool more = old.Next(record) && old.Next(record);
  while (more) {
    if (record[member_field::kKind] != arclist::record_kind::kArchive ||
        !unchanged.Contains(RecordName(record))) {
      more = old.Next(record);
      ++oldNumber;
      pulse.Step();
      continue;
    }
    group.assign(1, record);
    // The record that ends the group is looked at again.
    while ((more = old.Next(record)) &&
           record[member_field::kKind] == arclist::record_kind::kMember) {
      group.push_back(record);
      pulse.Step();
    }
    if (const arclist::ArchiveDetail* detail = companion.Find(oldNumber, group)) {
      companionBlocks += arclist::EncodeCompanionBlock(newNumber, group, *detail);
    }
    for (const MemberRecord& copied : group) buffer.Append(copied);
    oldNumber += group.size();
    newNumber += group.size();
  }
  old.Close();
  buffer.Flush();
  DeleteArchiveListingFiles(archiveDirectory, oldName);
  return true;
}

// The files of the directories 0 to count - 1, directory by directory in
// number order, each directory's in file-list order: one counting pass
// instead of a walk of the whole list per directory.
std::vector<const FileRecord*> FilesByDirectoryNumber(const Volume& volume) {
  const std::size_t count = static_cast<std::size_t>(std::max(volume.DirectoryCount(), 0));
  std::vector<std::size_t> next(count + 1, 0);
  // Only the 16-bit view's archives are listed: a host-only file's number
  // is a placeholder that may equal a real directory's.
  for (const FileRecord* file = volume.firstFile; file != nullptr; file = file->next) {
    if (file->inDosView && file->DirectoryNumber() < count) ++next[file->DirectoryNumber() + 1];
  }
  std::partial_sum(next.begin(), next.end(), next.begin());
  std::vector<const FileRecord*> files(next[count]);
  for (const FileRecord* file = volume.firstFile; file != nullptr; file = file->next) {
    if (file->inDosView && file->DirectoryNumber() < count) {
      files[next[file->DirectoryNumber()]++] = file;
    }
  }
  return files;
}

std::string ArchivePath(char drive, const FileRecord& file) {
  std::string path{drive, ':', '\\'};
  if (file.directory != nullptr && file.directory->Path() != "[root]") {
    path += file.directory->Path();
  }
  return path + DisplayName(file.Name());
}

bool UserStopsScan(platform::Hwnd owner) {
  return platform::MessageBox(owner, kCancelQuestion, kCancelCaption,
                              platform::kMbYesNo | platform::kMbIconInformation) ==
         platform::kIdYes;
}

void ListArchives(const Volume& volume, const ArchiveScanRequest& request,
                  std::string_view listingPath, bool listEveryArchive, int countToScan,
                  CataloguingEvents& events, platform::Hwnd owner) {
  const std::string count = std::to_string(countToScan);
  const std::string listing(listingPath);
  int listed = 0;
  for (const FileRecord* file : FilesByDirectoryNumber(volume)) {
    if (IsArchiveFile(file->Name()) && (listEveryArchive || !file->tagged)) {
      ++listed;
      const std::string path = ArchivePath(request.drive, *file);
      events.Progress("Scanning archive " + std::to_string(listed) + "/" + count + "\r" + path);
      VIEWARCHIVE(path.c_str(), listing.c_str());
    }
    if (events.CancelRequested() && UserStopsScan(owner)) return;
  }
}

}  // namespace

std::string MakeListingName() {
  return ListingNameOf(ListingSeconds(platform::Now()));
}

void ScanArchives(Volume& volume, const ArchiveScanRequest& request, CataloguingEvents& events,
                  platform::Hwnd owner) {
  const std::string name = UnusedListingName(request.archiveDirectory, volume.ListingName());
  const std::string path = ArchiveContentsPath(request.archiveDirectory, name);
  DosFile file;
  // A file without its volume record would be misread; it is not left behind.
  if (file.Create(path) != kNoError || !WriteVolumeRecord(file, volume.Id())) {
    if (file.IsOpen()) {
      // Already failing: what cannot be removed is only a stray file.
      static_cast<void>(file.Close());
      static_cast<void>(platform::dos::DeleteFile(path));
    }
    ShowMessage(owner, kMsgCannotCreateFile, platform::kMbIconExclamation, path);
    return;
  }

  bool oldFileMissing = true;
  std::string companionBlocks;
  if (request.recatalog && !volume.ListingName().empty()) {
    oldFileMissing = !CopyUnchangedListings(request.archiveDirectory, volume.ListingName(), volume,
                                            file, companionBlocks, events);
  }
  // Every record went out through its own write; the listing is appended to
  // by name from here on.
  static_cast<void>(file.Close());
  // A companion left under the new name by an earlier listing is cut back:
  // it belongs to none of these records. One that cannot be written leaves
  // the copied archives their records alone.
  static_cast<void>(arclist::AppendCompanionBlocks(path, companionBlocks, true));

  const int countToScan = request.countToScan + (oldFileMissing ? request.countUnchanged : 0);
  ListArchives(volume, request, path, oldFileMissing, countToScan, events, owner);
  events.ClearCancelRequest();
  volume.SetListingName(name);
}

void DropArchiveListing(Volume& volume, std::string_view archiveDirectory) {
  if (volume.ListingName().empty()) return;
  DeleteArchiveListingFiles(archiveDirectory, volume.ListingName());
  volume.SetListingName("");
}

}  // namespace voldex
