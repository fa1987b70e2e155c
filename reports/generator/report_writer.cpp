/*
 * Builds report lines in the reused buffer line_ and hands them to the output. The encoding is
 * settled at construction and decides, line by line, between the 16-bit record values and the
 * whole-disk ones. Headings and lines read the same width members, so the Fit methods have to run
 * before the first heading is written. Directory paths worked out while fitting are kept and
 * reused by the file lines.
 */
#include "reports/generator/report_writer.h"

#include <algorithm>
#include <cstdint>

#include "catalog/format/text_format.h"
#include "catalog/format/whole_disk_names.h"
#include "platform/text/codepage.h"

namespace voldex {

namespace {

constexpr std::string_view kProgramTitle = "Voldex/PRO Disk Catalog V3.4";
constexpr std::size_t kTitleWidth = 25;
constexpr std::string_view kEndLine = "Voldex/PRO Disk Catalog V3.4      ---- End of list ----";

constexpr std::string_view kCreatedLabel = "List created on     : ";
constexpr std::string_view kCatalogLabel = "Catalog name        : ";
constexpr std::string_view kSelectionLabel = "Selected volumes    : ";
constexpr std::string_view kVolumesLabel = "Nr. of volumes      : ";
constexpr std::string_view kFilesLabel = "Nr. of files        : ";
constexpr std::string_view kUsedLabel = "Total used space    : ";
constexpr std::string_view kFreeLabel = "Total free space    : ";

constexpr std::string_view kRootPath = "[root]";
constexpr std::string_view kGap = "  ";
constexpr std::size_t kGapWidth = kGap.size();

// Content widths of the columns; each is followed by the two-blank gap.
constexpr std::size_t kVolumeIdWidth = 11;
constexpr std::size_t kVolumeTextWidth = 8;  // group, location, owner
constexpr std::size_t kFreeWidth = 5;
constexpr std::size_t kCountWidth = 5;
constexpr std::size_t kVolumeDescriptionRule = 40;
constexpr std::size_t kNameWidth = 12;
constexpr std::size_t kSizeWidth = 8;
constexpr std::size_t kDateWidth = 8;
constexpr std::size_t kPathWidth = 38;  // the directory column holds its gap
constexpr std::size_t kFileDescriptionWidth = 36;

// Free space in thousands of bytes; from 10,000 on in the first unit of a
// thousand times more that brings it to four digits. The 16-bit records
// never go past M; the true free space of a large disk may.
constexpr std::string_view kFreeUnits = "MGTPE";

// Heading and rule grow by the same width plus gap, so they stay aligned as long as the title
// fits: "Free" at width 5 adds "Free" with three blanks above five dashes with two.
void AppendHeading(std::string& heading, std::string& rule, std::string_view title,
                   std::size_t width) {
  AppendPadded(heading, title, width + kGapWidth);
  rule.append(width, '-');
  rule.append(kGap);
}

std::string FreeSpaceText(std::int64_t bytes) {
  // Divisions drop the remainder. 9,999,999 bytes give 9999 and print without a unit; 10,000,000
  // bytes give 10000, over the limit, and become 10M.
  std::int64_t value = bytes / 1000;
  if (value <= 9999) {
    std::string text;
    AppendRightAligned(text, std::to_string(value), kFreeWidth);
    return text;
  }
  std::size_t unit = 0;
  value /= 1000;
  // 25,000,000,000 bytes arrive here as 25,000 in M, and one more division makes them 25G. The
  // test on unit keeps the index inside kFreeUnits.
  while (value > 9999 && unit + 1 < kFreeUnits.size()) {
    value /= 1000;
    ++unit;
  }
  std::string text;
  // One character less than the column, since the unit letter takes the last place.
  AppendRightAligned(text, std::to_string(value), kFreeWidth - 1);
  text.push_back(kFreeUnits[unit]);
  return text;
}

}  // namespace

// Context and output are held by reference and must outlive the writer. The four widths start at
// their 16-bit values, which the Fit methods can only raise.
ReportWriter::ReportWriter(const ReportContext& context, ReportOutput& out)
    : context_(context),
      out_(out),
      columns_(ColumnsOf(context.reportOptions)),
      encoding_(context.longNames ? ReportEncoding::kUtf8 : ReportEncoding::kWindows),
      nameWidth_(kNameWidth),
      sizeWidth_(kSizeWidth),
      pathWidth_(kPathWidth),
      countWidth_(kCountWidth) {}

void ReportWriter::AppendText(std::string& line, std::string_view text, std::size_t width) const {
  if (longNames()) {
    // Converted before it is padded, so the width counts characters of the result: an accented
    // letter that grows to two bytes still takes one column. The default width of 0 adds no
    // blanks.
    AppendPadded(line, platform::Cp1252ToUtf8(text), width, encoding_);
  } else {
    AppendPadded(line, text, width);
  }
}

void ReportWriter::WriteLine(std::string_view text) {
  line_.clear();
  AppendText(line_, text);
  Emit();
}

void ReportWriter::WriteBlankLines(int count) {
  for (int i = 0; i < count; ++i) out_.WriteLine({});
}

void ReportWriter::WriteReportHead(std::string_view title, bool statisticsAllowed) {
  line_.assign(kProgramTitle);
  // The title ends at the 25th character after the program title, its own trailing blanks
  // included; a longer one is appended whole.
  AppendRightAligned(line_, title, kTitleWidth);
  Emit();
  WriteBlankLines(2);
  if (statisticsAllowed && columns_.statistics) WriteStatistics();
}

void ReportWriter::WriteStatistics() {
  VolumeTotals totals;
  // All totals are gathered before the first line is written, over the volumes in the group only.
  // Without a catalog they keep their initial values and the lines are still written.
  ForEachGroupVolume(context_, [&](const Volume& volume) {
    ++totals.volumes;
    if (longNames()) {
      totals.files += volume.WholeFileCount();
      totals.usedBytes += volume.WholeUsedBytes();
      totals.freeBytes += volume.WholeFreeBytes();
    } else {
      totals.files += volume.FileCount();
      totals.usedBytes += volume.UsedBytes();
      totals.freeBytes += volume.FreeBytes();
    }
  });
  const auto write = [&](std::string_view label, std::string_view value) {
    line_.assign(label);
    // Labels are plain ASCII and go in as they are; values such as the catalog path may hold other
    // characters and need the conversion.
    AppendText(line_, value);
    Emit();
  };
  write(kCreatedLabel, FormatDate(context_.today));
  write(kCatalogLabel, context_.catalogPath);
  if (!context_.groupDescription.empty()) write(kSelectionLabel, context_.groupDescription);
  write(kVolumesLabel, FormatSize(totals.volumes));
  write(kFilesLabel, FormatSize(totals.files));
  write(kUsedLabel, FormatSize(totals.usedBytes));
  write(kFreeLabel, FormatSize(totals.freeBytes));
  WriteBlankLines(1);
}

void ReportWriter::WriteReportEnd() {
  WriteBlankLines(1);
  out_.WriteLine(kEndLine);
  WriteBlankLines(2);
}

// The tests and their order must match those in WriteVolumeLine, or the headings no longer stand
// over their columns.
void ReportWriter::WriteVolumeHeading() {
  std::string heading;
  std::string rule;
  AppendHeading(heading, rule, "Volume", kVolumeIdWidth);
  if (columns_.group) AppendHeading(heading, rule, "Group", kVolumeTextWidth);
  if (columns_.location) AppendHeading(heading, rule, "Location", kVolumeTextWidth);
  if (columns_.owner) AppendHeading(heading, rule, "Owner", kVolumeTextWidth);
  if (columns_.freeSpace) AppendHeading(heading, rule, "Free", kFreeWidth);
  if (columns_.fileCount) AppendHeading(heading, rule, "Files", countWidth_);
  if (columns_.volumeDescription) {
    // The last column needs no gap. Its rule is 40 dashes long, but WriteVolumeLine does not cut a
    // longer description.
    heading.append("Description");
    rule.append(kVolumeDescriptionRule, '-');
  }
  out_.WriteLine(heading);
  out_.WriteLine(rule);
}

void ReportWriter::WriteVolumeLine(const Volume& volume) {
  line_.clear();
  // Text and gap are padded in one go: an id of 5 characters is followed by 8 blanks. An id of
  // more than 11 characters eats into the gap, and one of more than 13 shifts the rest of the
  // line.
  AppendText(line_, volume.Id(), kVolumeIdWidth + kGapWidth);
  const std::size_t textWidth = kVolumeTextWidth + kGapWidth;
  if (columns_.group) AppendText(line_, volume.Group(), textWidth);
  if (columns_.location) AppendText(line_, volume.Location(), textWidth);
  if (columns_.owner) AppendText(line_, volume.Owner(), textWidth);
  if (columns_.freeSpace) {
    // FreeSpaceText already fills its five characters, so just the gap is added.
    line_.append(FreeSpaceText(longNames() ? volume.WholeFreeBytes() : volume.FreeBytes()));
    line_.append(kGap);
  }
  if (columns_.fileCount) {
    const std::int64_t files = longNames() ? volume.WholeFileCount() : volume.FileCount();
    AppendRightAligned(line_, std::to_string(files), countWidth_);
    line_.append(kGap);
  }
  if (columns_.volumeDescription) AppendText(line_, volume.Description());
  Emit();
}

void ReportWriter::WriteFileHeading() {
  std::string heading;
  std::string rule;
  AppendHeading(heading, rule, "Filename", nameWidth_);
  if (columns_.size) AppendHeading(heading, rule, "Size", sizeWidth_);
  if (columns_.date) AppendHeading(heading, rule, "Date", kDateWidth);
  if (columns_.volume) AppendHeading(heading, rule, "Volume", kVolumeIdWidth);
  // pathWidth_ includes the gap that AppendHeading adds by itself, so it is taken off first: 38
  // gives 36 dashes.
  if (columns_.directory) AppendHeading(heading, rule, "Directory", pathWidth_ - kGapWidth);
  if (columns_.fileDescription) {
    AppendHeading(heading, rule, "Description", kFileDescriptionWidth);
  }
  out_.WriteLine(heading);
  out_.WriteLine(rule);
}

void ReportWriter::WriteFileLine(const FileRecord& file) {
  line_.clear();
  AppendFileName(file);
  if (columns_.size) AppendFileSize(file);
  if (columns_.date) {
    // The date is not padded here; the columns after it line up only while FormatDate returns
    // kDateWidth characters.
    line_.append(FormatDate(file.Date()));
    line_.append(kGap);
  }
  if (columns_.volume && file.volume != nullptr) {
    AppendText(line_, file.volume->Id(), kVolumeIdWidth + kGapWidth);
  }
  if (columns_.directory) AppendDirectory(file);
  if (columns_.fileDescription) AppendText(line_, file.Description());
  Emit();
}

void ReportWriter::AppendFileName(const FileRecord& file) {
  if (longNames()) {
    AppendPadded(line_, WholeFileName(file), nameWidth_, encoding_);
  } else {
    // Always fills at least 12 characters, which equals nameWidth_ in this view because
    // FitFileColumns leaves it alone.
    AppendSpacedName(line_, file.Name());
  }
  line_.append(kGap);
}

void ReportWriter::AppendFileSize(const FileRecord& file) {
  if (longNames()) {
    AppendRightAligned(line_, std::to_string(file.WholeSize()), sizeWidth_);
  } else {
    line_.append(FormatSizeColumn(file.Size()));
  }
  line_.append(kGap);
}

// Files of the root directory leave the column out altogether.
void ReportWriter::AppendDirectory(const FileRecord& file) {
  if (file.directory == nullptr) return;
  if (longNames()) {
    // A directory that FitFileColumns has not seen has its path worked out here for this line,
    // without being stored.
    const auto known = wholePaths_.find(file.directory);
    const std::string path =
        known != wholePaths_.end() ? known->second : WholeDirectoryPath(*file.directory);
    // An empty path appends nothing, as [root] does in the 16-bit view, so a description that
    // follows moves up to where the directory would start.
    if (!path.empty()) AppendPadded(line_, path, pathWidth_, encoding_);
    return;
  }
  const std::string_view path = file.directory->Path();
  if (path != kRootPath) AppendPadded(line_, path, pathWidth_);
}

// The pointers in files must not be null. Widths never shrink, so several calls together fit the
// widest of all the files given.
void ReportWriter::FitFileColumns(std::span<const FileRecord* const> files) {
  if (!longNames()) return;
  std::int64_t largest = 0;
  for (const FileRecord* file : files) {
    nameWidth_ = std::max(nameWidth_, TextWidth(WholeFileName(*file), encoding_));
    largest = std::max(largest, file->WholeSize());
    if (!columns_.directory || file->directory == nullptr) continue;
    // try_emplace puts in an empty string the first time a directory turns up. Later files of the
    // same directory find it present and stop here, so each path is built and measured once.
    const auto [path, added] = wholePaths_.try_emplace(file->directory);
    if (!added) continue;
    path->second = WholeDirectoryPath(*file->directory);
    // The stored width has to include the gap: a path of 50 characters raises it from 38 to 52.
    pathWidth_ = std::max(pathWidth_, TextWidth(path->second, encoding_) + kGapWidth);
  }
  // Measuring the largest size is enough, as no smaller one has more digits: 123,456,789 widens
  // the column from 8 to 9.
  sizeWidth_ = std::max(sizeWidth_, DigitCount(largest));
}

void ReportWriter::FitVolumeColumns() {
  if (!longNames()) return;
  ForEachGroupVolume(context_, [&](const Volume& volume) {
    // A count of 1,234,567 files widens the column from 5 to 7; counts up to 99,999 leave it as it
    // is.
    countWidth_ = std::max(countWidth_, DigitCount(volume.WholeFileCount()));
  });
}

}  // namespace voldex
