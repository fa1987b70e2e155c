/*
 * Answers help calls by finding the help file, loading its book and showing a topic or the index
 * in the help window or the web browser. ShowHelpFile packs its arguments into a HelpRequest for
 * the current engine, by default DesktopHelpEngine. That engine deals with quitting first, then
 * needs a book, then either notes a new contents topic or lets ChooseTarget turn the command into
 * something to show. Books and chosen contents topics are remembered per file path for as long as
 * the engine lives.
 */
#include "platform/gui/services/help_engine.h"

#include <QApplication>
#include <QDesktopServices>
#include <QUrl>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <vector>

#include "platform/dos/dos_path.h"
#include "platform/gui/modules/modules.h"
#include "platform/gui/services/help_book.h"
#include "platform/gui/services/qt/help_window.h"
#include "platform/gui/services/service_seam.h"
#include "platform/shell/message_box.h"
#include "platform/text/codepage.h"

namespace platform::gui {
namespace {

// What a help call asks to see: a topic, or the index searched for a text.
struct HelpTarget {
  // Has no meaning when index is set.
  std::uint32_t context = 0;
  bool index = false;
  std::string search;
};

HelpTarget TopicTarget(std::uint32_t context) {
  return {context, false, {}};
}

HelpTarget IndexTarget(std::string search) {
  return {0, true, std::move(search)};
}

std::optional<HelpTarget> ChooseTarget(const HelpBook& book, const HelpRequest& request,
                                       std::uint32_t contents) {
  // Callers pass Windows-1252 but a book's keywords are UTF-8, so the key is converted before it
  // is compared.
  const std::string key = Cp1252ToUtf8(request.key);
  switch (request.command) {
    case kHelpContext:
      // A number that the book lacks leads to the contents topic instead of failing the call.
      return TopicTarget(book.Find(request.data) != nullptr ? request.data : contents);
    case kHelpContents:
      return TopicTarget(contents);
    case kHelpKey: {
      const std::vector<const HelpTopic*> topics = book.TopicsForKeyword(key);
      // With no match or with several there is no single topic to open, so the user gets the index
      // searched for the key.
      if (topics.size() == 1) return TopicTarget(topics.front()->context);
      return IndexTarget(key);
    }
    case kHelpPartialKey: {
      // A text that leads to one topic only opens it at once.
      const std::vector<HelpIndexEntry> entries = book.SearchIndex(key);
      // Topics are compared, not entries counted: if "copy" and "copying" both lead to topic 1100,
      // the text "cop" opens it. An empty key matches the whole index and shows that, even in a
      // book with a single topic.
      const bool oneTopic = !key.empty() && !entries.empty() &&
                            std::ranges::all_of(entries, [&entries](const HelpIndexEntry& entry) {
                              return entry.context == entries.front().context;
                            });
      if (oneTopic) return TopicTarget(entries.front().context);
      return IndexTarget(key);
    }
    default:
      // Quitting and setting the contents do not get this far, as Help answers them itself.
      return std::nullopt;
  }
}

// A directory of the temporary directory that only this user can write: one
// that someone else made, or a link put there, is not used.
std::optional<std::filesystem::path> PrivateTemporaryDirectory() {
  std::error_code error;
  const std::filesystem::path directory =
      std::filesystem::temp_directory_path(error) / ("voldex-help-" + std::to_string(getuid()));
  if (error) return std::nullopt;
  // The result is not looked at, because the directory may remain from an earlier run; the checks
  // below decide whether it is used.
  mkdir(directory.c_str(), 0700);
  struct stat status {};
  // lstat looks at a link itself rather than at its goal. The mask 0077 covers the rights of group
  // and others, so a directory with mode 0755 is refused.
  if (lstat(directory.c_str(), &status) != 0 || !S_ISDIR(status.st_mode) ||
      status.st_uid != getuid() || (status.st_mode & 0077) != 0) {
    return std::nullopt;
  }
  return directory;
}

// The page for the web browser, rewritten only when the book changed.
std::optional<std::filesystem::path> ExportPage(const HelpBook& book,
                                                const std::filesystem::path& helpFile) {
  const std::optional<std::filesystem::path> directory = PrivateTemporaryDirectory();
  if (!directory) return std::nullopt;
  const std::filesystem::path page = *directory / (helpFile.stem().string() + ".html");
  const std::string html = book.ExportHtml();
  std::ifstream existing(page, std::ios::binary);
  // A missing page reads as an empty string, which never equals the exported HTML, so it gets
  // written.
  const std::string old((std::istreambuf_iterator<char>(existing)),
                        std::istreambuf_iterator<char>());
  if (old == html) return page;
  std::ofstream out(page, std::ios::binary | std::ios::trunc);
  out << html;
  return out.good() ? std::optional(page) : std::nullopt;
}

// The desktop's engine. Books are read again when their file changes.
class DesktopHelpEngine : public HelpEngine {
 public:
  bool Help(const HelpRequest& request) override {
    // The window and the browser call both need a running QApplication; without one the call fails
    // before anything is shown.
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) return false;
    // Comes before the file is looked up, so that help can be closed even when its file is gone.
    // It succeeds with no window open, too.
    if (request.command == kHelpQuit) {
      if (qt::HelpWindow* window = qt::HelpWindow::Existing()) window->close();
      return true;
    }
    const std::optional<std::filesystem::path> file = LocateHelpFile(request.helpFile);
    const std::shared_ptr<const HelpBook> book = file ? Book(*file) : nullptr;
    if (!book) {
      // The caller has no message of its own for this: help just would not come.
      MessageBox(request.owner, "The help file " + request.helpFile + " cannot be read.", "Help",
                 kMbOk | kMbIconExclamation);
      return false;
    }
    // Both maps use this path as their key, so different names for a file share an entry when they
    // resolve to the same path.
    const std::string key = file->string();
    if (request.command == kHelpSetContents) {
      if (book->Find(request.data) == nullptr) return false;
      // Shows nothing; the choice takes the place of the book's own contents topic in later calls
      // for this file.
      contents_[key] = request.data;
      return true;
    }
    const auto chosen = contents_.find(key);
    const std::uint32_t contents =
        chosen != contents_.end() ? chosen->second : book->Contents().context;
    const std::optional<HelpTarget> target = ChooseTarget(*book, request, contents);
    if (!target) return false;
    if (CurrentHelpDisplay() == HelpDisplay::kBrowser) return OpenInBrowser(*book, *file, *target);
    qt::HelpWindow* window = qt::HelpWindow::Instance();
    // The book goes in before the target, since the context number and the search text refer to
    // it.
    window->SetBook(book, contents);
    if (target->index) {
      window->ShowIndex(QString::fromStdString(target->search));
    } else {
      window->ShowTopic(target->context);
    }
    window->show();
    window->raise();
    window->activateWindow();
    return true;
  }

