/*
 * Builds dialogs from templates and runs them, either in a nested event loop until EndDialog
 * (Execute) or as a window that stays open beside the others (Create). Keys enter through
 * HandleDialogKey and turn into focus moves or kWmCommand messages. A FocusWatch on each control
 * made from the template reports arriving focus, so that the default button can follow it. Two
 * members share that work: defaultId_ names the dialog's own default, currentDefault_ is the
 * button that holds the role at the moment.
 */
#include "platform/gui/dialogs/dialog.h"

#include "platform/gui/drawing/system_colours.h"

#include <QEventLoop>
#include <QWidget>

#include <algorithm>
#include <cctype>

#include "platform/gui/controls/controls.h"
#include "platform/gui/controls/qt/button_control.h"
#include "platform/gui/controls/qt/standard_control.h"
#include "platform/gui/drawing/fonts.h"
#include "platform/gui/drawing/qt/qt_font.h"
#include "platform/gui/windows/application.h"
#include "platform/gui/windows/qt/qt_windows.h"
#include "platform/gui/windows/window_messages.h"
#include "platform/text/codepage.h"

namespace platform::gui {

namespace {

LResult DialogProcedure(Hwnd window, unsigned message, WParam wParam, LParam lParam) {
  switch (message) {
    // Make moves the focus to the first control only when the answer is not 0.
    case kWmInitDialog:
      return 1;
    case kWmEraseBackground: {
      DeviceContext* dc = ParamAs<DeviceContext>(wParam);
      if (dc == nullptr) {
        return 0;
      }
      // The dialog asks itself for its colour with the message its controls send, so one handler
      // can colour them all. No answer means the button face colour; a hollow brush paints
      // nothing, yet the background counts as erased.
      const LResult answer =
          SendMessage(window, kWmCtlColor, wParam,
                      MakeLParam(window, static_cast<std::uint16_t>(kCtlColorDialog)));
      const Brush brush =
          BrushOfControlColourAnswer(answer).value_or(Brush{.colour = system_colour::kButtonFace});
      if (!brush.hollow) {
        dc->FillRect(GetClientRect(window), brush);
      }
      return 1;
    }
    case kWmClose:
      // Closing a dialog is cancelling it.
      SendMessage(
          window, kWmCommand, kIdCancel,
          MakeLParam(GetDlgItem(window, kIdCancel), static_cast<std::uint16_t>(kBnClicked)));
      return 0;
    default:
      return DefWindowProc(window, message, wParam, lParam);
  }
}

void RegisterDialogClass() {
  // The static's initialiser registers the class on the first call; later calls find it done.
  static const bool registered = [] {
    WindowClass dialogClass;
    dialogClass.name = kDialogClass;
    dialogClass.procedure = DialogProcedure;
    dialogClass.style = kCsDblClks;
    return RegisterWindowClass(dialogClass);
  }();
  static_cast<void>(registered);
}

// The template's font: its point size at 96 dots per inch.
Font DialogFont(const DialogTemplate& source) {
  Font font;
  font.face = source.fontFace != nullptr ? source.fontFace : "MS Sans Serif";
  // Adding 36, half of 72, rounds to the nearest pixel: 8 points give (768 + 36) / 72 = 11, so the
  // height is -11. A negative height means the size of the characters rather than of the whole
  // cell.
  font.height = -((source.pointSize * 96 + 36) / 72);
  return font;
}

// A place and a size in dialog units as pixels, each number converted on
// its own as the platform did, so that equal sizes stay equal wherever
// they lie.
Rect ToPixels(int x, int y, int cx, int cy) {
  const Rect place = DialogUnitsToPixels({x, y, x, y});
  const Rect size = DialogUnitsToPixels({0, 0, cx, cy});
  return {place.left, place.top, place.left + size.right, place.top + size.bottom};
}

unsigned DialogCodeOf(Hwnd control) {
  return static_cast<unsigned>(SendMessage(control, kWmGetDialogCode, 0, 0));
}

bool IsPushButton(unsigned code) {
  return (code & (kDlgcDefPushButton | kDlgcUndefPushButton)) != 0;
}

// Looks at the control's own style bit, since Make searches for the first control while the dialog
// itself is still hidden.
bool Reachable(Hwnd control) {
  return (GetWindowStyle(control) & kWsVisible) != 0 && IsWindowEnabled(control);
}

// The step to the next (or previous) control among the candidates, going
// round from the control (from the first when it is not among them), that
// passes the test.
template <typename Test>
Hwnd NextAmong(const std::vector<Hwnd>& candidates, Hwnd control, bool previous, Test passes) {
  const auto count = static_cast<int>(candidates.size());
  if (count == 0) {
    return 0;
  }
  const auto at = std::ranges::find(candidates, control);
  // The start lies one step outside the list when the control is not in it, so that the first step
  // lands on the first or, going back, the last candidate.
  const int start =
      at != candidates.end() ? static_cast<int>(at - candidates.begin()) : (previous ? count : -1);
  for (int step = 1; step <= count; ++step) {
    // The second "+ count" brings negative remainders back into range: from 0 back among 4 gives
    // -1, then 3. The last step reaches the control itself, which is returned when it alone
    // passes.
    const int index = ((start + (previous ? -step : step)) % count + count) % count;
    if (passes(candidates[index])) {
      return candidates[index];
    }
  }
  return 0;
}

// The letter after the single "&" of a text, 0 when it has none.
char MnemonicOf(std::string_view text) {
  // A doubled "&" is skipped as a pair, so "A&&B&C" gives 'C'. The bound leaves out an "&" at the
  // very end, which has no letter after it.
  for (std::size_t i = 0; i + 1 < text.size(); ++i) {
    if (text[i] == '&') {
      if (text[i + 1] != '&') {
        return static_cast<char>(std::toupper(static_cast<unsigned char>(text[i + 1])));
      }
      ++i;
    }
  }
  return 0;
}

// Moves the focus as the dialog manager does: an edit field gets all its
// text selected.
void FocusControl(Hwnd control) {
  SetFocus(control);
  if (GetClassName(control) == kEditClass) {
    SendMessage(control, kEmSetSel, 0, MakeLParam(0, 0xFFFF));
  }
}

void Command(Hwnd dialog, int id, Hwnd control) {
  SendMessage(dialog, kWmCommand, static_cast<WParam>(id),
              MakeLParam(control, static_cast<std::uint16_t>(kBnClicked)));
}

}  // namespace

// Sees the focus arrive at one of the dialog's controls, so that the
// default push button can follow it.
class DialogWindow::FocusWatch : public MessageHandler {
 public:
  // Puts the watch in front of the control's present handler, which is kept so that messages still
  // reach it.
  FocusWatch(DialogWindow& dialog, Hwnd control)
      : dialog_(dialog), previous_(SetMessageHandler(control, this)) {}

