// The less common ways of the standard controls: fields of many lines,
// letter case and read-only fields, combo boxes to choose from only, and
// every request a scroll bar makes.
#include <QPlainTextEdit>
#include <QScrollBar>

#include "tests/gui/dialog_fixture.h"

namespace voldex::test {
namespace {

using gui::Hwnd;

constexpr int kLines = 200;
constexpr int kUpper = 201;
constexpr int kChoice = 202;
constexpr int kBar = 203;

// One control for each variant under test; the style bits select the behaviour, as the field of
// many lines and the upper-case field share one window class.
constexpr std::array kFieldControls = {
    gui::DialogControlTemplate{
        kLines, gui::kEditClass, "",
        kVisibleTab | gui::kWsBorder | gui::kEsMultiline | gui::kEsWantReturn, 4, 4, 80, 40},
    gui::DialogControlTemplate{kUpper, gui::kEditClass, "",
                               kVisibleTab | gui::kWsBorder | gui::kEsUppercase, 4, 48, 80, 12},
    gui::DialogControlTemplate{kChoice, gui::kComboBoxClass, "",
                               kVisibleTab | gui::kCbsDropDownList, 4, 64, 80, 50},
    gui::DialogControlTemplate{kBar, gui::kScrollBarClass, "", gui::kWsVisible | gui::kSbsHorz, 4,
                               80, 80, 10},
};
constexpr std::array kFieldsDialog = {gui::DialogTemplate{
    .name = "Fields", .caption = "Fields", .cx = 100, .cy = 96, .controls = kFieldControls}};

class ControlFieldsTest : public testing::Test {
 protected:
  // A fatal failure here keeps the test body from running on a dialog that never opened.
  void SetUp() override { ASSERT_TRUE(ShowModeless(dialog_)); }
  Hwnd Item(int id) const { return gui::GetDlgItem(dialog_.handle(), id); }

