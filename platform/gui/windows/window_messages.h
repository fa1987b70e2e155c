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

// Low five bits of a button's style. Constants rather than an enum, so
// that they combine with the window style bits in a template's style.
inline constexpr std::uint32_t kBsPushButton = 0x00;
inline constexpr std::uint32_t kBsDefPushButton = 0x01;
inline constexpr std::uint32_t kBsCheckBox = 0x02;
inline constexpr std::uint32_t kBsAutoCheckBox = 0x03;
inline constexpr std::uint32_t kBsRadioButton = 0x04;
inline constexpr std::uint32_t kBs3State = 0x05;
inline constexpr std::uint32_t kBsAuto3State = 0x06;
inline constexpr std::uint32_t kBsGroupBox = 0x07;
inline constexpr std::uint32_t kBsAutoRadioButton = 0x09;
inline constexpr std::uint32_t kBsOwnerDraw = 0x0B;
inline constexpr std::uint32_t kBsLeftText = 0x20;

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
  // The frame of a top-level window. One that is not a pop-up has all of
  // it; a pop-up has only what these bits give it. The two boxes share
  // their bits with kWsGroup and kWsTabStop, which only children use.
  kWsPopup = 0x80000000,
  kWsCaption = 0x00C00000,
  kWsSysMenu = 0x00080000,
  kWsThickFrame = 0x00040000,
  kWsMinimizeBox = 0x00020000,
  kWsMaximizeBox = 0x00010000,
};

// ---- Dialogs and the standard controls ----

// Messages of dialogs and controls that are not in WindowMessage. Each
// control class numbers its own messages from kWmUser, so the numbers
// repeat between classes.
enum ControlMessage : unsigned {
  // The word is a MessagePointer token of a Font (fonts have no handles
  // here), the long whether to repaint.
  kWmSetFont = 0x0030,
  // Dialog box.
  kDmGetDefId = kWmUser + 0,
  kDmSetDefId = kWmUser + 1,
  // Edit control.
  kEmGetSel = kWmUser + 0,
  kEmSetSel = kWmUser + 1,
  kEmGetModify = kWmUser + 8,
  kEmSetModify = kWmUser + 9,
  kEmLimitText = kWmUser + 21,
  kEmSetReadOnly = kWmUser + 31,
  // List box.
  kLbAddString = kWmUser + 1,
  kLbInsertString = kWmUser + 2,
  kLbDeleteString = kWmUser + 3,
  kLbResetContent = kWmUser + 5,
  // Of a multiple-selection list: the word selects (1) or deselects (0)
  // the item in the long, -1 for every item.
  kLbSetSel = kWmUser + 6,
  kLbSetCurSel = kWmUser + 7,
  // Whether the item in the word is selected: 1 or 0.
  kLbGetSel = kWmUser + 8,
  kLbGetCurSel = kWmUser + 9,
  kLbGetText = kWmUser + 10,
  kLbGetTextLen = kWmUser + 11,
  kLbGetCount = kWmUser + 12,
  kLbSelectString = kWmUser + 13,
  kLbGetTopIndex = kWmUser + 15,
  kLbFindString = kWmUser + 16,
  // Of a multiple-selection list: how many items are selected, and their
  // indexes in order into the int array of the long's token, as many as
  // the word allows (the answer is the number copied).
  kLbGetSelCount = kWmUser + 17,
  kLbGetSelItems = kWmUser + 18,
  kLbSetTopIndex = kWmUser + 24,
  kLbGetItemRect = kWmUser + 25,
  kLbGetItemData = kWmUser + 26,
  kLbSetItemData = kWmUser + 27,
  kLbSetItemHeight = kWmUser + 33,
  kLbGetItemHeight = kWmUser + 34,
  kLbFindStringExact = kWmUser + 35,
  // Combo box.
  kCbLimitText = kWmUser + 1,
  kCbAddString = kWmUser + 3,
  kCbDeleteString = kWmUser + 4,
  kCbGetCount = kWmUser + 6,
  kCbGetCurSel = kWmUser + 7,
  kCbGetLbText = kWmUser + 8,
  kCbGetLbTextLen = kWmUser + 9,
  kCbInsertString = kWmUser + 10,
  kCbResetContent = kWmUser + 11,
  kCbFindString = kWmUser + 12,
  kCbSelectString = kWmUser + 13,
  kCbSetCurSel = kWmUser + 14,
  kCbShowDropDown = kWmUser + 15,
  kCbGetItemData = kWmUser + 16,
  kCbSetItemData = kWmUser + 17,
  kCbFindStringExact = kWmUser + 24,
};

// kDmGetDefId answers the default button's ID in the low word and this
// mark in the high word.
inline constexpr std::uint16_t kDcHasDefId = 0x534B;

// Answers of list and combo boxes.
inline constexpr int kLbOkay = 0;
inline constexpr int kLbErr = -1;
inline constexpr int kCbErr = -1;

// Notification codes in the high word of kWmCommand's long parameter.
enum ListBoxNotification : unsigned {
  kLbnSelChange = 1,
  kLbnDblClk = 2,
  kLbnSetFocus = 4,
  kLbnKillFocus = 5,
};
enum ComboBoxNotification : unsigned {
  kCbnSelChange = 1,
  kCbnSetFocus = 3,
  kCbnKillFocus = 4,
  kCbnEditChange = 5,
  kCbnDropDown = 7,
  kCbnCloseUp = 8,
};
enum EditNotification : unsigned {
  kEnSetFocus = 0x0100,
  kEnKillFocus = 0x0200,
  kEnChange = 0x0300,
  kEnMaxText = 0x0501,
};