  LResult HandleMessage(Hwnd window, unsigned message, WParam wParam, LParam lParam) override {
    const LResult result = previous_ != nullptr
                               ? previous_->HandleMessage(window, message, wParam, lParam)
                               : CallClassProcedure(window, message, wParam, lParam);
    // The control has dealt with the message by now and may have been destroyed by it, possibly
    // with the dialog and this watch. The window is therefore tested before dialog_ is touched.
    if (message == kWmSetFocus && IsWindow(window)) {
      dialog_.FocusMovedTo(window);
    }
    return result;
  }

 private:
  DialogWindow& dialog_;
  MessageHandler* previous_;
};

struct DialogWindow::ModalLoop {
  QEventLoop loop;
};

DialogWindow::DialogWindow(std::string templateName) : templateName_(std::move(templateName)) {}

DialogWindow::DialogWindow(std::uint16_t templateNumber) : templateNumber_(templateNumber) {}

DialogWindow::~DialogWindow() {
  // The window has to go while the members still exist: its controls call the watches, and its key
  // handler is this object.
  Destroy();
}

int DialogWindow::Execute(Hwnd owner) {
  if (handle() != 0) {
    return -1;
  }
  modal_ = true;
  // Read before the owner is disabled, which can already take the focus away.
  const Hwnd focusBefore = GetFocus();
  // The owner is disabled first, so that the focus it loses does not take
  // away the focus the dialog gives its first control.
  const bool ownerWasDisabled = owner != 0 && EnableWindow(owner, false);
  if (Make(owner) == nullptr) {
    if (owner != 0 && !ownerWasDisabled) {
      EnableWindow(owner, true);
    }
    modal_ = false;
    return -1;
  }
  // A handler of kWmInitDialog may have called EndDialog already. There was no loop to leave then,
  // so only ended_ tells of it, and a loop started now would wait for an exit that has passed.
  if (!ended_ && IsWindow(handle())) {
    ShowWindow(handle(), kSwShow);
    ModalLoop modal;
    loop_ = &modal;
    modal.loop.exec();
    loop_ = nullptr;
  }
  // The owner is enabled before the dialog goes, so that it can take the activation back. An owner
  // that was disabled beforehand stays so.
  if (owner != 0 && !ownerWasDisabled) {
    EnableWindow(owner, true);
  }
  Destroy();
  if (IsWindow(focusBefore)) {
    SetFocus(focusBefore);
  }
  modal_ = false;
  // A dialog whose window was destroyed without EndDialog counts as cancelled.
  return ended_ ? result_ : kIdCancel;
}

bool DialogWindow::Create(Hwnd owner) {
  const DialogTemplate* source = handle() == 0 ? Make(owner) : nullptr;
  if (source == nullptr) {
    return false;
  }
  if ((source->style & kWsVisible) != 0) {
    ShowWindow(handle(), kSwShow);
  }
  // Handlers that run while the dialog is shown may have ended it, so the window is tested once
  // more.
  return IsWindow(handle());
}

void DialogWindow::EndDialog(int result) {
  result_ = result;
  ended_ = true;
  // A modeless dialog goes at once. A modal one only leaves its loop, and Execute destroys the
  // window after that; before the loop runs, ended_ alone keeps the request.
  if (!modal_) {
    Destroy();
  } else if (loop_ != nullptr) {
    loop_->loop.exit(0);
  }
}

const DialogTemplate* DialogWindow::Make(Hwnd owner) {
  const DialogTemplate* source = templateName_.empty() ? FindDialogTemplate(templateNumber_)
                                                       : FindDialogTemplate(templateName_);
  if (source == nullptr) {
    return nullptr;
  }
  RegisterStandardControlClasses();
  RegisterDialogClass();
  // The state of an earlier run is cleared, so that the same object can be shown again.
  ended_ = false;
  defaultId_ = 0;
  currentDefault_ = 0;

  const Rect place = ToPixels(source->x, source->y, source->cx, source->cy);
  Point origin{place.left, place.top};
  if (owner != 0 && (source->style & kDsAbsAlign) == 0) {
    origin = ClientToScreen(owner, origin);
  }
  // The window is made hidden, and shown by Execute or Create once its controls exist. Create
  // reads the visible bit from the template, not from this reduced style.
  const std::uint32_t style = source->style & ~static_cast<std::uint32_t>(kWsChild | kWsVisible);
  const Rect rect{origin.x, origin.y, origin.x + place.Width(), origin.y + place.Height()};
  if (!WindowObject::Create(kDialogClass, Utf8ToCp1252(source->caption), style, rect, owner, 0)) {
    return nullptr;
  }
  SetDialogKeyHandler(handle(), this);
  if (QWidget* frame = qt::FrameWidget(handle())) {
    frame->setFont(qt::ToQFont(DialogFont(*source)));
  }
  if (!MakeControls(*source)) {
    Destroy();
    return nullptr;
  }
  const Hwnd first = GetNextDlgTabItem(handle(), 0, false);
  // The send stands first in the condition so that the message goes out even without a tab stop.
  // The handler may destroy the control or the whole dialog, hence the tests after it.
  if (SendMessage(handle(), kWmInitDialog, first, 0) != 0 && first != 0 && IsWindow(first)) {
    FocusControl(first);
  }
  return IsWindow(handle()) ? source : nullptr;
}

bool DialogWindow::MakeControls(const DialogTemplate& source) {
  for (const DialogControlTemplate& control : source.controls) {
    const Rect rect = ToPixels(control.x, control.y, control.cx, control.cy);
    const Hwnd made = CreateWindow(control.className, Utf8ToCp1252(control.text),
                                   control.style | kWsChild, rect, handle(), control.id);
    if (made == 0) {
      return false;
    }
    watches_.push_back(std::make_unique<FocusWatch>(*this, made));
    // The first default push button in template order becomes the dialog's default; later ones do
    // not replace it.
    if (defaultId_ == 0 && (DialogCodeOf(made) & kDlgcDefPushButton) != 0) {
      defaultId_ = control.id;
      currentDefault_ = made;
    }
  }
  return true;
}

LResult DialogWindow::UnhandledCommand(int id, unsigned notification, Hwnd control) {
  // Clicks on OK and Cancel that the program leaves unhandled end the dialog with the button's ID
  // as result. Escape and kWmClose get here too, as both send the kIdCancel command.
  if ((id == kIdOk || id == kIdCancel) && notification == kBnClicked) {
    EndDialog(id);
    return 0;
  }
  return WindowObject::UnhandledCommand(id, notification, control);
}

LResult DialogWindow::WindowProc(unsigned message, WParam wParam, LParam lParam) {
  switch (message) {
    case kDmGetDefId:
      // The low word holds the ID and the high word the mark that there is one; without a default
      // the whole answer is 0.
      return defaultId_ != 0 ? MakeLParam(static_cast<std::uint16_t>(defaultId_), kDcHasDefId) : 0;
    case kDmSetDefId: {
      defaultId_ = wParam;
      // A push button with the focus stays the default until the focus
      // leaves it.
      const Hwnd focus = GetFocus();
      // In that case only defaultId_ changes now, and FocusMovedTo applies it when the focus
      // reaches a control that is no push button.
      if (!(IsChild(handle(), focus) && IsPushButton(DialogCodeOf(focus)))) {
        MoveDefaultTo(GetDlgItem(handle(), defaultId_));
      }
      return 1;
    }
    default:
      return WindowObject::WindowProc(message, wParam, lParam);
  }
}

void DialogWindow::WindowGone() {
  watches_.clear();
  // A window destroyed by other means than EndDialog must still end the loop, or Execute would
  // never return.
  if (loop_ != nullptr) {
    loop_->loop.exit(0);
  }
}

bool DialogWindow::HandleDialogKey(Hwnd, Hwnd control, const KeyStroke& key) {
  switch (key.virtualKey) {
    case kVkTab:
      if (key.control || key.alt) {
        return false;
      }
      if (const Hwnd next = GetNextDlgTabItem(handle(), control, key.shift)) {
        FocusControl(next);
      }
      return true;
    case kVkReturn:
      PressDefault();
      return true;
    case kVkEscape:
      Command(handle(), kIdCancel, GetDlgItem(handle(), kIdCancel));
      return true;
    case kVkLeft:
    case kVkUp:
    case kVkRight:
    case kVkDown: {
      const bool previous = key.virtualKey == kVkLeft || key.virtualKey == kVkUp;
      const Hwnd next = GetNextDlgGroupItem(handle(), control, previous);
      // With no other control in the group to go to, the key is used up without effect.
      if (next == 0 || next == control) {
        return true;
      }
      FocusControl(next);
      // Moving onto an automatic radio button chooses it.
      if ((GetWindowStyle(next) & 0x1F) == kBsAutoRadioButton) {
        qt::ClickButton(next);
      }
      return true;
    }
    default:
      break;
  }
  // Letters and digits have their own character as virtual key code.
  char letter = static_cast<char>(key.character);
  if (letter == 0 && ((key.virtualKey >= '0' && key.virtualKey <= '9') ||
                      (key.virtualKey >= 'A' && key.virtualKey <= 'Z'))) {
    letter = static_cast<char>(key.virtualKey);
  }
  // The letter is raised to upper case to match what MnemonicOf returns. Alt is not required, but
  // Ctrl rules a mnemonic out.
  return letter != 0 && !key.control &&
         Mnemonic(control, static_cast<char>(std::toupper(static_cast<unsigned char>(letter))));
}

bool DialogWindow::Mnemonic(Hwnd control, char letter) {
  const std::vector<Hwnd> controls = GetChildWindows(handle());
  // The search starts after the given control, so pressing a letter again can move on to the next
  // control that shares it.
  const Hwnd found = NextAmong(controls, control, false, [letter](Hwnd candidate) {
    return Reachable(candidate) && MnemonicOf(GetWindowText(candidate)) == letter;
  });
  if (found == 0) {
    return false;
  }
  const unsigned code = DialogCodeOf(found);
  if ((code & kDlgcStatic) != 0) {
    // A label names the control that follows it.
    const Hwnd next = NextAmong(controls, found, false, [](Hwnd candidate) {
      // Further labels and controls that are hidden or disabled are passed over.
      return Reachable(candidate) && (DialogCodeOf(candidate) & kDlgcStatic) == 0;
    });
    if (next != 0) {
      FocusControl(next);
    }
  } else if (IsPushButton(code)) {
    // A push button sends its command without taking the focus.
    Command(handle(), GetDlgCtrlID(found), found);
  } else {
    FocusControl(found);
    qt::ClickButton(found);
  }
  return true;
}

void DialogWindow::PressDefault() {
  // The button holding the role now comes first, then the dialog's default ID, then kIdOk. The
  // command is sent even when no control has that ID, with 0 as the control; only a disabled
  // button stops it, with a beep.
  Hwnd button = IsWindow(currentDefault_) ? currentDefault_ : 0;
  int id = button != 0 ? GetDlgCtrlID(button) : defaultId_;
  if (button == 0) {
    if (id == 0) {
      id = kIdOk;
    }
    button = GetDlgItem(handle(), id);
  }
  if (button != 0 && !IsWindowEnabled(button)) {
    MessageBeep();
    return;
  }
  Command(handle(), id, button);
}

void DialogWindow::FocusMovedTo(Hwnd control) {
  if (IsPushButton(DialogCodeOf(control))) {
    MoveDefaultTo(control);
  } else {
    // Away from push buttons the role returns to the dialog's own default, or to none when there
    // is no ID.
    MoveDefaultTo(defaultId_ != 0 ? GetDlgItem(handle(), defaultId_) : 0);
  }
}

void DialogWindow::MoveDefaultTo(Hwnd button) {
  if (button == currentDefault_) {
    return;
  }
  // The old button may be gone already, and is restyled only if it still reports itself as
  // default. It loses the look before the new one gets it, so two buttons do not show it together.
  if (IsWindow(currentDefault_) && (DialogCodeOf(currentDefault_) & kDlgcDefPushButton) != 0) {
    SendMessage(currentDefault_, kBmSetStyle, kBsPushButton, 1);
  }
  if (button != 0 && (DialogCodeOf(button) & kDlgcUndefPushButton) != 0) {
    SendMessage(button, kBmSetStyle, kBsDefPushButton, 1);
  }
  // Recorded even when the button needed no restyling, because PressDefault goes by this member.
  currentDefault_ = button;
}

Hwnd GetNextDlgTabItem(Hwnd dialog, Hwnd control, bool previous) {
  // A control of 0 is in no list, so the search yields the first tab stop or, going back, the
  // last.
  return NextAmong(GetChildWindows(dialog), control, previous, [](Hwnd candidate) {
    return (GetWindowStyle(candidate) & kWsTabStop) != 0 && Reachable(candidate);
  });
}

Hwnd GetNextDlgGroupItem(Hwnd dialog, Hwnd control, bool previous) {
  // Only direct children of the dialog have a group here; for others the answer is 0.
  if (GetParent(control) != dialog) {
    return 0;
  }
  return NextAmong(qt::GroupOf(control), control, previous, Reachable);
}

}  // namespace platform::gui
