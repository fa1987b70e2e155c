/*
 * Checks help shown through gui::ShowHelpFile, from the call down to the widgets, message boxes or
 * browser URLs that result. The fixture writes a small book into a temporary directory, and the
 * tests send commands against it, then look up the window's parts by object name and compare their
 * text. The help window, the display mode, the program directory and the installed engine are
 * process-wide, so the fixture or the test puts each back before the next test runs. The last test
 * swaps the engine for a recorder and checks only what reaches it.
 */
#include "platform/gui/services/help_engine.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDesktopServices>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTextBrowser>
#include <QUrl>

#include <unistd.h>

#include <fstream>

#include "platform/dos/drive_table.h"
#include "platform/gui/modules/modules.h"
#include "tests/gui/scoped_search_path.h"
#include "tests/support/test_environment.h"

namespace {

namespace gui = platform::gui;
using voldex::test::TempDir;

// The tests count on details of this text. It holds seven pairs of keyword and topic, "file list"
// belongs to both 20 and 40, and "stat" begins just one keyword. Changing a keyword changes the
// expected index counts below.
constexpr std::string_view kBook =
    "@title Test Help\n"
    "@contents 1\n"
    "@topic 1 Contents\n"
    "@keywords contents\n"
    "<p>Start here. See <a href=\"#30\">Statistics</a>.</p>\n"
    "@topic 20 Searching files\n"
    "@keywords search; file list\n"
    "<p>Finding files.</p>\n"
    "@topic 30 Statistics\n"
    "@keywords statistics; totals\n"
    "<p>Counting volumes.</p>\n"
    "@topic 40 The file list\n"
    "@keywords file list; tag\n"
    "<p>Listing files.</p>\n";

// Searches the application's top-level widgets, so a window that is closed but not yet deleted is
// still found. Tests that expect null after a quit must first let the deferred deletion run.
QWidget* HelpWindow() {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (widget->objectName() == "VoldexHelpWindow") return widget;
  }
  return nullptr;
}

// Answers null both when there is no window and when no child has that name and type. Most callers
// dereference the result at once, so they first assert that the command succeeded.
template <typename T>
T* Part(const char* name) {
  QWidget* window = HelpWindow();
  return window != nullptr ? window->findChild<T*>(name) : nullptr;
}

// An absent window reads as an empty string, so a text expectation fails with a message instead of
// crashing the test run.
QString ShownText() {
  const QTextBrowser* text = Part<QTextBrowser>("helpText");
  return text != nullptr ? text->toPlainText() : QString();
}

// Each test starts without a help window and with its own copy of the book,
// so that what one test sets (the contents topic) stays with its book.
class HelpEngineTest : public testing::Test {
 protected:
  // The members below are initialised before this body runs, so book_ already holds its path when
  // the file is written.
  HelpEngineTest() { WriteBook(kBook); }
  ~HelpEngineTest() override {
    // The quit command names no book here; it is sent for whichever window the test left open.
    gui::ShowHelpFile(0, "", gui::kHelpQuit, 0u);
    // Without an event loop turn the deferred deletion would stay pending, and the next test could
    // find this test's window.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The browser tests switch the display mode, which would otherwise carry over into later
    // tests.
    gui::SetHelpDisplay(gui::HelpDisplay::kWindow);
  }

  // The unnamed stream closes at the end of its statement, so the time is raised after the last
  // write. The first writing gets 1 second on top of its own time and the second gets 2, so two
  // writings within one clock tick still differ.
  void WriteBook(std::string_view text) {
    std::ofstream(book_) << text;
    // The engine reads a book again when its time changes.
    std::filesystem::last_write_time(
        book_, std::filesystem::last_write_time(book_) + std::chrono::seconds(++writes_));
  }
  bool Context(std::uint32_t context) {
    return gui::ShowHelpFile(0, book_.string(), gui::kHelpContext, context);
  }

  voldex::test::ScopedVoldexHome home_;
  TempDir dir_;
  // Built from dir_, so it has to stay declared after it.
  std::filesystem::path book_ = dir_.path() / "TEST.HLP";
  int writes_ = 0;
};

