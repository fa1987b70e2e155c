#pragma once

#include <string>
#include <string_view>

#include "platform/gui/drawing/device_context.h"
#include "platform/gui/gui_types.h"

// Window classes: the name, procedure, style and background that windows
// made of a class share. Defined in window_classes.cpp.
namespace platform::gui {

class Cursor;

// Class style bits.
enum ClassStyle : unsigned {
  kCsVRedraw = 0x0001,
  kCsHRedraw = 0x0002,
  kCsDblClks = 0x0008,
  kCsGlobalClass = 0x4000,
};

// A window class. The procedure answers every message of the class's
// windows; what it does not handle it passes to DefWindowProc. The window
// extra bytes are zeroed at creation and read and written with the window
// word and long functions. A hollow background leaves erasing to the
// procedure; no cursor means the arrow.
struct WindowClass {
  std::string name;
  WindowProcedure procedure = nullptr;
  unsigned style = 0;
  int windowExtraBytes = 0;
  const Cursor* cursor = nullptr;
  Brush background{.colour = Rgb(255, 255, 255), .hollow = true};
};

// False when the name is taken (class names compare without regard to
// case), empty, or the class has no procedure.
bool RegisterWindowClass(const WindowClass& windowClass);
// False when the class is unknown or windows of it still exist.
bool UnregisterWindowClass(std::string_view name);
bool IsWindowClassRegistered(std::string_view name);

}  // namespace platform::gui
