/*
 * Backs a "COMBOBOX" window with a Qt combo box, which holds the items, the selection and the text
 * of the field. Handle turns messages into calls on it, with the index read from the word as a
 * signed number. Changes made by the program run under a QuietScope, because Qt signals them just
 * as it does the user's choices and the parent should hear of the latter alone. Typing, focus
 * changes and the opening and closing of the list are reported as well. Item values are reached
 * through the ItemList interface, which carries them at full width.
 */
#include "platform/gui/controls/qt/combo_box_control.h"

// The "COMBOBOX" class: a list of texts with a field above it, which the
// user may type into (kCbsDropDown) or only choose by
// (kCbsDropDownList).
#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>

#include "platform/gui/controls/qt/standard_control.h"
#include "platform/gui/controls/qt/typing_rule.h"
#include "platform/gui/dialogs/dialog_template.h"
#include "platform/gui/windows/qt/qt_text.h"
#include "platform/gui/windows/qt/window_widget.h"
#include "platform/gui/windows/window_messages.h"

namespace platform::gui::qt {

namespace {

// The value sits under its own role, apart from the text, so setting it does not change what the
// list shows.
constexpr int kDataRole = Qt::UserRole;

bool Editable(std::uint32_t style) {
  // The low two bits hold the type; all values but kCbsDropDownList give a field to type into.
  return (style & 0x03) != kCbsDropDownList;
}

// Tells the control when the list opens and closes.
class ComboWidget : public QComboBox {
 public:
  ComboWidget(Hwnd window, QWidget* parent) : QComboBox(parent), window_(window) {}

  void showPopup() override {
    // Sent before the list opens, so a parent that fills the list in its handler does so in time
    // for it to show.
    Tell(kCbnDropDown);
    QComboBox::showPopup();
  }
  // Qt closes the list also when the combo box is hidden or goes; only a
  // list that was open closes.
  void hidePopup() override {
    // Has to be read before the base call, which hides the list and would make the answer false.
    const bool open = view()->window()->isVisible();
    QComboBox::hidePopup();
    if (open) {
      Tell(kCbnCloseUp);
    }
  }

 private:
  void Tell(unsigned code) const {
    SendMessage(GetParent(window_), kWmCommand, static_cast<WParam>(GetDlgCtrlID(window_)),
                MakeLParam(window_, static_cast<std::uint16_t>(code)));
  }

  Hwnd window_;
};

class ComboBoxControl : public StandardControl, public ItemList {
 public:
  ComboBoxControl(Hwnd window, QWidget* parent, const CreateStruct& create)
      : StandardControl(window, create), combo_(new ComboWidget(window, parent)) {
    // Has to come before lineEdit() below, which is null unless the combo box is editable.
    combo_->setEditable(Editable(create.style));
    // Otherwise Qt would add the typed text to the list when the user presses Enter.
    combo_->setInsertPolicy(QComboBox::NoInsert);
    combo_->setDuplicatesEnabled(true);
    if (QLineEdit* edit = combo_->lineEdit()) {
      // Switches off Qt's automatic completion of what the user types.
      combo_->setCompleter(nullptr);
      // The field knows no letter case styles of its own.
      rule_ = new TypingRule(edit, 0, [] {});
      edit->setValidator(rule_);
      // The field has the focus when the combo box has it: its keys are the
      // window's too.
      edit->installEventFilter(new WidgetEventFilter(context()));
      FollowControlColours(edit, *this, kCtlColorEdit, QPalette::Base, QPalette::Text);
      // Qt emits textEdited for the user's typing and not for texts set by program, so no Quiet()
      // test is needed here.
      QObject::connect(edit, &QLineEdit::textEdited, context(), [this] { Notify(kCbnEditChange); });
    }
    // This signal comes for changes by program too, hence the test.
    QObject::connect(combo_, &QComboBox::currentIndexChanged, context(), [this] {
      if (!Quiet()) Notify(kCbnSelChange);
    });
    const QuietScope quiet(*this);
    SetText(ToQString(create.text));
  }