TEST_F(HelpEngineTest, ContextShowsItsTopicInOneReusedWindow) {
  ASSERT_TRUE(Context(30));
  QWidget* window = HelpWindow();
  // The pointer is kept so that the second command can be shown to reuse the same window, not
  // merely open one that looks alike.
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->isVisible());
  EXPECT_TRUE(ShownText().startsWith("Statistics\nCounting volumes."));
  EXPECT_EQ(window->windowTitle(), "Test Help - Statistics");

  ASSERT_TRUE(Context(20));
  EXPECT_EQ(HelpWindow(), window);
  EXPECT_TRUE(ShownText().contains("Finding files."));
  // The contents list follows the shown topic even though the topic was reached by its number and
  // not through the list.
  EXPECT_EQ(Part<QListWidget>("helpContents")->currentItem()->text(), "Searching files");
}

TEST_F(HelpEngineTest, UnknownContextFallsBackToContents) {
  // No topic has the number 4242, so the book's "@contents 1" line decides and topic 1 appears.
  ASSERT_TRUE(Context(4242));
  EXPECT_TRUE(ShownText().contains("Start here."));
}

TEST_F(HelpEngineTest, ContentsCommandShowsTheContentsTopicOrTheOneSetForIt) {
  ASSERT_TRUE(gui::ShowHelpFile(0, book_.string(), gui::kHelpContents, 0u));
  EXPECT_TRUE(ShownText().contains("Start here."));

  // Setting the contents topic changes what later commands fall back to. Topic 20 still shows when
  // asked for by number, but both the contents command and the unknown number 4242 now lead to
  // topic 30 instead of 1.
  ASSERT_TRUE(gui::ShowHelpFile(0, book_.string(), gui::kHelpSetContents, 30u));
  ASSERT_TRUE(Context(20));
  EXPECT_TRUE(ShownText().contains("Finding files."));
  ASSERT_TRUE(gui::ShowHelpFile(0, book_.string(), gui::kHelpContents, 0u));
  EXPECT_TRUE(ShownText().contains("Counting volumes."));
  ASSERT_TRUE(Context(4242));
  EXPECT_TRUE(ShownText().contains("Counting volumes."));

  // A contents topic must exist in the book; a number without a topic is refused.
  EXPECT_FALSE(gui::ShowHelpFile(0, book_.string(), gui::kHelpSetContents, 4242u));
}

TEST_F(HelpEngineTest, KeyWithOneTopicShowsItAndOtherwiseTheSearchedIndex) {
  // The capitals show that keys match without regard to case: "TOTALS" finds the keyword "totals",
  // which only topic 30 has.
  ASSERT_TRUE(gui::ShowHelpFile(0, book_.string(), gui::kHelpKey, "TOTALS"));
  EXPECT_TRUE(ShownText().contains("Counting volumes."));

  // Two topics carry this keyword, so the engine cannot pick one. It opens the index tab with the
  // key already in the search field, and each entry gets its topic title added to tell the two
  // apart.
  ASSERT_TRUE(gui::ShowHelpFile(0, book_.string(), gui::kHelpKey, "file list"));
  EXPECT_EQ(Part<QTabWidget>("helpTabs")->currentIndex(), 1);
  EXPECT_EQ(Part<QLineEdit>("helpSearch")->text(), "file list");
  const QListWidget* index = Part<QListWidget>("helpIndex");
  ASSERT_EQ(index->count(), 2);
  EXPECT_EQ(index->item(0)->text(), "file list - Searching files");
  EXPECT_EQ(index->item(1)->text(), "file list - The file list");
}

TEST_F(HelpEngineTest, PartialKeyOpensTheIndexOrItsOnlyTopic) {
  ASSERT_TRUE(gui::ShowHelpFile(0, book_.string(), gui::kHelpPartialKey, ""));
  EXPECT_EQ(Part<QTabWidget>("helpTabs")->currentIndex(), 1);
  EXPECT_TRUE(Part<QLineEdit>("helpSearch")->text().isEmpty());
  // An empty key filters nothing, so each keyword counts once per topic: one from topic 1, two
  // from topic 20, two from topic 30 and two from topic 40.
  EXPECT_EQ(Part<QListWidget>("helpIndex")->count(), 7);

  ASSERT_TRUE(gui::ShowHelpFile(0, book_.string(), gui::kHelpPartialKey, "stat"));
  EXPECT_TRUE(ShownText().contains("Counting volumes."));

  // Two index entries match "fi", although both are the keyword "file list". What counts is the
  // number of entries left, so the index opens instead of a topic.
  ASSERT_TRUE(gui::ShowHelpFile(0, book_.string(), gui::kHelpPartialKey, "fi"));
  EXPECT_EQ(Part<QLineEdit>("helpSearch")->text(), "fi");
  EXPECT_EQ(Part<QListWidget>("helpIndex")->count(), 2);
}

