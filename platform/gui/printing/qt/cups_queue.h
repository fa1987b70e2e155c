#pragma once

// Private to the windowing layer: documents handed to a CUPS queue.
#include <QPrinter>

#include <memory>

#include "platform/gui/printing/qt/print_output.h"

namespace platform::gui::qt {

// Into a temporary file that goes to the queue of the printer's settings
// once the document is whole, with their paper, sides, copies and
// orientation, as Qt's own CUPS printing sends them; a document dropped
// never reaches the queue.
std::unique_ptr<PrintOutput> CupsQueueOutput(const QPrinter& settings);

}  // namespace platform::gui::qt
