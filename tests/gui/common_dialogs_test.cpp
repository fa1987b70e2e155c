/*
 * Tests the file, directory, font and colour choosers along two routes. On the first, a scripted
 * service registers itself globally and the gui calls must pass requests to it and hand its
 * answers back. On the second no service is installed, a real Qt dialog comes up, and a callback
 * queued beforehand plays the user from inside the dialog's own event loop. The gui calls block
 * until the dialog closes, so each callback is set up before the call, notes what it saw in
 * locals, and the checks on those follow once the call returns.
 */
#include "platform/gui/services/common_dialogs.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFontComboBox>
#include <QPushButton>
#include <QTimer>

#include <filesystem>
#include <functional>
#include <vector>

#include "platform/dos/dos_path.h"
#include "platform/dos/drive_table.h"
#include "tests/support/test_environment.h"

namespace {

namespace gui = platform::gui;
using voldex::test::DriveAt;
using voldex::test::TempDir;

// Acts as the user on the modal dialog of type T once it is up; a dialog
// still up after a while is cancelled so that a failing test cannot hang.
template <typename T>
class UserAt {
 public:
  // Must be constructed before the call that opens the dialog: that call blocks, and the zero
  // timer fires only when an event loop runs, here the dialog's own. The lambda holds its own copy
  // of user, but whatever user captures by reference has to live until the dialog closes.
  explicit UserAt(std::function<void(T*)> user) {
    QTimer::singleShot(0, [user] {
      auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
      // ASSERT leaves only this lambda, not the test. The dialog then stays up until the rescue
      // timer rejects it.
      ASSERT_NE(dialog, nullptr);
      user(dialog);
    });
    rescue_.setSingleShot(true);
    QObject::connect(&rescue_, &QTimer::timeout, [] {
      // Casts to QDialog rather than T, so a dialog of an unexpected type is closed too.
      if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
        dialog->reject();
      }
    });
    rescue_.start(5000);
  }

 private:
  // Owned by value: destroying the UserAt stops the timer, so it cannot reject a dialog opened
  // later.
  QTimer rescue_;
};

