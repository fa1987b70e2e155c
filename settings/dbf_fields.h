#pragma once

#include <array>

namespace voldex {

// The optional fields of the dBase export, in the order of the export
// dialog's check boxes 101 to 105.
inline constexpr int kDbfFieldChoiceCount = 5;
using DbfFieldChoice = std::array<bool, kDbfFieldChoiceCount>;

// Reads DBF_Fields of section Options (default "NNNNN"): a field is chosen
// when its character is "Y"; a shorter value leaves the rest unchosen.
DbfFieldChoice LoadDbfFields();

// Writes DBF_Fields as five "Y" or "N" characters.
[[nodiscard]] bool SaveDbfFields(const DbfFieldChoice& choice);

}  // namespace voldex
