#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "catalog/file/load_result.h"
#include "catalog/messages/message_numbers.h"
#include "catalog/model/catalog.h"
#include "platform/gui/gui_types.h"

namespace voldex {

// Creates a catalog file holding only a new header; the DOS error, or
// kFileExists for a file already there, which is left untouched.
[[nodiscard]] std::uint16_t WriteNewCatalogFile(std::string_view path);
// WriteNewCatalogFile, showing message 1036 with the DOS error and answering
// false when that fails.
bool CreateCatalogFile(std::string_view path, platform::gui::Hwnd owner = 0);

// Receives the meter value (0, then steps of 5) while a catalog loads; the
// caller moves the meter and lets pending messages run.
using LoadMeter = std::function<void(int meterValue)>;

// Fills the catalog from the file at catalog.path, whose host file becomes
// catalog.hostPath, and answers how the load ended (load_result.h). A
// catalog just loaded counts as unmodified; one whose file ended short of
// its records loads what is there and counts as incomplete. After a failure
// nothing loaded is kept.
[[nodiscard]] LoadResult LoadCatalog(Catalog& catalog, const LoadMeter& meter = {});

// Tells the user, with message 1040, that the catalog just loaded is
// incomplete; nothing when it is whole.
void ReportIncompleteCatalog(const Catalog& catalog, platform::gui::Hwnd owner);

// Writes the catalog to the DOS path target, or, with an empty target, to
// its own host file, whose previous version becomes the ".BCK" beside it
// (kept as it is for an incomplete catalog). Either file is written beside
// under a temporary name and moved into place only once complete, so a
// failure leaves it as it was. Shows failureMessage when the save fails.
// Reopens the catalog's own file either way; answers the save's DOS error.
[[nodiscard]] std::uint16_t SaveCatalog(Catalog& catalog, platform::gui::Hwnd owner,
                                        std::string_view target,
                                        int failureMessage = kMsgSaveFailed);

// Opens catalog.hostPath (found from catalog.path when empty) for reading:
// sets the open flag and the file size, or clears the open flag and answers
// the DOS error.
[[nodiscard]] std::uint16_t ReopenCatalogFile(Catalog& catalog);
void CloseCatalogFile(Catalog& catalog);

// Every change to the catalog comes through here: the header's
// last-updated date becomes today and the catalog counts as modified.
void MarkCatalogModified(Catalog& catalog);

}  // namespace voldex
