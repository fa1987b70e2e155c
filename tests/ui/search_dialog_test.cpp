// The search dialog from the main window: button 316 and command 950 for
// the selected volume, a search of files typed into the dialog that fills
// the file list window with the files matched, the criteria kept for the
// next opening, and its picture.
#include "ops/search_dialog/search_dialog.h"

#include <gtest/gtest.h>

#include <QTimer>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/gui/drawing/bitmap.h"
#include "platform/gui/drawing/image_surface.h"
#include "platform/gui/drawing/window_capture.h"
#include "platform/gui/windows/window_geometry.h"
#include "platform/gui/windows/window_input.h"
#include "tests/gui/image_screenshots.h"
#include "tests/ui/file_list_fixture.h"

namespace voldex {
namespace {

namespace gui = platform::gui;
namespace res = resources;

// The identifier goes alone in the low word of WParam, as a menu choice or button click would send
// it. SendMessage returns only after the dialog has handled the command, so a caller can check the
// effect on its next line.
void Press(gui::Hwnd dialog, int id) {
  gui::SendMessage(dialog, gui::kWmCommand, static_cast<gui::WParam>(id), 0);
}

void Type(gui::Hwnd dialog, int id, const std::string& text) {
  gui::SetDlgItemText(dialog, id, text);
}

// Climbs from the focused window through its parents, so focus on a control inside the window
// counts as well as focus on the window itself. With no focus at all the loop does not run and the
// answer is false.
bool FocusIsIn(gui::Hwnd window) {
  for (gui::Hwnd w = gui::GetFocus(); w != 0; w = gui::GetParent(w)) {
    if (w == window) return true;
  }
  return false;
}

// The catalog of the file list tests: DISK1 with BUDGET.XLS (February
// 1995), COMMAND.COM, CONFIG.SYS, LETTER.DOC (June 1993) and README.TXT
// (February 1995), and EMPTY.
class SearchFromMainWindowTest : public test::FileListTest {
 protected:
  // Sends the main window's command and runs the step in the search
  // dialog once it is in front; a dialog the step left open is closed
  // after it. Answers whether the dialog came.
  bool InSearch(int command, const std::function<void(gui::Hwnd)>& step) {
    bool came = false;
    // Queued before the command is sent, because a modal dialog holds MainCommand until it closes;
    // the timer then fires in the dialog's own message loop.
    QTimer::singleShot(0, [&] {
      // The focus is expected on a control of the dialog, so its parent is the dialog. Without the
      // dialog the title does not match, the step is skipped and `came` stays false.
      const gui::Hwnd dialog = gui::GetParent(gui::GetFocus());
      if (gui::GetWindowText(dialog) != "Search Files") return;
      came = true;
      step(dialog);
      // Needed for steps that leave the dialog open, since the command could not return otherwise.
      // A step that closed it itself is recognised by the window being gone.
      if (gui::IsWindow(dialog)) Press(dialog, res::kIdcCancel);
    });
    MainCommand(command);
    // The timer's lambda refers to `came` and `step`. Where no dialog ran a loop, this lets it
    // fire while they still exist.
    gui::ProcessPendingMessages();
    return came;
  }

