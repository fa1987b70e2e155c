// The dialog manager's keyboard and default push button: Tab through the
// tab stops in template order, arrows through a group, Enter for the
// default push button, Escape for kIdCancel, mnemonics, and kBmSetStyle to
// the buttons the default moves between.
#include <QLineEdit>
#include <QPushButton>

#include "tests/gui/dialog_fixture.h"
#include "tests/support/test_environment.h"

namespace voldex::test {
namespace {

using gui::Hwnd;
using gui::kBnClicked;

// Each test starts from a freshly opened modeless dialog. Item looks a control up by its id on
// every call, and Press sends a key to whichever window has the focus at that moment, so a row of
// Press calls follows the focus from control to control.
class DialogKeyboardTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(ShowModeless(dialog_)); }

  Hwnd Item(int id) const { return gui::GetDlgItem(dialog_.handle(), id); }
  // A key pressed where the focus is.
  void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    QTest::keyClick(KeysOf(gui::GetFocus()), key, modifiers);
    Settle();
  }

  // The templates are declared before the dialog because members are built in order and destroyed
  // in reverse: the template is registered before SetUp opens the dialog and stays until the
  // dialog object is gone.
  ScopedDialogTemplates templates_{kControlsDialog};
  RecordingDialog dialog_{"Controls"};
};

TEST_F(DialogKeyboardTest, TheFirstTabStopHasTheFocusAndTabGoesRoundTheTabStopsInTemplateOrder) {
  EXPECT_EQ(gui::GetFocus(), Item(105));
  // The focus starts on 105, so the list begins with the stop after it and ends with 105 again, a
  // full round. 111 and 112 are absent: Tab goes from 110 straight on to 120, and the arrow keys
  // reach the two.
  const std::vector<int> order = {106, 107, 110, 120, 104, 510, 300, 301, 105};
  for (const int id : order) {
    Press(Qt::Key_Tab);
    EXPECT_EQ(gui::GetFocus(), Item(id)) << "Tab to " << id;
  }
  // The focus is back on 105, the last entry, so the way back starts one before it, at 301. The
  // first Shift+Tab thereby also checks the step backwards over the start of the template.
  for (auto id = order.rbegin() + 1; id != order.rend(); ++id) {
    Press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(gui::GetFocus(), Item(*id)) << "Shift+Tab to " << *id;
  }
}

TEST_F(DialogKeyboardTest, TabPassesOverHiddenAndDisabledControlsAndSelectsAFieldsText) {
  gui::ShowWindow(Item(106), gui::kSwHide);
  gui::EnableWindow(Item(107), false);
  // The focus is still on 105, so one Tab must skip both 106 and 107 to land on 110.
  Press(Qt::Key_Tab);
  EXPECT_EQ(gui::GetFocus(), Item(110));

  gui::SetDlgItemText(dialog_.handle(), 105, "DATA01");
  gui::SetFocus(Item(301));
  Press(Qt::Key_Tab);
  ASSERT_EQ(gui::GetFocus(), Item(105));
  // The answer holds the start of the selection in the low word and its end in the high word; 0
  // and 6 cover all six characters of "DATA01".
  EXPECT_EQ(gui::SendMessage(Item(105), gui::kEmGetSel, 0, 0), gui::MakeLParam(0, 6));
}