// Only a complete pair with a pattern yields a filter. A closing bar adds nothing, a description
// without a partner is dropped ("A|*.A|B" gives just A), and an empty pattern drops its pair while
// the reading goes on in step, so "Empty||B|*.B" still gives B.
TEST(FileFilterTest, PairsSplitAtBars) {
  const struct {
    std::string_view pairs;
    std::vector<gui::FileFilter> filters;
  } cases[] = {
      {"Catalog files (*.CAT)|*.CAT", {{"Catalog files (*.CAT)", "*.CAT"}}},
      {"Icon libraries|*.ICL;*.DLL;*.EXE|Icon files (*.ICO)|*.ICO",
       {{"Icon libraries", "*.ICL;*.DLL;*.EXE"}, {"Icon files (*.ICO)", "*.ICO"}}},
      {"*.CAT|*.CAT|", {{"*.CAT", "*.CAT"}}},
      {"Lonely description", {}},
      {"A|*.A|B", {{"A", "*.A"}}},
      {"Empty||B|*.B", {{"B", "*.B"}}},
      {"", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(gui::ParseFileFilters(c.pairs), c.filters) << c.pairs;
}

// Scripted answers for the three dialogs, recording what they were asked.
class ScriptedDialogs : public gui::FileDialogService,
                        public gui::FontDialogService,
                        public gui::ColourDialogService {
 public:
  // Registers its own address with all three setters, so the object has to stay in place while gui
  // calls are made. The destructor clears the registrations, without which the Qt tests would
  // reach a dead object instead of a dialog.
  ScriptedDialogs() {
    gui::SetFileDialogService(this);
    gui::SetFontDialogService(this);
    gui::SetColourDialogService(this);
  }
  ~ScriptedDialogs() override {
    gui::SetFileDialogService(nullptr);
    gui::SetFontDialogService(nullptr);
    gui::SetColourDialogService(nullptr);
  }

  // Open and save requests both arrive here, told apart only by kind. An empty file stands for a
  // cancelled dialog.
  std::optional<std::string> ChooseFile(gui::FileDialogKind kind,
                                        const gui::FileDialogRequest& request) override {
    kinds.push_back(kind);
    titles.push_back(request.title);
    return file;
  }
  bool ChooseFont(gui::Hwnd owner, gui::FontChoice& choice) override {
    owners.push_back(owner);
    // Without a scripted font the choice is left untouched and false goes back, as after a cancel.
    if (font) choice = *font;
    return font.has_value();
  }
  bool ChooseColour(gui::Hwnd owner, gui::Colour& colour, gui::CustomColours& custom) override {
    owners.push_back(owner);
    // Written before the answer is decided, so the custom colours change even when the call
    // returns false.
    custom[15] = gui::Rgb(1, 2, 3);
    if (colour_) colour = *colour_;
    return colour_.has_value();
  }

  // Scripted answers: while one is empty, its dialog counts as cancelled.
  std::optional<std::string> file;
  std::optional<gui::FontChoice> font;
  std::optional<gui::Colour> colour_;
  std::vector<gui::FileDialogKind> kinds;
  std::vector<std::string> titles;
  // Font and colour calls share this list, so it also shows the order in which they came.
  std::vector<gui::Hwnd> owners;
};

// Each dialog is asked once with an answer and once without, so both the passing on of a value and
// the leaving alone of the caller's variables are checked.
TEST(CommonDialogServiceTest, InstalledServicesAnswerInPlaceOfTheDialogs) {
  ScriptedDialogs scripted;
  scripted.file = "C:\\CATS\\HOME.CAT";
  EXPECT_EQ(gui::GetOpenFileName({.title = "Open/Create Catalog"}), "C:\\CATS\\HOME.CAT");
  scripted.file.reset();
  EXPECT_EQ(gui::GetSaveFileName({.title = "Save Catalog As"}), std::nullopt);
  EXPECT_EQ(scripted.kinds, (std::vector<gui::FileDialogKind>{gui::FileDialogKind::kOpen,
                                                              gui::FileDialogKind::kSave}));
  EXPECT_EQ(scripted.titles, (std::vector<std::string>{"Open/Create Catalog", "Save Catalog As"}));

  gui::FontChoice choice{.font = {.face = "Arial", .height = -13}, .pointSizeTenths = 90};
  const gui::FontChoice before = choice;
  EXPECT_FALSE(gui::ChooseFont(7, choice));
  EXPECT_EQ(choice, before);
  scripted.font =
      gui::FontChoice{.font = {.face = "Courier New", .height = -16}, .pointSizeTenths = 120};
  EXPECT_TRUE(gui::ChooseFont(7, choice));
  EXPECT_EQ(choice, *scripted.font);

  gui::Colour colour = gui::Rgb(192, 192, 192);
  gui::CustomColours custom{};
  custom.fill(gui::Rgb(255, 255, 255));
  EXPECT_FALSE(gui::ChooseColour(9, colour, custom));
  EXPECT_EQ(colour, gui::Rgb(192, 192, 192));
  // The refused call kept the colour, yet the service's change to the custom colours reached the
  // caller.
  EXPECT_EQ(custom[15], gui::Rgb(1, 2, 3));
  scripted.colour_ = gui::Rgb(0, 128, 0);
  EXPECT_TRUE(gui::ChooseColour(9, colour, custom));
  EXPECT_EQ(colour, gui::Rgb(0, 128, 0));
  EXPECT_EQ(scripted.owners, (std::vector<gui::Hwnd>{7, 7, 9, 9}));
}

// What the dialog's Open or Save button does.
void Accept(QFileDialog* dialog) {
  // accept() is protected in QFileDialog but public in QDialog, so the call goes through the base
  // pointer. It is virtual, so QFileDialog's own handling of the selected name still runs.
  static_cast<QDialog*>(dialog)->accept();
}

// D: holds a directory of catalogs; the file dialog is Qt's.
class QtFileDialogTest : public testing::Test {
 protected:
  // The tests name files by their DOS paths on D:, which stands for the temporary tree, and
  // compare with host paths under that same tree.
  QtFileDialogTest() {
    tree_.WriteFile("Cats/home.cat", "x");
    tree_.WriteFile("Cats/A long catalog name.cat", "x");
    tree_.WriteFile("Icons/VOLDEXIC.DLL", "x");
    platform::dos::Drives().Map(DriveAt('D', tree_.path()));
  }

  // Compared as text with QDir::absolutePath(), so it must be the full host path in the host's own
  // spelling, "Cats" and not "CATS".
  QString HostDir(const char* relative) const {
    return QString::fromStdString((tree_.path() / relative).string());
  }

  // Declared before tree_, so it is constructed first and destroyed last.
  voldex::test::ScopedVoldexHome home_;
  TempDir tree_;
};

TEST_F(QtFileDialogTest, TheDialogShowsTitleFiltersAndDirectoryAndAnswersADosPath) {
  struct {
    QString title;
    QStringList filters;
    QString selectedFilter;
    QString directory;
    // Starts as the opposite of what is expected, so the check fails if the callback never ran.
    bool save = true;
  } seen;
  const UserAt<QFileDialog> user([&seen](QFileDialog* dialog) {
    seen = {dialog->windowTitle(), dialog->nameFilters(), dialog->selectedNameFilter(),
            dialog->directory().absolutePath(), dialog->acceptMode() == QFileDialog::AcceptSave};
    dialog->selectFile(dialog->directory().absoluteFilePath("A long catalog name.cat"));
    Accept(dialog);
  });
  // filterIndex counts from 1, so 2 selects "All files". The lower-case "d:\\cats" has to find the
  // host directory Cats.
  const auto chosen =
      gui::GetOpenFileName({.title = "Open Icon Library",
                            .filters = "Icon libraries|*.ICL;*.DLL;*.EXE|All files (*.*)|*.*",
                            .filterIndex = 2,
                            .initialDirectory = "d:\\cats"});
  EXPECT_EQ(seen.title, "Open Icon Library");
  // The bar-separated pairs become Qt's "description (patterns)" form with spaces for semicolons.
  // "*.*" turns into "*", since a Qt wildcard with a dot would miss names without one.
  EXPECT_EQ(seen.filters,
            (QStringList{"Icon libraries (*.ICL *.DLL *.EXE)", "All files (*.*) (*)"}));
  EXPECT_EQ(seen.selectedFilter, "All files (*.*)") << "the description as shown";
  EXPECT_EQ(seen.directory, HostDir("Cats"));
  EXPECT_FALSE(seen.save);
  EXPECT_EQ(chosen,
            platform::dos::HostToDosPath(tree_.path() / "Cats" / "A long catalog name.cat"));
  // The checks below dereference chosen, so the test has to stop here if it is empty.
  ASSERT_TRUE(chosen);
  EXPECT_EQ(chosen->substr(0, 8), "D:\\CATS\\");
  EXPECT_EQ(chosen->find(' '), std::string::npos) << *chosen << " is an 8.3 alias";
}

// Neither name exists in the tree. The open dialog still answers "new.cat" with its case kept, and
// the save dialog turns "copy" into "copy.CAT", taking the extension as the request spells it.
TEST_F(QtFileDialogTest, AnOpenDialogTakesANewNameAndASaveDialogAddsTheExtension) {
  const UserAt<QFileDialog> open([](QFileDialog* dialog) {
    dialog->selectFile(dialog->directory().absoluteFilePath("new.cat"));
    Accept(dialog);
  });
  EXPECT_EQ(gui::GetOpenFileName({.filters = "*.CAT|*.CAT", .initialDirectory = "D:\\CATS"}),
            "D:\\CATS\\new.cat");

  bool save = false;
  // Created only after the first dialog has closed. Queued any earlier, its callback could be
  // spent on the open dialog.
  const UserAt<QFileDialog> saving([&save](QFileDialog* dialog) {
    save = dialog->acceptMode() == QFileDialog::AcceptSave;
    dialog->selectFile(dialog->directory().absoluteFilePath("copy"));
    Accept(dialog);
  });
  EXPECT_EQ(
      gui::GetSaveFileName(
          {.filters = "*.CAT|*.CAT", .initialDirectory = "D:\\CATS", .defaultExtension = "CAT"}),
      "D:\\CATS\\copy.CAT");
  EXPECT_TRUE(save);
}

TEST_F(QtFileDialogTest, StartsInAFilesDirectoryOrTheCurrentDirectoryAndCancelsToNothing) {
  // The last three cases rely on this current directory: a bare file name, an empty start and a
  // directory that does not exist all lead to Icons.
  ASSERT_EQ(platform::dos::SetCurrentDosDirectory("D:\\ICONS"), platform::dos::kNoError);
  const struct {
    std::string initial;
    const char* directory;
  } cases[] = {
      {"D:\\CATS\\HOME.CAT", "Cats"},
      {"VOLDEXIC.DLL", "Icons"},
      {"", "Icons"},
      {"D:\\NOWHERE", "Icons"},
  };
  for (const auto& c : cases) {
    QString directory;
    // Built anew in each round, because a callback serves one dialog only.
    const UserAt<QFileDialog> user([&directory](QFileDialog* dialog) {
      directory = dialog->directory().absolutePath();
      dialog->reject();
    });
    EXPECT_EQ(gui::GetOpenFileName({.initialDirectory = c.initial}), std::nullopt);
    EXPECT_EQ(directory, HostDir(c.directory)) << c.initial;
  }
}

TEST_F(QtFileDialogTest, TheDirectoryChooserStartsWhereAskedAndAnswersTheHostDirectory) {
  struct {
    QString title;
    QString directory;
    bool directoriesOnly = false;
  } seen;
  const UserAt<QFileDialog> user([&seen](QFileDialog* dialog) {
    seen = {dialog->windowTitle(), dialog->directory().absolutePath(),
            dialog->fileMode() == QFileDialog::Directory};
    // The user picks Icons and takes it.
    dialog->selectFile(dialog->directory().absoluteFilePath("../Icons"));
    // done() closes the dialog with the accepted result directly, without passing through
    // accept(). It too is protected in QFileDialog, hence the cast.
    static_cast<QDialog*>(dialog)->done(QDialog::Accepted);
  });
  const auto chosen = gui::ChooseDirectory(0, "Catalog a folder", tree_.path() / "Cats");
  EXPECT_EQ(seen.title, "Catalog a folder");
  EXPECT_EQ(seen.directory, HostDir("Cats"));
  EXPECT_TRUE(seen.directoriesOnly);
  ASSERT_TRUE(chosen);
  // The pick was made through "Cats/../Icons" and the temporary directory may lie behind a
  // symbolic link, so both sides are resolved before they are compared.
  EXPECT_EQ(std::filesystem::canonical(*chosen),
            std::filesystem::canonical(tree_.path() / "Icons"));
}

// An empty path, a missing directory and a file all fall back to the home directory. The file
// dialog differs here: given a file, it starts in that file's directory.
TEST_F(QtFileDialogTest, TheDirectoryChooserStartsAtHomeWithoutAStartAndCancelsToNothing) {
  for (const std::filesystem::path& start :
       {std::filesystem::path(), tree_.path() / "Nowhere", tree_.path() / "Cats" / "home.cat"}) {
    QString directory;
    const UserAt<QFileDialog> user([&directory](QFileDialog* dialog) {
      directory = dialog->directory().absolutePath();
      dialog->reject();
    });
    EXPECT_EQ(gui::ChooseDirectory(0, "Folder", start), std::nullopt);
    EXPECT_EQ(directory, QDir::homePath()) << start;
  }
}

// Registers itself for its lifetime like ScriptedDialogs, but always gives the same answer and
// keeps only the latest request.
class ScriptedDirectories : public gui::DirectoryDialogService {
 public:
  ScriptedDirectories() { gui::SetDirectoryDialogService(this); }
  ~ScriptedDirectories() override { gui::SetDirectoryDialogService(nullptr); }
  std::optional<std::filesystem::path> ChooseDirectory(
      gui::Hwnd owner, const std::string& title, const std::filesystem::path& start) override {
    asked = {owner, title, start};
    return std::filesystem::path("/srv/photos");
  }
  struct {
    gui::Hwnd owner = 0;
    std::string title;
    std::filesystem::path start;
  } asked;
};

// The start path and the answer are host paths that must pass through unchanged.
TEST(CommonDialogServiceTest, AnInstalledDirectoryServiceAnswersInPlaceOfTheChooser) {
  ScriptedDirectories scripted;
  EXPECT_EQ(gui::ChooseDirectory(5, "Folder", "/srv"), std::filesystem::path("/srv/photos"));
  EXPECT_EQ(scripted.asked.owner, 5);
  EXPECT_EQ(scripted.asked.title, "Folder");
  EXPECT_EQ(scripted.asked.start, std::filesystem::path("/srv"));
}

// Finds a widget at any depth by its object name, so renaming a widget in the font dialog breaks
// these tests. EXPECT is used because ASSERT cannot appear in a function that returns a value.
template <typename T>
T* Child(QDialog* dialog, const char* name) {
  T* child = dialog->findChild<T*>(name);
  EXPECT_NE(child, nullptr) << name;
  return child;
}

// click() emits the button's signals at once, so the dialog's own wiring of OK and Cancel is
// tested too.
void Press(QDialog* dialog, QDialogButtonBox::StandardButton which) {
  dialog->findChild<QDialogButtonBox*>()->button(which)->click();
}

// The height outranks the stored point size: 13 pixels * 72 / 96 = 9.75, shown as 10, where 90
// tenths would have shown 9. On the way back 12 points * 96 / 72 = 16, stored as height -16 along
// with 120 tenths.
TEST(QtFontDialogTest, StartsFromTheChoiceAndAnswersWhatTheUserSet) {
  gui::FontChoice choice{.font = {.face = "Arial", .height = -13, .underline = true},
                         .colour = gui::Rgb(128, 0, 0),
                         .pointSizeTenths = 90};
  struct {
    QString size;
    // These starting values differ from the expected ones, so a callback that never ran cannot
    // pass.
    int style = -1;
    bool underline = false;
    bool strikeOut = true;
    QString colour;
  } seen;
  const UserAt<QDialog> user([&seen](QDialog* dialog) {
    auto* size = Child<QComboBox>(dialog, "size");
    auto* style = Child<QComboBox>(dialog, "style");
    auto* colour = Child<QComboBox>(dialog, "colour");
    seen = {size->currentText(), style->currentIndex(),
            Child<QCheckBox>(dialog, "underline")->isChecked(),
            Child<QCheckBox>(dialog, "strikeOut")->isChecked(), colour->currentText()};
    size->setCurrentText("12");
    style->setCurrentIndex(3);  // bold italic
    Child<QCheckBox>(dialog, "strikeOut")->setChecked(true);
    colour->setCurrentIndex(colour->findText("Blue"));
    Press(dialog, QDialogButtonBox::Ok);
  });
  ASSERT_TRUE(gui::ChooseFont(0, choice));
  EXPECT_EQ(seen.size, "10") << "13 pixels are 10 points at 96 dots per inch";
  EXPECT_EQ(seen.style, 0);
  EXPECT_TRUE(seen.underline);
  EXPECT_FALSE(seen.strikeOut);
  EXPECT_EQ(seen.colour, "Maroon");
  const gui::FontChoice expected{
      .font = {.face = "Arial", .height = -16, .weight = 700, .italic = true, .underline = true},
      .strikeOut = true,
      .colour = gui::Rgb(0, 0, 255),
      .pointSizeTenths = 120};
  EXPECT_EQ(choice, expected);
}

// With height 0 the 140 tenths supply the size, 14. Accepting then fills in the height: 14 * 96 /
// 72 = 18.67, rounded to 19 and stored as -19. The colour is not among the named ones but must
// survive an OK that changes nothing.
TEST(QtFontDialogTest, CancelKeepsTheChoiceAndAnUnlistedColourStaysOnOffer) {
  gui::FontChoice choice{.font = {.face = "Arial", .height = 0, .weight = 700},
                         .colour = gui::Rgb(10, 20, 30),
                         .pointSizeTenths = 140};
  const gui::FontChoice before = choice;
  QString size;
  const UserAt<QDialog> cancel([&size](QDialog* dialog) {
    size = Child<QComboBox>(dialog, "size")->currentText();
    // An edit made before cancelling, to show that it is thrown away.
    Child<QComboBox>(dialog, "size")->setCurrentText("20");
    Press(dialog, QDialogButtonBox::Cancel);
  });
  EXPECT_FALSE(gui::ChooseFont(0, choice));
  EXPECT_EQ(choice, before);
  EXPECT_EQ(size, "14") << "without a height the size in tenths of a point counts";

  const UserAt<QDialog> ok([](QDialog* dialog) { Press(dialog, QDialogButtonBox::Ok); });
  ASSERT_TRUE(gui::ChooseFont(0, choice));
  EXPECT_EQ(choice.colour, gui::Rgb(10, 20, 30));
  EXPECT_EQ(choice.font.weight, 700);
  EXPECT_EQ(choice.font.face, "Arial");
  EXPECT_EQ(choice.font.height, -19);
  EXPECT_EQ(choice.pointSizeTenths, 140);
}

// Qt keeps custom colours in one static table for all colour dialogs. The caller's array must be
// loaded into it before the dialog shows and read back afterwards, so slot 3 checks the way in and
// slot 5 the way out.
TEST(QtColourDialogTest, StartsAtTheColourWithTheCustomColoursAndAnswersTheChoice) {
  gui::CustomColours custom{};
  custom.fill(gui::Rgb(255, 255, 255));
  custom[3] = gui::Rgb(1, 2, 3);
  gui::Colour colour = gui::Rgb(192, 192, 192);
  QColor start;
  QColor customThree;
  const UserAt<QColorDialog> ok([&](QColorDialog* dialog) {
    start = dialog->currentColor();
    customThree = QColorDialog::customColor(3);
    QColorDialog::setCustomColor(5, QColor(9, 8, 7));
    dialog->setCurrentColor(QColor(0, 128, 0));
    dialog->accept();
  });
  ASSERT_TRUE(gui::ChooseColour(0, colour, custom));
  EXPECT_EQ(start, QColor(192, 192, 192));
  EXPECT_EQ(customThree, QColor(1, 2, 3));
  EXPECT_EQ(colour, gui::Rgb(0, 128, 0));
  EXPECT_EQ(custom[5], gui::Rgb(9, 8, 7)) << "custom colours come back";

  // The colour picked before the cancel must not reach the caller, who keeps the green from the
  // accepted dialog.
  const UserAt<QColorDialog> cancel([](QColorDialog* dialog) {
    dialog->setCurrentColor(QColor(255, 0, 0));
    dialog->reject();
  });
  EXPECT_FALSE(gui::ChooseColour(0, colour, custom));
  EXPECT_EQ(colour, gui::Rgb(0, 128, 0));
}

}  // namespace
