/*
 * Runs a picture push button as a window procedure that keeps its state in the window's own extra
 * words, so one procedure serves many buttons. Creation loads the pictures into handles, fixes the
 * height and notes whether the button is the default one. Mouse, key, focus and button messages
 * then set or clear flags through SetState, which repaints at once, and Paint derives the look
 * from those flags alone. A press that ends inside the button, or the release of a press key, goes
 * through Click, which notifies the parent. Destruction frees the picture handles.
 */
#include "bitbutton/bit_button.h"

#include "bitbutton/frame_drawing.h"
#include "platform/gui/drawing/bitmap_handles.h"
#include "platform/gui/drawing/display_metrics.h"
#include "platform/gui/modules/modules.h"
#include "platform/gui/windows/window.h"
#include "platform/gui/windows/window_messages.h"

namespace voldex::bitbutton {

namespace gui = platform::gui;

namespace {

constexpr int kPressedPictureOffset = 4;  // pressed picture = normal number + 4
// Normal picture numbers with a pressed partner. Control 301 on a large display has number 1301
// and pressed picture 1305; on a small display its number is 2301, outside the range, so no
// pressed picture is loaded.
constexpr int kFirstPressedNumber = 1300;
constexpr int kLastPressedNumber = 1303;

std::uint16_t State(gui::Hwnd window) {
  return gui::GetWindowWord(window, kStateWord);
}

// Passing false skips the background erase, and UpdateWindow paints before returning instead of
// waiting for the message queue.
void Repaint(gui::Hwnd window) {
  gui::InvalidateRect(window, nullptr, false);
  gui::UpdateWindow(window);
}

// Changes the flags and repaints at once, but only when they really change.
void SetState(gui::Hwnd window, std::uint16_t state) {
  // Mouse moves during a press ask for the same flags again and again; without this test each move
  // would repaint the button.
  if (state == State(window)) return;
  gui::SetWindowWord(window, kStateWord, state);
  Repaint(window);
}

void SetFlags(gui::Hwnd window, std::uint16_t flags) {
  SetState(window, static_cast<std::uint16_t>(State(window) | flags));
}

void ClearFlags(gui::Hwnd window, std::uint16_t flags) {
  SetState(window, static_cast<std::uint16_t>(State(window) & ~flags));
}

// True when at least one of the given flags is set, not necessarily all of them.
bool Has(gui::Hwnd window, std::uint16_t flags) {
  return (State(window) & flags) != 0;
}

// The client area less one pixel on every side: where a press counts.
bool InsideButton(gui::Hwnd window, gui::LParam point) {
  gui::Rect inner = gui::GetClientRect(window);
  inner.left += 1;
  inner.top += 1;
  inner.right -= 1;
  inner.bottom -= 1;
  return inner.Contains({gui::PointX(point), gui::PointY(point)});
}

// The address of the window procedure lies inside this library, so looking it up finds the
// library's module and not the program that created the button.
gui::ModuleHandle LibraryModule() {
  return gui::ModuleContaining(reinterpret_cast<const void*>(&BITBUTTONWINFN));
}

// The library's own picture, else the creating program's, else the
// library's fallback (number minus control ID: 1000, or 2000 which the
// library does not have). 0 when none is found.
gui::BitmapHandle LoadButtonPicture(int number, int controlId) {
  std::unique_ptr<gui::Bitmap> picture =
      gui::LoadBitmap(LibraryModule(), static_cast<std::uint16_t>(number));
  if (!picture) picture = gui::LoadBitmap(gui::ProgramModule(), static_cast<std::uint16_t>(number));
  if (!picture) {
    // For control 301 with number 1301 this asks for picture 1301 - 301 = 1000.
    picture = gui::LoadBitmap(LibraryModule(), static_cast<std::uint16_t>(number - controlId));
  }
  return gui::AddBitmapHandle(std::move(picture));
}

// Writes the window words directly rather than through SetState, so nothing is painted while the
// button is still being created.
gui::LResult OnCreate(gui::Hwnd window) {
  const int controlId = gui::GetDlgCtrlID(window);
  const int number = PictureNumber(controlId);
  gui::SetWindowWord(window, kNormalPictureWord, LoadButtonPicture(number, controlId));
  if (number >= kFirstPressedNumber && number <= kLastPressedNumber) {
    gui::SetWindowWord(window, kPressedPictureWord,
                       LoadButtonPicture(number + kPressedPictureOffset, controlId));
  }
  const gui::Rect bounds = gui::GetWindowRect(window);
  // The width stays as the creator chose it and only the height is forced. The zero position is
  // ignored because of the no-move flag.
  gui::SetWindowPos(window, 0, 0, 0, bounds.Width(), kButtonHeight,
                    gui::kSwpNoMove | gui::kSwpNoZOrder | gui::kSwpNoRedraw | gui::kSwpNoActivate);
  // The low five style bits hold the button type; the mask drops the other style bits before the
  // comparison.
  if ((gui::GetWindowStyle(window) & 0x1F) == gui::kBsDefPushButton) {
    gui::SetWindowWord(window, kStateWord, kDefault);
  }
  return 0;
}

void Paint(gui::Hwnd window) {
  gui::PaintSession paint(window);
  gui::DeviceContext& dc = paint.dc();
  gui::Rect rect = gui::GetClientRect(window);

  const gui::Pen oldPen = dc.SelectPen({gui::PenStyle::kSolid, 1, gui::Rgb(0, 0, 0)});
  dc.Rectangle(rect);
  dc.SelectPen(oldPen);

  // Rectangle stops one pixel short of right and bottom, while the frame rings draw on those edges
  // themselves, hence 2 there and 1 at left and top. In a client area 43 high the border takes
  // rows 0 and 42 and the frame runs from row 1 to row 41.
  rect = {rect.left + 1, rect.top + 1, rect.right - 2, rect.bottom - 2};
  const std::uint16_t state = State(window);
  // Dragging the mouse out raises the button again without ending the press, since mouse-pressed
  // stays set beside mouse-outside.
  const bool sunken = (state & (kHighlighted | kMousePressed)) != 0 && (state & kMouseOutside) == 0;
  gui::BitmapHandle picture = gui::GetWindowWord(window, kNormalPictureWord);
  int offset = 4;
  if (sunken) {
    DrawSunkenFrame(dc, rect, true, 2);
    // Moves the picture from (5, 4) to (6, 5), one pixel right and down, so even a button without
    // a pressed picture shows movement.
    offset = 5;
    const gui::BitmapHandle pressed = gui::GetWindowWord(window, kPressedPictureWord);
    if (pressed != 0) picture = pressed;
  } else {
    DrawRaisedFrame(dc, rect, true, 2);
  }
  // With no picture found, the button still gets its border and frame.
  if (const gui::Bitmap* bitmap = gui::BitmapFromHandle(picture)) {
    dc.DrawBitmap(*bitmap, {offset + 1, offset});
  }

  rect = {rect.left + 3, rect.top + 3, rect.right - 2, rect.bottom - 2};
  // The focus rectangle follows the default flag, not the focused flag.
  if (state & kDefault) dc.DrawFocusRect(rect);
}

// The flags are cleared first, so the button is already drawn raised while the parent handles the
// command. SendMessage returns only after the parent's handler has run, and that handler may
// destroy the button; keep the send last and do not touch the window after it.
void Click(gui::Hwnd window) {
  ClearFlags(window, kHighlighted | kMousePressed | kMouseOutside);
  gui::SendMessage(gui::GetParent(window), gui::kWmCommand,
                   static_cast<gui::WParam>(gui::GetDlgCtrlID(window)),
                   gui::MakeLParam(window, gui::kBnClicked));
}

bool IsPressKey(gui::WParam key) {
  return key == gui::kVkSpace || key == gui::kVkReturn;
}

void OnMouseDown(gui::Hwnd window, gui::LParam point) {
  // A button held down by a key, or highlighted by message, ignores the mouse, so two presses
  // never overlap.
  if (!InsideButton(window, point) || Has(window, kHighlighted)) return;
  if (gui::GetFocus() != window) gui::SetFocus(window);
  SetFlags(window, kMousePressed);
  // Capture brings moves and the release here even when the mouse has left the button; OnMouseUp
  // needs that to end the press.
  gui::SetCapture(window);
}

void OnMouseMove(gui::Hwnd window, gui::LParam point) {
  // The parent hears of each move, whether or not a press is under way.
  gui::SendMessage(gui::GetParent(window), gui::kWmButtonHover,
                   static_cast<gui::WParam>(gui::GetDlgCtrlID(window)), gui::MakeLParam(window, 0));
  if (!Has(window, kMousePressed)) return;
  if (InsideButton(window, point)) {
    ClearFlags(window, kMouseOutside);
  } else {
    SetFlags(window, kMouseOutside);
  }
}

void OnMouseUp(gui::Hwnd window) {
  if (!Has(window, kMousePressed)) return;
  // Released before Click, because the parent's handler runs inside it and would otherwise start
  // with the mouse still captured.
  gui::ReleaseCapture();
  // Letting go outside cancels the press: the flags are cleared and no command is sent.
  if (Has(window, kMouseOutside)) {
    ClearFlags(window, kMousePressed | kMouseOutside);
  } else {
    Click(window);
  }
}

void OnKillFocus(gui::Hwnd window) {
  // A press cut short by the focus leaving would otherwise keep the mouse
  // captured for good: nothing releases it once mouse-pressed is clear.
  if (Has(window, kMousePressed) && gui::GetCapture() == window) gui::ReleaseCapture();
  // Clearing the highlight also cancels a key press, so a later key-up finds nothing to click. The
  // default flag is kept.
  ClearFlags(window, kFocused | kHighlighted | kMousePressed | kMouseOutside);
}

// The pictures are deleted after the default handling; their handles are
// read first, while the window words still exist.
gui::LResult OnNcDestroy(gui::Hwnd window, gui::WParam wParam, gui::LParam lParam) {
  const gui::BitmapHandle normal = gui::GetWindowWord(window, kNormalPictureWord);
  const gui::BitmapHandle pressed = gui::GetWindowWord(window, kPressedPictureWord);
  const gui::LResult result = gui::DefWindowProc(window, gui::kWmNcDestroy, wParam, lParam);
  gui::DeleteBitmapHandle(normal);
  if (pressed != 0) gui::DeleteBitmapHandle(pressed);
  return result;
}

}  // namespace

int PictureNumber(int controlId) {
  const bool smallDisplay = gui::ScreenHeight() < 480 || gui::ColourCount() < 16;
  return controlId + (smallDisplay ? 2000 : 1000);
}

bool RegisterBitButtonClass() {
  gui::WindowClass buttonClass;
  buttonClass.name = kBitButtonClass;
  buttonClass.procedure = &BITBUTTONWINFN;
  // The global style lets other modules create windows of this class. The double-click style turns
  // the second of two quick presses into a double-click message, which the procedure treats as
  // another press. The redraw styles repaint the whole button when its size changes.
  buttonClass.style = gui::kCsGlobalClass | gui::kCsDblClks | gui::kCsHRedraw | gui::kCsVRedraw;
  buttonClass.windowExtraBytes = kBitButtonExtraBytes;
  return gui::RegisterWindowClass(buttonClass);
}

void UnregisterBitButtonClass() {
  gui::UnregisterWindowClass(kBitButtonClass);
}

}  // namespace voldex::bitbutton