TEST_F(DialogKeyboardTest, ArrowsGoRoundTheGroupAndChooseTheRadioButtonTheyReach) {
  dialog_.Listen(111, kBnClicked);
  gui::SetFocus(Item(110));
  Press(Qt::Key_Down);
  EXPECT_EQ(gui::GetFocus(), Item(111));
  EXPECT_EQ(gui::IsDlgButtonChecked(dialog_.handle(), 111), gui::kBstChecked);
  EXPECT_EQ(dialog_.mapped, (std::vector<Command>{{111, kBnClicked, Item(111)}}));
  // Right and Down both go forward: 111 to 112, then from 112 round to 110.
  Press(Qt::Key_Right);
  Press(Qt::Key_Down);
  EXPECT_EQ(gui::GetFocus(), Item(110)) << "the group ends before the next kWsGroup";
  // Up goes backwards over the start of the group, from 110 to 112. Choosing 112 must clear 111,
  // while 120, outside the group, stays as it was.
  Press(Qt::Key_Up);
  EXPECT_EQ(gui::GetFocus(), Item(112));
  EXPECT_EQ(gui::IsDlgButtonChecked(dialog_.handle(), 112), gui::kBstChecked);
  EXPECT_EQ(gui::IsDlgButtonChecked(dialog_.handle(), 111), gui::kBstUnchecked);
  EXPECT_EQ(gui::IsDlgButtonChecked(dialog_.handle(), 120), gui::kBstUnchecked);
}

TEST_F(DialogKeyboardTest, EnterPressesTheDefaultButtonOrTheFocusedPushButton) {
  // Three places for the focus are tried in turn: field 105, where Enter goes to the default 300;
  // push button 301, which takes Enter for itself; and 104, which is no push button, so 300 is
  // pressed again. The last press uses the keypad's Enter key.
  Press(Qt::Key_Return);
  gui::SetFocus(Item(301));
  Press(Qt::Key_Return);
  gui::SetFocus(Item(104));
  Press(Qt::Key_Enter);
  EXPECT_EQ(dialog_.Clicks(), (std::vector<Command>{{300, kBnClicked, Item(300)},
                                                    {301, kBnClicked, Item(301)},
                                                    {300, kBnClicked, Item(300)}}));
}

TEST_F(DialogKeyboardTest, EnterOnADisabledDefaultButtonOnlyBeeps) {
  // This must exist before the key is pressed, since beeps() is read from it afterwards.
  const ScriptedMessageBox boxes;
  gui::EnableWindow(Item(300), false);
  Press(Qt::Key_Return);
  EXPECT_TRUE(dialog_.Clicks().empty());
  EXPECT_EQ(boxes.beeps(), 1);
}

TEST_F(DialogKeyboardTest, EscapeCancelsTheDialog) {
  Press(Qt::Key_Escape);
  // The command carries 0 in place of a control's handle, because it comes from the key and not
  // from a button that was clicked.
  EXPECT_EQ(dialog_.Clicks(), (std::vector<Command>{{platform::kIdCancel, kBnClicked, 0}}));
  EXPECT_EQ(dialog_.handle(), 0) << "a modeless dialog ends by going";
}

TEST_F(DialogKeyboardTest, MnemonicsPressButtonsAndLeadFromLabelsToTheirFields) {
  dialog_.Listen(106, kBnClicked);
  dialog_.Listen(107, kBnClicked);
  // The focus begins on 105, so without this move the check after Alt+V would pass even if the
  // mnemonic did nothing.
  gui::SetFocus(Item(104));
  Press(Qt::Key_V, Qt::AltModifier);
  EXPECT_EQ(gui::GetFocus(), Item(105)) << "the label's field";

  Press(Qt::Key_O, Qt::AltModifier);
  EXPECT_EQ(dialog_.Clicks(), (std::vector<Command>{{300, kBnClicked, Item(300)}}));

  Press(Qt::Key_L, Qt::AltModifier);
  EXPECT_EQ(gui::GetFocus(), Item(106));
  EXPECT_EQ(gui::IsDlgButtonChecked(dialog_.handle(), 106), gui::kBstChecked);

  // Where the focus takes no characters, the letter alone will do.
  Press(Qt::Key_M);
  EXPECT_EQ(gui::GetFocus(), Item(107));
  // Both buttons report a click in mapped, but only 106 ends up checked; 107 takes the focus and
  // its state stays clear.
  EXPECT_EQ(gui::IsDlgButtonChecked(dialog_.handle(), 107), gui::kBstUnchecked);
  EXPECT_EQ(dialog_.mapped,
            (std::vector<Command>{{106, kBnClicked, Item(106)}, {107, kBnClicked, Item(107)}}));

  // In a field the letter is typed.
  gui::SetFocus(Item(105));
  Press(Qt::Key_M);
  EXPECT_EQ(gui::GetDlgItemText(dialog_.handle(), 105, 20), "m");
  EXPECT_EQ(gui::GetFocus(), Item(105));
}

