#pragma once

// Private to the windowing layer: the help engine's window.
#include <QWidget>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/gui/services/help_book.h"

class QLineEdit;
class QListWidget;
class QTabWidget;
class QTextBrowser;
class QUrl;

namespace platform::gui::qt {

// One window for all help: a topic on the right, the book's contents and its
// searchable keyword index on the left, and a way back through the topics
// seen. It deletes itself when closed and never keeps the program running.
class HelpWindow : public QWidget {
  Q_OBJECT

 public:
  // The window, made on first use.
  static HelpWindow* Instance();
  // The window if there is one.
  static HelpWindow* Existing();

  // The book to show and its contents topic; the history starts anew when
  // the book changes.
  void SetBook(std::shared_ptr<const HelpBook> book, std::uint32_t contents);
  // The topic, or the contents topic when the book has none of that number.
  void ShowTopic(std::uint32_t context);
  // The index, searched for text, with the focus in the search field.
  void ShowIndex(const QString& text);
  std::uint32_t CurrentTopic() const { return current_; }

 private:
  HelpWindow();

  void Display(std::uint32_t context);
  void FillIndex(const QString& text);
  void GoBack();
  void FollowLink(const QUrl& link);

  std::shared_ptr<const HelpBook> book_;
  std::uint32_t contents_ = 0;
  std::uint32_t current_ = 0;
  std::vector<std::uint32_t> history_;
  QTabWidget* tabs_;
  QListWidget* contentsList_;
  QLineEdit* search_;
  QListWidget* index_;
  QTextBrowser* text_;
};

}  // namespace platform::gui::qt
