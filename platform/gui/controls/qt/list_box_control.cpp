#include "platform/gui/controls/qt/list_box_control.h"

// The "LISTBOX" class: a list of one selection, or of many
// (kLbsMultipleSel), of texts or of items its owner draws
// (kLbsOwnerDrawFixed, kLbsOwnerDrawVariable), each with a value. The mouse is handled here rather
// than by Qt, so that a program that sends the list a button message gets what a click gives.
#include <QAbstractItemDelegate>
#include <QListWidget>
#include <QPainter>
#include <QScrollBar>
#include <QStringList>

#include <vector>

#include "platform/gui/controls/qt/standard_control.h"
#include "platform/gui/dialogs/dialog_template.h"
#include "platform/gui/drawing/fonts.h"
#include "platform/gui/drawing/qt/painter_device_context.h"
#include "platform/gui/windows/qt/qt_text.h"
#include "platform/gui/windows/qt/window_widget.h"
#include "platform/gui/windows/window_messages.h"

namespace platform::gui::qt {

namespace {

// Qt leaves the roles from UserRole upwards to the application. The first holds an item's value;
// the second holds its height and is set only in lists of variable height, so its absence sends
// sizeHint to the fixed height.
constexpr int kDataRole = Qt::UserRole;
constexpr int kHeightRole = Qt::UserRole + 1;

bool OwnerDrawn(std::uint32_t style) {
  return (style & (kLbsOwnerDrawFixed | kLbsOwnerDrawVariable)) != 0;
}

bool Variable(std::uint32_t style) {
  return (style & kLbsOwnerDrawVariable) != 0;
}

bool Multiple(std::uint32_t style) {
  return (style & kLbsMultipleSel) != 0;
}

// Owner-drawn lists keep texts only when asked to.
bool HasStrings(std::uint32_t style) {
  // The answer decides how a message's lParam is read: as text, or as the item's value. A plain
  // list has strings whatever the kLbsHasStrings bit says.
  return !OwnerDrawn(style) || (style & kLbsHasStrings) != 0;
}

// Asks the owner to draw each item the view paints, as wide as the list.
class OwnerDrawDelegate : public QAbstractItemDelegate {
 public:
  // The list is the delegate's QObject parent and deletes it; setItemDelegate alone would not take
  // ownership.
  OwnerDrawDelegate(Hwnd window, QListWidget* list)
      : QAbstractItemDelegate(list), window_(window), list_(list) {}

  void SetFixedHeight(int height) { fixedHeight_ = height; }
  int fixedHeight() const { return fixedHeight_; }

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    PainterDeviceContext dc(*painter);
    DrawItemRequest request;
    request.itemId = index.row();
    request.itemAction = kOdaDrawEntire;
    request.itemState = (option.state.testFlag(QStyle::State_Selected) ? kOdsSelected : 0u) |
                        (option.state.testFlag(QStyle::State_HasFocus) ? kOdsFocus : 0u) |
                        (option.state.testFlag(QStyle::State_Enabled) ? 0u : kOdsDisabled);
    // The rectangle's bottom is exclusive, so it is top plus height. QRect::bottom() would give
    // one less: for top 20 and height 16 it is 35, not 36.
    request.itemRect = {0, option.rect.top(), list_->viewport()->width(),
                        option.rect.top() + option.rect.height()};
    request.itemData = static_cast<ItemData>(index.data(kDataRole).toLongLong());
    request.dc = &dc;
    Send(request);
  }

  // An item's own height wins over the fixed one. A height set by SetItemHeight becomes visible
  // through here at the next layout.
  QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const override {
    const QVariant height = index.data(kHeightRole);
    return {list_->viewport()->width(), height.isValid() ? height.toInt() : fixedHeight_};
  }

  // Sends the request to the list's owner, filled in with what names the
  // list.
  void Send(DrawItemRequest& request) const {
    request.controlType = kOdtListBox;
    request.controlId = GetDlgCtrlID(window_);
    request.control = window_;
    // The token stands for the request's address in the message parameter and lives until the send
    // is done. The request itself belongs to the caller.
    const MessagePointer token(&request);
    SendMessage(GetParent(window_), kWmDrawItem, static_cast<WParam>(request.controlId),
                token.param());
  }

 private:
  Hwnd window_;
  QListWidget* list_;
  int fixedHeight_ = 0;
};

// An empty owner-drawn list that has the focus asks its owner to show the
// focus where the first item would be.
class ListWidget : public QListWidget {
 public:
  explicit ListWidget(QWidget* parent) : QListWidget(parent) {}

  void SetOwnerDraw(OwnerDrawDelegate* delegate) { ownerDraw_ = delegate; }

