#include <iomanip>
#include <ostream>

#include "catalog/file/catalog_check.h"
#include "catalog/file/catalog_file.h"
#include "catalog/file/catalog_header.h"
#include "catalog/format/text_format.h"
#include "catalog/messages/message_numbers.h"
#include "catalog/messages/show_message.h"
#include "cli/catalog_path.h"
#include "cli/cli_app.h"
#include "cli/commands.h"
#include "platform/shell/message_box.h"
#include "platform/text/codepage.h"

namespace voldex::cli {

namespace {

std::string UpperCased(std::string text) {
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return text;
}

std::string FileNameOf(const std::string& dosPath) {
  return dosPath.substr(dosPath.find_last_of('\\') + 1);
}

// Refuses what is not a catalog of this release with the program's messages.
bool CheckBeforeLoading(const std::string& dosPath) {
  const CatalogFileCheck check = CheckCatalogFile(dosPath);
  switch (check.kind) {
    case CatalogFileKind::kCatalog:
      return true;
    case CatalogFileKind::kCannotOpen:
      ShowMessage(nullptr, kMsgCannotOpenCatalog, platform::kMbIconStop,
                  std::to_string(check.dosError));
      return false;
    case CatalogFileKind::kVersion2:
      ShowMessage(nullptr, kMsgVersion2Catalog, platform::kMbIconStop, FileNameOf(dosPath));
      return false;
    case CatalogFileKind::kNotACatalog:
      ShowMessage(nullptr, kMsgNotACatalog, platform::kMbIconStop, FileNameOf(dosPath));
      return false;
  }
  return false;
}

void PrintVolumes(const Catalog& catalog, std::ostream& out) {
  if (catalog.volumes.empty()) return;
  out << "\n"
      << std::left << std::setw(12) << "Volume" << std::right << std::setw(9) << "Files"
      << std::setw(10) << "Used" << std::setw(10) << "Free"
      << "  " << std::left << std::setw(10) << "Catalogued"
      << "Description\n";
  for (const auto& volume : catalog.volumes) {
    out << std::left << std::setw(12) << volume->Id() << std::right << std::setw(9)
        << volume->FileCount() << std::setw(10) << FormatSize(volume->UsedBytes()) << std::setw(10)
        << FormatSize(volume->FreeBytes()) << "  " << std::left << std::setw(10)
        << volume->CataloguedOn() << platform::Cp1252ToUtf8(volume->Description()) << "\n";
  }
}

void PrintCatalog(const Catalog& catalog, std::ostream& out) {
  const VolumeTotals& all = catalog.totals.all;
  out << "Catalog:       " << platform::Cp1252ToUtf8(catalog.path) << "\n"
      << "Created:       " << FormatDate(HeaderCreatedDate(catalog.header)) << "\n"
      << "Last updated:  " << FormatDate(HeaderUpdatedDate(catalog.header)) << "\n"
      << "Volumes:       " << all.volumes << "\n"
      << "Files:         " << FormatSize(all.files) << "\n"
      << "Used bytes:    " << FormatSize(all.usedBytes) << "\n"
      << "Free bytes:    " << FormatSize(all.freeBytes) << "\n";
  PrintVolumes(catalog, out);
}

}  // namespace

int RunInfoCommand(const std::vector<std::string>& arguments, std::ostream& out,
                   std::ostream& err) {
  const CatalogArgument argument = TakeCatalogArgument(arguments, "voldex-cli info CATALOG", err);
  if (!argument.dosPath) return argument.exitStatus;
  Catalog catalog;
  catalog.path = UpperCased(*argument.dosPath);
  catalog.fileName = FileNameOf(catalog.path);
  if (!CheckBeforeLoading(catalog.path)) return kExitFailed;

  const std::uint16_t error = LoadCatalog(catalog);
  if (error == kTooManyVolumes) {
    ShowMessage(nullptr, kMsgCatalogFull, platform::kMbIconStop, catalog.fileName);
    return kExitFailed;
  }
  if (error != 0) {
    ShowMessage(nullptr, kMsgLoadError, platform::kMbIconStop, std::to_string(error));
    return kExitFailed;
  }
  PrintCatalog(catalog, out);
  return kExitOk;
}

}  // namespace voldex::cli
