/*
 * Puts a Qt text widget behind an edit window and translates between it and the window's messages.
 * The constructor picks QLineEdit or LinesWidget from the style, and later methods branch on which
 * of the two pointers is set. User input is checked before it enters the text, by TypingRule as
 * the field's validator or by LinesWidget's key and paste overrides; both are given the same
 * callback, which sends kEnMaxText. Qt's textChanged signal comes back to the parent as kEnChange
 * unless a QuietScope is open.
 */
#include "platform/gui/controls/qt/edit_control.h"

// The "EDIT" class: a one-line field (QLineEdit) or, with kEsMultiline, a
// text of many lines (QPlainTextEdit). The length limit holds the user's
// typing only: the program may set a longer text, as it could before.
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTextCursor>

#include <functional>

#include "platform/gui/controls/qt/standard_control.h"
#include "platform/gui/controls/qt/typing_rule.h"
#include "platform/gui/dialogs/dialog_template.h"
#include "platform/gui/windows/qt/qt_text.h"
#include "platform/gui/windows/window_messages.h"

namespace platform::gui::qt {

namespace {

// A text of many lines that keeps the user's typing and pasting within the
// limit and in the style's letter case.
class LinesWidget : public QPlainTextEdit {
 public:
  LinesWidget(std::uint32_t style, std::function<void()> full, QWidget* parent)
      : QPlainTextEdit(parent), style_(style), full_(std::move(full)) {}

  void SetLimit(int limit) { limit_ = limit; }

 protected:
  // The limit is tested first, then the letter case, and what is left goes to Qt. Keys without
  // printable text, such as Backspace or the arrows, skip both tests, so a full text can still be
  // edited. Return arrives as "\r" but is measured as "\n", the form PlatformLength counts as two
  // characters.
  void keyPressEvent(QKeyEvent* event) override {
    const QString typed = event->text();
    const bool newLine = typed == QStringLiteral("\r");
    if (((!typed.isEmpty() && typed.at(0).isPrint()) || newLine) &&
        !Fits(newLine ? QStringLiteral("\n") : typed)) {
      full_();
      return;
    }
    if (!typed.isEmpty() && typed.at(0).isPrint() && InStyleCase(typed, style_) != typed) {
      // Inserting the converted text here replaces Qt's own handling of the key; passing the event
      // on as well would enter the character twice.
      insertPlainText(InStyleCase(typed, style_));
      return;
    }
    QPlainTextEdit::keyPressEvent(event);
  }

  void insertFromMimeData(const QMimeData* source) override {
    // The case is changed before measuring, so that Fits sees exactly what would be inserted. A
    // paste that does not fit is refused whole, not cut to the room left.
    const QString pasted = InStyleCase(source->text(), style_);
    if (!Fits(pasted)) {
      full_();
      return;
    }
    insertPlainText(pasted);
  }

 private:
  // Lengths as the platform counted them, a line break as two characters.
  static qsizetype PlatformLength(const QString& text) {
    // toPlainText separates lines with "\n" but selectedText uses the paragraph separator, so both
    // are counted. "ab\ncd" has size 5 and one break, which makes 6.
    return text.size() + text.count(QLatin1Char('\n')) + text.count(QChar::ParagraphSeparator);
  }

  // The inserted text replaces the selection, so the selection's length comes off first: with 10
  // characters, 3 of them selected, typing one gives 8.
  bool Fits(const QString& inserted) const {
    const qsizetype before = PlatformLength(toPlainText());
    const qsizetype after =
        before - PlatformLength(textCursor().selectedText()) + PlatformLength(inserted);
    return !BreaksTextLimit(before, after, limit_);
  }

  std::uint32_t style_;
  std::function<void()> full_;
  int limit_ = kNoTextLimit;
};

// The low two bits hold one value, not separate flags, so they are masked and compared as a whole.
// A value that is neither centre nor right falls back to left.
Qt::Alignment AlignmentOf(std::uint32_t style) {
  switch (style & 0x03) {
    case kEsCenter:
      return Qt::AlignHCenter | Qt::AlignVCenter;
    case kEsRight:
      return Qt::AlignRight | Qt::AlignVCenter;
    default:
      return Qt::AlignLeft | Qt::AlignVCenter;
  }
}

class EditControl : public StandardControl {
 public:
  EditControl(Hwnd window, QWidget* parent, const CreateStruct& create)
      : StandardControl(window, create) {
    // Captures the window handle, not the control, and looks the control up when called. If no
    // edit control is found for the window by then, the call does nothing.
    const auto full = [window] {
      if (auto* control = dynamic_cast<EditControl*>(FindStandardControl(window))) {
        control->Notify(kEnMaxText);
      }
    };
    if ((create.style & kEsMultiline) != 0) {
      lines_ = new LinesWidget(create.style, full, parent);
      lines_->setReadOnly((create.style & kEsReadOnly) != 0);
      widget_ = lines_;
      QObject::connect(lines_, &QPlainTextEdit::textChanged, context(), [this] {
        if (!Quiet()) Notify(kEnChange);
      });
    } else {
      line_ = new QLineEdit(parent);
      rule_ = new TypingRule(line_, create.style, full);
      line_->setValidator(rule_);
      line_->setAlignment(AlignmentOf(create.style));
      line_->setReadOnly((create.style & kEsReadOnly) != 0);
      if ((create.style & kEsPassword) != 0) {
        line_->setEchoMode(QLineEdit::Password);
      }
      widget_ = line_;
      QObject::connect(line_, &QLineEdit::textChanged, context(), [this] {
        if (!Quiet()) Notify(kEnChange);
      });
    }
    FollowControlColours(widget_, *this, kCtlColorEdit, QPalette::Base, QPalette::Text);
    // Keeps the first text from being reported as a change: setText on the one-line field emits
    // textChanged, and SetText does not silence that itself.
    const QuietScope quiet(*this);
    SetText(ToQString(create.text));
  }