  // Declared before the dialog, so the template is registered before the dialog is made and
  // removed only after it is gone.
  ScopedDialogTemplates templates_{kFieldsDialog};
  RecordingDialog dialog_{"Fields"};
};

TEST_F(ControlFieldsTest, AFieldOfManyLinesKeepsThePlatformsLineEndsAndItsLimit) {
  // Listening starts before the text is set, so that the empty list below proves that setting it
  // sent no change notice.
  dialog_.Listen(kLines, gui::kEnChange);
  gui::SetDlgItemText(dialog_.handle(), kLines, "one\r\ntwo");
  EXPECT_EQ(gui::GetDlgItemText(dialog_.handle(), kLines, 100), "one\r\ntwo");
  // Qt holds the break as a single \n; the \r\n is put back when the text is read.
  EXPECT_EQ(qobject_cast<QPlainTextEdit*>(FrameOf(Item(kLines)))->toPlainText(),
            QStringLiteral("one\ntwo"));
  EXPECT_TRUE(dialog_.mapped.empty()) << "the program's text of many lines tells nothing";

  // The line break counts as two characters, as it did.
  gui::SendDlgItemMessage(dialog_.handle(), kLines, gui::kEmLimitText, 9, 0);
  auto* lines = qobject_cast<QPlainTextEdit*>(FrameOf(Item(kLines)));
  // Typing goes in at the cursor, so it is moved behind the existing text first.
  lines->moveCursor(QTextCursor::End);
  // The text counts 3 + 2 + 3 = 8 characters against a limit of 9. Only x fits; y, z and the
  // Return key are refused.
  QTest::keyClicks(lines, "xyz");
  QTest::keyClick(lines, Qt::Key_Return);
  EXPECT_EQ(gui::GetDlgItemText(dialog_.handle(), kLines, 100), "one\r\ntwox");
  // One notice for the x; refused keys send none.
  EXPECT_EQ(dialog_.mapped.size(), 1u);
}

TEST_F(ControlFieldsTest, AnUpperCaseFieldTurnsWhatIsTypedAndAReadOnlyOneTakesNothing) {
  QTest::keyClicks(FrameOf(Item(kUpper)), "new disk");
  EXPECT_EQ(gui::GetDlgItemText(dialog_.handle(), kUpper, 20), "NEW DISK");

  // The first parameter 1 turns read-only on. The style bit must follow, since a program can ask
  // for it through the window style.
  gui::SendDlgItemMessage(dialog_.handle(), kUpper, gui::kEmSetReadOnly, 1, 0);
  QTest::keyClicks(FrameOf(Item(kUpper)), "x");
  EXPECT_EQ(gui::GetDlgItemText(dialog_.handle(), kUpper, 20), "NEW DISK");
  EXPECT_NE(gui::GetWindowStyle(Item(kUpper)) & gui::kEsReadOnly, 0u);
}

TEST_F(ControlFieldsTest, AComboBoxToChooseFromShowsOnlyTextsOfItsList) {
  const gui::ComboBox choice(Item(kChoice));
  for (const char* text : {"English", "Nederlands", "Deutsch"}) choice.AddString(text);
  // Filling the list selects nothing, so the text is still empty.
  EXPECT_EQ(gui::GetDlgItemText(dialog_.handle(), kChoice, 20), "");

  // The match ignores case, and the field then shows the entry's own spelling, not the text passed
  // in.
  EXPECT_TRUE(gui::SetDlgItemText(dialog_.handle(), kChoice, "deutsch"));
  EXPECT_EQ(choice.CurSel(), 2);
  EXPECT_EQ(gui::GetDlgItemText(dialog_.handle(), kChoice, 20), "Deutsch");
  // The literal is split because a hex escape takes every hex digit that follows, and the a of
  // "ais" would be read as part of it. A text not in the list clears the selection instead of
  // being shown.
  gui::SetDlgItemText(dialog_.handle(), kChoice,
                      "Fran\xE7"
                      "ais");
  EXPECT_EQ(choice.CurSel(), gui::kCbErr);
  EXPECT_EQ(gui::GetDlgItemText(dialog_.handle(), kChoice, 20), "");
  EXPECT_EQ(choice.Text(1), "Nederlands");
  // Deleting returns the number of entries left, not the index.
  EXPECT_EQ(choice.DeleteString(0), 2);
  EXPECT_EQ(choice.Count(), 2);
}

TEST_F(ControlFieldsTest, EveryStepOfAScrollBarIsARequestAndTheThumbWaitsForTheParent) {
  const Hwnd bar = Item(kBar);
  // The position 10 lies away from both ends of the range, so each action below would move the
  // thumb if it were not held.
  gui::SetScrollRange(bar, gui::kSbCtl, 1, 31, true);
  gui::SetScrollPos(bar, gui::kSbCtl, 10, true);
  std::vector<std::pair<unsigned, int>> heard;
  dialog_.Answer(gui::kWmHScroll, [&](gui::WParam request, gui::LParam where) {
    EXPECT_EQ(gui::HighWord(where), bar);
    // The position is the low word, read as a signed 16-bit number; the high word is the bar's
    // window. The handler only records and never sets a position.
    heard.emplace_back(request, static_cast<std::int16_t>(gui::LowWord(where)));
    return 0;
  });
  auto* widget = qobject_cast<QScrollBar*>(FrameOf(bar));

  struct Case {
    QAbstractSlider::SliderAction action;
    unsigned request;
  };
  for (const Case& c : {Case{QAbstractSlider::SliderSingleStepAdd, gui::kSbLineDown},
                        Case{QAbstractSlider::SliderSingleStepSub, gui::kSbLineUp},
                        Case{QAbstractSlider::SliderPageStepAdd, gui::kSbPageDown},
                        Case{QAbstractSlider::SliderPageStepSub, gui::kSbPageUp},
                        Case{QAbstractSlider::SliderToMinimum, gui::kSbTop},
                        Case{QAbstractSlider::SliderToMaximum, gui::kSbBottom}}) {
    heard.clear();
    widget->triggerAction(c.action);
    // Each action sends exactly one request, with position 0 because only thumb requests carry
    // one.
    EXPECT_EQ(heard, (std::vector<std::pair<unsigned, int>>{{c.request, 0}})) << c.request;
    // Left to itself, Qt would have moved a line step down to 11. The bar stays at 10 until the
    // parent calls SetScrollPos.
    EXPECT_EQ(widget->sliderPosition(), 10);
    EXPECT_EQ(gui::GetScrollPos(bar, gui::kSbCtl), 10);
  }

  // A drag: the thumb follows the mouse, the parent hears where, and the
  // thumb goes back unless the parent moves it there.
  heard.clear();
  // Qt treats the slider as dragged between these two calls, so each new position is reported as
  // tracking. Letting go sends the final position, 25, and then the end of scrolling.
  widget->setSliderDown(true);
  widget->setSliderPosition(20);
  widget->setSliderPosition(25);
  widget->setSliderDown(false);
  EXPECT_EQ(heard, (std::vector<std::pair<unsigned, int>>{{gui::kSbThumbTrack, 20},
                                                          {gui::kSbThumbTrack, 25},
                                                          {gui::kSbThumbPosition, 25},
                                                          {gui::kSbEndScroll, 0}}));
  // Both are checked, because Qt keeps the thumb's position and the bar's value separately and
  // they can differ during a drag.
  EXPECT_EQ(widget->sliderPosition(), 10);
  EXPECT_EQ(widget->value(), 10);
}

}  // namespace
}  // namespace voldex::test