TEST_F(HelpEngineTest, SearchFieldFiltersTheIndexAndAnItemOpensItsTopic) {
  ASSERT_TRUE(gui::ShowHelpFile(0, book_.string(), gui::kHelpPartialKey, ""));
  // The filter compares beginnings: "statistics" and "totals" also contain "ta", but only "tag"
  // starts with it. A keyword with a single topic is listed without the topic title.
  Part<QLineEdit>("helpSearch")->setText("ta");
  QListWidget* index = Part<QListWidget>("helpIndex");
  ASSERT_EQ(index->count(), 1);
  EXPECT_EQ(index->item(0)->text(), "tag");
  // Emitting the signal directly stands for a double click or the Enter key, so the test does not
  // depend on the platform's activation habits.
  emit index->itemActivated(index->item(0));
  EXPECT_TRUE(ShownText().contains("Listing files."));
}

TEST_F(HelpEngineTest, LinksLeadToTopicsAndBackReturns) {
  ASSERT_TRUE(Context(1));
  QTextBrowser* text = Part<QTextBrowser>("helpText");
  // The fragment of the link is the topic number, as in the "#30" link of the book's first topic.
  emit text->anchorClicked(QUrl("#30"));
  EXPECT_TRUE(ShownText().contains("Counting volumes."));
  Part<QPushButton>("helpBack")->click();
  EXPECT_TRUE(ShownText().contains("Start here."));
}

TEST_F(HelpEngineTest, QuitClosesTheWindow) {
  ASSERT_TRUE(Context(20));
  ASSERT_TRUE(gui::ShowHelpFile(0, book_.string(), gui::kHelpQuit, 0u));
  // The quit command alone leaves the window waiting for deletion; this runs that deletion, so the
  // lookup below sees the final state.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(HelpWindow(), nullptr);
}

TEST_F(HelpEngineTest, ChangedBookIsReadAgain) {
  ASSERT_TRUE(Context(20));
  // The new text has one topic and neither a title nor a contents line, so a contents list with
  // one entry shows that the whole book was replaced and not just the topic text.
  WriteBook("@topic 20 Searching files\n@keywords search\n<p>Rewritten.</p>\n");
  ASSERT_TRUE(Context(20));
  EXPECT_TRUE(ShownText().contains("Rewritten."));
  EXPECT_EQ(Part<QListWidget>("helpContents")->count(), 1);
}

TEST_F(HelpEngineTest, UnreadableBookIsReportedAndShowsNoWindow) {
  voldex::test::ScriptedMessageBox boxes;
  // Three ways to fail: a path on drive Q, a missing file on drive C, and a file that exists but
  // holds no topic. Each yields one message box and no window, and the box names the file as the
  // caller wrote it.
  EXPECT_FALSE(gui::ShowHelpFile(5, "Q:\\VOLDEX.HLP", gui::kHelpContext, 1u));
  EXPECT_FALSE(gui::ShowHelpFile(5, "C:\\NOSUCH.HLP", gui::kHelpPartialKey, ""));
  WriteBook("no topics here\n");
  EXPECT_FALSE(Context(1));
  EXPECT_EQ(HelpWindow(), nullptr);
  ASSERT_EQ(boxes.shown().size(), 3u);
  EXPECT_EQ(boxes.shown()[0].owner, 5);
  EXPECT_EQ(boxes.shown()[0].text, "The help file Q:\\VOLDEX.HLP cannot be read.");
  EXPECT_EQ(boxes.shown()[0].caption, "Help");
  EXPECT_EQ(boxes.shown()[0].flags, platform::kMbOk | platform::kMbIconExclamation);
  EXPECT_EQ(boxes.shown()[2].text, "The help file " + book_.string() + " cannot be read.");
}

