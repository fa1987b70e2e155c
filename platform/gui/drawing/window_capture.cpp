/*
 * Looks up a window's record, has Qt render its client widget with grab, and turns the result into
 * a Bitmap.
 */
#include "platform/gui/drawing/window_capture.h"

#include "platform/gui/drawing/qt/qt_bitmap.h"
#include "platform/gui/windows/qt/window_table.h"

namespace platform::gui {

std::unique_ptr<Bitmap> CaptureWindow(Hwnd window) {
  const qt::WindowRecord* record = qt::FindWindowRecord(window);
  if (record == nullptr || record->client.isNull()) return nullptr;
  return qt::BitmapFromImage(record->client->grab().toImage());
}

}  // namespace platform::gui
