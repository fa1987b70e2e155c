/*
 * Checks the typing in a one-line field against its letter case and length limit, comparing with
 * the length that textChanged last reported.
 */
#include "platform/gui/controls/qt/typing_rule.h"

#include <utility>

#include "platform/gui/windows/window_messages.h"

namespace platform::gui::qt {

QString InStyleCase(QString text, std::uint32_t style) {
  // Upper case wins when both styles are set.
  if ((style & kEsUppercase) != 0) {
    return text.toUpper();
  }
  return (style & kEsLowercase) != 0 ? text.toLower() : text;
}

bool BreaksTextLimit(qsizetype before, qsizetype after, int limit) {
  // With a limit of 5, going from 8 to 7 passes, from 5 to 6 does not.
  return after > limit && after > before;
}

TypingRule::TypingRule(QLineEdit* edit, std::uint32_t style, std::function<void()> full)
    : QValidator(edit), style_(style), full_(std::move(full)), length_(edit->text().size()) {
  connect(edit, &QLineEdit::textChanged, this,
          [this](const QString& text) { length_ = text.size(); });
}

QValidator::State TypingRule::validate(QString& input, int&) const {
  // The case comes first because it can change the length: "ß" becomes "SS".
  input = InStyleCase(input, style_);
  if (BreaksTextLimit(length_, input.size(), limit_)) {
    full_();
    return Invalid;
  }
  return Acceptable;
}

}  // namespace platform::gui::qt