TEST_F(HelpEngineTest, UnknownCommandShowsNothing) {
  voldex::test::ScriptedMessageBox boxes;
  // The book is readable here, so the refusal comes from the command alone. Unlike an unreadable
  // book, it brings up no message box.
  EXPECT_FALSE(gui::ShowHelpFile(0, book_.string(), 0x0999, 1u));
  EXPECT_EQ(HelpWindow(), nullptr);
  EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(HelpEngineTest, InstalledBookShowsTheFileListTopic) {
  // Opens the book that VOLDEX_HELP_BOOK names instead of kBook, so topic 1100 must stay in that
  // book with this heading.
  ASSERT_TRUE(gui::ShowHelpFile(0, VOLDEX_HELP_BOOK, gui::kHelpContext, 1100u));
  EXPECT_TRUE(ShownText().startsWith("The file list window"));
}

TEST_F(HelpEngineTest, BareNameIsFoundInTheCurrentDosDirectory) {
  // A bare name and a full path on drive C both lead to this file, and "helpme.hlp" still yields
  // the path as spelled on disk. A wrong drive, a wrong directory and an empty name yield nothing.
  const std::filesystem::path here = home_.DriveC() / "HELPME.HLP";
  std::ofstream(here) << kBook;
  const struct {
    std::string_view name;
    std::optional<std::filesystem::path> found;
  } cases[] = {
      {"HELPME.HLP", here},
      {"helpme.hlp", here},
      {"C:\\HELPME.HLP", here},
      {"Q:\\HELPME.HLP", std::nullopt},
      {"C:\\NOSUCH\\HELPME.HLP", std::nullopt},
      {"NOSUCH.HLP", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(gui::LocateHelpFile(c.name), c.found) << c.name;
  // Host paths are accepted beside DOS paths, but they too must name an existing file.
  EXPECT_EQ(gui::LocateHelpFile(book_.string()), book_);
  EXPECT_EQ(gui::LocateHelpFile((dir_.path() / "NOSUCH.HLP").string()), std::nullopt);
}

TEST_F(HelpEngineTest, BareNameIsFoundBesideTheProgramWhenNotInTheCurrentDirectory) {
  gui::SetProgramDirectory(dir_.path());
  // The fixture's book lies in the directory just set as the program's, and drive C has no
  // TEST.HLP yet, so only the lookup beside the program can succeed. A name with a drive gets no
  // such second lookup.
  const std::optional<std::filesystem::path> beside = gui::LocateHelpFile("TEST.HLP");
  const std::optional<std::filesystem::path> pathOnly = gui::LocateHelpFile("C:\\TEST.HLP");
  // Once the same name also exists in the current DOS directory, that copy wins over the one
  // beside the program.
  std::ofstream(home_.DriveC() / "TEST.HLP") << kBook;
  const std::optional<std::filesystem::path> current = gui::LocateHelpFile("TEST.HLP");
  // The program directory is global, so it is cleared before the results are checked.
  gui::SetProgramDirectory({});
  EXPECT_EQ(beside, book_);
  EXPECT_EQ(pathOnly, std::nullopt);
  EXPECT_EQ(current, home_.DriveC() / "TEST.HLP");
}

// Takes the URLs the desktop would open.
class UrlRecorder : public QObject {
  Q_OBJECT

 public:
  std::vector<QUrl> urls;

 public slots:
  // Qt calls this by its name as a string, which is why the class needs Q_OBJECT, the method must
  // be a slot, and the .moc file is included at the end.
  void Open(const QUrl& url) { urls.push_back(url); }
};

TEST_F(HelpEngineTest, BrowserDisplayOpensTheExportedPageAtTheTopic) {
  TempDir temporary;
  // Sends the export into a directory of this test's own, so that the location of the page can be
  // checked below.
  voldex::test::ScopedVariable tmpdir("TMPDIR", temporary.path().string());
  UrlRecorder recorder;
  QDesktopServices::setUrlHandler("file", &recorder, "Open");
  gui::SetHelpDisplay(gui::HelpDisplay::kBrowser);
  const bool shown = Context(30);
  const bool index = gui::ShowHelpFile(0, book_.string(), gui::kHelpPartialKey, "");
  // Unregistered before the assertions: a failing ASSERT leaves the function at once, and the
  // handler would still point to the destroyed recorder.
  QDesktopServices::unsetUrlHandler("file");

  EXPECT_TRUE(shown);
  EXPECT_TRUE(index);
  EXPECT_EQ(HelpWindow(), nullptr);
  ASSERT_EQ(recorder.urls.size(), 2u);
  // The fragment picks the place in the page: the topic number for a context, "index" for an empty
  // partial key.
  EXPECT_EQ(recorder.urls[0].fragment(), "30");
  EXPECT_EQ(recorder.urls[1].fragment(), "index");
  const std::filesystem::path page = recorder.urls[0].toLocalFile().toStdString();
  // The page lies one directory below the temporary directory, not directly in it.
  EXPECT_EQ(page.parent_path().parent_path(), temporary.path());
  std::ifstream in(page);
  const std::string html((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(html.find("<section id=\"30\"><h2>Statistics</h2>"), std::string::npos);
}

TEST_F(HelpEngineTest, BrowserPageIsNeverWrittenWhereOthersCanWrite) {
  UrlRecorder recorder;
  QDesktopServices::setUrlHandler("file", &recorder, "Open");
  gui::SetHelpDisplay(gui::HelpDisplay::kBrowser);
  // Has to match the directory name the engine uses for its export, which includes the user id;
  // otherwise the prepared directory would never be met and the test would prove nothing.
  const std::string name = "voldex-help-" + std::to_string(getuid());
  // The first pass offers an existing directory that everybody may write to, the second a symbolic
  // link in its place. In both the command must fail, leave the directory empty and open no URL.
  for (const bool link : {false, true}) {
    TempDir temporary;
    voldex::test::ScopedVariable tmpdir("TMPDIR", temporary.path().string());
    if (link) {
      std::filesystem::create_directory(temporary.path() / "elsewhere");
      std::filesystem::create_directory_symlink(temporary.path() / "elsewhere",
                                                temporary.path() / name);
    } else {
      std::filesystem::create_directory(temporary.path() / name);
      // Set explicitly, since the process's umask usually strips write permission for others from
      // a newly created directory.
      std::filesystem::permissions(temporary.path() / name, std::filesystem::perms::all);
    }
    EXPECT_FALSE(Context(30)) << link;
    EXPECT_TRUE(std::filesystem::is_empty(temporary.path() / name)) << link;
  }
  QDesktopServices::unsetUrlHandler("file");
  EXPECT_TRUE(recorder.urls.empty());
}

class RecordingHelp : public gui::HelpEngine {
 public:
  // Answers true without opening anything, so the file names in the test below need not exist.
  bool Help(const gui::HelpRequest& request) override {
    requests.push_back(request);
    return true;
  }
  std::vector<gui::HelpRequest> requests;
};

TEST(HelpSeamTest, InstalledEngineReceivesTheCalls) {
  RecordingHelp recorder;
  gui::SetHelpEngine(&recorder);
  EXPECT_TRUE(gui::ShowHelpFile(7, "VOLDEX.HLP", gui::kHelpContext, 1100u));
  EXPECT_TRUE(gui::ShowHelpFile(7, "VOLDEX.HLP", gui::kHelpPartialKey, ""));
  EXPECT_TRUE(gui::ShowHelpFile(7, "VOLDEX.HLP", gui::kHelpContents, 0));
  // Takes the recorder out before it goes out of scope; the engine pointer would otherwise outlive
  // it.
  gui::SetHelpEngine(nullptr);
  ASSERT_EQ(recorder.requests.size(), 3u);
  EXPECT_EQ(recorder.requests[0].owner, 7);
  EXPECT_EQ(recorder.requests[0].helpFile, "VOLDEX.HLP");
  EXPECT_EQ(recorder.requests[0].command, gui::kHelpContext);
  // A numeric argument arrives in data and a text argument in key, with the command telling the
  // engine which of the two to read.
  EXPECT_EQ(recorder.requests[0].data, 1100u);
  EXPECT_EQ(recorder.requests[1].command, gui::kHelpPartialKey);
  EXPECT_EQ(recorder.requests[1].key, "");
  EXPECT_EQ(recorder.requests[2].command, gui::kHelpContents);
  EXPECT_EQ(recorder.requests[2].data, 0u);
}

}  // namespace

#include "help_engine_test.moc"