// A push button of a registered class, as the bitmap button is: it answers
// the dialog codes by its default mark and records kBmSetStyle.
struct StyleChange {
  Hwnd button = 0;
  unsigned style = 0;
  friend bool operator==(const StyleChange&, const StyleChange&) = default;
};

// The window procedure is a plain function with no access to the fixture, so it records into this
// one list, which outlives each test. SetUp and the tests clear it before the steps they want to
// observe.
std::vector<StyleChange>& StyleChanges() {
  static std::vector<StyleChange> changes;
  return changes;
}

// Window word 0 holds the default mark, 1 or 0. Creation sets it from the template's style,
// kBmSetStyle changes it, and the dialog code reports it, which is how the button tells that it is
// the default at the moment.
gui::LResult RecordingButtonProcedure(Hwnd window, unsigned message, gui::WParam wParam,
                                      gui::LParam lParam) {
  switch (message) {
    case gui::kWmCreate:
      // The low five bits of the style hold the kind of button. Control 300 also carries
      // kVisibleTab and kWsGroup, so comparing without the mask would never match.
      gui::SetWindowWord(window, 0, (gui::GetWindowStyle(window) & 0x1F) == gui::kBsDefPushButton);
      return 0;
    case gui::kWmGetDialogCode:
      return gui::kDlgcButton | (gui::GetWindowWord(window, 0) != 0 ? gui::kDlgcDefPushButton
                                                                    : gui::kDlgcUndefPushButton);
    case gui::kBmSetStyle:
      StyleChanges().push_back({window, wParam});
      gui::SetWindowWord(window, 0, wParam == gui::kBsDefPushButton);
      return 0;
    default:
      return gui::DefWindowProc(window, message, wParam, lParam);
  }
}

constexpr char kRecordingButton[] = "RecordingButton";

// Field 105 comes first and takes the focus on opening, so no push button has it at the start. 300
// and 301 record their style changes; 303 is of the ordinary button class and leaves no record.
constexpr std::array kDefaultsControls = {
    gui::DialogControlTemplate{105, gui::kEditClass, "", kVisibleTab | gui::kWsBorder, 4, 4, 60,
                               12},
    gui::DialogControlTemplate{300, kRecordingButton, "&O",
                               kVisibleTab | gui::kWsGroup | gui::kBsDefPushButton, 4, 20, 25, 27},
    gui::DialogControlTemplate{301, kRecordingButton, "&C", kVisibleTab | gui::kBsPushButton, 30,
                               20, 25, 27},
    gui::DialogControlTemplate{303, gui::kButtonClass, "&Help", kVisibleTab | gui::kBsPushButton,
                               60, 20, 40, 14},
};
constexpr std::array kDefaultsDialog = {gui::DialogTemplate{
    .name = "Defaults", .caption = "Defaults", .cx = 110, .cy = 52, .controls = kDefaultsControls}};

class DefaultButtonTest : public testing::Test {
 protected:
  void SetUp() override {
    // The class has to be registered before the dialog is made, as 300 and 301 are created from
    // it. The two extra bytes are the room for window word 0.
    gui::RegisterWindowClass(
        {.name = kRecordingButton, .procedure = RecordingButtonProcedure, .windowExtraBytes = 2});
    ASSERT_TRUE(ShowModeless(dialog_));
    // Drops what opening the dialog or an earlier test recorded, so a test compares only its own
    // changes.
    StyleChanges().clear();
  }

