/*
 * Sends Qt mouse, key and focus events to the widgets behind gui windows and compares the window
 * messages that a recorder logs with the expected ones. Handlers and fixed answers set on the
 * recorder let a window react, for instance by taking the capture or claiming a key. Focus and
 * capture are shared by the windows, so the main fixture resets them around its tests. Two tests
 * on a real QPushButton also go the other way, from messages back to the widget. Creation messages
 * would blur the logs, so most comparisons start after Clear or pick out a few message kinds.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QTest>

#include <optional>

#include "platform/gui/controls/controls.h"
#include "platform/gui/dialogs/dialog_template.h"
#include "platform/gui/windows/qt/qt_windows.h"
#include "platform/gui/windows/window.h"
#include "platform/gui/windows/window_messages.h"
#include "tests/gui/window_recorder.h"

namespace {

namespace gui = platform::gui;
using voldex::test::InputWidget;
using voldex::test::RecordedMessage;
using voldex::test::SendMouse;
using voldex::test::WindowRecorder;

// Packs a point as the mouse messages carry it, 16 bits for each coordinate. The casts keep
// negative values in two's complement: -210 becomes 0xFF2E.
gui::LParam At(int x, int y) {
  return gui::MakeLParam(static_cast<std::uint16_t>(x), static_cast<std::uint16_t>(y));
}

// sendEvent delivers before it returns, so the messages are already in the log on the next line.
// The event goes straight to the widget, without the window having to be shown or active.
void SendKey(QWidget* widget, QEvent::Type type, int key, const QString& text = {},
             Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QKeyEvent event(type, key, modifiers, text);
  QApplication::sendEvent(widget, &event);
}

// A top-level window at 100,100 with two children side by side.
class WindowInputTest : public testing::Test {
 protected:
  void SetUp() override {
    // The focus belongs to no single window and could be left over from an earlier test. Clearing
    // it here lets the tests count on 0 as the previous focus.
    gui::SetFocus(0);
    top_ = recorder_.TopLevel({100, 100, 400, 300});
    left_ = recorder_.Child(top_, 1, {10, 10, 60, 60});
    right_ = recorder_.Child(top_, 2, {100, 10, 150, 60});
    recorder_.Clear();
  }
  // A capture left behind by a test that stopped halfway would draw the mouse messages of the next
  // one to the wrong window.
  void TearDown() override { gui::ReleaseCapture(); }

  // Moves and the left and right buttons are kept, in the order they were logged. Messages of
  // other buttons would not show up here.
  std::vector<RecordedMessage> MouseMessages() const {
    return recorder_.Only({gui::kWmMouseMove, gui::kWmLButtonDown, gui::kWmLButtonUp,
                           gui::kWmLButtonDblClk, gui::kWmRButtonDown, gui::kWmRButtonUp,
                           gui::kWmRButtonDblClk});
  }

  WindowRecorder recorder_;
  gui::Hwnd top_ = 0;
  gui::Hwnd left_ = 0;
  gui::Hwnd right_ = 0;
};

TEST_F(WindowInputTest, TheCaptureHearsTheMouseEverywhereInItsOwnCoordinates) {
  // The window behaves like a control being dragged: it takes the capture on the press and gives
  // it up on the release.
  recorder_.On(gui::kWmLButtonDown,
               [](gui::Hwnd window, gui::WParam, gui::LParam) { gui::SetCapture(window); });
  recorder_.On(gui::kWmLButtonUp,
               [](gui::Hwnd, gui::WParam, gui::LParam) { gui::ReleaseCapture(); });
  QWidget* right = InputWidget(right_);

  SendMouse(InputWidget(left_), QEvent::MouseButtonPress, {5, 5}, Qt::LeftButton, Qt::LeftButton);
  EXPECT_EQ(gui::GetCapture(), left_);
  // These events go to the right widget but must be logged for the left window, in its
  // coordinates. The left child starts at x 10 and the right at x 100, both at y 10, so 3,3
  // becomes 100 + 3 - 10 = 93,3 and -300,-150 becomes -210,-150.
  SendMouse(right, QEvent::MouseMove, {3, 3}, Qt::NoButton, Qt::LeftButton);
  SendMouse(right, QEvent::MouseMove, {-300, -150}, Qt::NoButton, Qt::LeftButton);
  // Qt's button state on a release no longer holds the released button, which is why the word
  // parameter of kWmLButtonUp is 0 below.
  SendMouse(right, QEvent::MouseButtonRelease, {3, 3}, Qt::LeftButton, Qt::NoButton);
  EXPECT_EQ(gui::GetCapture(), 0);
  // With the capture gone, the same widget's move belongs to the right window again, at its own
  // 3,3.
  SendMouse(right, QEvent::MouseMove, {3, 3});

  EXPECT_EQ(MouseMessages(), (std::vector<RecordedMessage>{
                                 {left_, gui::kWmLButtonDown, gui::kMkLButton, At(5, 5)},
                                 {left_, gui::kWmMouseMove, gui::kMkLButton, At(93, 3)},
                                 {left_, gui::kWmMouseMove, gui::kMkLButton, At(-210, -150)},
                                 {left_, gui::kWmLButtonUp, 0, At(93, 3)},
                                 {right_, gui::kWmMouseMove, 0, At(3, 3)},
                             }));
  // The halves must be read back as signed numbers: 0xFF2E has to give -210 and not 65326.
  EXPECT_EQ(gui::PointX(MouseMessages()[2].lParam), -210);
  EXPECT_EQ(gui::PointY(MouseMessages()[2].lParam), -150);
}

TEST_F(WindowInputTest, CaptureIsOneWindowAndLeavesWithIt) {
  // SetCapture answers with the window that held the capture before, or 0 if there was none.
  EXPECT_EQ(gui::SetCapture(left_), 0);
  EXPECT_EQ(gui::SetCapture(right_), left_);
  EXPECT_EQ(gui::GetCapture(), right_);
  EXPECT_EQ(gui::SetCapture(0), right_) << "no window, no change";
  EXPECT_EQ(gui::GetCapture(), right_);
  // Destroying the holder has to end the capture too, or mouse input would go on to a handle that
  // is no longer a window.
  gui::DestroyWindow(right_);
  EXPECT_EQ(gui::GetCapture(), 0);
}

// For two quick clicks Qt sends press, release, double click, release, so the double click stands
// in the place of the second press. A window of the plain class must hear it as an ordinary
// kWmLButtonDown, or it would miss its second click.
TEST_F(WindowInputTest, DoubleClicksOnlyForClassesThatAskForThem) {
  const gui::Hwnd plain = recorder_.Child(top_, 3, {200, 10, 250, 60}, WindowRecorder::kPlainClass);
  for (const auto& [window, second] :
       {std::pair{left_, gui::kWmLButtonDblClk}, std::pair{plain, gui::kWmLButtonDown}}) {
    recorder_.Clear();
    QWidget* widget = InputWidget(window);
    SendMouse(widget, QEvent::MouseButtonPress, {1, 2}, Qt::LeftButton, Qt::LeftButton);
    SendMouse(widget, QEvent::MouseButtonRelease, {1, 2}, Qt::LeftButton, Qt::NoButton);
    SendMouse(widget, QEvent::MouseButtonDblClick, {1, 2}, Qt::LeftButton, Qt::LeftButton);
    SendMouse(widget, QEvent::MouseButtonRelease, {1, 2}, Qt::LeftButton, Qt::NoButton);
    std::vector<unsigned> heard;
    for (const RecordedMessage& message : MouseMessages()) {
      heard.push_back(message.message);
    }
    EXPECT_EQ(heard, (std::vector<unsigned>{gui::kWmLButtonDown, gui::kWmLButtonUp, second,
                                            gui::kWmLButtonUp}));
  }
}

TEST_F(WindowInputTest, RightButtonAndTheKeysHeldReachTheWordParameter) {
  QWidget* widget = InputWidget(left_);
  // The word parameter tells the whole state and not just the button that changed: the left
  // button, Shift and Ctrl are held while the right one goes down. The release reports no buttons
  // or modifiers and so gives 0.
  SendMouse(widget, QEvent::MouseButtonPress, {7, 8}, Qt::RightButton,
            Qt::RightButton | Qt::LeftButton, Qt::ShiftModifier | Qt::ControlModifier);
  SendMouse(widget, QEvent::MouseButtonRelease, {7, 8}, Qt::RightButton, Qt::NoButton);
  // The middle press itself is not among the messages MouseMessages picks out; the move after it
  // shows that the held button is passed on as kMkMButton.
  SendMouse(widget, QEvent::MouseButtonPress, {7, 8}, Qt::MiddleButton, Qt::MiddleButton);
  SendMouse(widget, QEvent::MouseMove, {9, 9}, Qt::NoButton, Qt::MiddleButton);
  EXPECT_EQ(MouseMessages(),
            (std::vector<RecordedMessage>{
                {left_, gui::kWmRButtonDown,
                 gui::kMkRButton | gui::kMkLButton | gui::kMkShift | gui::kMkControl, At(7, 8)},
                {left_, gui::kWmRButtonUp, 0, At(7, 8)},
                {left_, gui::kWmMouseMove, gui::kMkMButton, At(9, 9)},
            }));
}

TEST_F(WindowInputTest, ADisabledWindowHearsNoInput) {
  EXPECT_FALSE(gui::EnableWindow(left_, false));
  // The check below looks at the whole log, so whatever EnableWindow itself sends has to be
  // dropped first.
  recorder_.Clear();
  SendMouse(InputWidget(left_), QEvent::MouseButtonPress, {1, 1}, Qt::LeftButton, Qt::LeftButton);
  SendKey(InputWidget(left_), QEvent::KeyPress, Qt::Key_Space, " ");
  EXPECT_TRUE(recorder_.log().empty());
}

struct KeyCase {
  int key;
  QString text;
  Qt::KeyboardModifiers modifiers;
  // 0: neither kWmKeyDown nor kWmKeyUp
  unsigned virtualKey;
  unsigned character;  // 0: no kWmChar
};

TEST_F(WindowInputTest, KeysBecomeVirtualKeysAndCharacters) {
  QWidget* widget = InputWidget(left_);
  for (const KeyCase& c : {
           // The virtual key names the key and the character its text, so a and A share 'A' but
           // differ in the character. Both Enter keys give kVkReturn, and Backtab is kVkTab.
           // Delete has a text in Qt, 0x7F, yet must send no kWmChar, while é has no virtual key
           // here and sends just its character, 0xE9.
           KeyCase{Qt::Key_Space, " ", Qt::NoModifier, gui::kVkSpace, ' '},
           KeyCase{Qt::Key_A, "a", Qt::NoModifier, 'A', 'a'},
           KeyCase{Qt::Key_A, "A", Qt::ShiftModifier, 'A', 'A'},
           KeyCase{Qt::Key_7, "7", Qt::NoModifier, '7', '7'},
           KeyCase{Qt::Key_Return, "\r", Qt::NoModifier, gui::kVkReturn, '\r'},
           KeyCase{Qt::Key_Enter, "\r", Qt::KeypadModifier, gui::kVkReturn, '\r'},
           KeyCase{Qt::Key_Escape, "\x1b", Qt::NoModifier, gui::kVkEscape, 0x1B},
           KeyCase{Qt::Key_Backtab, "", Qt::ShiftModifier, gui::kVkTab, 0},
           KeyCase{Qt::Key_F1, "", Qt::NoModifier, gui::kVkF1, 0},
           KeyCase{Qt::Key_PageDown, "", Qt::NoModifier, gui::kVkNext, 0},
           KeyCase{Qt::Key_Left, "", Qt::NoModifier, gui::kVkLeft, 0},
           KeyCase{Qt::Key_Delete, "\x7f", Qt::NoModifier, gui::kVkDelete, 0},
           KeyCase{Qt::Key_Eacute, QString::fromUtf8("é"), Qt::NoModifier, 0, 0xE9},
       }) {
    recorder_.Clear();
    SendKey(widget, QEvent::KeyPress, c.key, c.text, c.modifiers);
    SendKey(widget, QEvent::KeyRelease, c.key, c.text, c.modifiers);
    std::vector<RecordedMessage> expected;
    if (c.virtualKey != 0) {
      expected.push_back({left_, gui::kWmKeyDown, static_cast<gui::WParam>(c.virtualKey), 1});
    }
    // The character belongs to the press, so it comes between the key going down and coming up.
    // Its lParam repeats the count of 1.
    if (c.character != 0) {
      expected.push_back({left_, gui::kWmChar, static_cast<gui::WParam>(c.character), 1});
    }
    // In the lParam of a key up, bit 30 says the key was down before and bit 31 that it is being
    // released; the low part is the repeat count, 1. Together that makes 0xC0000001.
    if (c.virtualKey != 0) {
      expected.push_back({left_, gui::kWmKeyUp, static_cast<gui::WParam>(c.virtualKey),
                          static_cast<gui::LParam>(0xC0000001u)});
    }
    EXPECT_EQ(recorder_.Only({gui::kWmKeyDown, gui::kWmChar, gui::kWmKeyUp}), expected)
        << c.text.toStdString() << " key " << c.key;
  }
}

// F1 in the main window reached only the control with the focus.
TEST_F(WindowInputTest, AnAcceleratorKeyIsTheTopLevelWindowsCommand) {
  // The key is registered with the top-level window but pressed in a child, so the press has to
  // find its way up. The child must then hear no kWmKeyDown for it.
  gui::SetAcceleratorKey(top_, gui::kVkF1, 931);
  QWidget* widget = InputWidget(left_);
  SendKey(widget, QEvent::KeyPress, Qt::Key_F1);
  EXPECT_EQ(recorder_.Only({gui::kWmCommand, gui::kWmKeyDown}),
            (std::vector<RecordedMessage>{{top_, gui::kWmCommand, 931, 0}}));
  // With Shift it is an ordinary key; taken away, the key is the control's.
  recorder_.Clear();
  SendKey(widget, QEvent::KeyPress, Qt::Key_F1, {}, Qt::ShiftModifier);
  // Command 0 removes the accelerator.
  gui::SetAcceleratorKey(top_, gui::kVkF1, 0);
  SendKey(widget, QEvent::KeyPress, Qt::Key_F1);
  // No release lies between these presses, yet both carry lParam 1 without bit 30. That bit stands
  // for Qt's auto-repeat flag, which SendKey leaves off.
  EXPECT_EQ(recorder_.Only({gui::kWmCommand, gui::kWmKeyDown}),
            (std::vector<RecordedMessage>{{left_, gui::kWmKeyDown, gui::kVkF1, 1},
                                          {left_, gui::kWmKeyDown, gui::kVkF1, 1}}));
}

// Qt reports a held key as pairs of release and press marked as auto-repeat. The marked release
// must vanish, because the key is still down, and the marked press arrives with bit 30 set. Four
// events thus give three messages, with one kWmKeyUp at the true end.
TEST_F(WindowInputTest, AHeldKeyRepeatsItsPressOnly) {
  QWidget* widget = InputWidget(left_);
  SendKey(widget, QEvent::KeyPress, Qt::Key_Down);
  QKeyEvent repeatUp(QEvent::KeyRelease, Qt::Key_Down, Qt::NoModifier, QString(), true);
  QApplication::sendEvent(widget, &repeatUp);
  QKeyEvent repeatDown(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier, QString(), true);
  QApplication::sendEvent(widget, &repeatDown);
  SendKey(widget, QEvent::KeyRelease, Qt::Key_Down);
  EXPECT_EQ(recorder_.Only({gui::kWmKeyDown, gui::kWmKeyUp}),
            (std::vector<RecordedMessage>{
                {left_, gui::kWmKeyDown, gui::kVkDown, 1},
                {left_, gui::kWmKeyDown, gui::kVkDown, 1 | (1 << 30)},
                {left_, gui::kWmKeyUp, gui::kVkDown, static_cast<gui::LParam>(0xC0000001u)},
            }));
}

TEST_F(WindowInputTest, QTestKeyClicksArrive) {
  // QTest builds its own press and release, so this covers events that SendKey did not make.
  QTest::keyClick(InputWidget(left_), Qt::Key_Space);
  EXPECT_EQ(recorder_.Only({gui::kWmKeyDown, gui::kWmKeyUp}).size(), 2u);
}

// Records the keys a dialog is offered.
class RecordingDialogKeys : public gui::DialogKeyHandler {
 public:
  bool HandleDialogKey(gui::Hwnd dialog, gui::Hwnd control, const gui::KeyStroke& key) override {
    offered.push_back({dialog, control, key.virtualKey, key.character});
    return uses;
  }
  struct Offer {
    gui::Hwnd dialog;
    gui::Hwnd control;
    unsigned virtualKey;
    unsigned character;
    // Lets a test compare the whole list of offers in one EXPECT_EQ.
    friend bool operator==(const Offer&, const Offer&) = default;
  };
  std::vector<Offer> offered;
  // What the handler answers: true means the dialog has used the key and the control must not hear
  // it, false passes it on to the control.
  bool uses = true;
};

struct DialogKeyCase {
  const char* what;
  int key;
  QString text;
  Qt::KeyboardModifiers modifiers;
  // The control's answer to kWmGetDialogCode, that is, which keys it claims for itself.
  unsigned dialogCode;
  // true: the handler is offered the key and the control hears no kWmKeyDown; false: the other way
  // round
  bool toDialog;
};

TEST_F(WindowInputTest, KeysTheControlDoesNotClaimGoToTheDialog) {
  RecordingDialogKeys dialogKeys;
  gui::SetDialogKeyHandler(top_, &dialogKeys);
  // The focus control is a grandchild of top_, so the handler must be found two levels up, and the
  // offer must name top_ as the dialog, not left_.
  const gui::Hwnd inner = recorder_.Child(left_, 9, {0, 0, 10, 10});
  QWidget* widget = InputWidget(inner);
  for (const DialogKeyCase& c : {
           // A claim covers its own kind of key: kDlgcWantArrows keeps Down but lets Escape go to
           // the dialog. Button codes claim nothing, so Enter and letters on a button are offered.
           // Two rows break the pattern: F1 stays with a control that claims nothing, and Alt with
           // a letter goes to the dialog even against kDlgcWantAllKeys.
           DialogKeyCase{"tab, wants nothing", Qt::Key_Tab, "\t", {}, 0, true},
           DialogKeyCase{"tab, wants tab", Qt::Key_Tab, "\t", {}, gui::kDlgcWantTab, false},
           DialogKeyCase{"enter on a button",
                         Qt::Key_Return,
                         "\r",
                         {},
                         gui::kDlgcButton | gui::kDlgcDefPushButton,
                         true},
           DialogKeyCase{
               "enter, wants all", Qt::Key_Return, "\r", {}, gui::kDlgcWantAllKeys, false},
           DialogKeyCase{
               "escape, wants arrows", Qt::Key_Escape, "\x1b", {}, gui::kDlgcWantArrows, true},
           DialogKeyCase{"down, wants arrows", Qt::Key_Down, "", {}, gui::kDlgcWantArrows, false},
           DialogKeyCase{"down, wants nothing", Qt::Key_Down, "", {}, 0, true},
           DialogKeyCase{
               "letter, wants characters", Qt::Key_X, "x", {}, gui::kDlgcWantChars, false},
           DialogKeyCase{"letter on a button", Qt::Key_X, "x", {}, gui::kDlgcButton, true},
           DialogKeyCase{"F1", Qt::Key_F1, "", {}, 0, false},
           DialogKeyCase{"alt and a letter", Qt::Key_X, "x", Qt::AltModifier, gui::kDlgcWantAllKeys,
                         true},
       }) {
    // Clear empties the log but keeps the answers, so the dialog code set here still holds when
    // the key is sent.
    recorder_.Answer(gui::kWmGetDialogCode, c.dialogCode);
    recorder_.Clear();
    dialogKeys.offered.clear();
    SendKey(widget, QEvent::KeyPress, c.key, c.text, c.modifiers);
    const bool controlHeard = !recorder_.Only({gui::kWmKeyDown}).empty();
    EXPECT_EQ(controlHeard, !c.toDialog) << c.what;
    EXPECT_EQ(dialogKeys.offered.size(), c.toDialog ? 1u : 0u) << c.what;
    // A failed EXPECT does not end the test, so the list is checked again before its first entry
    // is read.
    if (c.toDialog && !dialogKeys.offered.empty()) {
      EXPECT_EQ(dialogKeys.offered[0].dialog, top_);
      EXPECT_EQ(dialogKeys.offered[0].control, inner);
    }
  }
}

TEST_F(WindowInputTest, AKeyTheDialogDeclinesOrNoDialogReachesTheControl) {
  recorder_.Answer(gui::kWmGetDialogCode, 0);
  // With no handler set, Tab is an ordinary key, and the control is not even asked for its dialog
  // code.
  SendKey(InputWidget(left_), QEvent::KeyPress, Qt::Key_Tab, "\t");
  EXPECT_EQ(recorder_.Only({gui::kWmKeyDown}).size(), 1u) << "no dialog";
  EXPECT_TRUE(recorder_.Only({gui::kWmGetDialogCode}).empty()) << "nobody asks";

  RecordingDialogKeys dialogKeys;
  // The handler still sees the key first but declines it, so the same press must also reach the
  // control.
  dialogKeys.uses = false;
  gui::SetDialogKeyHandler(top_, &dialogKeys);
  recorder_.Clear();
  SendKey(InputWidget(left_), QEvent::KeyPress, Qt::Key_Tab, "\t");
  EXPECT_EQ(dialogKeys.offered,
            (std::vector<RecordingDialogKeys::Offer>{{top_, left_, gui::kVkTab, '\t'}}));
  EXPECT_EQ(recorder_.Only({gui::kWmKeyDown}).size(), 1u);
}

TEST_F(WindowInputTest, FocusMovesWithKillBeforeSet) {
  // SetFocus answers with the previous focus, which SetUp made 0. Setting the window that already
  // has it answers with that same window and sends nothing, so the three calls give three
  // messages.
  EXPECT_EQ(gui::SetFocus(left_), 0);
  EXPECT_EQ(gui::SetFocus(right_), left_);
  EXPECT_EQ(gui::SetFocus(right_), right_);
  EXPECT_EQ(gui::GetFocus(), right_);
  // The word parameter names the other side of the change: kWmKillFocus tells who gets the focus,
  // kWmSetFocus who lost it.
  EXPECT_EQ(recorder_.Only({gui::kWmSetFocus, gui::kWmKillFocus}),
            (std::vector<RecordedMessage>{
                {left_, gui::kWmSetFocus, 0},
                {left_, gui::kWmKillFocus, right_},
                {right_, gui::kWmSetFocus, left_},
            }));
  // The handle is meant to belong to no window; the call answers 0 and leaves the focus where it
  // was.
  EXPECT_EQ(gui::SetFocus(static_cast<gui::Hwnd>(right_ + 500)), 0);
  EXPECT_EQ(gui::GetFocus(), right_);
}

TEST_F(WindowInputTest, DestroyingTheFocusTakesTheFocusAway) {
  gui::SetFocus(right_);
  recorder_.Clear();
  // The focus goes with an ancestor here, not with a direct call on its holder. kWmKillFocus must
  // come before kWmDestroy, while the window can still act on it.
  gui::DestroyWindow(top_);
  EXPECT_EQ(gui::GetFocus(), 0);
  EXPECT_EQ(recorder_.MessagesOf(right_),
            (std::vector<unsigned>{gui::kWmKillFocus, gui::kWmDestroy, gui::kWmNcDestroy}));
}

TEST_F(WindowInputTest, AWindowMayPassTheFocusOnWhenItGetsIt) {
  // A SetFocus made inside kWmSetFocus has to win: when the outer call returns, it must not put
  // left_ back. The test for left_ keeps the handler from acting again on the message that right_
  // gets.
  recorder_.On(gui::kWmSetFocus, [this](gui::Hwnd window, gui::WParam, gui::LParam) {
    if (window == left_) {
      gui::SetFocus(right_);
    }
  });
  gui::SetFocus(left_);
  EXPECT_EQ(gui::GetFocus(), right_);
}

// Here the change starts in Qt and has to reach the gui side with the same pair of messages. Qt
// gives a widget the focus only in an active window, so the frame is shown and activated first,
// and the test stops if that fails.
TEST_F(WindowInputTest, FocusGivenByQtReachesTheWindows) {
  gui::ShowWindow(top_, gui::kSwShow);
  QWidget* frame = gui::qt::FrameWidget(top_);
  frame->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
  gui::SetFocus(left_);
  recorder_.Clear();
  InputWidget(right_)->setFocus(Qt::MouseFocusReason);
  EXPECT_EQ(gui::GetFocus(), right_);
  EXPECT_EQ(recorder_.Only({gui::kWmSetFocus, gui::kWmKillFocus}),
            (std::vector<RecordedMessage>{{left_, gui::kWmKillFocus, right_},
                                          {right_, gui::kWmSetFocus, left_}}));
}

// A window class shown by a push button of Qt's own.
class WidgetClassTest : public testing::Test {
 protected:
  void SetUp() override {
    gui::qt::RegisterWidgetClass({.name = "TestQtButton", .procedure = WindowRecorder::procedure()},
                                 [](gui::Hwnd, QWidget* parent, const gui::CreateStruct&) {
                                   auto* button = new QPushButton(parent);
                                   // The button fills both parts, so one widget is frame and
                                   // client at once.
                                   return gui::qt::WidgetParts{button, button};
                                 });
    top_ = recorder_.TopLevel();
    button_ = gui::CreateWindow("TestQtButton", "", gui::kWsChild | gui::kWsVisible, {0, 0, 80, 30},
                                top_, 5);
  }
  void TearDown() override {
    // The window goes first, since a class cannot be unregistered while it has windows.
    gui::DestroyWindow(button_);
    gui::UnregisterWindowClass("TestQtButton");
  }

  // Tells whether the Qt button looked pressed between press and release. The release is sent in
  // either case, so the next call starts from a button that is up.
  bool PressDown() {
    auto* button = qobject_cast<QPushButton*>(InputWidget(button_));
    SendMouse(button, QEvent::MouseButtonPress, {5, 5}, Qt::LeftButton, Qt::LeftButton);
    const bool down = button->isDown();
    SendMouse(button, QEvent::MouseButtonRelease, {5, 5}, Qt::LeftButton, Qt::NoButton);
    return down;
  }

  WindowRecorder recorder_;
  gui::Hwnd top_ = 0;
  gui::Hwnd button_ = 0;
};

TEST_F(WidgetClassTest, TheWidgetActsOnlyOnWhatTheProcedureLeavesToTheDefault) {
  ASSERT_NE(button_, 0);
  EXPECT_TRUE(PressDown());
  EXPECT_EQ(recorder_.Only({gui::kWmLButtonDown}).size(), 1u);

  // From here the procedure answers the press itself and does not pass it to the default, so the
  // Qt button must stay up. The log was not cleared, so the count of 2 is one message for each
  // PressDown.
  recorder_.Answer(gui::kWmLButtonDown, 0);
  EXPECT_FALSE(PressDown());
  EXPECT_EQ(recorder_.Only({gui::kWmLButtonDown}).size(), 2u);
}

TEST_F(WidgetClassTest, AClickSentAsMessagesClicksTheWidget) {
  auto* button = qobject_cast<QPushButton*>(InputWidget(button_));
  int clicks = 0;
  QObject::connect(button, &QPushButton::clicked, [&clicks] { ++clicks; });
  recorder_.Clear();
  // The default handling turns the message into a Qt event for the button. QPushButton emits
  // clicked on the release, and only if it went down before and the release falls inside it, so
  // both messages are needed for the one click.
  gui::SendMessage(button_, gui::kWmLButtonDown, gui::kMkLButton, At(5, 5));
  EXPECT_TRUE(button->isDown());
  gui::SendMessage(button_, gui::kWmLButtonUp, 0, At(5, 5));
  EXPECT_FALSE(button->isDown());
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(recorder_.MessagesOf(button_),
            (std::vector<unsigned>{gui::kWmLButtonDown, gui::kWmLButtonUp}))
      << "the event made from a message is not heard again as a message";
}

// Qt hands a move the button leaves alone on to the parent's widget; the
// move is the button's alone, while a static text lets it through.
TEST_F(WidgetClassTest, AMoveOverAControlIsNotTheParentsUnlessItIsAStaticText) {
  gui::RegisterStandardControlClasses();
  const gui::Hwnd label = gui::CreateWindow(
      gui::kStaticClass, "Text", gui::kWsChild | gui::kWsVisible, {100, 0, 180, 30}, top_, 6);
  ASSERT_NE(label, 0);
  gui::ShowWindow(top_, gui::kSwShow);
  recorder_.Clear();
  // The label begins at x 100 in top_, so a move at 5,5 in it must reach top_ as 105,5. The
  // button's move keeps its own 5,5 and is logged once.
  SendMouse(InputWidget(button_), QEvent::MouseMove, {5, 5});
  SendMouse(InputWidget(label), QEvent::MouseMove, {5, 5});
  EXPECT_EQ(recorder_.Only({gui::kWmMouseMove}),
            (std::vector<RecordedMessage>{{button_, gui::kWmMouseMove, 0, At(5, 5)},
                                          {top_, gui::kWmMouseMove, 0, At(105, 5)}}));
  gui::DestroyWindow(label);
}

}  // namespace