 private:
  struct LoadedBook {
    std::filesystem::file_time_type written;
    std::shared_ptr<const HelpBook> book;
  };

  std::shared_ptr<const HelpBook> Book(const std::filesystem::path& file) {
    std::error_code error;
    // Taken before loading, so that a change made during the load can show up as a different time
    // at the next call.
    const std::filesystem::file_time_type written = std::filesystem::last_write_time(file, error);
    if (error) return nullptr;
    LoadedBook& loaded = books_[file.string()];
    if (!loaded.book || loaded.written != written) {
      std::optional<HelpBook> book = HelpBook::Load(file);
      // The entry keeps its former state, so the next call tries to load again.
      if (!book) return nullptr;
      // A caller that still holds the former book keeps it alive through its shared pointer.
      loaded = {written, std::make_shared<const HelpBook>(std::move(*book))};
    }
    return loaded.book;
  }

  static bool OpenInBrowser(const HelpBook& book, const std::filesystem::path& file,
                            const HelpTarget& target) {
    const std::optional<std::filesystem::path> page = ExportPage(book, file);
    if (!page) return false;
    QUrl url = QUrl::fromLocalFile(QString::fromStdString(page->string()));
    // These are the ids that ExportHtml gives its sections, for example "#1100". The search text
    // is not passed on; the browser shows the whole index.
    url.setFragment(target.index ? QString("index") : QString::number(target.context));
    return QDesktopServices::openUrl(url);
  }

  std::map<std::string, LoadedBook> books_;
  std::map<std::string, std::uint32_t> contents_;
};

ServiceSeam<HelpEngine, DesktopHelpEngine>& Engines() {
  static ServiceSeam<HelpEngine, DesktopHelpEngine> seam;
  return seam;
}

// The environment is read once, at the first call. SetHelpDisplay assigns through the same
// reference, so its value replaces the one from the environment; an unset variable or any other
// word means the window.
HelpDisplay& Display() {
  static HelpDisplay display = [] {
    const char* setting = std::getenv("VOLDEX_HELP");
    return setting != nullptr && std::string_view(setting) == "browser" ? HelpDisplay::kBrowser
                                                                        : HelpDisplay::kWindow;
  }();
  return display;
}

// With the error_code form a missing or unreadable path gives false instead of an exception.
bool IsRegularFile(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::is_regular_file(path, error);
}

}  // namespace

void SetHelpEngine(HelpEngine* engine) {
  Engines().Install(engine);
}

HelpEngine& HelpEngines() {
  return Engines().Current();
}

void SetHelpDisplay(HelpDisplay display) {
  Display() = display;
}

HelpDisplay CurrentHelpDisplay() {
  return Display();
}

std::optional<std::filesystem::path> LocateHelpFile(std::string_view helpFile) {
  if (helpFile.empty()) return std::nullopt;
  if (helpFile.starts_with('/')) {
    // An absolute host path gets this one try and does not go on to the DOS lookup.
    std::filesystem::path host(Cp1252ToUtf8(helpFile));
    return IsRegularFile(host) ? std::optional(host) : std::nullopt;
  }
  std::filesystem::path host;
  if (dos::ResolveDosPath(helpFile, dos::PathUse::kExisting, host) == dos::kNoError &&
      IsRegularFile(host)) {
    return host;
  }
  // A name with a drive or directory says where the file is, so only a bare one gets a second try:
  // "C:\HELP\X.HLP" ends here, while "X.HLP" is looked for beside the program.
  const bool bareName = helpFile.find_first_of(":\\/") == std::string_view::npos;
  if (!bareName) return std::nullopt;
  host = ProgramDirectory() / Cp1252ToUtf8(helpFile);
  return IsRegularFile(host) ? std::optional(host) : std::nullopt;
}

bool ShowHelpFile(Hwnd owner, std::string_view helpFile, unsigned command, std::uint32_t data) {
  // The key stays empty, so a keyword command sent through this overload shows the index.
  return HelpEngines().Help({owner, std::string(helpFile), command, data, {}});
}

bool ShowHelpFile(Hwnd owner, std::string_view helpFile, unsigned command, std::string_view key) {
  return HelpEngines().Help({owner, std::string(helpFile), command, 0, std::string(key)});
}

}  // namespace platform::gui
