/*
 * Creates, opens and closes catalog files on disk and keeps the catalog's open flag, size and host
 * path in step with them. Failures travel as DOS error codes; two functions here turn a problem
 * into a message for the user.
 */
#include "catalog/file/catalog_file.h"

#include <string>

#include "catalog/file/catalog_header.h"
#include "catalog/messages/message_numbers.h"
#include "catalog/messages/show_message.h"
#include "platform/dos/dos_path.h"
#include "platform/shell/message_box.h"

namespace voldex {

using platform::dos::DosError;
using platform::dos::kNoError;

namespace {

// The host file of the catalog, found from its DOS path the first time.
DosError FindHostFile(Catalog& catalog) {
  if (!catalog.hostPath.empty()) return kNoError;
  const DosError error = platform::dos::ResolveDosPath(
      catalog.path, platform::dos::PathUse::kExisting, catalog.hostPath);
  // A path left here would count as found at the next call and skip the search.
  if (error != kNoError) catalog.hostPath.clear();
  return error;
}

}  // namespace

std::uint16_t WriteNewCatalogFile(std::string_view path) {
  platform::dos::DosFile file;
  DosError error = file.CreateNew(path);
  if (error == kNoError) {
    const RecordBytes header = NewCatalogHeader(TodayDosDate());
    error = file.Write(header.data(), header.size());
  }
  // Close runs on each path, and its error counts only when nothing failed earlier, so the first
  // error is the one reported.
  if (const DosError closeError = file.Close(); error == kNoError) error = closeError;
  return error;
}

bool CreateCatalogFile(std::string_view path, platform::Hwnd owner) {
  const DosError error = WriteNewCatalogFile(path);
  if (error != kNoError) {
    ShowMessage(owner, kMsgCannotOpenCatalog, platform::kMbIconStop, std::to_string(error));
    return false;
  }
  return true;
}

// Safe to call with the file already open, since it is closed first. A cached host path is used as
// it stands, so clear it after changing the catalog's path.
std::uint16_t ReopenCatalogFile(Catalog& catalog) {
  // The catalog file is only ever read: closing it loses nothing.
  static_cast<void>(catalog.file.Close());
  DosError error = FindHostFile(catalog);
  if (error == kNoError)
    error = catalog.file.OpenHost(catalog.hostPath, platform::dos::OpenMode::kRead);
  if (error == kNoError) error = catalog.file.Size(catalog.fileSize);
  catalog.open = error == kNoError;
  // Reached with an open file when only the size query failed.
  if (!catalog.open) static_cast<void>(catalog.file.Close());
  return error;
}

void CloseCatalogFile(Catalog& catalog) {
  // Only ever read: closing it loses nothing.
  static_cast<void>(catalog.file.Close());
  catalog.open = false;
}

void ReportIncompleteCatalog(const Catalog& catalog, platform::Hwnd owner) {
  if (!catalog.incomplete) return;
  std::string named = catalog.fileName;
  if (!catalog.incompleteVolume.empty()) named += " (volume " + catalog.incompleteVolume + ")";
  ShowMessage(owner, kMsgIncompleteCatalog, platform::kMbIconExclamation, named);
}

// Changes the header in memory only; nothing is written to disk here.
void MarkCatalogModified(Catalog& catalog) {
  SetHeaderUpdatedDate(catalog.header, TodayDosDate());
  catalog.modified = true;
}

}  // namespace voldex
