// Modal dialogs: Execute runs until a control, a key or the close box ends
// the dialog, with the owner disabled meanwhile, and answers the result.
#include <QTimer>

#include <functional>

#include "tests/gui/dialog_fixture.h"

namespace voldex::test {
namespace {

using gui::Hwnd;

// Runs the step once the modal loop is running.
void Soon(std::function<void()> step) {
  // A timer of 0 fires when control next reaches an event loop, here the one inside Execute. Soon
  // must therefore be called before Execute, and the step may capture the test's locals by
  // reference, as they live until Execute returns.
  QTimer::singleShot(0, std::move(step));
}

void PressIn(Hwnd control, Qt::Key key) {
  QTest::keyClick(KeysOf(control), key);
}

// There is no push button here, so Enter finds no default to press.
constexpr std::array kPlainControls = {
    gui::DialogControlTemplate{105, gui::kEditClass, "", kVisibleTab | gui::kWsBorder, 4, 4, 60,
                               12},
};
// The template itself can be found, but its second control names an unknown class, so making the
// dialog fails part way.
constexpr std::array kNoClassControls = {
    gui::DialogControlTemplate{105, gui::kEditClass, "", kVisibleTab, 4, 4, 60, 12},
    gui::DialogControlTemplate{300, "NoSuchClass", "&O", kVisibleTab, 4, 20, 25, 27},
};
constexpr std::array kMoreDialogs = {
    gui::DialogTemplate{.name = "Plain", .cx = 80, .cy = 30, .controls = kPlainControls},
    gui::DialogTemplate{.name = "NoClass", .cx = 80, .cy = 60, .controls = kNoClassControls},
};

class DialogModalTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(ShowModeless(owner_)); }

  ScopedDialogTemplates templates_{kControlsDialog};
  ScopedDialogTemplates more_{kMoreDialogs};
  RecordingDialog owner_{"Controls"};
};

TEST_F(DialogModalTest, ExecuteAnswersWhatTheControlThatEndedItGaveWithTheOwnerDisabledMeanwhile) {
  // Owner and dialog come from the same template and both have a 104, so the handle is kept to
  // tell the owner's list from the dialog's.
  const Hwnd ownerList = gui::GetDlgItem(owner_.handle(), 104);
  gui::SetFocus(ownerList);
  RecordingDialog dialog("Controls");
  dialog.EndOn(300, 300);
  // The starting values are the opposite of what is expected, so the test also fails if the step
  // never runs. The step has to read these states inside the loop, because they have changed back
  // once Execute returns.
  bool ownerEnabled = true;
  bool shown = false;
  Hwnd focus = 0;
  Soon([&] {
    ownerEnabled = gui::IsWindowEnabled(owner_.handle());
    shown = gui::IsWindowVisible(dialog.handle());
    focus = gui::GetFocus();
    QTest::mouseClick(FrameOf(gui::GetDlgItem(dialog.handle(), 300)), Qt::LeftButton);
  });
  EXPECT_EQ(dialog.Execute(owner_.handle()), 300);
  EXPECT_FALSE(ownerEnabled);
  EXPECT_TRUE(shown);
  EXPECT_NE(focus, 0);
  EXPECT_NE(focus, ownerList) << "the focus was in the dialog";
  EXPECT_EQ(dialog.handle(), 0) << "the dialog is gone";
  EXPECT_TRUE(gui::IsWindowEnabled(owner_.handle()));
  EXPECT_EQ(gui::GetFocus(), ownerList) << "the focus comes back";
}

