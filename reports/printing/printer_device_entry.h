#pragma once

#include <string>
#include <string_view>

namespace voldex {

// The default printer as the entry "device" of the system profile names
// it: "name,driver,port".
struct PrinterDeviceEntry {
  std::string name;
  std::string driver;
  std::string port;
  friend bool operator==(const PrinterDeviceEntry&, const PrinterDeviceEntry&) = default;
};

// Splits the entry at its first two commas; missing parts are empty, and
// the port keeps whatever follows the second comma.
PrinterDeviceEntry SplitPrinterDevice(std::string_view device);

}  // namespace voldex