 protected:
  void paintEvent(QPaintEvent* event) override {
    // The base class paints first and finishes with its own painter before a second one is opened
    // on the same viewport. The focus request then goes on top of the empty background.
    QListWidget::paintEvent(event);
    if (ownerDraw_ == nullptr || count() > 0 || !hasFocus()) {
      return;
    }
    QPainter painter(viewport());
    PainterDeviceContext dc(painter);
    DrawItemRequest request;
    // There is no item to name, so -1 is sent. The rectangle is as high as a fixed item; a plain
    // list never gets here, since its ownerDraw_ is null.
    request.itemId = -1;
    request.itemAction = kOdaFocus;
    request.itemState = kOdsFocus;
    request.itemRect = {0, 0, viewport()->width(), ownerDraw_->fixedHeight()};
    request.dc = &dc;
    ownerDraw_->Send(request);
  }

 private:
  OwnerDrawDelegate* ownerDraw_ = nullptr;
};

class ListBoxControl : public StandardControl, public ItemList {
 public:
  ListBoxControl(Hwnd window, QWidget* parent, const CreateStruct& create)
      : StandardControl(window, create), list_(new ListWidget(parent)) {
    list_->setSelectionMode(Multiple(create.style) ? QAbstractItemView::MultiSelection
                                                   : QAbstractItemView::SingleSelection);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A text wider than the list is cut at its edge, as the platform's
    // lists did, not ended with an ellipsis.
    list_->setTextElideMode(Qt::ElideNone);
    list_->setVerticalScrollBarPolicy((create.style & kWsVScroll) == 0 ? Qt::ScrollBarAlwaysOff
                                      : (create.style & kLbsDisableNoScroll) != 0
                                          ? Qt::ScrollBarAlwaysOn
                                          : Qt::ScrollBarAsNeeded);
    list_->setFrameShape((create.style & kWsBorder) != 0 ? QFrame::Box : QFrame::NoFrame);
    list_->setUniformItemSizes(!Variable(create.style));
    list_->viewport()->setFocusProxy(list_);
    // Keys reach the list itself, mouse events its viewport: both become
    // the window's messages.
    list_->installEventFilter(new WidgetEventFilter(context()));
    if (OwnerDrawn(create.style)) {
      ownerDraw_ = new OwnerDrawDelegate(window, list_);
      list_->setItemDelegate(ownerDraw_);
      list_->SetOwnerDraw(ownerDraw_);
    }
    FollowControlColours(list_->viewport(), *this, kCtlColorListBox, QPalette::Base,
                         QPalette::Text);
    // Only a change of the selection counts: Qt also moves its current
    // item when the list gets the focus.
    QObject::connect(list_, &QListWidget::itemSelectionChanged, context(), [this] {
      if (!Quiet()) NotifySelection();
    });
  }

  WidgetParts Widgets() override { return {list_, list_->viewport()}; }
  unsigned DialogCode() const override { return kDlgcWantArrows | kDlgcWantChars; }