  // Reads the `listed` mark of the file records themselves, volume by volume along each chain, to
  // check the catalog's state beside what the window shows.
  std::vector<std::string> ListedMarks() const {
    std::vector<std::string> marked;
    for (const auto& volume : App().catalog.volumes) {
      for (const FileRecord* f = volume->firstFile; f != nullptr; f = f->next) {
        if (f->listed) marked.push_back(DisplayName(f->Name()));
      }
    }
    return marked;
  }
};

// Both criteria must hold. BUDGET.XLS also has an E in its name, but it is not among the
// documents, so only LETTER.DOC and README.TXT remain.
TEST_F(SearchFromMainWindowTest, TypedCriteriaFillTheFileListWindowWithTheFilesMatched) {
  ShowFilesOf("DISK1");
  ASSERT_EQ(ListedMarks().size(), 5u);
  // Hidden first, so that the visibility check further down proves that the search showed the
  // window.
  gui::ShowWindow(App().fileListWindow, gui::kSwHide);
  bool stayed = false;
  ASSERT_TRUE(InSearch(res::kIdcSearch, [&](gui::Hwnd dialog) {
    EXPECT_EQ(gui::GetDlgItemText(dialog, res::kIdcSearchStatus, 100),
              "[ current group : 2 volumes, 5 files ]");
    Type(dialog, res::kIdcSearchName, "e");
    Type(dialog, res::kIdcSearchExtension, "Documents");
    Press(dialog, res::kIdcFiles);
    // Noted inside the step, because InSearch closes a dialog that is still open once the step
    // ends.
    stayed = gui::IsWindowVisible(dialog);
  }));
  EXPECT_TRUE(stayed) << "the search dialog stays open";
  EXPECT_EQ(App().fileList.mode, FileListMode::kSearchResult);
  EXPECT_TRUE(gui::IsWindowVisible(App().fileListWindow));
  EXPECT_EQ(Caption(), "2 Files matched selection criteria");
  EXPECT_EQ(Listed(), (std::vector<std::string>{"LETTER.DOC", "README.TXT"}));
  EXPECT_EQ(ListedMarks(), (std::vector<std::string>{"LETTER.DOC", "README.TXT"}))
      << "the marks of the volume's list are gone";
  // The typed "e" is kept in upper case, and the class chosen by its name is kept as a number.
  EXPECT_EQ(App().searchCriteria.namePart, "E");
  EXPECT_EQ(App().searchCriteria.classNumber, 3);
  EXPECT_TRUE(boxes_.shown().empty());
}

TEST_F(SearchFromMainWindowTest, TheFileListWindowComesToTheFrontWithTheDateOfTheCriteria) {
  std::string startDate;
  ASSERT_TRUE(InSearch(res::kCmdSearchFiles, [&](gui::Hwnd dialog) {
    startDate = gui::GetDlgItemText(dialog, res::kIdcSearchDate, 20);
    gui::CheckDlgButton(dialog, res::kIdcSearchDateBox, gui::kBstChecked);
    gui::CheckRadioButton(dialog, res::kIdcSearchOlder, res::kIdcSearchNewer, res::kIdcSearchNewer);
    // From 5 March 1994 to 5 March 1995.
    gui::SendMessage(dialog, gui::kWmHScroll, gui::kSbLineDown,
                     gui::MakeLParam(0, gui::GetDlgItem(dialog, res::kIdcSearchYear)));
    Press(dialog, res::kIdcFiles);
    // Checked before the step ends, since closing the dialog afterwards may move the focus again.
    EXPECT_TRUE(FocusIsIn(App().fileListWindow)) << "made the active window";
  }));
  EXPECT_EQ(startDate, "05-03-1994") << "today, from start-up";
  EXPECT_EQ(Listed(), std::vector<std::string>{}) << "nothing from 5 March 1995 on";
  EXPECT_EQ(Caption(), "0 Files matched selection criteria");

  std::vector<std::string> reopened;
  // The second opening sets neither the date box nor the radio button. The two files found at its
  // end therefore also show that the date box was kept: without a date, all five would match.
  ASSERT_TRUE(InSearch(res::kIdcSearch, [&](gui::Hwnd dialog) {
    reopened = {gui::GetDlgItemText(dialog, res::kIdcSearchDate, 20),
                gui::IsDlgButtonChecked(dialog, res::kIdcSearchNewer) != 0 ? "newer" : "not"};
    // A year back: February 1995 is newer than 5 March 1994.
    gui::SendMessage(dialog, gui::kWmHScroll, gui::kSbLineUp,
                     gui::MakeLParam(0, gui::GetDlgItem(dialog, res::kIdcSearchYear)));
    Press(dialog, res::kIdcFiles);
  }));
  EXPECT_EQ(reopened, (std::vector<std::string>{"05-03-1995", "newer"}));
  EXPECT_EQ(Listed(), (std::vector<std::string>{"BUDGET.XLS", "README.TXT"}));
}

TEST_F(SearchFromMainWindowTest, WithoutASelectedVolumeThereIsNoDialog) {
  // An emptied list box has no selection, which is the state the command has to refuse. It answers
  // with one message, and the file list window is not created either.
  gui::ListBox(window_->volumeList()).ResetContent();
  EXPECT_FALSE(InSearch(res::kIdcSearch, [](gui::Hwnd) {}));
  ASSERT_EQ(boxes_.shown().size(), 1u);
  EXPECT_EQ(boxes_.shown()[0].text, "First select a volume on the volume list window !");
  EXPECT_EQ(window_->fileListWindow(), nullptr);
}

TEST_F(SearchFromMainWindowTest, Screenshot) {
  std::unique_ptr<gui::Bitmap> shot;
  ASSERT_TRUE(InSearch(res::kIdcSearch, [&](gui::Hwnd dialog) {
    Type(dialog, res::kIdcSearchName, "READ");
    Type(dialog, res::kIdcSearchExtension, "Documents");
    gui::CheckDlgButton(dialog, res::kIdcSearchDateBox, gui::kBstChecked);
    gui::CheckRadioButton(dialog, res::kIdcSearchOlder, res::kIdcSearchNewer, res::kIdcSearchFrom);
    // Lets the dialog paint the values just set before its picture is taken; the capture has to
    // happen in the step, while the window exists.
    gui::ProcessPendingMessages();
    shot = gui::CaptureWindow(dialog);
  }));
  ASSERT_NE(shot, nullptr);
  test::SaveScreenshot(gui::ImageSurface(*shot), "Search");
  EXPECT_GT(shot->Width(), 300);
}

}  // namespace
}  // namespace voldex
