#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "catalog/model/catalog.h"
#include "platform/gui/gui_types.h"

namespace voldex {

// Answers of the catalog reader besides the DOS error numbers.
inline constexpr std::uint16_t kCatalogEnd = 999;
inline constexpr std::uint16_t kUnknownRecordKind = 102;
// The file holds more volumes than a catalog can.
inline constexpr std::uint16_t kTooManyVolumes = 103;

// Creates (or truncates) a catalog file holding only a new header. Shows
// message 1036 with the DOS error and answers false when that fails.
bool CreateCatalogFile(std::string_view path, platform::gui::Hwnd owner = 0);

// Receives the meter value (0, then steps of 5) while a catalog loads; the
// caller moves the meter and lets pending messages run.
using LoadMeter = std::function<void(int meterValue)>;

// Fills the catalog from the file at catalog.path: 0 on success, a DOS error
// number, kUnknownRecordKind for a record that does not belong where it
// stands, or kTooManyVolumes. A catalog just loaded counts as unmodified;
// after a failure nothing loaded is kept.
std::uint16_t LoadCatalog(Catalog& catalog, const LoadMeter& meter = {});

// Writes the catalog to target, or, with an empty target, to its own file
// after renaming that to ".BCK". Shows message 1032 when writing fails.
// Reopens the catalog's own file either way; answers the save's DOS error.
std::uint16_t SaveCatalog(Catalog& catalog, platform::gui::Hwnd owner, std::string_view target);

// Opens the file at catalog.path for reading: sets the open flag and the
// file size, or clears the open flag and answers the DOS error.
std::uint16_t ReopenCatalogFile(Catalog& catalog);
void CloseCatalogFile(Catalog& catalog);

// Every change to the catalog comes through here: the header's
// last-updated date becomes today and the catalog counts as modified.
void MarkCatalogModified(Catalog& catalog);

}  // namespace voldex
