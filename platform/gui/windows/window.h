#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gui/gui_types.h"
#include "platform/gui/windows/message_queue.h"
#include "platform/gui/windows/paint_session.h"
#include "platform/gui/windows/window_classes.h"
#include "platform/gui/windows/window_geometry.h"
#include "platform/gui/windows/window_input.h"

// Windows as the program knows them: registered classes with a window
// procedure, small-number handles, messages sent and posted, window words,
// focus, mouse capture, painting and timers. A control library compiled
// against this header finds these functions in the host program at load
// time, so every one is a plain function defined in the layer. The making
// of windows, their messages, words and texts are declared here; the
// headers included above declare classes, the queue and timers, geometry,
// input and painting, each beside the source that defines it.
namespace platform::gui {

// The word parameter of kWmSysCommand: the system menu's Close, which the
// close box of a top-level window sends too. DefWindowProc turns it into
// kWmClose.
enum SystemCommand : unsigned {
  kScClose = 0xF060,
};

// Answers a window's messages in place of its class's procedure: window
// objects of the class library and controls kept in C++ objects. What it
// does not handle it passes on with CallClassProcedure (or to the handler
// it replaced).
class MessageHandler {
 public:
  virtual LResult HandleMessage(Hwnd window, unsigned message, WParam wParam, LParam lParam) = 0;

 protected:
  ~MessageHandler() = default;
};

// What kWmCreate carries (as a MessagePointer token in its long parameter).
// The rectangle is in the parent's client coordinates for a child window,
// in screen coordinates for a top-level one.
struct CreateStruct {
  void* creationData = nullptr;
  Hwnd parent = 0;
  int controlId = 0;
  std::uint32_t style = 0;
  Rect rect;
  std::string_view className;
  std::string_view text;
};

// Creates a window of a registered class: a child (kWsChild) lies inside
// its parent's client area; any other window is top-level, owned by the
// parent when one is given. Sends kWmCreate (an answer of -1 destroys the
// window again), then kWmSize and kWmMove, and shows the window when the
// style has kWsVisible. A handler given here answers every message from
// kWmCreate on. Answers 0 when the class is unknown, the parent is not a
// window or creation was refused.
Hwnd CreateWindow(std::string_view className, std::string_view text, std::uint32_t style,
                  const Rect& rect, Hwnd parent, int controlId, void* creationData = nullptr,
                  MessageHandler* handler = nullptr);
// Sends kWmDestroy to the window and then to its children and owned
// windows, then kWmNcDestroy to the children before the window itself, and
// frees the handles. False when the handle is not a window.
bool DestroyWindow(Hwnd window);
bool IsWindow(Hwnd window);

// Calls the window's handler or procedure at once and answers its result;
// 0 when the handle is not a window.
LResult SendMessage(Hwnd window, unsigned message, WParam wParam, LParam lParam);
// The default answers: kWmSysCommand kScClose sends kWmClose, kWmClose
// destroys the window, kWmPaint validates,
// kWmEraseBackground fills with the class background, kWmSetText and
// kWmGetText keep the window's text, kWmGetDialogCode answers 0.
LResult DefWindowProc(Hwnd window, unsigned message, WParam wParam, LParam lParam);
// The class procedure of the window, skipping any handler.
LResult CallClassProcedure(Hwnd window, unsigned message, WParam wParam, LParam lParam);
// Installs a handler (nullptr removes it); answers the one it replaces.
// The caller keeps the handler alive while the window has it.
MessageHandler* SetMessageHandler(Hwnd window, MessageHandler* handler);
MessageHandler* GetMessageHandler(Hwnd window);

// The parent of a child, the owner of a top-level window.
Hwnd GetParent(Hwnd window);
int GetDlgCtrlID(Hwnd window);
// The direct child of parent with that control ID, 0 when there is none.
Hwnd GetDlgItem(Hwnd parent, int controlId);
// Direct children in the order they were created.
std::vector<Hwnd> GetChildWindows(Hwnd parent);
bool IsChild(Hwnd parent, Hwnd window);
std::string GetClassName(Hwnd window);

// The window extra bytes, at byte offsets; an offset outside them reads 0
// and writes nothing. The setters answer the value replaced.
std::uint16_t GetWindowWord(Hwnd window, int offset);
std::uint16_t SetWindowWord(Hwnd window, int offset, std::uint16_t value);
std::int32_t GetWindowLong(Hwnd window, int offset);
std::int32_t SetWindowLong(Hwnd window, int offset, std::int32_t value);

std::uint32_t GetWindowStyle(Hwnd window);
// Stores the style bits and answers the old ones; it neither shows, hides,
// enables nor disables the window.
std::uint32_t SetWindowStyle(Hwnd window, std::uint32_t style);

// Texts in the Windows character set, through kWmSetText and kWmGetText.
bool SetWindowText(Hwnd window, std::string_view text);
std::string GetWindowText(Hwnd window);

// A keystroke offered to a dialog's keyboard handling.
struct KeyStroke {
  unsigned virtualKey = 0;
  unsigned character = 0;  // Windows-1252, 0 when the key types none
  bool shift = false;
  bool control = false;
  bool alt = false;
};

// The keyboard handling of a dialog: a window that has one is offered every
// key pressed in one of its controls that the control's kWmGetDialogCode
// answer does not claim (Tab, arrows, Enter and Escape, characters). It
// answers true when it used the key; otherwise the control gets it.
class DialogKeyHandler {
 public:
  virtual bool HandleDialogKey(Hwnd dialog, Hwnd control, const KeyStroke& key) = 0;

 protected:
  ~DialogKeyHandler() = default;
};
// The caller keeps the handler alive while the window has it; nullptr
// takes it away.
void SetDialogKeyHandler(Hwnd dialog, DialogKeyHandler* handler);

// A key that stands for a command of a top-level window (its accelerator)
// wherever the focus lies among the window's children: pressed without
// Shift, Control or Alt, it sends the window kWmCommand with the command
// before any control or dialog hears of it. Command 0 takes the key away.
void SetAcceleratorKey(Hwnd window, unsigned virtualKey, int command);

}  // namespace platform::gui
