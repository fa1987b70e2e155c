#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gui/drawing/device_context.h"
#include "platform/gui/gui_types.h"

// Windows as the program knows them: registered classes with a window
// procedure, small-number handles, messages sent and posted, window words,
// focus, mouse capture, painting and timers. A control library compiled
// against this header finds these functions in the host program at load
// time, so every one is a plain function defined in the layer.
namespace platform::gui {

class Cursor;

// Class style bits.
enum ClassStyle : unsigned {
  kCsVRedraw = 0x0001,
  kCsHRedraw = 0x0002,
  kCsDblClks = 0x0008,
  kCsGlobalClass = 0x4000,
};

// Key and button state in the word parameter of mouse messages.
enum MouseKeyState : unsigned {
  kMkLButton = 0x0001,
  kMkRButton = 0x0002,
  kMkShift = 0x0004,
  kMkControl = 0x0008,
  kMkMButton = 0x0010,
};

// The word parameter of kWmSize.
enum SizeKind : unsigned {
  kSizeRestored = 0,
  kSizeMinimized = 1,
  kSizeMaximized = 2,
};

// ShowWindow commands.
enum ShowCommand : int {
  kSwHide = 0,
  kSwShowNormal = 1,
  kSwShowMinimized = 2,
  kSwShowMaximized = 3,
  kSwShowNoActivate = 4,
  kSwShow = 5,
  kSwMinimize = 6,
  kSwRestore = 9,
};

// The word parameter of kWmSysCommand: the system menu's Close, which the
// close box of a top-level window sends too. DefWindowProc turns it into
// kWmClose.
enum SystemCommand : unsigned {
  kScClose = 0xF060,
};

// SetWindowPos flags.
enum WindowPosFlags : unsigned {
  kSwpNoSize = 0x0001,
  kSwpNoMove = 0x0002,
  kSwpNoZOrder = 0x0004,
  kSwpNoRedraw = 0x0008,
  kSwpNoActivate = 0x0010,
  kSwpShowWindow = 0x0040,
  kSwpHideWindow = 0x0080,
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

// A message's long parameter has 32 bits and its word 16, too few for an
// address. A pointer crosses a message as a token that fits both and that
// stays valid while its MessagePointer lives.
class MessagePointer {
 public:
  explicit MessagePointer(const void* pointer);
  ~MessagePointer();
  MessagePointer(const MessagePointer&) = delete;
  MessagePointer& operator=(const MessagePointer&) = delete;

  LParam param() const;

 private:
  std::uint16_t token_;
};
// The pointer behind a token; nullptr for 0 or a token no longer alive.
void* PointerFromParam(LParam token);
template <typename T>
T* ParamAs(LParam token) {
  return static_cast<T*>(PointerFromParam(token));
}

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
// Queues the message; the message loop delivers queued messages in the
// order they were posted. A message posted to window 0 goes to the
// application (kWmQuit ends the loop). False when the window does not exist.
bool PostMessage(Hwnd window, unsigned message, WParam wParam, LParam lParam);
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

// The client rectangle starts at 0,0. The window rectangle is in screen
// coordinates.
Rect GetClientRect(Hwnd window);
Rect GetWindowRect(Hwnd window);
Point ClientToScreen(Hwnd window, Point point);
Point ScreenToClient(Hwnd window, Point point);
// Position in the parent's client area (screen for top-level windows) and
// size; sends kWmMove and kWmSize when they change. Without repaint the
// window is not invalidated.
bool MoveWindow(Hwnd window, int x, int y, int width, int height, bool repaint);
bool SetWindowPos(Hwnd window, Hwnd insertAfter, int x, int y, int width, int height,
                  unsigned flags);

// Answers whether the window was visible before.
bool ShowWindow(Hwnd window, int command);
// Answers whether the window was disabled before; sends kWmEnable on a
// change.
bool EnableWindow(Hwnd window, bool enable);
bool IsWindowEnabled(Hwnd window);
// Visible when it and every parent have kWsVisible.
bool IsWindowVisible(Hwnd window);

// Marks the rectangle (the whole client area for nullptr) for painting;
// with erase, the next BeginPaint sends kWmEraseBackground first.
bool InvalidateRect(Hwnd window, const Rect* rect, bool erase);
// Paints what is marked at once instead of when the loop gets to it.
bool UpdateWindow(Hwnd window);

// Moves the keyboard focus: kWmKillFocus (word: the new window) to the old
// one, kWmSetFocus (word: the old window) to the new. Answers the old focus.
Hwnd SetFocus(Hwnd window);
Hwnd GetFocus();

// While a window holds the capture, every mouse message goes to it with
// coordinates relative to its client area, also outside it.
Hwnd SetCapture(Hwnd window);
bool ReleaseCapture();
Hwnd GetCapture();

// The only way to paint in a window: made while the window answers
// kWmPaint, it sends kWmEraseBackground (word: a MessagePointer token of
// the device context) when the area was marked with erase, and clips to
// the area marked for painting; made at any other time, nothing it draws
// reaches the screen. Ending the session validates the window.
class PaintSession {
 public:
  explicit PaintSession(Hwnd window);
  ~PaintSession();
  PaintSession(const PaintSession&) = delete;
  PaintSession& operator=(const PaintSession&) = delete;

  DeviceContext& dc();
  // The area to paint, in client coordinates.
  Rect paintRect() const;
  // Whether kWmEraseBackground left the background unerased.
  bool erase() const;

  struct State;

 private:
  std::unique_ptr<State> state_;
};

// Sends kWmTimer (word: the timer ID) to the window every interval until
// the timer is killed or the window destroyed; setting an ID again
// restarts it. Answers the ID, 0 when the window does not exist.
unsigned SetTimer(Hwnd window, unsigned timerId, unsigned milliseconds);
bool KillTimer(Hwnd window, unsigned timerId);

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
