#include "reports/dbase/dbase_export.h"

#include <array>
#include <span>

#include "platform/bytes/little_endian.h"
#include "platform/dos/dos_file.h"
#include "platform/dos/file_replacement.h"
#include "reports/dbase/dbase_block_writer.h"
#include "reports/dbase/dbase_record.h"
#include "reports/dbase/dbase_table_layout.h"

namespace voldex {

namespace {

using platform::dos::DosError;
using platform::dos::kNoError;

// The disk is asked to take the table about this many records at a time,
// so that writing it and putting it on the disk go on side by side.
constexpr std::uint32_t kRecordsPerWriteBack = 200'000;

// Writes the records of the volume's files of the 16-bit view, which come
// first in its file list; answers how many.
std::uint32_t AddVolumeRecords(DbaseBlockWriter& writer, const DbaseTableLayout& layout,
                               const Volume& volume) {
  std::uint32_t records = 0;
  const FileRecord* file = volume.firstFile;
  for (std::int32_t i = 0; i < volume.FileCount() && file != nullptr; ++i, file = file->next) {
    FillDbaseRecord(layout, volume, *file, writer.Next(layout.RecordLength()));
    ++records;
  }
  return records;
}

DosError WriteRecordCount(platform::dos::DosFile& file, std::uint32_t records) {
  std::array<std::uint8_t, 4> count{};
  platform::WriteU32(count.data(), records);
  if (const DosError error = file.Seek(kDbaseRecordCountOffset, platform::dos::SeekOrigin::kBegin))
    return error;
  return file.Write(count.data(), count.size());
}

}  // namespace

DbaseExportResult ExportDbaseTable(const Catalog& catalog, const DbfFieldChoice& choice,
                                   const std::filesystem::path& target) {
  const DbaseTableLayout layout(choice);
  platform::dos::FileReplacement replacement;
  if (const DosError error = replacement.Begin(target)) return {error};
  DbaseBlockWriter writer(replacement.file());
  // The count goes in once the records are written, so that the header
  // never claims a record the file does not hold.
  writer.Append(layout.Head(0));
  std::uint32_t records = 0;
  std::uint32_t sinceWriteBack = 0;
  for (const auto& volume : catalog.volumes) {
    if (!volume->inGroup) continue;
    const std::uint32_t added = AddVolumeRecords(writer, layout, *volume);
    if (writer.error() != kNoError) return {writer.error()};
    records += added;
    sinceWriteBack += added;
    if (sinceWriteBack >= kRecordsPerWriteBack) {
      replacement.StartWriteBack();
      sinceWriteBack = 0;
    }
  }
  writer.Append(std::span(&kDbaseFileEnd, 1));
  if (const DosError error = writer.Flush()) return {error};
  if (const DosError error = WriteRecordCount(replacement.file(), records)) return {error};
  if (const DosError error = replacement.Commit()) return {error};
  return {kNoError, records};
}

}  // namespace voldex