  LResult Handle(unsigned message, WParam wParam, LParam lParam) override {
    const auto index = static_cast<std::int16_t>(wParam);
    switch (message) {
      case kWmCreate:
        if (ownerDraw_ != nullptr && !Variable(style())) {
          ownerDraw_->SetFixedHeight(Measure(-1, 0));
        }
        return StandardControl::Handle(message, wParam, lParam);
      case kWmSetFocus:
        Notify(kLbnSetFocus);
        break;
      case kWmKillFocus:
        Notify(kLbnKillFocus);
        break;
      case kWmLButtonDown:
        SetFocus(window());
        tracking_ = !Multiple(style());
        SelectAt(lParam);
        return 0;
      case kWmMouseMove:
        if (tracking_ && (wParam & kMkLButton) != 0) {
          SelectAt(lParam);
        } else {
          tracking_ = false;
        }
        return 0;
      case kWmLButtonUp:
        tracking_ = false;
        return 0;
      case kWmLButtonDblClk:
        SelectAt(lParam);
        if (RowAt(lParam) >= 0 && (style() & kLbsNotify) != 0) {
          Notify(kLbnDblClk);
        }
        return 0;
      case kWmRButtonDown:
      case kWmRButtonUp:
      case kWmRButtonDblClk:
        return 0;  // a list box does nothing with the right button
      case kLbAddString:
        return Insert(-1, lParam, true);
      case kLbInsertString:
        return Insert(index, lParam, false);
      case kLbDeleteString:
        return Delete(index);
      case kLbResetContent: {
        const ProgramChange change(*this);
        list_->clear();
        return 0;
      }
      case kLbGetCount:
        return list_->count();
      case kLbGetCurSel:
        return Multiple(style()) ? list_->currentRow() : Selected();
      case kLbSetSel:
        return SetMany(wParam != 0, static_cast<int>(lParam)) ? 0 : kLbErr;
      case kLbGetSel:
        return Valid(index) ? (list_->item(index)->isSelected() ? 1 : 0) : kLbErr;
      case kLbGetSelCount:
        return Multiple(style()) ? static_cast<LResult>(SelectedRows().size()) : kLbErr;
      case kLbGetSelItems:
        return CopySelectedRows(static_cast<int>(wParam), lParam);
      case kLbSetCurSel:
        // Removing the selection answers kLbErr too, as it did.
        return SetSelected(index) && index != -1 ? index : kLbErr;
      case kLbGetTextLen:
        return Valid(index) && HasStrings(style())
                   ? static_cast<LResult>(FromQString(TextAt(index)).size())
                   : kLbErr;
      case kLbGetText:
        if (!Valid(index) || !HasStrings(style())) return kLbErr;
        return CopyOut(FromQString(TextAt(index)), 0xFFFF, lParam);
      case kLbFindString:
      case kLbFindStringExact:
        return Find(index, lParam, message == kLbFindStringExact);
      case kLbSelectString: {
        const int found = Find(index, lParam, false);
        if (found >= 0) SetSelected(found);
        return found;
      }
      case kLbGetTopIndex:
        return TopIndex();
      case kLbSetTopIndex:
        if (!Valid(index)) return kLbErr;
        list_->scrollToItem(list_->item(index), QAbstractItemView::PositionAtTop);
        return 0;
      case kLbGetItemData: {
        const std::optional<ItemData> data = Data(index);
        return data ? static_cast<LResult>(*data) : kLbErr;
      }
      case kLbSetItemData:
        return SetData(index, static_cast<ItemData>(lParam)) ? 0 : kLbErr;
      case kLbGetItemRect:
        return ItemRect(index, lParam);
      case kLbGetItemHeight:
        return ItemHeight(index);
      case kLbSetItemHeight:
        return SetItemHeight(index, LowWord(lParam));
      default:
        break;
    }
    return StandardControl::Handle(message, wParam, lParam);
  }

  // For lists without strings only; a list with strings answers kLbErr. An index of -1 appends,
  // and an index equal to the count does the same.
  int InsertData(int index, ItemData data) override {
    if (HasStrings(style()) || index < -1 || index > list_->count()) {
      return kLbErr;
    }
    return Place(index == -1 ? list_->count() : index, QString(), data);
  }

  int AddStrings(std::span<const std::string> texts) override {
    if (!HasStrings(style()) || texts.empty()) return kLbErr;
    if ((style() & kLbsSort) != 0) {
      int at = kLbErr;
      for (const std::string& text : texts) {
        const QString added = ToQString(text);
        at = Place(SortedPosition(
                       list_->count(), [this](int i) { return TextAt(i); }, added),
                   added, 0);
      }
      return at;
    }
    // One insertion of all rows: the view lays itself out once, not once
    // per line, which is what makes a list of 200,000 files quick to fill.
    QStringList added;
    added.reserve(static_cast<qsizetype>(texts.size()));
    for (const std::string& text : texts) added.push_back(ToQString(text));
    const ProgramChange change(*this);
    list_->addItems(added);
    return list_->count() - 1;
  }

  std::optional<ItemData> Data(int index) const override {
    if (!Valid(index)) return std::nullopt;
    return static_cast<ItemData>(list_->item(index)->data(kDataRole).toLongLong());
  }

  bool SetData(int index, ItemData data) override {
    if (!Valid(index)) return false;
    list_->item(index)->setData(kDataRole, QVariant::fromValue<qlonglong>(data));
    return true;
  }

 private:
  // A change the program makes: no notification, and the owner knows the
  // selection it leaves, wherever inserting and deleting moved it.
  class ProgramChange {
   public:
    explicit ProgramChange(ListBoxControl& list) : list_(list), quiet_(list) {}
    // Runs while quiet_ is still open, since members are destroyed after the destructor's body.
    // Scopes nest: Delete opens one and SetSelected another, and the outermost records the final
    // selection.
    ~ProgramChange() { list_.told_ = list_.Selected(); }
    ProgramChange(const ProgramChange&) = delete;
    ProgramChange& operator=(const ProgramChange&) = delete;

   private:
    ListBoxControl& list_;
    QuietScope quiet_;
  };

