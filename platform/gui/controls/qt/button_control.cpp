/*
 * Backs a "BUTTON" window with a Qt widget picked from the low five bits of its style, and
 * translates between the platform's messages and that widget. Qt's own handling of check marks is
 * held back: the widgets here follow the style, and radio groups are settled by the control
 * through messages to the other members. Clicks from the mouse, the keyboard or ClickButton meet
 * in Qt's clicked signal, which leads to Clicked and from there to the parent's notification.
 * Marks set by message do not take that path and so notify nobody. An owner-drawn button sends its
 * parent a drawing request whenever Qt paints it.
 */
#include "platform/gui/controls/qt/button_control.h"

// The "BUTTON" class: push buttons, check boxes, radio buttons, group boxes
// and owner-drawn buttons, by the low bits of the style.
#include <QCheckBox>
#include <QGroupBox>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

#include "platform/gui/controls/qt/standard_control.h"
#include "platform/gui/dialogs/dialog_template.h"
#include "platform/gui/drawing/qt/painter_device_context.h"
#include "platform/gui/windows/qt/qt_text.h"
#include "platform/gui/windows/window_messages.h"

namespace platform::gui::qt {

namespace {

enum class ButtonKind { kPush, kCheckBox, kRadio, kGroupBox, kOwnerDraw };

// The low five bits hold one number, not separate flags, so they are masked and compared whole.
// Types not listed, the default push button among them, become push buttons.
ButtonKind KindOf(std::uint32_t style) {
  switch (style & 0x1F) {
    case kBsCheckBox:
    case kBsAutoCheckBox:
    case kBs3State:
    case kBsAuto3State:
      return ButtonKind::kCheckBox;
    case kBsRadioButton:
    case kBsAutoRadioButton:
      return ButtonKind::kRadio;
    case kBsGroupBox:
      return ButtonKind::kGroupBox;
    case kBsOwnerDraw:
      return ButtonKind::kOwnerDraw;
    default:
      return ButtonKind::kPush;
  }
}

// Whether clicking changes the check mark by itself; otherwise the program
// sets it.
bool Automatic(std::uint32_t style) {
  const unsigned type = style & 0x1F;
  return type == kBsAutoCheckBox || type == kBsAuto3State || type == kBsAutoRadioButton;
}

bool ThreeState(std::uint32_t style) {
  const unsigned type = style & 0x1F;
  return type == kBs3State || type == kBsAuto3State;
}

// A plain cast would not do: Qt numbers partially checked 1 and checked 2, the other way round
// from the kBst values. Unknown values count as unchecked.
Qt::CheckState ToQt(unsigned check) {
  switch (check) {
    case kBstChecked:
      return Qt::Checked;
    case kBstIndeterminate:
      return Qt::PartiallyChecked;
    default:
      return Qt::Unchecked;
  }
}

unsigned FromQt(Qt::CheckState state) {
  switch (state) {
    case Qt::Checked:
      return kBstChecked;
    case Qt::PartiallyChecked:
      return kBstIndeterminate;
    default:
      return kBstUnchecked;
  }
}

// A check box whose click moves the mark only when it is automatic, and
// then through checked, indeterminate and unchecked in the platform's turn.
class CheckBoxWidget : public QCheckBox {
 public:
  CheckBoxWidget(std::uint32_t style, QWidget* parent) : QCheckBox(parent), style_(style) {
    setTristate(ThreeState(style));
  }

 protected:
  // Qt calls this during a click, before it emits clicked. Returning early therefore keeps the
  // mark but still lets the parent hear of the click. Qt's own turn for three states would go from
  // unchecked to partially checked first.
  void nextCheckState() override {
    if (!Automatic(style_)) {
      return;
    }
    switch (checkState()) {
      case Qt::Unchecked:
        setCheckState(Qt::Checked);
        break;
      case Qt::Checked:
        setCheckState(ThreeState(style_) ? Qt::PartiallyChecked : Qt::Unchecked);
        break;
      default:
        setCheckState(Qt::Unchecked);
        break;
    }
  }

 private:
  std::uint32_t style_;
};

// A radio button that leaves the other buttons of its group to the
// control, which knows the dialog's groups.
class RadioWidget : public QRadioButton {
 public:
  // With auto-exclusion on, Qt would uncheck radio buttons of the same parent across group
  // borders, and would refuse to uncheck the checked one by program.
  explicit RadioWidget(QWidget* parent) : QRadioButton(parent) { setAutoExclusive(false); }

