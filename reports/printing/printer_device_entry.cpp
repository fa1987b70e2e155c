#include "reports/printing/printer_device_entry.h"

namespace voldex {
namespace {

// The text before the first comma; the rest, after it, stays in text.
std::string TakeField(std::string_view& text) {
  const std::size_t comma = text.find(',');
  const std::string field(text.substr(0, comma));
  text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
  return field;
}

}  // namespace

PrinterDeviceEntry SplitPrinterDevice(std::string_view device) {
  PrinterDeviceEntry entry;
  entry.name = TakeField(device);
  entry.driver = TakeField(device);
  entry.port = std::string(device);
  return entry;
}

}  // namespace voldex
