/*
 * Turns a Qt key event into one virtual key code by trying the keypad first, then the runs of
 * letters, digits and function keys, and last a table of single keys. Nothing is kept between
 * calls, and 0 means that the key has no code here.
 */
#include "platform/gui/windows/qt/virtual_keys.h"

#include "platform/gui/windows/window_messages.h"

namespace platform::gui::qt {

namespace {

// Codes of keys that window_messages.h does not name: the program never
// looks at them, but the windows still hear them.
constexpr unsigned kVkShift = 0x10;
constexpr unsigned kVkControl = 0x11;
constexpr unsigned kVkMenu = 0x12;
constexpr unsigned kVkPause = 0x13;
constexpr unsigned kVkCapital = 0x14;
constexpr unsigned kVkNumpad0 = 0x60;
constexpr unsigned kVkMultiply = 0x6A;
constexpr unsigned kVkAdd = 0x6B;
constexpr unsigned kVkSubtract = 0x6D;
constexpr unsigned kVkDecimal = 0x6E;
constexpr unsigned kVkDivide = 0x6F;
constexpr unsigned kVkNumLock = 0x90;
constexpr unsigned kVkScroll = 0x91;

// Keypad digits count up from kVkNumpad0, so 7 gives 0x60 + 7 = 0x67. Keys such as the keypad's
// Enter or arrows get 0 and are looked up like their twins on the main keyboard.
unsigned KeypadKey(int key) {
  if (key >= Qt::Key_0 && key <= Qt::Key_9) {
    return kVkNumpad0 + static_cast<unsigned>(key - Qt::Key_0);
  }
  switch (key) {
    case Qt::Key_Asterisk:
      return kVkMultiply;
    case Qt::Key_Plus:
      return kVkAdd;
    case Qt::Key_Minus:
      return kVkSubtract;
    case Qt::Key_Period:
    // Some keyboard layouts type a comma with the keypad's decimal key; the code names the key,
    // not the character.
    case Qt::Key_Comma:
      return kVkDecimal;
    case Qt::Key_Slash:
      return kVkDivide;
    default:
      return 0;
  }
}

}  // namespace

unsigned VirtualKeyOf(const QKeyEvent& event) {
  const int key = event.key();
  // This must come before the digit test: Qt uses the same key value for both sevens, and the
  // keypad's would otherwise come out as 0x37.
  if (event.modifiers().testFlag(Qt::KeypadModifier)) {
    if (const unsigned keypad = KeypadKey(key); keypad != 0) {
      return keypad;
    }
  }
  if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9)) {
    return static_cast<unsigned>(key);  // letters and digits are their capital ASCII codes
  }
  if (key >= Qt::Key_F1 && key <= Qt::Key_F24) {
    // Relies on both sets of codes being consecutive: F5 becomes kVkF1 + 4.
    return kVkF1 + static_cast<unsigned>(key - Qt::Key_F1);
  }
  switch (key) {
    case Qt::Key_Backspace:
      return kVkBack;
    case Qt::Key_Tab:
    // Qt reports Shift+Tab as a key of its own; the shift is still found in the event's modifiers.
    case Qt::Key_Backtab:
      return kVkTab;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return kVkReturn;
    case Qt::Key_Escape:
      return kVkEscape;
    case Qt::Key_Space:
      return kVkSpace;
    case Qt::Key_PageUp:
      return kVkPrior;
    case Qt::Key_PageDown:
      return kVkNext;
    case Qt::Key_End:
      return kVkEnd;
    case Qt::Key_Home:
      return kVkHome;
    case Qt::Key_Left:
      return kVkLeft;
    case Qt::Key_Up:
      return kVkUp;
    case Qt::Key_Right:
      return kVkRight;
    case Qt::Key_Down:
      return kVkDown;
    case Qt::Key_Insert:
      return kVkInsert;
    case Qt::Key_Delete:
      return kVkDelete;
    case Qt::Key_Shift:
      return kVkShift;
    case Qt::Key_Control:
      return kVkControl;
    case Qt::Key_Alt:
      return kVkMenu;
    case Qt::Key_Pause:
      return kVkPause;
    case Qt::Key_CapsLock:
      return kVkCapital;
    case Qt::Key_NumLock:
      return kVkNumLock;
    case Qt::Key_ScrollLock:
      return kVkScroll;
    default:
      return 0;
  }
}

}  // namespace platform::gui::qt
