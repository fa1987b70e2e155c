#pragma once

#include <cstdint>
#include <string_view>

#include "catalog/file/load_result.h"
#include "catalog/messages/message_numbers.h"
#include "catalog/model/catalog.h"
#include "platform/base/window_handle.h"

namespace voldex {

// Creates a catalog file holding only a new header; the DOS error, or
// kFileExists for a file already there, which is left untouched.
[[nodiscard]] std::uint16_t WriteNewCatalogFile(std::string_view path);
// WriteNewCatalogFile, showing message 1036 with the DOS error and answering
// false when that fails.
bool CreateCatalogFile(std::string_view path, platform::Hwnd owner = 0);

// Tells the user, with message 1040, that the catalog just loaded is
// incomplete; nothing when it is whole.
void ReportIncompleteCatalog(const Catalog& catalog, platform::Hwnd owner);

// Opens catalog.hostPath (found from catalog.path when empty) for reading:
// sets the open flag and the file size, or clears the open flag and answers
// the DOS error.
[[nodiscard]] std::uint16_t ReopenCatalogFile(Catalog& catalog);
void CloseCatalogFile(Catalog& catalog);

// Every change to the catalog comes through here: the header's
// last-updated date becomes today and the catalog counts as modified.
void MarkCatalogModified(Catalog& catalog);

}  // namespace voldex
