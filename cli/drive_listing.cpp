#include "cli/drive_listing.h"

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "cli/column_layout.h"
#include "platform/dos/disk_services.h"
#include "platform/dos/drive_table.h"
#include "platform/text/codepage.h"
#include "scan/medium.h"
#include "scan/scan_volume.h"

namespace voldex::cli {

namespace {

using Align = ColumnLayout::Align;

std::string KindText(int kind) {
  switch (kind) {
    case 2:
      return "removable";
    case 3:
      return "fixed";
    case 4:
      return "remote";
    default:
      return "-";
  }
}

std::string MediumOf(char letter) {
  std::uint8_t descriptor = 0;
  platform::dos::DiskSpace space;
  if (platform::dos::GetMediaDescriptor(letter, descriptor) != platform::dos::kNoError ||
      platform::dos::GetDiskSpace(letter, space) != platform::dos::kNoError) {
    return "-";
  }
  return MediumText(MediumCode(descriptor, space.totalBytes));
}

std::string LabelOf(const platform::dos::Drive& drive) {
  const std::string label = ReadDiskLabel(drive.letter);
  return label.empty() ? "-" : platform::Cp1252ToUtf8(label);
}

std::vector<std::string> DriveRow(const platform::dos::Drive& drive) {
  return {std::string{drive.letter, ':'}, KindText(DriveKind(drive.letter - 'A')),
          MediumOf(drive.letter), LabelOf(drive), drive.root.string()};
}

}  // namespace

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
