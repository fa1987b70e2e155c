#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gui/drawing/device_context.h"
#include "platform/gui/gui_types.h"

// The standard controls: push buttons, check boxes, radio buttons, group
// boxes, static texts, edit fields, list boxes, combo boxes and scroll bars,
// each a window of the class a dialog template names ("BUTTON", "EDIT",
// "STATIC", "LISTBOX", "COMBOBOX", "SCROLLBAR"). They answer the platform's
// messages and tell their parent what the user did with kWmCommand (control
// ID in the word, the control in the low word and the notification code in
// the high word of the long), kWmHScroll and kWmVScroll. Before painting
// they ask their parent for colours with kWmCtlColor; owner-drawn ones ask
// it for item sizes (kWmMeasureItem) and to draw (kWmDrawItem).
//
// Texts in messages cross as MessagePointer tokens, as kWmSetText does: a
// text given to a control is zero-terminated; a text asked for is copied
// with its terminating zero into a buffer that must hold the length the
// matching length message answers, plus one.
namespace platform::gui {

// Makes the standard classes known; nothing happens the second time.
// Creating a dialog does it too.
void RegisterStandardControlClasses();

// Check states of check boxes and radio buttons.
enum ButtonCheck : unsigned {
  kBstUnchecked = 0,
  kBstChecked = 1,
  kBstIndeterminate = 2,
};

// ---- Controls by ID ----

LResult SendDlgItemMessage(Hwnd dialog, int id, unsigned message, WParam wParam, LParam lParam);
bool SetDlgItemText(Hwnd dialog, int id, std::string_view text);
// The control's text, cut to at most maxLength characters.
std::string GetDlgItemText(Hwnd dialog, int id, int maxLength);
bool SetDlgItemInt(Hwnd dialog, int id, int value, bool isSigned);
// The number the text spells, after leading blanks, with a minus sign only
// when signed; translated (when given) tells whether the text was such a
// number in range. 0 when it was not.
int GetDlgItemInt(Hwnd dialog, int id, bool* translated, bool isSigned);
bool CheckDlgButton(Hwnd dialog, int id, unsigned check);
unsigned IsDlgButtonChecked(Hwnd dialog, int id);
// Checks checkId and unchecks every other button with an ID from firstId
// to lastId.
bool CheckRadioButton(Hwnd dialog, int firstId, int lastId, int checkId);

// ---- Scroll bar controls ----
//
// A scroll bar control moves its thumb only when told: on a click or drag
// it sends its parent kWmVScroll or kWmHScroll with the request and, for
// the thumb requests, the position the user chose, and the parent answers
// with SetScrollPos. These work on scroll bar controls (kSbCtl); windows
// have no scroll bars of their own in this layer.
enum ScrollBarKind : int {
  kSbHorz = 0,
  kSbVert = 1,
  kSbCtl = 2,
};
bool SetScrollRange(Hwnd window, int bar, int minimum, int maximum, bool redraw);
bool GetScrollRange(Hwnd window, int bar, int* minimum, int* maximum);
// The position is kept inside the range; answers the old position.
int SetScrollPos(Hwnd window, int bar, int position, bool redraw);
int GetScrollPos(Hwnd window, int bar);

// ---- List and combo boxes ----

// The value kept with an item. Messages carry its low 32 bits, as the
// platform's did; the ListBox and ComboBox functions carry all of it, so an
// item can refer to an object in memory.
using ItemData = std::intptr_t;

// The operations list boxes and combo boxes share, each class answering
// them under its own message numbers. Indexes count from 0; kLbErr
// (kCbErr) answers a wrong index.
class TextList {
 public:
  Hwnd handle() const { return window_; }

  // Where the item went: its place in the order of a sorted list, the end
  // otherwise.
  int AddString(std::string_view text) const;
  // Before index; -1 appends. Never sorts.
  int InsertString(int index, std::string_view text) const;
  // Answers the number of items left.
  int DeleteString(int index) const;
  void ResetContent() const;
  int Count() const;
  int CurSel() const;
  // -1 removes the selection. A combo box also shows the item's text in
  // its field, and empties it for -1.
  int SetCurSel(int index) const;
  std::string Text(int index) const;
  ItemData Data(int index) const;
  int SetData(int index, ItemData data) const;
  // The first item after startAfter (-1: from the top), going round once,
  // whose text begins with prefix or, exact, is the text; letter case does
  // not count. The error answer when there is none.
  int FindString(int startAfter, std::string_view prefix) const;
  int FindStringExact(int startAfter, std::string_view text) const;

  struct Messages;

 protected:
  TextList(Hwnd window, const Messages& messages) : window_(window), messages_(messages) {}

  Hwnd window_;

 private:
  const Messages& messages_;
};

// A list box by its window handle.
class ListBox : public TextList {
 public:
  explicit ListBox(Hwnd window);

  // Owner-drawn lists without strings: an item that is only its value.
  int AddItem(ItemData data) const;
  // Adds many texts at once, as AddString would add each but far quicker
  // for long lists; the index of the last, kLbErr as AddString answers it.
  int AddStrings(std::span<const std::string> texts) const;
  int InsertItem(int index, ItemData data) const;
  int TopIndex() const;
  int SetTopIndex(int index) const;
  // The item's rectangle in the list's client area.
  Rect ItemRect(int index) const;

  // Of a list with kLbsMultipleSel: whether the item is selected; selects
  // or deselects it (-1: every item), kLbErr for a wrong index; the
  // selected items' indexes, top to bottom.
  bool IsSelected(int index) const;
  int SetSel(bool select, int index) const;
  std::vector<int> SelectedItems() const;
};

// A combo box by its window handle: the list part as a list box, the text
// part as the window text.
class ComboBox : public TextList {
 public:
  explicit ComboBox(Hwnd window);

  // The most characters the user may type into the text part; 0 is no
  // limit.
  void LimitText(int length) const;
};

// ---- Owner drawing ----

// What kWmMeasureItem asks (its long parameter is a token of this; the word
// is the control ID): the owner sets the item height (and width). A list of
// fixed item height asks once, when it is created, with item -1; a list of
// variable height asks for each item as it is added.
struct MeasureItemRequest {
  unsigned controlType = 0;  // kOdt*
  int controlId = 0;
  int itemId = -1;
  int itemWidth = 0;
  int itemHeight = 0;
  ItemData itemData = 0;
};

// What kWmDrawItem asks (a token of this in the long parameter; the control
// ID in the word): draw the item into the rectangle on the device context.
// The item ID is -1 when an empty list shows where its focus is.
struct DrawItemRequest {
  unsigned controlType = 0;  // kOdt*
  int controlId = 0;
  int itemId = -1;
  unsigned itemAction = 0;  // kOda*
  unsigned itemState = 0;   // kOds*
  Hwnd control = 0;
  DeviceContext* dc = nullptr;
  Rect itemRect;
  ItemData itemData = 0;
};

// ---- The control-colour request ----
//
// kWmCtlColor goes to a control's parent before the control paints: the
// word is a token of a device context on which the parent may set the
// text colour and text background colour, the long holds the control (low
// word) and its kind (kCtlColor*, high word). The parent answers the brush
// for the control's background with ControlColourAnswer, or 0 to leave the
// control its own colours.
LResult ControlColourAnswer(const Brush& brush);
std::optional<Brush> BrushOfControlColourAnswer(LResult answer);

}  // namespace platform::gui
