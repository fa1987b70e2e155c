#pragma once

#include <cstdint>

#include "platform/gui/gui_types.h"

// The "BitButton" control: a push button showing a 34 x 34 picture chosen by
// its control ID, in a black border and a raised frame that sinks while the
// button is pressed.
namespace voldex::bitbutton {

inline constexpr const char kBitButtonClass[] = "BitButton";

// Window extra storage: 10 bytes, words at these byte offsets.
inline constexpr int kBitButtonExtraBytes = 10;
inline constexpr int kStateWord = 2;
inline constexpr int kPressedPictureWord = 4;
inline constexpr int kNormalPictureWord = 6;

// State flags in the state word.
enum ButtonState : std::uint16_t {
  kFocused = 0x02,
  kHighlighted = 0x04,
  kMousePressed = 0x08,
  kMouseOutside = 0x10,
  kDefault = 0x20,
};

// Every button is forced to this height at creation.
inline constexpr int kButtonHeight = 43;

// The picture number for a control ID on the present display: the ID plus
// 1000 on displays at least 480 pixels high with at least 16 colours, plus
// 2000 otherwise.
int PictureNumber(int controlId);

// Registers and unregisters the class (the library does it when it is
// loaded and unloaded).
bool RegisterBitButtonClass();
void UnregisterBitButtonClass();

}  // namespace voldex::bitbutton

// The class's window procedure.
extern "C" __attribute__((visibility("default"))) platform::gui::LResult BITBUTTONWINFN(
    platform::gui::Hwnd window, unsigned message, platform::gui::WParam wParam,
    platform::gui::LParam lParam);