 protected:
  // A click leaves the mark alone; ButtonControl::Clicked sets it for automatic radio buttons, and
  // the program does for the others.
  void nextCheckState() override {}
};

// A button that asks its parent to draw it.
class OwnerDrawnButton : public QAbstractButton {
 public:
  OwnerDrawnButton(Hwnd window, QWidget* parent) : QAbstractButton(parent), window_(window) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    PainterDeviceContext dc(painter);
    // The request, the painter and the device context live on this stack frame, so the parent has
    // to draw before it returns from the message and must not keep the pointers.
    DrawItemRequest request;
    request.controlType = kOdtButton;
    request.controlId = GetDlgCtrlID(window_);
    request.itemId = 0;
    request.itemAction = kOdaDrawEntire;
    // The states are flags and add up: a button held down while it has the focus reports both.
    request.itemState = (isDown() ? kOdsSelected : 0u) | (hasFocus() ? kOdsFocus : 0u) |
                        (isEnabled() ? 0u : kOdsDisabled);
    request.control = window_;
    request.dc = &dc;
    request.itemRect = {0, 0, width(), height()};
    const MessagePointer token(&request);
    SendMessage(GetParent(window_), kWmDrawItem, static_cast<WParam>(request.controlId),
                token.param());
  }

 private:
  Hwnd window_;
};

class ButtonControl : public StandardControl {
 public:
  ButtonControl(Hwnd window, QWidget* parent, const CreateStruct& create)
      : StandardControl(window, create), kind_(KindOf(create.style)) {
    switch (kind_) {
      case ButtonKind::kPush: {
        auto* push = new QPushButton(parent);
        // In a dialog, Qt would otherwise let a push button become the default by gaining the
        // focus.
        push->setAutoDefault(false);
        push->setDefault((create.style & 0x1F) == kBsDefPushButton);
        widget_ = button_ = push;
        break;
      }
      case ButtonKind::kCheckBox:
        widget_ = button_ = new CheckBoxWidget(create.style, parent);
        FollowControlColours(widget_, *this, kCtlColorButton, QPalette::Window,
                             QPalette::WindowText);
        break;
      case ButtonKind::kRadio:
        widget_ = button_ = new RadioWidget(parent);
        FollowControlColours(widget_, *this, kCtlColorButton, QPalette::Window,
                             QPalette::WindowText);
        break;
      case ButtonKind::kGroupBox:
        widget_ = group_ = new QGroupBox(parent);
        group_->setFocusPolicy(Qt::NoFocus);
        FollowControlColours(widget_, *this, kCtlColorButton, QPalette::Window,
                             QPalette::WindowText);
        break;
      case ButtonKind::kOwnerDraw:
        widget_ = button_ = new OwnerDrawnButton(window, parent);
        // Strong focus lets both the Tab key and a click give the button the focus.
        button_->setFocusPolicy(Qt::StrongFocus);
        break;
    }
    // This has to follow the switch, because it writes to the widget made there.
    ShowText(create.text);
    if (button_ != nullptr) {
      // A group box has no button and so no clicks to report. Qt drops the connection when the
      // context object is destroyed.
      QObject::connect(button_, &QAbstractButton::clicked, context(), [this] { Clicked(); });
    }
  }

  WidgetParts Widgets() override { return {widget_, widget_}; }

  unsigned DialogCode() const override {
    switch (kind_) {
      case ButtonKind::kPush:
        // Read from the current style rather than the one at creation, so a change through
        // kBmSetStyle shows here.
        return kDlgcButton |
               ((style() & 0x1F) == kBsDefPushButton ? kDlgcDefPushButton : kDlgcUndefPushButton);
      case ButtonKind::kRadio:
        return kDlgcButton | kDlgcRadioButton;
      case ButtonKind::kGroupBox:
        return kDlgcStatic;
      default:
        return kDlgcButton;
    }
  }

