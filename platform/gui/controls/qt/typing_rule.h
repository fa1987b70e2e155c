#pragma once

// Private to the windowing layer: the length limit and letter case of the
// text the user types into a one-line field of an edit or combo box.
#include <QLineEdit>
#include <QString>
#include <QValidator>

#include <cstdint>
#include <functional>

namespace platform::gui::qt {

// The platform's limit when none was set: what a word can count.
inline constexpr int kNoTextLimit = 0xFFFF;

// The text in the letter case the edit style asks for.
QString InStyleCase(QString text, std::uint32_t style);

// Whether a change from one length to another breaks the limit: a text
// that the program made longer than the limit may still be shortened.
bool BreaksTextLimit(qsizetype before, qsizetype after, int limit);

// Keeps the user's typing within the limit and in the style's letter case;
// calls full when it refuses a change for the limit. The program's own
// texts (setText) pass unchecked.
class TypingRule : public QValidator {
 public:
  TypingRule(QLineEdit* edit, std::uint32_t style, std::function<void()> full);

  void SetLimit(int limit) { limit_ = limit; }
  State validate(QString& input, int& position) const override;

 private:
  std::uint32_t style_;
  std::function<void()> full_;
  int limit_ = kNoTextLimit;
  // The length of the text before the change being checked: the field
  // holds the new text already while it asks.
  qsizetype length_ = 0;
};

}  // namespace platform::gui::qt
