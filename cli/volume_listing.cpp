/*
 * Prints the catalog's volumes as a table or as JSON lines, and adds up their figures. FiguresOf
 * is the one place that chooses between the 16-bit and the whole-disk counts; rows, totals and
 * JSON all go through it, so they agree within a view. The table builds its rows and the totals
 * first, widens the columns to fit them, and prints after that.
 */
#include "cli/volume_listing.h"

#include <ostream>
#include <string>
#include <vector>

#include "catalog/format/text_format.h"
#include "cli/column_layout.h"
#include "cli/json_line.h"
#include "platform/text/codepage.h"
#include "scan/medium.h"

namespace voldex::cli {

namespace {

using Row = std::vector<std::string>;
using Align = ColumnLayout::Align;

// The order must match the headings in VolumeColumns and the cells in VolumeRow. Description, the
// tenth column, has no name here because no code addresses it by number.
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

Row VolumeRow(const Volume& volume, bool dosView) {
  const VolumeFigures figures = FiguresOf(volume, dosView);
  return {platform::Cp1252ToUtf8(volume.Id()),    MediumText(volume.MediumCode()),
          std::to_string(figures.files),          FormatSize(figures.usedBytes),
          FormatSize(figures.freeBytes),          platform::Cp1252ToUtf8(volume.CataloguedOn()),
          platform::Cp1252ToUtf8(volume.Group()), platform::Cp1252ToUtf8(volume.Location()),
          platform::Cp1252ToUtf8(volume.Owner()), platform::Cp1252ToUtf8(volume.Description())};
}

Row TotalsRow(const VolumeTotals& totals) {
  // The row ends at the free space, five cells in all, since nothing after it can be summed. The
  // medium cell is left empty.
  Row row(kFree + 1);
  row[kId] = std::to_string(totals.volumes) + (totals.volumes == 1 ? " volume" : " volumes");
  row[kFiles] = std::to_string(totals.files);
  row[kUsed] = FormatSize(totals.usedBytes);
  row[kFree] = FormatSize(totals.freeBytes);
  return row;
}

}  // namespace

VolumeFigures FiguresOf(const Volume& volume, bool dosView) {
  if (dosView) {
    // The values fill VolumeFigures by position: files, directories, used, free. The members share
    // one type, so a swapped pair would still compile.
    return {volume.FileCount(), volume.DirectoryCount(), volume.UsedBytes(), volume.FreeBytes()};
  }
  return {volume.WholeFileCount(), volume.WholeDirectoryCount(), volume.WholeUsedBytes(),
          volume.WholeFreeBytes()};
}

VolumeTotals TotalsOf(const Catalog& catalog, bool dosView) {
  VolumeTotals totals;
  for (const auto& volume : catalog.volumes) {
    const VolumeFigures figures = FiguresOf(*volume, dosView);
    ++totals.volumes;
    totals.files += figures.files;
    totals.usedBytes += figures.usedBytes;
    totals.freeBytes += figures.freeBytes;
  }
  return totals;
}

void PrintVolumeTable(const Catalog& catalog, bool dosView, TotalsLine totals, std::ostream& out) {
  ColumnLayout layout = VolumeColumns();
  std::vector<Row> rows;
  for (const auto& volume : catalog.volumes) rows.push_back(VolumeRow(*volume, dosView));
  const Row totalsRow = TotalsRow(TotalsOf(catalog, dosView));
  for (const Row& row : rows) {
    // The loop stops at the owner. The description comes last and is left-aligned, so a long one
    // pushes nothing aside and needs no measuring.
    for (std::size_t column = kId; column <= kOwner; ++column) layout.Widen(column, row[column]);
  }
  // A sum can be wider than any figure above it: two volumes of 600 files each need three digits,
  // their total of 1200 four. The totals count towards the widths only if they are printed, or a
  // cell such as "12 volumes" could spread the first column for nothing.
  if (totals == TotalsLine::kWith) {
    for (std::size_t column = kId; column <= kFree; ++column)
      layout.Widen(column, totalsRow[column]);
  }

  // The widths must be final by now, as the headings are laid out with them too.
  out << layout.Headings() << "\n";
  for (const Row& row : rows) out << layout.Line(row) << "\n";
  if (totals == TotalsLine::kWith) out << layout.Line(totalsRow) << "\n";
}

void PrintVolumeJson(const Catalog& catalog, bool dosView, std::ostream& out) {
  for (const auto& volume : catalog.volumes) {
    const VolumeFigures figures = FiguresOf(*volume, dosView);
    JsonLine line;
    // Sizes go out as plain byte counts here, not through FormatSize as in the table, so that a
    // reader can calculate with them.
    line.Add("id", platform::Cp1252ToUtf8(volume->Id()))
        .Add("medium", MediumText(volume->MediumCode()))
        .Add("files", figures.files)
        .Add("directories", figures.directories)
        .Add("used", figures.usedBytes)
        .Add("free", figures.freeBytes)
        .Add("catalogued", platform::Cp1252ToUtf8(volume->CataloguedOn()))
        .Add("group", platform::Cp1252ToUtf8(volume->Group()))
        .Add("location", platform::Cp1252ToUtf8(volume->Location()))
        .Add("owner", platform::Cp1252ToUtf8(volume->Owner()))
        .Add("description", platform::Cp1252ToUtf8(volume->Description()));
    out << line.Text() << "\n";
  }
}

}  // namespace voldex::cli