TEST_F(DialogModalTest, InitDialogComesWithTheControlsMadeAndMayPlaceTheFocusItself) {
  RecordingDialog dialog("Controls");
  int first = 0;
  std::size_t controls = 0;
  bool visible = true;
  dialog.Answer(gui::kWmInitDialog, [&](gui::WParam word, gui::LParam) {
    // The word parameter is the control that would get the focus by default.
    first = gui::GetDlgCtrlID(word);
    controls = gui::GetChildWindows(dialog.handle()).size();
    visible = gui::IsWindowVisible(dialog.handle());
    gui::SetFocus(gui::GetDlgItem(dialog.handle(), 104));
    // Answering 0 says that the handler has placed the focus itself; the dialog manager then
    // leaves it on 104 and does not move it to 105.
    return 0;
  });
  int focus = 0;
  Soon([&] {
    focus = gui::GetDlgCtrlID(gui::GetFocus());
    PressIn(gui::GetFocus(), Qt::Key_Escape);
  });
  EXPECT_EQ(dialog.Execute(owner_.handle()), platform::kIdCancel);
  EXPECT_EQ(controls, kControls.size());
  EXPECT_FALSE(visible);
  EXPECT_EQ(first, 105) << "the first tab stop";
  EXPECT_EQ(focus, 104) << "the focus where the dialog put it";
}

TEST_F(DialogModalTest, ADialogEndedWhileItIsMadeIsNeverShown) {
  RecordingDialog dialog("Controls");
  int shows = 0;
  dialog.Answer(gui::kWmInitDialog, [&](gui::WParam, gui::LParam) {
    dialog.EndDialog(7);
    // Answering 1 asks for the default focus, yet the ended dialog must still not appear.
    return 1;
  });
  dialog.Answer(gui::kWmShowWindow, [&](gui::WParam show, gui::LParam) {
    // The message also comes when a window is hidden, with 0, so only real showings are counted.
    shows += show != 0 ? 1 : 0;
    return 0;
  });
  EXPECT_EQ(dialog.Execute(owner_.handle()), 7);
  EXPECT_EQ(shows, 0);
}

TEST_F(DialogModalTest, EnterWithoutADefaultButtonAndTheCloseBoxEndTheDialogByThemselves) {
  RecordingDialog plain("Plain");
  Soon([&] { PressIn(gui::GetDlgItem(plain.handle(), 105), Qt::Key_Return); });
  EXPECT_EQ(plain.Execute(owner_.handle()), platform::kIdOk);
  // No control sent this command, hence the handle 0. Neither dialog in this test uses EndOn, so
  // the result comes from the default handling.
  EXPECT_EQ(plain.Clicks(), (std::vector<Command>{{platform::kIdOk, gui::kBnClicked, 0}}));

  RecordingDialog closed("Plain");
  Soon([&] { gui::SendMessage(closed.handle(), gui::kWmSysCommand, gui::kScClose, 0); });
  EXPECT_EQ(closed.Execute(owner_.handle()), platform::kIdCancel);
}

TEST_F(DialogModalTest, AnOwnerDisabledBeforeStaysDisabled) {
  // Execute has to put back the state it found; enabling the owner regardless on return would fail
  // here.
  gui::EnableWindow(owner_.handle(), false);
  RecordingDialog dialog("Plain");
  Soon([&] { PressIn(gui::GetDlgItem(dialog.handle(), 105), Qt::Key_Escape); });
  EXPECT_EQ(dialog.Execute(owner_.handle()), platform::kIdCancel);
  EXPECT_FALSE(gui::IsWindowEnabled(owner_.handle()));
}

TEST_F(DialogModalTest, ADialogThatCannotBeMadeAnswersMinusOneAndLeavesNoWindow) {
  RecordingDialog unknown("NoSuchDialog");
  EXPECT_EQ(unknown.Execute(owner_.handle()), -1);

  RecordingDialog broken("NoClass");
  Hwnd made = 0;
  broken.Answer(gui::kWmCreate, [&](gui::WParam, gui::LParam) {
    // Keeps the handle while the window exists. The later check for a value other than 0 proves
    // that a window was made, so that its absence afterwards means it was destroyed.
    made = broken.handle();
    return 0;
  });
  EXPECT_EQ(broken.Execute(owner_.handle()), -1);
  EXPECT_NE(made, 0);
  EXPECT_FALSE(gui::IsWindow(made));
  EXPECT_EQ(broken.handle(), 0);
  EXPECT_TRUE(gui::IsWindowEnabled(owner_.handle()));
  // The modeless way fails on the same template, with false where Execute answers -1.
  EXPECT_FALSE(broken.Create(owner_.handle()));
}

}  // namespace
}  // namespace voldex::test
