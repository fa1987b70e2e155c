#pragma once

#include <cstdint>
#include <string_view>

#include "catalog/model/record_layout.h"

namespace voldex {

inline constexpr std::string_view kCatalogProgramText = "Voldex";
inline constexpr std::string_view kCatalogVersionText = "V 3.4.0";
inline constexpr std::string_view kCatalogNotice = "Created by catalogue";

// The header of a new catalog, created, updated and created-again all today.
RecordBytes NewCatalogHeader(std::uint16_t today);

std::string_view HeaderProgramText(const RecordBytes& header);
std::uint16_t HeaderCreatedDate(const RecordBytes& header);
std::uint16_t HeaderUpdatedDate(const RecordBytes& header);
void SetHeaderUpdatedDate(RecordBytes& header, std::uint16_t dateWord);

// A catalog file of this release: program text "Voldex".
bool IsCatalogHeader(const RecordBytes& header);
// A catalog of the second release, which has its own layout and is refused:
// bytes 1-5 and 11-13 read "OLDEXV 2".
bool IsVersion2Header(const RecordBytes& header);

// Today as an MS-DOS date word, from the platform clock.
std::uint16_t TodayDosDate();

}  // namespace voldex