// More answers to kWmGetDialogCode, to be or-ed with those of DialogCode.
inline constexpr unsigned kDlgcWantArrows = 0x0001;
inline constexpr unsigned kDlgcWantTab = 0x0002;
inline constexpr unsigned kDlgcWantAllKeys = 0x0004;
inline constexpr unsigned kDlgcHasSetSel = 0x0008;
inline constexpr unsigned kDlgcRadioButton = 0x0040;
inline constexpr unsigned kDlgcWantChars = 0x0080;
inline constexpr unsigned kDlgcStatic = 0x0100;

// Scroll requests in kWmHScroll / kWmVScroll's word parameter; the long
// parameter carries the thumb position in its low word and the scroll bar
// control in its high word.
enum ScrollRequest : unsigned {
  kSbLineUp = 0,
  kSbLineDown = 1,
  kSbPageUp = 2,
  kSbPageDown = 3,
  kSbThumbPosition = 4,
  kSbThumbTrack = 5,
  kSbTop = 6,
  kSbBottom = 7,
  kSbEndScroll = 8,
};

// Kinds of control in kWmCtlColor's long parameter (high word; the control
// in the low word).
enum ControlColourKind : unsigned {
  kCtlColorMsgBox = 0,
  kCtlColorEdit = 1,
  kCtlColorListBox = 2,
  kCtlColorButton = 3,
  kCtlColorDialog = 4,
  kCtlColorScrollBar = 5,
  kCtlColorStatic = 6,
};

// Owner-draw requests (kWmMeasureItem, kWmDrawItem).
enum OwnerDrawType : unsigned {
  kOdtListBox = 2,
  kOdtComboBox = 3,
  kOdtButton = 4,
};
enum OwnerDrawAction : unsigned {
  kOdaDrawEntire = 0x0001,
  kOdaSelect = 0x0002,
  kOdaFocus = 0x0004,
};
enum OwnerDrawState : unsigned {
  kOdsSelected = 0x0001,
  kOdsDisabled = 0x0004,
  kOdsFocus = 0x0010,
};

// Class styles in the low word of a control's style, constants like the
// button styles. Edit fields:
inline constexpr std::uint32_t kEsLeft = 0x0000;
inline constexpr std::uint32_t kEsCenter = 0x0001;
inline constexpr std::uint32_t kEsRight = 0x0002;
inline constexpr std::uint32_t kEsMultiline = 0x0004;
inline constexpr std::uint32_t kEsUppercase = 0x0008;
inline constexpr std::uint32_t kEsLowercase = 0x0010;
inline constexpr std::uint32_t kEsPassword = 0x0020;
inline constexpr std::uint32_t kEsAutoHScroll = 0x0080;
inline constexpr std::uint32_t kEsReadOnly = 0x0800;
inline constexpr std::uint32_t kEsWantReturn = 0x1000;
// Static texts:
inline constexpr std::uint32_t kSsLeft = 0x0000;
inline constexpr std::uint32_t kSsCenter = 0x0001;
inline constexpr std::uint32_t kSsRight = 0x0002;
// A one-pixel outline in the window-frame colour, without text or fill.
inline constexpr std::uint32_t kSsBlackFrame = 0x0007;
inline constexpr std::uint32_t kSsSimple = 0x000B;
inline constexpr std::uint32_t kSsLeftNoWordWrap = 0x000C;
inline constexpr std::uint32_t kSsNoPrefix = 0x0080;
// List boxes:
inline constexpr std::uint32_t kLbsNotify = 0x0001;
inline constexpr std::uint32_t kLbsSort = 0x0002;
// Each click selects or deselects the item under it, whatever else is
// selected.
inline constexpr std::uint32_t kLbsMultipleSel = 0x0008;
inline constexpr std::uint32_t kLbsOwnerDrawFixed = 0x0010;
inline constexpr std::uint32_t kLbsOwnerDrawVariable = 0x0020;
inline constexpr std::uint32_t kLbsHasStrings = 0x0040;
inline constexpr std::uint32_t kLbsNoIntegralHeight = 0x0100;
inline constexpr std::uint32_t kLbsDisableNoScroll = 0x1000;
// Combo boxes:
inline constexpr std::uint32_t kCbsDropDown = 0x0002;
inline constexpr std::uint32_t kCbsDropDownList = 0x0003;
inline constexpr std::uint32_t kCbsAutoHScroll = 0x0040;
inline constexpr std::uint32_t kCbsSort = 0x0100;
// Scroll bars:
inline constexpr std::uint32_t kSbsHorz = 0x0000;
inline constexpr std::uint32_t kSbsVert = 0x0001;
// Dialog styles in the low word of a dialog template's style:
inline constexpr std::uint32_t kDsAbsAlign = 0x0001;
inline constexpr std::uint32_t kDsSetFont = 0x0040;
inline constexpr std::uint32_t kDsModalFrame = 0x0080;

}  // namespace platform::gui
