#pragma once

#include <functional>
#include <string_view>

#include "platform/gui/drawing/device_context.h"

namespace platform::gui {

// What the printing requests answer: above 0 the job goes on; 0 or less it
// did not: the abort procedure stopped it, or the printer failed.
inline constexpr int kSpError = -1;
inline constexpr int kSpAppAbort = -2;

// Called by the printer while it spools, at the end of every page and
// before the document goes out; answers false to stop the job.
using AbortProcedure = std::function<bool()>;

// A printer's device context with the requests of a print job: start the
// document, eject a page, end the document. Pages go to the printer (or
// into their file) only when the document ends whole: a job that was
// stopped or failed leaves nothing behind, and a document without pages
// prints nothing.
class PrinterDevice {
 public:
  virtual ~PrinterDevice() = default;

  // The device context of the pages, in device units, with the printer's
  // own font selected at first. Drawing counts between StartDocument and
  // EndDocument, onto the page after the last one ejected.
  virtual DeviceContext& dc() = 0;
  // The printable height of a page in device units.
  virtual int PageHeight() const = 0;

  virtual void SetAbortProcedure(AbortProcedure procedure) = 0;
  virtual int StartDocument(std::string_view documentName) = 0;
  // Ejects the page drawn so far; the next drawing starts a new one.
  virtual int NewPage() = 0;
  // Ejects a page drawn on since the last NewPage and hands the document
  // to the printer.
  virtual int EndDocument() = 0;
};

}  // namespace platform::gui