  LResult Handle(unsigned message, WParam wParam, LParam lParam) override {
    switch (message) {
      case kWmSetText: {
        // The base class handles the text first and its answer is kept; then the widget shows it.
        // A null text is shown as empty.
        const LResult stored = StandardControl::Handle(message, wParam, lParam);
        const char* text = ParamAs<const char>(lParam);
        ShowText(text != nullptr ? text : "");
        return stored;
      }
      case kBmGetCheck:
        return static_cast<LResult>(Check());
      case kBmSetCheck:
        SetCheck(wParam);
        return 0;
      case kBmGetState:
        // The check state fills the low two bits, 0x4 is added while pressed and 0x8 with the
        // focus: checked, pressed and focused gives 13.
        return static_cast<LResult>(Check() | (button_ != nullptr && button_->isDown() ? 0x4 : 0) |
                                    (widget_->hasFocus() ? 0x8 : 0));
      case kBmSetState:
        if (button_ != nullptr) {
          // Changes the pressed look without emitting clicked, so the parent gets no notification.
          button_->setDown(wParam != 0);
        }
        return 0;
      case kBmSetStyle:
        SetStyle(wParam);
        return 0;
      default:
        return StandardControl::Handle(message, wParam, lParam);
    }
  }

  // What a click does, for the mouse, the space bar and a mnemonic alike.
  void Click() {
    if (button_ != nullptr && button_->isEnabled()) {
      button_->click();
    }
  }

 private:
  // QGroupBox is no QAbstractButton and has a title instead of a text. Without a group box,
  // button_ is set.
  void ShowText(std::string_view text) {
    if (group_ != nullptr) {
      group_->setTitle(DisplayText(text));
    } else {
      button_->setText(DisplayText(text));
    }
  }

  unsigned Check() const {
    const auto* box = qobject_cast<const QCheckBox*>(button_);
    if (box != nullptr) {
      return FromQt(box->checkState());
    }
    // The kind is tested first because button_ is null for a group box. Push and owner-drawn
    // buttons answer unchecked.
    return kind_ == ButtonKind::kRadio && button_->isChecked() ? kBstChecked : kBstUnchecked;
  }

  void SetCheck(unsigned check) {
    if (auto* box = qobject_cast<QCheckBox*>(button_)) {
      // Qt would turn a two-state box into a three-state one if given the partial state, so such a
      // box gets a full mark instead.
      box->setCheckState(check == kBstIndeterminate && !box->isTristate() ? Qt::Checked
                                                                          : ToQt(check));
    } else if (kind_ == ButtonKind::kRadio) {
      button_->setChecked(check != kBstUnchecked);
    }
  }

  void SetStyle(unsigned buttonStyle) {
    // Replaces the type and keeps the other style bits. The widget and kind_ stay those made at
    // construction; just the default look of a push button follows.
    SetWindowStyle(window(), (style() & ~0x1Fu) | (buttonStyle & 0x1F));
    if (auto* push = qobject_cast<QPushButton*>(button_)) {
      push->setDefault((buttonStyle & 0x1F) == kBsDefPushButton);
    }
  }

  void Clicked() {
    if (kind_ == ButtonKind::kRadio && Automatic(style())) {
      for (const Hwnd member : GroupOf(window())) {
        // A group may hold other controls too, so the dialog code picks out the radio buttons
        // before their marks are cleared.
        if (member != window() &&
            (SendMessage(member, kWmGetDialogCode, 0, 0) & kDlgcRadioButton) != 0) {
          SendMessage(member, kBmSetCheck, kBstUnchecked, 0);
        }
      }
      button_->setChecked(true);
    }
    // Comes last, so that a parent reading the marks in its handler finds the group already
    // settled.
    Notify(kBnClicked);
  }

  ButtonKind kind_;
  // Points to the same object as button_ or group_, exactly one of which is set by the
  // constructor.
  QWidget* widget_ = nullptr;
  QAbstractButton* button_ = nullptr;
  QGroupBox* group_ = nullptr;
};

}  // namespace

bool ClickButton(Hwnd window) {
  auto* button = dynamic_cast<ButtonControl*>(FindStandardControl(window));
  if (button == nullptr) {
    return false;
  }
  // The answer is true even when Click does nothing, as for a disabled button or a group box.
  button->Click();
  return true;
}

void RegisterButtonClass() {
  RegisterStandardClassOf<ButtonControl>(kButtonClass);
}

}  // namespace platform::gui::qt
