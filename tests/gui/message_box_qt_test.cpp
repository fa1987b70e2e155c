/*
 * Drives real Qt message boxes through the service's blocking Show call and checks what they
 * display and what number they answer. The helper Show queues a lambda that runs once the box is
 * up, copies the box's state into a Seen and then plays the user, so each test is one call that
 * returns the answer. Everything the lambdas capture by pointer or reference lives in the calling
 * test, which outlasts the modal loop. The tests cover the flag table, leaving by Escape, text
 * conversion and the owner window.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <map>
#include <set>

#include "platform/gui/services/qt_message_box.h"
#include "platform/gui/windows/qt/qt_windows.h"
#include "tests/gui/window_recorder.h"

namespace {

namespace gui = platform::gui;
using Button = QMessageBox::StandardButton;

// What a box showed while it was up.
struct Seen {
  // The starting values are the ones a Seen keeps if no box ever came up.
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  std::set<Button> buttons;
  Button defaultButton = QMessageBox::NoButton;
  QString text;
  QString title;
  Qt::TextFormat format = Qt::AutoText;
  QWidget* parentWindow = nullptr;
};

// Shows a box and acts as the user once it is up; a box still up after a
// while gets its first button clicked so that a failing test cannot hang.
int Show(unsigned flags, std::function<void(QMessageBox*)> user, Seen* seen = nullptr,
         std::string_view text = "Text", std::string_view caption = "Caption",
         gui::Hwnd owner = 0) {
  // Has to be queued before service.Show, which does not return until the box is answered; the
  // zero timer fires only when an event loop runs, and that is the box's own. A failing ASSERT_NE
  // leaves just this lambda, not the test.
  QTimer::singleShot(0, [user, seen] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    if (seen != nullptr) {
      seen->icon = box->icon();
      for (QAbstractButton* button : box->buttons()) {
        seen->buttons.insert(box->standardButton(button));
      }
      seen->defaultButton = box->standardButton(box->defaultButton());
      seen->text = box->text();
      seen->title = box->windowTitle();
      seen->format = box->textFormat();
      // Reduced to the top-level window, because the parent widget may lie somewhere inside it.
      seen->parentWindow = box->parentWidget() != nullptr ? box->parentWidget()->window() : nullptr;
    }
    user(box);
  });
  // A local timer, so it is gone as soon as the box is answered and cannot click into the box of a
  // later call.
  QTimer rescue;
  rescue.setSingleShot(true);
  QObject::connect(&rescue, &QTimer::timeout, [] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      box->buttons().front()->click();
    }
  });
  rescue.start(5000);
  gui::QtMessageBox service;
  return service.Show(owner, text, caption, flags);
}

// The button must be one the box has, since box->button gives null for any other; callers pick it
// from the set expected for the flags.
std::function<void(QMessageBox*)> Click(Button button) {
  return [button](QMessageBox* box) { box->button(button)->click(); };
}

// A flags value is the sum of an icon part and a button part: 36 is 32 for the question icon plus
// 4 for Yes and No, and 35 is 32 plus 3 for Yes, No and Cancel. In these cases the default is the
// first button of the set.
TEST(QtMessageBoxTest, FlagsGiveIconButtonsAndDefaultAndEveryButtonItsAnswer) {
  const struct {
    unsigned flags;
    QMessageBox::Icon icon;
    std::set<Button> buttons;
    Button defaultButton;
  } cases[] = {
      {16, QMessageBox::Critical, {QMessageBox::Ok}, QMessageBox::Ok},
      {36, QMessageBox::Question, {QMessageBox::Yes, QMessageBox::No}, QMessageBox::Yes},
      {48, QMessageBox::Warning, {QMessageBox::Ok}, QMessageBox::Ok},
      {64, QMessageBox::Information, {QMessageBox::Ok}, QMessageBox::Ok},
      {17, QMessageBox::Critical, {QMessageBox::Ok, QMessageBox::Cancel}, QMessageBox::Ok},
      {20, QMessageBox::Critical, {QMessageBox::Yes, QMessageBox::No}, QMessageBox::Yes},
      {21, QMessageBox::Critical, {QMessageBox::Retry, QMessageBox::Cancel}, QMessageBox::Retry},
      {35,
       QMessageBox::Question,
       {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel},
       QMessageBox::Yes},
      {68, QMessageBox::Information, {QMessageBox::Yes, QMessageBox::No}, QMessageBox::Yes},
      {0, QMessageBox::NoIcon, {QMessageBox::Ok}, QMessageBox::Ok},
  };
  // The numbers callers receive, whichever flags the box had; at() throws for a button missing
  // here, so a new button in the cases needs an entry.
  const std::map<Button, int> answers = {{QMessageBox::Ok, 1},
                                         {QMessageBox::Cancel, 2},
                                         {QMessageBox::Retry, 4},
                                         {QMessageBox::Yes, 6},
                                         {QMessageBox::No, 7}};
  for (const auto& c : cases) {
    // Any click ends the box, so each button needs a fresh box and a fresh Seen.
    for (const Button button : c.buttons) {
      Seen seen;
      EXPECT_EQ(Show(c.flags, Click(button), &seen), answers.at(button))
          << "flags " << c.flags << " button " << button;
      EXPECT_EQ(seen.icon, c.icon) << c.flags;
      EXPECT_EQ(seen.buttons, c.buttons) << c.flags;
      EXPECT_EQ(seen.defaultButton, c.defaultButton) << c.flags;
    }
  }
}

// With a Cancel button Escape answers 2, and a lone OK answers 1 as if clicked. Yes/No boxes have
// neither, so there Escape must do nothing.
TEST(QtMessageBoxTest, EscapeChoosesCancelOrALoneOkAndCannotLeaveAYesNoBox) {
  const struct {
    unsigned flags;
    int answer;
  } escapable[] = {{16, 1}, {64, 1}, {17, 2}, {21, 2}, {35, 2}};
  for (const auto& c : escapable) {
    EXPECT_EQ(Show(c.flags, [](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Escape); }),
              c.answer)
        << c.flags;
  }
  for (const unsigned flags : {36u, 20u, 68u}) {
    bool stayed = false;
    EXPECT_EQ(Show(flags,
                   [&stayed](QMessageBox* box) {
                     // Both ways out are tried, the key and the window's close request; visibility
                     // is read before No is clicked, as that click ends the box with 7.
                     QTest::keyClick(box, Qt::Key_Escape);
                     box->close();
                     stayed = box->isVisible();
                     box->button(QMessageBox::No)->click();
                   }),
              7)
        << flags;
    EXPECT_TRUE(stayed) << "a Yes/No box waits for an answer, flags " << flags;
  }
}

// The input holds a bare \r and a \r\n, and each becomes one \n. The single byte E9 is é in the
// Windows character set, and "&&" stays doubled.
TEST(QtMessageBoxTest, TextIsPlainWindowsTextWithCarriageReturnsAsLineBreaks) {
  Seen seen;
  Show(48, Click(QMessageBox::Ok), &seen,
       "Volume VOL1 will be erased !\r Click OK.\r\nCaf\xE9 < > && ^", "Uncatalog volume");
  EXPECT_EQ(seen.text,
            QString::fromUtf8("Volume VOL1 will be erased !\n Click OK.\nCafé < > && ^"));
  EXPECT_EQ(seen.format, Qt::PlainText) << "\"<\" in a message is no markup";
  EXPECT_EQ(seen.title, "Uncatalog volume");
}

TEST(QtMessageBoxTest, AnOwnedBoxStandsOverItsOwnersWindow) {
  voldex::test::WindowRecorder recorder;
  const gui::Hwnd owner = recorder.TopLevel();
  // The owner passed on is a child window, so the test shows that the box goes to the child's
  // top-level frame and not just to a window given directly.
  const gui::Hwnd child = recorder.Child(owner, 5, {0, 0, 20, 20});
  Seen seen;
  Show(64, Click(QMessageBox::Ok), &seen, "Text", "Caption", child);
  EXPECT_EQ(seen.parentWindow, gui::qt::FrameWidget(owner));
  Seen unowned;
  Show(64, Click(QMessageBox::Ok), &unowned);
  EXPECT_EQ(unowned.parentWindow, nullptr);
}

}  // namespace
