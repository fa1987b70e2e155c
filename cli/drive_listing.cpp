/*
 * Describes the drives in the drive table, either as aligned columns or as JSON lines. Both
 * printers get a drive's texts from FactsOf, where an unknown value is an empty string; the JSON
 * keeps it so, while DriveRow puts a dash in its place for the table. The table collects its rows
 * before it prints, because the column widths depend on the longest cells, whereas the JSON goes
 * out drive by drive.
 */
#include "cli/drive_listing.h"

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "cli/column_layout.h"
#include "cli/json_line.h"
#include "platform/dos/disk_services.h"
#include "platform/dos/drive_table.h"
#include "platform/text/codepage.h"
#include "scan/medium.h"
#include "scan/scan_volume.h"

namespace voldex::cli {

namespace {

using Align = ColumnLayout::Align;

// These values index the list FactsOf returns, and the table's headings follow the same order, so
// the three must change together.
enum Field { kDrive, kKind, kMedium, kLabel, kPath };

// What is not known is "", in the order of Field.
using DriveFacts = std::vector<std::string>;

std::string KindText(int kind) {
  switch (kind) {
    case 2:
      return "removable";
    case 3:
      return "fixed";
    case 4:
      return "remote";
    default:
      return {};
  }
}

std::string MediumOf(char letter) {
  std::uint8_t descriptor = 0;
  platform::dos::DiskSpace space;
  // The medium code is worked out from the descriptor and the total size together, so if either
  // call fails the medium stays unknown.
  if (platform::dos::GetMediaDescriptor(letter, descriptor) != platform::dos::kNoError ||
      platform::dos::GetDiskSpace(letter, space) != platform::dos::kNoError) {
    return {};
  }
  return MediumText(MediumCode(descriptor, space.totalBytes));
}

DriveFacts FactsOf(const platform::dos::Drive& drive) {
  // DriveKind takes the drive as a number from zero: 'A' gives 0 and 'C' gives 2.
  return {std::string{drive.letter, ':'}, KindText(DriveKind(drive.letter - 'A')),
          MediumOf(drive.letter), platform::Cp1252ToUtf8(ReadDiskLabel(drive.letter)),
          drive.root.string()};
}

// The table shows "-" where nothing is known.
DriveFacts DriveRow(const platform::dos::Drive& drive) {
  DriveFacts row = FactsOf(drive);
  for (std::string& cell : row) {
    if (cell.empty()) cell = "-";
  }
  return row;
}

}  // namespace

void PrintDriveJson(std::ostream& out) {
  for (const platform::dos::Drive& drive : platform::dos::Drives().All()) {
    const DriveFacts facts = FactsOf(drive);
    JsonLine line;
    line.Add("drive", facts[kDrive])
        .Add("kind", facts[kKind])
        .Add("medium", facts[kMedium])
        .Add("label", facts[kLabel])
        .Add("path", facts[kPath]);
    out << line.Text() << "\n";
  }
}

void PrintDriveTable(std::ostream& out) {
  ColumnLayout layout({{"Drive", Align::kLeft},
                       {"Kind", Align::kLeft},
                       {"Medium", Align::kLeft},
                       {"Label", Align::kLeft},
                       {"Host path", Align::kLeft}});
  std::vector<std::vector<std::string>> rows;
  for (const platform::dos::Drive& drive : platform::dos::Drives().All()) {
    rows.push_back(DriveRow(drive));
    for (std::size_t column = 0; column < rows.back().size(); ++column) {
      layout.Widen(column, rows.back()[column]);
    }
  }
  out << layout.Headings() << "\n";
  for (const auto& row : rows) out << layout.Line(row) << "\n";
}

}  // namespace voldex::cli