  // TextAt and other direct uses of item(index) need this check first, because item gives null for
  // a row outside the list.
  bool Valid(int index) const { return index >= 0 && index < list_->count(); }
  QString TextAt(int index) const { return list_->item(index)->text(); }

  // The height the owner gives an item; a fixed-height list asks once, for
  // item -1, with a guess of the font's height.
  int Measure(int itemId, ItemData data) {
    MeasureItemRequest request;
    request.controlType = kOdtListBox;
    request.controlId = id();
    request.itemId = itemId;
    request.itemWidth = list_->viewport()->width();
    // Set before sending, so an owner that leaves the field alone gets an item of the dialog
    // font's height.
    request.itemHeight = DialogBaseUnits().height;
    request.itemData = data;
    const MessagePointer token(&request);
    SendMessage(GetParent(window()), kWmMeasureItem, static_cast<WParam>(id()), token.param());
    return request.itemHeight;
  }

  // The string messages carry a text token, or the value itself for an
  // owner-drawn list without strings.
  LResult Insert(int index, LParam param, bool sorted) {
    // Taken before the insertion, so an index equal to the count is valid and means after the last
    // item.
    const int count = list_->count();
    if (index < -1 || index > count) {
      return kLbErr;
    }
    if (!HasStrings(style())) {
      return Place(index == -1 ? count : index, QString(), static_cast<ItemData>(param));
    }
    const char* text = ParamAs<const char>(param);
    const QString added = ToQString(text != nullptr ? text : "");
    int at = index == -1 ? count : index;
    if (sorted && (style() & kLbsSort) != 0) {
      at = SortedPosition(
          count, [this](int i) { return TextAt(i); }, added);
    }
    // Items with text start with the value 0; kLbSetItemData can give them another.
    return Place(at, added, 0);
  }

  int Place(int at, const QString& text, ItemData data) {
    const ProgramChange change(*this);
    auto* item = new QListWidgetItem(text);
    item->setData(kDataRole, QVariant::fromValue<qlonglong>(data));
    // The list takes ownership of the item. It is inserted with its value before being measured,
    // so an owner that asks the list about this index while answering finds the new item there.
    list_->insertItem(at, item);
    if (ownerDraw_ != nullptr && Variable(style())) {
      item->setData(kHeightRole, Measure(at, data));
    }
    return at;
  }

  LResult Delete(int index) {
    if (!Valid(index)) {
      return kLbErr;
    }
    const ProgramChange change(*this);
    const bool wasSelected = !Multiple(style()) && Selected() == index;
    delete list_->takeItem(index);
    // The platform's list has no selection after its selected item went;
    // Qt's would select the next one.
    if (wasSelected) {
      SetSelected(-1);
    }
    return list_->count();
  }

  // Asks for the selected item, not the current one, which Qt can move without selecting. Single
  // selection mode leaves at most one in the list.
  int Selected() const {
    const QList<QListWidgetItem*> selected = list_->selectedItems();
    return selected.isEmpty() ? kLbErr : list_->row(selected.front());
  }

  // For the program's own choices: the owner is taken to know the result. An invalid index returns
  // false and leaves the selection as it was.
  bool SetSelected(int index) {
    const ProgramChange change(*this);
    return Choose(index);
  }

  // Selects without a word to the owner.
  bool Choose(int index) {
    const QuietScope quiet(*this);
    if (index == -1) {
      list_->clearSelection();
      // Clearing the selection does not clear the current item, so that is done separately.
      list_->setCurrentRow(-1);
      return true;
    }
    if (!Valid(index)) {
      return false;
    }
    // In single selection mode, making a row current selects it too.
    list_->setCurrentRow(index);
    list_->scrollToItem(list_->item(index));
    return true;
  }

  int RowAt(LParam point) const {
    const QModelIndex at = list_->indexAt(QPoint(PointX(point), PointY(point)));
    return at.isValid() ? at.row() : -1;
  }

  // The selected rows, top to bottom.
  std::vector<int> SelectedRows() const {
    std::vector<int> rows;
    for (int row = 0; row < list_->count(); ++row) {
      if (list_->item(row)->isSelected()) rows.push_back(row);
    }
    return rows;
  }

  LResult CopySelectedRows(int room, LParam token) const {
    int* rows = ParamAs<int>(token);
    if (!Multiple(style()) || rows == nullptr || room < 0) return kLbErr;
    int copied = 0;
    for (const int row : SelectedRows()) {
      if (copied == room) break;
      rows[copied++] = row;
    }
    return copied;
  }