  Hwnd Item(int id) const { return gui::GetDlgItem(dialog_.handle(), id); }
  // 303 does not write to StyleChanges, so its mark is read from the button itself, and both the
  // Qt widget and the window style must agree.
  bool HelpIsDefault() const {
    return qobject_cast<QPushButton*>(FrameOf(Item(303)))->isDefault() &&
           (gui::GetWindowStyle(Item(303)) & 0x1F) == gui::kBsDefPushButton;
  }

  ScopedDialogTemplates templates_{kDefaultsDialog};
  RecordingDialog dialog_{"Defaults"};
};

TEST_F(DefaultButtonTest, TheDefaultFollowsTheFocusAmongPushButtonsAndComesBackFromOtherControls) {
  EXPECT_EQ(gui::SendMessage(dialog_.handle(), gui::kDmGetDefId, 0, 0),
            gui::MakeLParam(300, gui::kDcHasDefId));
  EXPECT_EQ(gui::GetFocus(), Item(105));

  gui::SetFocus(Item(301));
  // The order counts: the old default loses its mark before the new one gets it.
  EXPECT_EQ(StyleChanges(), (std::vector<StyleChange>{{Item(300), gui::kBsPushButton},
                                                      {Item(301), gui::kBsDefPushButton}}));
  StyleChanges().clear();
  gui::SetFocus(Item(303));
  // Only the loss on 301 is recorded, since 303 gains the mark without the recording procedure.
  EXPECT_EQ(StyleChanges(), (std::vector<StyleChange>{{Item(301), gui::kBsPushButton}}));
  EXPECT_TRUE(HelpIsDefault());

  StyleChanges().clear();
  gui::SetFocus(Item(105));
  EXPECT_EQ(StyleChanges(), (std::vector<StyleChange>{{Item(300), gui::kBsDefPushButton}}));
  EXPECT_FALSE(HelpIsDefault());
  // The dialog's default stays what the template made it.
  EXPECT_EQ(gui::SendMessage(dialog_.handle(), gui::kDmGetDefId, 0, 0),
            gui::MakeLParam(300, gui::kDcHasDefId));
}

TEST_F(DefaultButtonTest, EnterOnAFocusedButtonOfARegisteredClassPressesIt) {
  gui::SetFocus(Item(301));
  QTest::keyClick(ClientOf(Item(301)), Qt::Key_Return);
  // Back in the field, Enter must press 300 again, which shows that the default has returned from
  // 301.
  gui::SetFocus(Item(105));
  QTest::keyClick(FrameOf(Item(105)), Qt::Key_Return);
  EXPECT_EQ(dialog_.Clicks(),
            (std::vector<Command>{{301, kBnClicked, Item(301)}, {300, kBnClicked, Item(300)}}));
}

TEST_F(DefaultButtonTest, SettingTheDefaultIdMovesTheMarkUnlessAPushButtonHasTheFocus) {
  gui::SendMessage(dialog_.handle(), gui::kDmSetDefId, 301, 0);
  EXPECT_EQ(StyleChanges(), (std::vector<StyleChange>{{Item(300), gui::kBsPushButton},
                                                      {Item(301), gui::kBsDefPushButton}}));
  EXPECT_EQ(gui::SendMessage(dialog_.handle(), gui::kDmGetDefId, 0, 0),
            gui::MakeLParam(301, gui::kDcHasDefId));

  StyleChanges().clear();
  gui::SetFocus(Item(303));
  gui::SendMessage(dialog_.handle(), gui::kDmSetDefId, 300, 0);
  EXPECT_TRUE(HelpIsDefault());
  gui::SetFocus(Item(105));
  // The first change dates from the focus moving to 303, the second from its return to 105.
  // Setting the id to 300 in between recorded nothing, because 303 held the mark while it had the
  // focus.
  EXPECT_EQ(StyleChanges(), (std::vector<StyleChange>{{Item(301), gui::kBsPushButton},
                                                      {Item(300), gui::kBsDefPushButton}}));
}

}  // namespace
}  // namespace voldex::test