  WidgetParts Widgets() override { return {combo_, combo_}; }

  unsigned DialogCode() const override {
    // Text can be selected in an editable field alone, so a list to choose from leaves that flag
    // out.
    return kDlgcWantArrows | kDlgcWantChars | (combo_->isEditable() ? kDlgcHasSetSel : 0u);
  }

  LResult Handle(unsigned message, WParam wParam, LParam lParam) override {
    // A word of 0xFFFF becomes -1 here. Messages whose word is no index read wParam itself.
    const auto index = static_cast<std::int16_t>(wParam);
    switch (message) {
      case kWmSetText: {
        const char* text = ParamAs<const char>(lParam);
        const QuietScope quiet(*this);
        // The text is kept in the widget and the base class is not asked. A list to choose from
        // answers kCbErr when no item has the text.
        return SetText(ToQString(text != nullptr ? text : "")) ? 1 : kCbErr;
      }
      case kWmGetText:
        return CopyOut(FromQString(combo_->currentText()), wParam, lParam);
      case kWmCreate:
        // This case and the two focus cases break rather than return, so the base class handles
        // the message as well.
        FitClosedHeight(ParamAs<CreateStruct>(lParam));
        break;
      case kWmSetFocus:
        Notify(kCbnSetFocus);
        break;
      case kWmKillFocus:
        Notify(kCbnKillFocus);
        break;
      case kCbAddString:
        return Insert(-1, lParam, (style() & kCbsSort) != 0);
      case kCbInsertString:
        return Insert(index, lParam, false);
      case kCbDeleteString: {
        if (!Valid(index)) return kCbErr;
        // Removing the selected item changes Qt's current index, which must not reach the parent
        // as a choice by the user.
        const QuietScope quiet(*this);
        combo_->removeItem(index);
        return combo_->count();
      }
      case kCbResetContent: {
        const QuietScope quiet(*this);
        combo_->clear();
        combo_->setEditText(QString());
        return 0;
      }
      case kCbGetCount:
        return combo_->count();
      case kCbGetCurSel:
        return combo_->currentIndex() >= 0 ? combo_->currentIndex() : kCbErr;
      case kCbSetCurSel:
        // Index -1 does clear the selection, yet the answer is kCbErr, the same as for a wrong
        // index.
        return Select(index) && index != -1 ? index : kCbErr;
      case kCbGetLbTextLen:
        return Valid(index) ? static_cast<LResult>(FromQString(combo_->itemText(index)).size())
                            : kCbErr;
      case kCbGetLbText:
        // This message carries no buffer size, so 0xFFFF stands in for one; the caller's buffer
        // must hold the text and its zero.
        return Valid(index) ? CopyOut(FromQString(combo_->itemText(index)), 0xFFFF, lParam)
                            : kCbErr;
      case kCbFindString:
      case kCbFindStringExact:
        return Find(index, lParam, message == kCbFindStringExact);
      case kCbSelectString: {
        // Searches by prefix from the item after index. Select is quiet, so the parent is not told
        // of the new selection.
        const int found = Find(index, lParam, false);
        if (found >= 0) Select(found);
        return found;
      }
      case kCbGetItemData: {
        const std::optional<ItemData> data = Data(index);
        return data ? static_cast<LResult>(*data) : kCbErr;
      }
      case kCbSetItemData:
        return SetData(index, static_cast<ItemData>(lParam)) ? 0 : kCbErr;
      case kCbLimitText:
        // There is no rule when the user cannot type; the message is then answered without effect.
        if (rule_ != nullptr) rule_->SetLimit(wParam == 0 ? kNoTextLimit : wParam);
        return 1;
      case kCbShowDropDown:
        if (wParam != 0) {
          // Goes through the overrides above, so the parent is told as if the user had opened the
          // list.
          combo_->showPopup();
        } else {
          combo_->hidePopup();
        }
        return 1;
      default:
        break;
    }
    return StandardControl::Handle(message, wParam, lParam);
  }

  // Items here are texts with a value attached; an item that is a value alone is refused.
  int InsertData(int, ItemData) override { return kCbErr; }

