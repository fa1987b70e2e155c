/*
 * Shows the topics of one help book in a single window, with contents and keyword lists that lead
 * to them. Lists, buttons and links go through ShowTopic, which records the topic being left and
 * then calls Display; GoBack calls Display directly, so going back records nothing. A current_ of
 * 0 means that no topic has been shown yet. SetBook comes first, since topics, titles and index
 * entries are read from the book.
 */
#include "platform/gui/services/qt/help_window.h"

#include <QDesktopServices>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSplitter>
#include <QTabWidget>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include <map>

namespace platform::gui::qt {
namespace {

QPointer<HelpWindow>& TheWindow() {
  // A QPointer turns null when its window is destroyed, so after a closed window has deleted
  // itself Instance makes a new one instead of returning a dangling pointer.
  static QPointer<HelpWindow> window;
  return window;
}

QString FromUtf8(const std::string& text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string ToUtf8(const QString& text) {
  return text.toUtf8().toStdString();
}

// List items carry their topic number under this role, so a click needs no lookup by label.
constexpr int kContextRole = Qt::UserRole;

}  // namespace

HelpWindow* HelpWindow::Instance() {
  if (TheWindow().isNull()) TheWindow() = new HelpWindow();
  return TheWindow();
}

HelpWindow* HelpWindow::Existing() {
  return TheWindow();
}

// The widgets are made without a parent; the layouts, tabs and splitter below hand them to the
// window, which deletes them with itself.
HelpWindow::HelpWindow()
    : tabs_(new QTabWidget),
      contentsList_(new QListWidget),
      search_(new QLineEdit),
      index_(new QListWidget),
      text_(new QTextBrowser) {
  setObjectName("VoldexHelpWindow");
  setAttribute(Qt::WA_DeleteOnClose);
  // Help is never the last window the program waits for.
  setAttribute(Qt::WA_QuitOnClose, false);
  resize(760, 540);

  auto* contentsButton = new QPushButton(tr("&Contents"));
  auto* indexButton = new QPushButton(tr("&Index"));
  auto* backButton = new QPushButton(tr("&Back"));
  backButton->setObjectName("helpBack");
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(contentsButton);
  buttons->addWidget(indexButton);
  buttons->addWidget(backButton);
  buttons->addStretch();

  contentsList_->setObjectName("helpContents");
  search_->setObjectName("helpSearch");
  search_->setPlaceholderText(tr("Type a word to look for"));
  search_->setClearButtonEnabled(true);
  index_->setObjectName("helpIndex");
  auto* indexPage = new QWidget;
  auto* indexLayout = new QVBoxLayout(indexPage);
  indexLayout->setContentsMargins(0, 0, 0, 0);
  indexLayout->addWidget(search_);
  indexLayout->addWidget(index_);
  tabs_->setObjectName("helpTabs");
  tabs_->addTab(contentsList_, tr("Contents"));
  tabs_->addTab(indexPage, tr("Index"));

  text_->setObjectName("helpText");
  // The browser must not load links itself; anchorClicked still fires and FollowLink decides.
  text_->setOpenLinks(false);

  auto* splitter = new QSplitter;
  splitter->addWidget(tabs_);
  splitter->addWidget(text_);
  splitter->setStretchFactor(1, 3);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(buttons);
  layout->addWidget(splitter);

  connect(contentsButton, &QPushButton::clicked, this, [this] { ShowTopic(contents_); });
  connect(indexButton, &QPushButton::clicked, this, [this] { ShowIndex(search_->text()); });
  connect(backButton, &QPushButton::clicked, this, &HelpWindow::GoBack);
  const auto showItem = [this](QListWidgetItem* item) {
    ShowTopic(item->data(kContextRole).toUInt());
  };
  // One double click can raise both signals. The second call finds the topic already current, so
  // ShowTopic adds no history entry.
  connect(contentsList_, &QListWidget::itemActivated, this, showItem);
  connect(contentsList_, &QListWidget::itemClicked, this, showItem);
  connect(index_, &QListWidget::itemActivated, this, showItem);
  connect(index_, &QListWidget::itemClicked, this, showItem);
  connect(search_, &QLineEdit::textChanged, this, &HelpWindow::FillIndex);
  connect(search_, &QLineEdit::returnPressed, this, [this] {
    if (index_->count() > 0) ShowTopic(index_->item(0)->data(kContextRole).toUInt());
  });
  connect(text_, &QTextBrowser::anchorClicked, this, &HelpWindow::FollowLink);
}

void HelpWindow::SetBook(std::shared_ptr<const HelpBook> book, std::uint32_t contents) {
  // Set before the early return, so the same book can be given another contents topic without
  // losing its history.
  contents_ = contents;
  if (book == book_) return;
  book_ = std::move(book);
  // The recorded numbers belong to the old book and could name other topics in the new one.
  history_.clear();
  current_ = 0;
  setWindowTitle(FromUtf8(book_->title()));
  contentsList_->clear();
  for (const HelpTopic& topic : book_->topics()) {
    auto* item = new QListWidgetItem(FromUtf8(topic.title), contentsList_);
    item->setData(kContextRole, topic.context);
  }
  // The search text survives a change of book, so the index is filled again from the new one.
  FillIndex(search_->text());
}

void HelpWindow::ShowTopic(std::uint32_t context) {
  if (!book_) return;
  if (book_->Find(context) == nullptr) context = contents_;
  // Must run before Display overwrites current_. With topic 5 shown and contents topic 1, asking
  // for an unknown 99 records 5 and shows 1.
  if (current_ != 0 && current_ != context) history_.push_back(current_);
  Display(context);
}

void HelpWindow::ShowIndex(const QString& text) {
  tabs_->setCurrentIndex(1);
  search_->setText(text);
  // setText signals only when the text differs, so the index is filled here as well.
  FillIndex(text);
  search_->setFocus();
  if (current_ == 0) Display(contents_);
}

void HelpWindow::Display(std::uint32_t context) {
  const HelpTopic* topic = book_->Find(context);
  if (topic == nullptr) return;
  current_ = context;
  text_->setHtml(FromUtf8("<h2>" + topic->title + "</h2>\n" + topic->html));
  setWindowTitle(FromUtf8(book_->title() + " - " + topic->title));
  // The selected row follows a topic reached by link, index or Back; the list sends no signals
  // meanwhile.
  const QSignalBlocker blocker(contentsList_);
  for (int row = 0; row < contentsList_->count(); ++row) {
    if (contentsList_->item(row)->data(kContextRole).toUInt() == context) {
      contentsList_->setCurrentRow(row);
    }
  }
}

void HelpWindow::FillIndex(const QString& text) {
  index_->clear();
  if (!book_) return;
  std::map<std::string, int> uses;
  const std::vector<HelpIndexEntry> entries = book_->SearchIndex(ToUtf8(text));
  // Counted before any label is made, because even the first entry of a repeated keyword needs its
  // topic title. Only entries matching the search count.
  for (const HelpIndexEntry& entry : entries) ++uses[entry.keyword];
  for (const HelpIndexEntry& entry : entries) {
    // A keyword of several topics names each of them.
    std::string label = entry.keyword;
    if (uses[entry.keyword] > 1) label += " - " + book_->Find(entry.context)->title;
    auto* item = new QListWidgetItem(FromUtf8(label), index_);
    item->setData(kContextRole, entry.context);
  }
}

void HelpWindow::GoBack() {
  if (history_.empty()) return;
  // After topics 1, 2 and 3 the history is 1, 2; going back shows 2 and leaves 1. ShowTopic would
  // record 3 again, and Back would swap between two topics.
  const std::uint32_t previous = history_.back();
  history_.pop_back();
  Display(previous);
}

void HelpWindow::FollowLink(const QUrl& link) {
  // A link such as "#12" has only a fragment and means topic 12; one whose fragment is no number
  // does nothing. Other links go to the desktop.
  if (link.scheme().isEmpty() && link.path().isEmpty()) {
    bool number = false;
    const std::uint32_t context = link.fragment().toUInt(&number);
    if (number) ShowTopic(context);
    return;
  }
  QDesktopServices::openUrl(link);
}

}  // namespace platform::gui::qt
