#pragma once

namespace voldex {

// Where the print listing dialog sends a report and what it does after.
struct PrintOptions {
  bool toFile = true;  // to VOLDEX.LST; otherwise to the printer
  bool append = true;  // append to an existing VOLDEX.LST
  bool edit = true;    // open VOLDEX.LST in the editor afterwards

  bool operator==(const PrintOptions&) const = default;
};

// Reads PrintDest (to file when it begins with "F"), PrintAppend and
// PrintEdit of section Options.
PrintOptions LoadPrintOptions();

// Writes PrintDest ("File" or "Printer"), PrintAppend and PrintEdit, in this
// order, each only when it differs from what the dialog read when it opened.
[[nodiscard]] bool SavePrintOptions(const PrintOptions& opened, const PrintOptions& chosen);

}  // namespace voldex