// Dispatches the messages; those not listed go to the default procedure.
extern "C" platform::gui::LResult BITBUTTONWINFN(platform::gui::Hwnd window, unsigned message,
                                                 platform::gui::WParam wParam,
                                                 platform::gui::LParam lParam) {
  namespace gui = platform::gui;
  using namespace voldex::bitbutton;
  switch (message) {
    case gui::kWmCreate:
      return OnCreate(window);
    case gui::kWmPaint:
      Paint(window);
      return 0;
    case gui::kWmEraseBackground:
      // Paint covers the client area itself, so erasing first would only add flicker.
      return 0;
    case gui::kWmSetFocus:
      SetFlags(window, kFocused);
      return 0;
    case gui::kWmKillFocus:
      OnKillFocus(window);
      return 0;
    case gui::kWmKeyDown:
      // Auto-repeat of a held key and a key struck during a mouse press are both ignored here; the
      // click comes with the key-up.
      if (IsPressKey(wParam) && !Has(window, kHighlighted | kMousePressed)) {
        SetFlags(window, kHighlighted);
      }
      return 0;
    case gui::kWmKeyUp:
      if (IsPressKey(wParam) && Has(window, kHighlighted)) Click(window);
      return 0;
    case gui::kWmLButtonDown:
    case gui::kWmLButtonDblClk:
      OnMouseDown(window, lParam);
      return 0;
    case gui::kWmMouseMove:
      OnMouseMove(window, lParam);
      return 0;
    case gui::kWmLButtonUp:
      OnMouseUp(window);
      return 0;
    case gui::kWmGetDialogCode:
      // Tells the dialog manager whether this is the default button, so that it can move the
      // default role between buttons.
      return Has(window, kDefault) ? (gui::kDlgcButton | gui::kDlgcDefPushButton)
                                   : (gui::kDlgcButton | gui::kDlgcUndefPushButton);
    case gui::kBmGetState:
      return Has(window, kHighlighted) ? 1 : 0;
    case gui::kBmSetState:
      // Changes the look only; no command is sent to the parent.
      if (wParam != 0) {
        SetFlags(window, kHighlighted);
      } else {
        ClearFlags(window, kHighlighted);
      }
      return 0;
    case gui::kBmSetStyle:
      // Any style other than default push button simply removes the default flag.
      if (wParam == gui::kBsDefPushButton) {
        SetFlags(window, kDefault);
      } else {
        ClearFlags(window, kDefault);
      }
      return 0;
    case gui::kWmNcDestroy:
      return OnNcDestroy(window, wParam, lParam);
    default:
      return gui::DefWindowProc(window, message, wParam, lParam);
  }
}