  // Selects or deselects one item of a multiple-selection list, or all
  // of them for -1, without a word to the owner.
  bool SetMany(bool select, int index) {
    if (!Multiple(style()) || (index != -1 && !Valid(index))) return false;
    const QuietScope quiet(*this);
    for (int row = 0; row < list_->count(); ++row) {
      if (index == -1 || row == index) list_->item(row)->setSelected(select);
    }
    return true;
  }

  // Selects the item under the point as the user's choice; in a
  // multiple-selection list, turns its selection over.
  void SelectAt(LParam point) {
    const int row = RowAt(point);
    if (row >= 0 && Multiple(style())) {
      ToggleRow(row);
      return;
    }
    if (row < 0 || row == Selected()) {
      return;
    }
    Choose(row);
    NotifySelection();
  }

  void ToggleRow(int row) {
    {
      const QuietScope quiet(*this);
      QListWidgetItem* item = list_->item(row);
      list_->setCurrentItem(item, QItemSelectionModel::NoUpdate);
      item->setSelected(!item->isSelected());
    }
    if ((style() & kLbsNotify) != 0) Notify(kLbnSelChange);
  }

  void NotifySelection() {
    if (Multiple(style())) {
      if ((style() & kLbsNotify) != 0) Notify(kLbnSelChange);
      return;
    }
    const int now = Selected();
    if (now == told_) {
      return;
    }
    told_ = now;
    if ((style() & kLbsNotify) != 0) {
      Notify(kLbnSelChange);
    }
  }

  LResult Find(int startAfter, LParam param, bool exact) const {
    const int count = list_->count();
    if (!HasStrings(style())) {
      for (int step = 0; step < count; ++step) {
        // Starts after startAfter, wraps round and tries startAfter itself last. With 3 items, a
        // start of 1 gives 2, 0, 1 and a start of -1 gives 0, 1, 2. An empty list never enters the
        // loop, so there is no division by zero. Values are compared for equality whether or not
        // exact is set.
        const int index = (startAfter + 1 + step + count) % count;
        if (Data(index) == static_cast<ItemData>(param)) return index;
      }
      return kLbErr;
    }
    const char* text = ParamAs<const char>(param);
    const int found = FindItem(
        count, startAfter, [this](int i) { return TextAt(i); },
        ToQString(text != nullptr ? text : ""), exact);
    return found >= 0 ? found : kLbErr;
  }

  int TopIndex() const {
    // The item at the viewport's top left corner is the first visible one. An empty list has none
    // there and answers 0.
    const QModelIndex top = list_->indexAt(QPoint(0, 0));
    return top.isValid() ? top.row() : 0;
  }

  LResult ItemRect(int index, LParam token) const {
    Rect* rect = ParamAs<Rect>(token);
    if (!Valid(index) || rect == nullptr) {
      return kLbErr;
    }
    // Measured in the viewport, so an item scrolled out of sight gets coordinates outside the
    // visible area. The bottom is exclusive, as in the drawing request.
    const QRect at = list_->visualItemRect(list_->item(index));
    *rect = {0, at.top(), list_->viewport()->width(), at.top() + at.height()};
    return 1;
  }

  LResult ItemHeight(int index) const {
    if (ownerDraw_ == nullptr) {
      // sizeHintForRow gives -1 when there is no first row, so an empty plain list falls back on
      // the dialog font's height.
      return list_->sizeHintForRow(0) > 0 ? list_->sizeHintForRow(0) : DialogBaseUnits().height;
    }
    if (Variable(style())) {
      return Valid(index) ? list_->item(index)->data(kHeightRole).toInt() : kLbErr;
    }
    return ownerDraw_->fixedHeight();
  }

  LResult SetItemHeight(int index, int height) {
    // Heights from 1 to 255 are accepted, and only for owner-drawn lists. In a fixed-height list
    // the index is ignored and the height applies to every item.
    if (ownerDraw_ == nullptr || height <= 0 || height > 255) {
      return kLbErr;
    }
    if (Variable(style())) {
      if (!Valid(index)) return kLbErr;
      list_->item(index)->setData(kHeightRole, height);
    } else {
      ownerDraw_->SetFixedHeight(height);
    }
    // The fixed height lives in the delegate, where the view does not notice a change, so the
    // layout has to be asked for.
    list_->doItemsLayout();
    return 0;
  }

  ListWidget* list_;
  OwnerDrawDelegate* ownerDraw_ = nullptr;
  // True from a left press in the list until its release, or until a move arrives without the
  // button.
  bool tracking_ = false;
  // The selection the owner knows of: the last one the user made or the
  // program set.
  int told_ = kLbErr;
};

}  // namespace

void RegisterListBoxClass() {
  RegisterStandardClassOf<ListBoxControl>(kListBoxClass);
}

}  // namespace platform::gui::qt
