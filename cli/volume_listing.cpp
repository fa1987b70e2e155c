#include "cli/volume_listing.h"

#include <ostream>
#include <string>
#include <vector>

#include "catalog/format/text_format.h"
#include "cli/column_layout.h"
#include "platform/text/codepage.h"
#include "scan/medium.h"

namespace voldex::cli {

namespace {

using Row = std::vector<std::string>;
using Align = ColumnLayout::Align;

enum Column { kId, kMedium, kFiles, kUsed, kFree, kCatalogued, kGroup, kLocation, kOwner };

ColumnLayout VolumeColumns() {
  return ColumnLayout({{"Volume", Align::kLeft},
                       {"Medium", Align::kLeft},
                       {"Files", Align::kRight},
                       {"Used", Align::kRight},
                       {"Free", Align::kRight},
                       {"Catalogued", Align::kLeft},
                       {"Group", Align::kLeft},
                       {"Location", Align::kLeft},
                       {"Owner", Align::kLeft},
                       {"Description", Align::kLeft}});
}

Row VolumeRow(const Volume& volume) {
  return {platform::Cp1252ToUtf8(volume.Id()),    MediumText(volume.MediumCode()),
          std::to_string(volume.FileCount()),     FormatSize(volume.UsedBytes()),
          FormatSize(volume.FreeBytes()),         platform::Cp1252ToUtf8(volume.CataloguedOn()),
          platform::Cp1252ToUtf8(volume.Group()), platform::Cp1252ToUtf8(volume.Location()),
          platform::Cp1252ToUtf8(volume.Owner()), platform::Cp1252ToUtf8(volume.Description())};
}

Row TotalsRow(const VolumeTotals& totals) {
  Row row(kFree + 1);
  row[kId] = std::to_string(totals.volumes) + (totals.volumes == 1 ? " volume" : " volumes");
  row[kFiles] = std::to_string(totals.files);
  row[kUsed] = FormatSize(totals.usedBytes);
  row[kFree] = FormatSize(totals.freeBytes);
  return row;
}

}  // namespace

void PrintVolumeTable(const Catalog& catalog, TotalsLine totals, std::ostream& out) {
  ColumnLayout layout = VolumeColumns();
  std::vector<Row> rows;
  for (const auto& volume : catalog.volumes) rows.push_back(VolumeRow(*volume));
  const Row totalsRow = TotalsRow(catalog.totals.all);
  for (const Row& row : rows) {
    for (std::size_t column = kId; column <= kOwner; ++column) layout.Widen(column, row[column]);
  }
  if (totals == TotalsLine::kWith) {
    for (std::size_t column = kId; column <= kFree; ++column)
      layout.Widen(column, totalsRow[column]);
  }

  out << layout.Headings() << "\n";
  for (const Row& row : rows) out << layout.Line(row) << "\n";
  if (totals == TotalsLine::kWith) out << layout.Line(totalsRow) << "\n";
}

}  // namespace voldex::cli
