/*
 * Shows a modal Qt message box for a set of flags and answers with the button the user chose. The
 * flags pick an icon and a list of answers, and each answer becomes a Qt button that is remembered
 * by its pointer. After the box closes, the clicked pointer leads back to the answer. The escape
 * answer is worked out before the box runs, because it also decides whether Escape and the close
 * button work.
 */
#include "platform/gui/services/qt_message_box.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>

#include <map>
#include <optional>
#include <span>

#include "platform/gui/windows/qt/owner_window.h"
#include "platform/gui/windows/qt/qt_text.h"

namespace platform::gui {

namespace {

QMessageBox::Icon IconOf(unsigned flags) {
  // Only bits 4 to 7 select the icon, so flags of 0x124 are looked up as 0x20.
  switch (flags & 0xF0) {
    case kMbIconStop:
      return QMessageBox::Critical;
    case kMbIconQuestion:
      return QMessageBox::Question;
    case kMbIconExclamation:
      return QMessageBox::Warning;
    case kMbIconInformation:
      return QMessageBox::Information;
    default:
      return QMessageBox::NoIcon;
  }
}

QMessageBox::StandardButton StandardButtonOf(MessageBoxAnswer answer) {
  switch (answer) {
    case kIdCancel:
      return QMessageBox::Cancel;
    case kIdRetry:
      return QMessageBox::Retry;
    case kIdYes:
      return QMessageBox::Yes;
    case kIdNo:
      return QMessageBox::No;
    case kIdOk:
      break;
  }
  return QMessageBox::Ok;
}

// The button Escape and the window's close button choose: Cancel when the
// box has one, else OK when the box has one; none for Yes/No.
std::optional<MessageBoxAnswer> EscapeAnswer(std::span<const MessageBoxAnswer> buttons) {
  // The wanted answer is the outer loop, so Cancel wins wherever it stands: OK, Cancel gives
  // Cancel, not OK.
  for (const MessageBoxAnswer wanted : {kIdCancel, kIdOk}) {
    for (const MessageBoxAnswer button : buttons) {
      if (button == wanted) return button;
    }
  }
  return std::nullopt;
}

// A box that, without an escape button, ignores Escape and the window's
// close button instead of letting Qt pick an answer.
class AnswerOnlyBox : public QMessageBox {
 public:
  using QMessageBox::QMessageBox;
  void SetEscapable(bool escapable) { escapable_ = escapable; }

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    if (!escapable_ && event->key() == Qt::Key_Escape) {
      // Accepting the key without passing it on keeps QMessageBox from acting on it; in a Yes/No
      // box Qt would otherwise take No as the escape button.
      event->accept();
      return;
    }
    QMessageBox::keyPressEvent(event);
  }
  void closeEvent(QCloseEvent* event) override {
    if (!escapable_) {
      event->ignore();
      return;
    }
    QMessageBox::closeEvent(event);
  }

 private:
  bool escapable_ = true;
};

}  // namespace

int QtMessageBox::Show(Hwnd owner, std::string_view text, std::string_view caption,
                       unsigned flags) {
  AnswerOnlyBox box(qt::OwnerWindow(owner));
  box.setIcon(IconOf(flags));
  box.setWindowTitle(qt::ToQString(caption));
  // Message texts are plain: "<" and ">" are characters, not markup.
  box.setTextFormat(Qt::PlainText);
  box.setText(qt::ToQString(WithLineBreaks(text)));

  const std::span<const MessageBoxAnswer> buttons = ButtonsOf(flags);
  std::map<const QAbstractButton*, MessageBoxAnswer> answers;
  for (const MessageBoxAnswer answer : buttons) {
    // clickedButton() reports a pointer, so the pointer is the key back to the answer.
    answers[box.addButton(StandardButtonOf(answer))] = answer;
  }
  // The list must hold at least one button, since front() is read here and in the fallback at the
  // end.
  box.setDefaultButton(StandardButtonOf(buttons.front()));
  const std::optional<MessageBoxAnswer> escape = EscapeAnswer(buttons);
  box.SetEscapable(escape.has_value());
  if (escape) box.setEscapeButton(StandardButtonOf(*escape));

  box.exec();
  // A box that closes without a known button being clicked answers as Escape would, or with the
  // first button when there is no escape answer.
  const auto clicked = answers.find(box.clickedButton());
  if (clicked != answers.end()) return clicked->second;
  return escape.value_or(buttons.front());
}

void QtMessageBox::Beep() {
  QApplication::beep();
}

}  // namespace platform::gui
