#include "catalog/file/catalog_file.h"

#include <string>

#include "catalog/file/catalog_header.h"
#include "catalog/messages/message_numbers.h"
#include "catalog/messages/show_message.h"
#include "platform/shell/message_box.h"

namespace voldex {

using platform::dos::DosError;
using platform::dos::kNoError;

bool CreateCatalogFile(std::string_view path, platform::gui::Hwnd owner) {
  platform::dos::DosFile file;
  DosError error = file.Create(path);
  if (error == kNoError) {
    const RecordBytes header = NewCatalogHeader(TodayDosDate());
    error = file.Write(header.data(), header.size());
  }
  if (error != kNoError) {
    ShowMessage(owner, kMsgCannotOpenCatalog, platform::kMbIconStop, std::to_string(error));
    return false;
  }
  return true;
}

std::uint16_t ReopenCatalogFile(Catalog& catalog) {
  catalog.file.Close();
  DosError error = catalog.file.Open(catalog.path, platform::dos::OpenMode::kRead);
  if (error == kNoError) error = catalog.file.Size(catalog.fileSize);
  catalog.open = error == kNoError;
  if (!catalog.open) catalog.file.Close();
  return error;
}

void CloseCatalogFile(Catalog& catalog) {
  catalog.file.Close();
  catalog.open = false;
}

void MarkCatalogModified(Catalog& catalog) {
  SetHeaderUpdatedDate(catalog.header, TodayDosDate());
  catalog.modified = true;
}

}  // namespace voldex
