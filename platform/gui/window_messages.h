#pragma once

#include <cstdint>

// The message numbers windows and window procedures answer. The private
// messages of the program lie in the range the platform left to
// applications.
namespace platform::gui {

enum WindowMessage : unsigned {
  kWmCreate = 0x0001,
  kWmDestroy = 0x0002,
  kWmMove = 0x0003,
  kWmSize = 0x0005,
  kWmSetFocus = 0x0007,
  kWmKillFocus = 0x0008,
  kWmEnable = 0x000A,
  kWmSetText = 0x000C,
  kWmGetText = 0x000D,
  kWmPaint = 0x000F,
  kWmClose = 0x0010,
  kWmQuit = 0x0012,
  kWmEraseBackground = 0x0014,
  kWmShowWindow = 0x0018,
  kWmSetCursor = 0x0020,
  kWmDrawItem = 0x002B,
  kWmMeasureItem = 0x002C,
  kWmNcDestroy = 0x0082,
  kWmGetDialogCode = 0x0087,
  kWmKeyDown = 0x0100,
  kWmKeyUp = 0x0101,
  kWmChar = 0x0102,
  kWmInitDialog = 0x0110,
  kWmCommand = 0x0111,
  kWmSysCommand = 0x0112,
  kWmTimer = 0x0113,
  kWmHScroll = 0x0114,
  kWmVScroll = 0x0115,
  kWmMenuSelect = 0x011F,
  kWmCtlColor = 0x0019,
  kWmMouseMove = 0x0200,
  kWmLButtonDown = 0x0201,
  kWmLButtonUp = 0x0202,
  kWmLButtonDblClk = 0x0203,
  kWmRButtonDown = 0x0204,
  kWmRButtonUp = 0x0205,
  kWmRButtonDblClk = 0x0206,
  kWmUser = 0x0400,
  // Button messages.
  kBmGetCheck = kWmUser + 0,
  kBmSetCheck = kWmUser + 1,
  kBmGetState = kWmUser + 2,
  kBmSetState = kWmUser + 3,
  kBmSetStyle = kWmUser + 4,
  // The program's own messages.
  kWmButtonHover = 0x05FE,
  kWmFilesPurged = 0x0626,
  kWmIconSelected = 0x07C0,
};

// Button notification codes in the high word of a command's long parameter.
enum ButtonNotification : unsigned {
  kBnClicked = 0,
  kBnDoubleClicked = 5,
};

// Answers to kWmGetDialogCode.
enum DialogCode : unsigned {
  kDlgcDefPushButton = 0x0010,
  kDlgcUndefPushButton = 0x0020,
  kDlgcButton = 0x2000,
};

// Virtual key codes the program looks at.
enum VirtualKey : unsigned {
  kVkBack = 0x08,
  kVkTab = 0x09,
  kVkReturn = 0x0D,
  kVkEscape = 0x1B,
  kVkSpace = 0x20,
  kVkPrior = 0x21,
  kVkNext = 0x22,
  kVkEnd = 0x23,
  kVkHome = 0x24,
  kVkLeft = 0x25,
  kVkUp = 0x26,
  kVkRight = 0x27,
  kVkDown = 0x28,
  kVkInsert = 0x2D,
  kVkDelete = 0x2E,
  kVkF1 = 0x70,
};

// Low five bits of a button's style.
enum ButtonStyle : unsigned {
  kBsPushButton = 0x00,
  kBsDefPushButton = 0x01,
  kBsCheckBox = 0x02,
  kBsAutoCheckBox = 0x03,
  kBsRadioButton = 0x04,
  kBsGroupBox = 0x07,
  kBsAutoRadioButton = 0x09,
  kBsOwnerDraw = 0x0B,
};

// Window style bits in the high word.
enum WindowStyle : std::uint32_t {
  kWsTabStop = 0x00010000,
  kWsGroup = 0x00020000,
  kWsDisabled = 0x08000000,
  kWsVisible = 0x10000000,
  kWsChild = 0x40000000,
  kWsVScroll = 0x00200000,
  kWsHScroll = 0x00100000,
  kWsBorder = 0x00800000,
};

}  // namespace platform::gui
