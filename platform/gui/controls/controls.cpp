/*
 * Drives dialog controls, list boxes and combo boxes through window messages. The dialog helpers
 * look a control up by its ID, then send it a message or work on its window text. TextList holds
 * the operations that list and combo boxes share, and ListBox and ComboBox each hand it a table
 * with their own message numbers. Item values and bulk additions skip the messages and go straight
 * to the control's ItemList object, so they answer an error for a window that has none. The last
 * two functions pack a background brush into a message answer and unpack it again.
 */
#include "platform/gui/controls/controls.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <string>

#include "platform/gui/controls/qt/button_control.h"
#include "platform/gui/controls/qt/combo_box_control.h"
#include "platform/gui/controls/qt/edit_control.h"
#include "platform/gui/controls/qt/list_box_control.h"
#include "platform/gui/controls/qt/scroll_bar_control.h"
#include "platform/gui/controls/qt/standard_control.h"
#include "platform/gui/controls/qt/static_control.h"
#include "platform/gui/windows/window.h"
#include "platform/gui/windows/window_messages.h"

namespace platform::gui {

namespace {

// A kWmCtlColor answer is the brush packed into the long: a mark byte
// above the colour, so that no brush answers 0.
constexpr std::uint32_t kSolidBrushMark = 0x01000000;
// A hollow brush has no colour to carry, so its whole answer is this mark.
constexpr std::uint32_t kHollowBrushMark = 0x02000000;
constexpr std::uint32_t kColourBits = 0x00FFFFFF;

// A message whose long parameter is a text token.
LResult SendText(Hwnd window, unsigned message, WParam wParam, std::string_view text) {
  // A string_view need not end in a zero, which the receiver relies on, hence the copy. Copy and
  // token both live until SendMessage has returned.
  const std::string terminated(text);
  const MessagePointer token(terminated.c_str());
  return SendMessage(window, message, wParam, token.param());
}

// A text read with a length message and a copy message.
std::string ReadItemText(Hwnd window, unsigned lengthMessage, unsigned textMessage, int index,
                         int error) {
  const auto word = static_cast<WParam>(index);
  const LResult length = SendMessage(window, lengthMessage, word, 0);
  // No copy is asked for after a failed length request. The caller gets an empty text, just as for
  // an item whose text is empty.
  if (length == error || length < 0) {
    return {};
  }
  // One more byte than the length, for the terminating zero: a text of 5 gets a buffer of 6 and is
  // cut back to the 5 copied. A copy that fails or answers 0 leaves an empty text.
  std::string text(static_cast<std::size_t>(length) + 1, '\0');
  const MessagePointer token(text.data());
  const LResult copied = SendMessage(window, textMessage, word, token.param());
  text.resize(copied > 0 ? static_cast<std::size_t>(copied) : 0);
  return text;
}

// The cast answers nullptr for a control that keeps no items, such as a button, so callers must
// test the result.
qt::ItemList* ItemListOf(Hwnd window) {
  return dynamic_cast<qt::ItemList*>(qt::FindStandardControl(window));
}

}  // namespace

void RegisterStandardControlClasses() {
  // The initializer of a local static runs once, even when first calls come from several threads;
  // the value it returns only gives the static something to hold.
  static const bool registered = [] {
    qt::RegisterButtonClass();
    qt::RegisterStaticClass();
    qt::RegisterEditClass();
    qt::RegisterListBoxClass();
    qt::RegisterComboBoxClass();
    qt::RegisterScrollBarClass();
    return true;
  }();
  static_cast<void>(registered);
}

LResult SendDlgItemMessage(Hwnd dialog, int id, unsigned message, WParam wParam, LParam lParam) {
  return SendMessage(GetDlgItem(dialog, id), message, wParam, lParam);
}

bool SetDlgItemText(Hwnd dialog, int id, std::string_view text) {
  return SetWindowText(GetDlgItem(dialog, id), text);
}

std::string GetDlgItemText(Hwnd dialog, int id, int maxLength) {
  std::string text = GetWindowText(GetDlgItem(dialog, id));
  // A negative maxLength leaves the text uncut.
  if (maxLength >= 0 && text.size() > static_cast<std::size_t>(maxLength)) {
    text.resize(static_cast<std::size_t>(maxLength));
  }
  return text;
}

bool SetDlgItemInt(Hwnd dialog, int id, int value, bool isSigned) {
  // Unsigned values show their low 16 bits: -1 is written as 65535 and 70000 as 4464. Signed
  // values are written as they are.
  const long shown = isSigned ? value : static_cast<long>(static_cast<std::uint16_t>(value));
  return SetDlgItemText(dialog, id, std::to_string(shown));
}

int GetDlgItemInt(Hwnd dialog, int id, bool* translated, bool isSigned) {
  const std::string text = GetWindowText(GetDlgItem(dialog, id));
  const auto blank = [](char c) { return c == ' ' || c == '\t'; };
  std::size_t begin = 0;
  while (begin < text.size() && blank(text[begin])) ++begin;
  // Blanks at the end are dropped too, because the number must reach the end of what is left.
  std::size_t end = text.size();
  while (end > begin && blank(text[end - 1])) --end;
  const char* first = text.data() + begin;
  const char* last = text.data() + end;
  long value = 0;
  // from_chars takes a minus sign but no plus sign and skips no blanks, so "+5" fails. It stops at
  // the first character that does not fit, which leaves stop short of last for "12x".
  const auto [stop, error] = std::from_chars(first, last, value);
  const bool negative = first != last && *first == '-';
  const long lowest = isSigned ? -32768 : 0;
  const long highest = isSigned ? 32767 : 65535;
  // The range alone would let "-0" through as an unsigned number, hence the separate test for the
  // sign. A number too large for a long is caught by error.
  const bool ok = first != last && stop == last && error == std::errc() &&
                  (isSigned || !negative) && value >= lowest && value <= highest;
  if (translated != nullptr) {
    *translated = ok;
  }
  // A text of "0" and an unusable one both answer 0; only translated tells them apart.
  return ok ? static_cast<int>(value) : 0;
}

bool CheckDlgButton(Hwnd dialog, int id, unsigned check) {
  const Hwnd button = GetDlgItem(dialog, id);
  if (button == 0) {
    return false;
  }
  SendMessage(button, kBmSetCheck, static_cast<WParam>(check), 0);
  return true;
}

unsigned IsDlgButtonChecked(Hwnd dialog, int id) {
  return static_cast<unsigned>(SendDlgItemMessage(dialog, id, kBmGetCheck, 0, 0));
}

bool CheckRadioButton(Hwnd dialog, int firstId, int lastId, int checkId) {
  for (int id = firstId; id <= lastId; ++id) {
    // IDs in the range that have no control are passed over, since CheckDlgButton sends nothing
    // for them. A checkId outside the range leaves all buttons in it unchecked.
    CheckDlgButton(dialog, id, id == checkId ? kBstChecked : kBstUnchecked);
  }
  return true;
}

// The message numbers of one class of list. TextList keeps only a reference to its table, so a
// table must outlive every list object made with it.
struct TextList::Messages {
  unsigned add;
  unsigned insert;
  unsigned remove;
  unsigned reset;
  unsigned count;
  unsigned currentSelection;
  unsigned select;
  unsigned textLength;
  unsigned text;
  unsigned find;
  unsigned findExact;
  // What the class answers for a failure; Data and SetData answer it as well when they cannot
  // reach the item.
  int error;
};

namespace {

// The values are matched to the fields of Messages by position, so both tables must change along
// with the order of the fields.
constexpr TextList::Messages kListBoxMessages{kLbAddString,    kLbInsertString,    kLbDeleteString,
                                              kLbResetContent, kLbGetCount,        kLbGetCurSel,
                                              kLbSetCurSel,    kLbGetTextLen,      kLbGetText,
                                              kLbFindString,   kLbFindStringExact, kLbErr};
constexpr TextList::Messages kComboBoxMessages{kCbAddString,    kCbInsertString,    kCbDeleteString,
                                               kCbResetContent, kCbGetCount,        kCbGetCurSel,
                                               kCbSetCurSel,    kCbGetLbTextLen,    kCbGetLbText,
                                               kCbFindString,   kCbFindStringExact, kCbErr};

}  // namespace

int TextList::AddString(std::string_view text) const {
  return SendText(window_, messages_.add, 0, text);
}

int TextList::InsertString(int index, std::string_view text) const {
  return SendText(window_, messages_.insert, static_cast<WParam>(index), text);
}

int TextList::DeleteString(int index) const {
  return SendMessage(window_, messages_.remove, static_cast<WParam>(index), 0);
}

void TextList::ResetContent() const {
  SendMessage(window_, messages_.reset, 0, 0);
}

int TextList::Count() const {
  return SendMessage(window_, messages_.count, 0, 0);
}

int TextList::CurSel() const {
  return SendMessage(window_, messages_.currentSelection, 0, 0);
}

int TextList::SetCurSel(int index) const {
  return SendMessage(window_, messages_.select, static_cast<WParam>(index), 0);
}

std::string TextList::Text(int index) const {
  return ReadItemText(window_, messages_.textLength, messages_.text, index, messages_.error);
}

ItemData TextList::Data(int index) const {
  const qt::ItemList* list = ItemListOf(window_);
  const std::optional<ItemData> data = list != nullptr ? list->Data(index) : std::nullopt;
  // An item whose own value equals the error answer cannot be told from a missing one.
  return data.value_or(messages_.error);
}

int TextList::SetData(int index, ItemData data) const {
  qt::ItemList* list = ItemListOf(window_);
  return list != nullptr && list->SetData(index, data) ? 0 : messages_.error;
}

int TextList::FindString(int startAfter, std::string_view prefix) const {
  return SendText(window_, messages_.find, static_cast<WParam>(startAfter), prefix);
}

int TextList::FindStringExact(int startAfter, std::string_view text) const {
  return SendText(window_, messages_.findExact, static_cast<WParam>(startAfter), text);
}

ListBox::ListBox(Hwnd window) : TextList(window, kListBoxMessages) {}

int ListBox::AddItem(ItemData data) const {
  return InsertItem(-1, data);
}

int ListBox::AddStrings(std::span<const std::string> texts) const {
  qt::ItemList* list = ItemListOf(window_);
  // One call hands over all the texts, where AddString would send a message for each.
  return list != nullptr ? list->AddStrings(texts) : kLbErr;
}

int ListBox::InsertItem(int index, ItemData data) const {
  qt::ItemList* list = ItemListOf(window_);
  return list != nullptr ? list->InsertData(index, data) : kLbErr;
}

int ListBox::TopIndex() const {
  return SendMessage(window_, kLbGetTopIndex, 0, 0);
}

int ListBox::SetTopIndex(int index) const {
  return SendMessage(window_, kLbSetTopIndex, static_cast<WParam>(index), 0);
}

Rect ListBox::ItemRect(int index) const {
  Rect rect;
  const MessagePointer token(&rect);
  // The control fills rect through the token. The answer is dropped, so the caller does not learn
  // of a failed request.
  SendMessage(window_, kLbGetItemRect, static_cast<WParam>(index), token.param());
  return rect;
}

bool ListBox::IsSelected(int index) const {
  // Testing for more than 0 makes a negative answer count as not selected.
  return SendMessage(window_, kLbGetSel, static_cast<WParam>(index), 0) > 0;
}

int ListBox::SetSel(bool select, int index) const {
  // Here the word holds the flag and the long holds the index, unlike the other item messages,
  // which carry the index in the word.
  return SendMessage(window_, kLbSetSel, select ? 1 : 0, static_cast<LParam>(index));
}

std::vector<int> ListBox::SelectedItems() const {
  const int count = SendMessage(window_, kLbGetSelCount, 0, 0);
  if (count <= 0) return {};
  std::vector<int> items(static_cast<std::size_t>(count));
  const MessagePointer token(items.data());
  // The count goes along as the room in the buffer. The list is then cut to what was really
  // copied, with a negative answer taken as 0 because it would turn into a huge size.
  const int copied =
      SendMessage(window_, kLbGetSelItems, static_cast<WParam>(count), token.param());
  items.resize(static_cast<std::size_t>(std::max(copied, 0)));
  return items;
}

ComboBox::ComboBox(Hwnd window) : TextList(window, kComboBoxMessages) {}

void ComboBox::LimitText(int length) const {
  SendMessage(window_, kCbLimitText, static_cast<WParam>(length), 0);
}

LResult ControlColourAnswer(const Brush& brush) {
  // Solid black (0) becomes 0x01000000 and colour 0x0000FF becomes 0x010000FF. The mask keeps
  // stray high bits of a colour from changing the mark; a hollow brush loses its colour.
  const std::uint32_t packed =
      brush.hollow ? kHollowBrushMark : (kSolidBrushMark | (brush.colour & kColourBits));
  return static_cast<LResult>(packed);
}

std::optional<Brush> BrushOfControlColourAnswer(LResult answer) {
  const auto packed = static_cast<std::uint32_t>(answer);
  if (packed == kHollowBrushMark) {
    return Brush{.colour = 0, .hollow = true};
  }
  // Clearing the colour bits leaves the mark: 0x010000FF gives 0x01000000, so the colour is
  // 0x0000FF. An answer of 0, or one with another mark, matches neither test and yields no brush.
  if ((packed & ~kColourBits) == kSolidBrushMark) {
    return Brush{.colour = packed & kColourBits, .hollow = false};
  }
  return std::nullopt;
}

}  // namespace platform::gui