  WidgetParts Widgets() override { return {widget_, widget_}; }

  unsigned DialogCode() const override {
    unsigned code = kDlgcWantChars | kDlgcHasSetSel | kDlgcWantArrows;
    // Return is claimed from the dialog only by a text of many lines that has kEsWantReturn; a
    // one-line field ignores that style here.
    if (lines_ != nullptr && (style() & kEsWantReturn) != 0) {
      code |= kDlgcWantAllKeys;
    }
    return code;
  }

  LResult Handle(unsigned message, WParam wParam, LParam lParam) override {
    switch (message) {
      case kWmSetText: {
        const char* text = ParamAs<const char>(lParam);
        SetText(ToQString(text != nullptr ? text : ""));
        return 1;
      }
      case kWmGetText:
        return CopyOut(FromQString(Text()), wParam, lParam);
      case kWmSetFocus:
        Notify(kEnSetFocus);
        break;
      case kWmKillFocus:
        Notify(kEnKillFocus);
        break;
      case kEmLimitText:
        // Zero lifts the limit.
        SetLimit(wParam == 0 ? kNoTextLimit : wParam);
        return 0;
      case kEmGetSel:
        return Selection();
      case kEmSetSel:
        // The words are read as signed, so 0xFFFF becomes -1, which Select treats specially. A low
        // word of 0 with a high word of 0xFFFF thus selects the whole text.
        Select(static_cast<std::int16_t>(LowWord(lParam)),
               static_cast<std::int16_t>(HighWord(lParam)));
        return 1;
      case kEmGetModify:
        return Modified() ? 1 : 0;
      case kEmSetModify:
        SetModified(wParam != 0);
        return 0;
      case kEmSetReadOnly:
        if (line_ != nullptr) line_->setReadOnly(wParam != 0);
        if (lines_ != nullptr) lines_->setReadOnly(wParam != 0);
        // The window's style is changed along with the widget, so that the two agree on whether
        // the text is read-only.
        SetWindowStyle(window(), wParam != 0 ? style() | kEsReadOnly : style() & ~kEsReadOnly);
        return 1;
      default:
        break;
    }
    return StandardControl::Handle(message, wParam, lParam);
  }

 private:
  // Lines end in "\r\n" for the program, as they did on the platform.
  QString Text() const {
    if (line_ != nullptr) {
      return line_->text();
    }
    return lines_->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
  }

  // Programs set texts in the Windows way, lines ending in "\r\n". A
  // one-line field tells its parent of the change, as the platform's did.
  void SetText(const QString& text) {
    if (line_ != nullptr) {
      line_->setText(text);
      return;
    }
    // Unlike the one-line field, a text of many lines does not report a change the program makes.
    const QuietScope quiet(*this);
    QString plain = text;
    plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    lines_->setPlainText(plain);
  }

  void SetLimit(int limit) {
    if (rule_ != nullptr) rule_->SetLimit(limit);
    if (lines_ != nullptr) lines_->SetLimit(limit);
  }

  // Packs the start in the low word and the end in the high word, the layout kEmSetSel reads.
  // Without a selection both are the caret's position; QLineEdit gives -1 as selectionStart then,
  // so its cursor position is asked for instead.
  LResult Selection() const {
    int start = 0;
    int end = 0;
    if (line_ != nullptr) {
      start = line_->hasSelectedText() ? line_->selectionStart() : line_->cursorPosition();
      end = line_->hasSelectedText() ? line_->selectionEnd() : start;
    } else {
      const QTextCursor cursor = lines_->textCursor();
      start = cursor.selectionStart();
      end = cursor.selectionEnd();
    }
    return MakeLParam(static_cast<std::uint16_t>(start), static_cast<std::uint16_t>(end));
  }

  // An end of -1 selects to the end of the text; a start of -1 removes the
  // selection.
  void Select(int start, int end) {
    const int length =
        static_cast<int>(line_ != nullptr ? line_->text().size() : lines_->toPlainText().size());
    // With a text of 5 characters, (2, -1) becomes 2 to 5, and (9, 12) becomes 5 to 5, which
    // leaves the caret at the end with nothing selected.
    if (end < 0 || end > length) end = length;
    if (start < 0) {
      if (line_ != nullptr) line_->deselect();
      if (lines_ != nullptr) {
        // textCursor returns a copy, so a change to it takes effect only once it is set back.
        QTextCursor cursor = lines_->textCursor();
        cursor.clearSelection();
        lines_->setTextCursor(cursor);
      }
      return;
    }
    start = std::min(start, length);
    if (line_ != nullptr) {
      line_->setSelection(start, end - start);
      return;
    }
    QTextCursor cursor = lines_->textCursor();
    // The first call moves caret and anchor together; the second moves the caret alone, and the
    // stretch between them is the selection.
    cursor.setPosition(start);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    lines_->setTextCursor(cursor);
  }

  bool Modified() const {
    return line_ != nullptr ? line_->isModified() : lines_->document()->isModified();
  }

  void SetModified(bool modified) {
    if (line_ != nullptr) {
      line_->setModified(modified);
    } else {
      lines_->document()->setModified(modified);
    }
  }

  // Points to the same object as line_ or lines_, whichever the style called for; the other stays
  // null. rule_ is set only along with line_. The null checks above depend on this.
  QWidget* widget_ = nullptr;
  QLineEdit* line_ = nullptr;
  TypingRule* rule_ = nullptr;
  LinesWidget* lines_ = nullptr;
};

}  // namespace

void RegisterEditClass() {
  RegisterStandardClassOf<EditControl>(kEditClass);
}

}  // namespace platform::gui::qt