  std::optional<ItemData> Data(int index) const override {
    if (!Valid(index)) return std::nullopt;
    // An item that was never given a value answers 0.
    return static_cast<ItemData>(combo_->itemData(index, kDataRole).toLongLong());
  }

  bool SetData(int index, ItemData data) override {
    if (!Valid(index)) return false;
    combo_->setItemData(index, QVariant::fromValue<qlonglong>(data), kDataRole);
    return true;
  }

 private:
  bool Valid(int index) const { return index >= 0 && index < combo_->count(); }

  // A template gives a combo box the height of its field and its open
  // list together; the window is as high as the field, and the list shows
  // as many items as the rest holds.
  void FitClosedHeight(const CreateStruct* create) {
    if (create == nullptr) {
      return;
    }
    const int closed = combo_->sizeHint().height();
    const int itemHeight = std::max(1, combo_->fontMetrics().height());
    // With a height of 100, a field of 24 and items of 16, the list shows (100 - 24) / 16 = 4
    // items. A height that leaves no room still gives one, and the item height is at least 1 to
    // keep the division valid.
    combo_->setMaxVisibleItems(std::max(1, (create->rect.Height() - closed) / itemHeight));
    MoveWindow(window(), create->rect.left, create->rect.top, create->rect.Width(), closed, false);
  }

  // The field shows the text; a list to choose from only shows an item
  // that has it.
  bool SetText(const QString& text) {
    if (combo_->isEditable()) {
      combo_->setEditText(text);
      return true;
    }
    // MatchFixedString ignores letter case. Without a match the index is -1, which removes the
    // selection; that counts as success just for an empty text.
    const int found = combo_->findText(text, Qt::MatchFixedString);
    combo_->setCurrentIndex(found);
    return found >= 0 || text.isEmpty();
  }

  LResult Insert(int index, LParam param, bool sorted) {
    const int count = combo_->count();
    // An index equal to the count is allowed and appends, as -1 does.
    if (index < -1 || index > count) {
      return kCbErr;
    }
    const char* text = ParamAs<const char>(param);
    const QString added = ToQString(text != nullptr ? text : "");
    int at = index == -1 ? count : index;
    if (sorted) {
      // For a sorted list the position found here replaces the one from the index.
      at = SortedPosition(
          count, [this](int i) { return combo_->itemText(i); }, added);
    }
    const QuietScope quiet(*this);
    // Keep the text the user sees: Qt would fill an empty field with the
    // first item added.
    const QString shown = combo_->currentText();
    const int selected = combo_->currentIndex();
    combo_->insertItem(at, added);
    // With "abc" typed and nothing selected, the insertion may select the new item. The index goes
    // back to -1 first and the text follows, since changing the index also changes the field.
    if (selected < 0) {
      combo_->setCurrentIndex(-1);
      if (combo_->isEditable()) combo_->setEditText(shown);
    }
    return at;
  }

  bool Select(int index) {
    // -1 passes as the request for no selection; other indexes must name an item.
    if (index != -1 && !Valid(index)) {
      return false;
    }
    const QuietScope quiet(*this);
    combo_->setCurrentIndex(index);
    if (index == -1 && combo_->isEditable()) {
      combo_->setEditText(QString());
    }
    return true;
  }

  LResult Find(int startAfter, LParam param, bool exact) const {
    const char* text = ParamAs<const char>(param);
    // A null text is searched for as an empty one, and a negative result becomes kCbErr.
    const int found = FindItem(
        combo_->count(), startAfter, [this](int i) { return combo_->itemText(i); },
        ToQString(text != nullptr ? text : ""), exact);
    return found >= 0 ? found : kCbErr;
  }

  ComboWidget* combo_;
  // Set for an editable combo box and null otherwise, so it must be tested before use.
  TypingRule* rule_ = nullptr;
};

}  // namespace

void RegisterComboBoxClass() {
  RegisterStandardClassOf<ComboBoxControl>(kComboBoxClass);
}

}  // namespace platform::gui::qt
