// A dialog made from a template, driven by control ID as the program drives
// its dialogs: texts and numbers, check boxes and radio groups, list and
// combo boxes with their values and selection, and what the user's clicks
// and keys tell the dialog.
#include <QComboBox>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>

#include "platform/gui/drawing/fonts.h"
#include "tests/gui/dialog_fixture.h"

namespace voldex::test {
namespace {

using gui::kBnClicked;

// Drives one dialog built from the shared controls template through ID-based calls and simulated
// mouse and keyboard input, then checks return values, the widgets behind the controls and the
// notifications recorded. SetUp shows the dialog before a test body runs. Input goes to a
// control's widget, and what the control tells the dialog lands in one of two lists: mapped for
// pairs of ID and code a test asked for with Listen, unhandled for the rest. A test must therefore
// call Listen before the action it wants to count, and an empty mapped list proves nothing without
// it.
class DialogControlsTest : public testing::Test {
 protected:
  // A fatal failure here keeps the test body from running, so the bodies can use the dialog's
  // handle without checking it.
  void SetUp() override { ASSERT_TRUE(ShowModeless(dialog_)); }

  gui::Hwnd Item(int id) const { return gui::GetDlgItem(dialog_.handle(), id); }
  // The notifications of one control that reached the dialog, in order.
  std::vector<unsigned> From(int id) const {
    // Reads only what no map entry took: once a test has called Listen for a code, that code goes
    // to mapped and is missing here.
    std::vector<unsigned> codes;
    for (const Command& c : dialog_.unhandled) {
      if (c.id == id) codes.push_back(c.notification);
    }
    return codes;
  }
  // The point is in the pixels of the client widget. Settling afterwards lets posted work finish
  // before the test looks at the result.
  void ClickItem(int id, QPoint at) {
    QTest::mouseClick(ClientOf(Item(id)), Qt::LeftButton, {}, at);
    Settle();
  }
  void Click(int id) {
    // Six pixels from the left edge at half height aims at the mark of a check box or radio
    // button, whatever the length of its text.
    QWidget* widget = FrameOf(Item(id));
    ClickItem(id, QPoint(6, widget->height() / 2));
  }

  // Must stay declared before dialog_: the templates are then registered before the dialog is made
  // and unregistered only after it is destroyed.
  ScopedDialogTemplates templates_{kControlsDialog};
  // The template is named "Controls"; the other spelling works because names are found without
  // regard to letter case.
  RecordingDialog dialog_{"CONTROLS"};
};

TEST_F(DialogControlsTest, TextsCrossInTheWindowsCharacterSetAndAreReadUpToALength) {
  ASSERT_TRUE(gui::SetDlgItemText(dialog_.handle(), 105, "DATA01"));
  EXPECT_EQ(gui::GetDlgItemText(dialog_.handle(), 105, 200), "DATA01");
  EXPECT_EQ(gui::GetDlgItemText(dialog_.handle(), 105, 4), "DATA");

  // Byte E9 is é in the Windows character set. The text reads back byte for byte, while the label
  // holds it as Unicode and drops the lone ampersand as a mnemonic mark, which leaves two spaces.
  ASSERT_TRUE(gui::SetDlgItemText(dialog_.handle(), 102, "Caf\xE9 & more"));
  EXPECT_EQ(gui::GetDlgItemText(dialog_.handle(), 102, 200), "Caf\xE9 & more");
  EXPECT_EQ(qobject_cast<QLabel*>(FrameOf(Item(102)))->text(), QString::fromUtf8("Café  more"));

  // The label keeps its mnemonic mark in its text and shows the letter.
  EXPECT_EQ(gui::GetWindowText(gui::GetChildWindows(dialog_.handle()).front()), "&Volume ID:");
}

TEST_F(DialogControlsTest, AControlTakesTheFontItIsGiven) {
  // A negative height asks for the size of the characters rather than of the line, hence the 12
  // pixels expected below.
  const gui::Font oem{.face = "Terminal", .height = -12};
  // The font travels as a pointer inside a message parameter, so both it and the token are locals
  // that outlive the send.
  const gui::MessagePointer token(&oem);
  gui::SendMessage(Item(104), gui::kWmSetFont, static_cast<gui::WParam>(token.param()), 1);
  const QFontInfo shown(FrameOf(Item(104))->font());
  EXPECT_TRUE(shown.fixedPitch());
  // Compared with the family chosen for this host, since a font called Terminal need not be
  // installed.
  EXPECT_EQ(shown.family().toStdString(), gui::HostFontFamily("Terminal"));
  EXPECT_EQ(shown.pixelSize(), 12);
}

TEST_F(DialogControlsTest, TheLimitHoldsWhatTheUserTypesButNotWhatTheProgramSets) {
  gui::SendDlgItemMessage(dialog_.handle(), 105, gui::kEmLimitText, 11, 0);
  // Thirteen characters against a limit of 11: the final "95" is refused, and the refusal is told
  // with kEnMaxText.
  QTest::keyClicks(FrameOf(Item(105)), "NEW DISK 1995");
  EXPECT_EQ(gui::GetDlgItemText(dialog_.handle(), 105, 200), "NEW DISK 19");
  const std::vector<unsigned> told = From(105);
  EXPECT_NE(std::ranges::find(told, unsigned{gui::kEnMaxText}), told.end());

  // A longer text of the program's stays whole; the user may shorten it
  // but not lengthen it.
  gui::SetDlgItemText(dialog_.handle(), 105, "A TEXT OF SIXTEEN");
  EXPECT_EQ(gui::GetDlgItemText(dialog_.handle(), 105, 200), "A TEXT OF SIXTEEN");
  auto* field = qobject_cast<QLineEdit*>(FrameOf(Item(105)));
  // With the cursor at the end, Backspace takes the last letter. That leaves 16 characters, still
  // over the limit of 11, so the X is refused.
  field->setCursorPosition(static_cast<int>(field->text().size()));
  QTest::keyClick(field, Qt::Key_Backspace);
  QTest::keyClicks(field, "X");
  EXPECT_EQ(gui::GetDlgItemText(dialog_.handle(), 105, 200), "A TEXT OF SIXTEE");
}

TEST_F(DialogControlsTest, EveryChangeOfAOneLineFieldTellsTheDialog) {
  dialog_.Listen(105, gui::kEnChange);
  gui::SetDlgItemText(dialog_.handle(), 105, "AB");
  QTest::keyClicks(FrameOf(Item(105)), "C");
  // One notification for the program's text, though it has two letters, and one for the typed key.
  // Unlike a check box, an edit field reports the program's changes too.
  EXPECT_EQ(dialog_.mapped.size(), 2u);
}

// The range is that of 16 bits: up to 32767 when signed and 65535 when unsigned. Spaces around the
// number are accepted, but a minus sign in an unsigned read, trailing letters or an empty text
// give 0 with the flag false.
TEST_F(DialogControlsTest, NumbersAreReadOnlyWhenTheWholeTextIsOneInRange) {
  struct Case {
    const char* text;
    bool isSigned;
    int value;
    bool translated;
  };
  for (const Case& c :
       {Case{"42", false, 42, true}, Case{"  -7", true, -7, true}, Case{"-7", false, 0, false},
        Case{"7 ", false, 7, true}, Case{"12ab", true, 0, false}, Case{"", true, 0, false},
        Case{"32767", true, 32767, true}, Case{"32768", true, 0, false},
        Case{"65535", false, 65535, true}, Case{"65536", false, 0, false}}) {
    gui::SetDlgItemText(dialog_.handle(), 105, c.text);
    // Starts as the opposite of what is expected, so a call that leaves the flag untouched fails
    // the test.
    bool translated = !c.translated;
    EXPECT_EQ(gui::GetDlgItemInt(dialog_.handle(), 105, &translated, c.isSigned), c.value)
        << c.text;
    EXPECT_EQ(translated, c.translated) << c.text;
  }
  gui::SetDlgItemInt(dialog_.handle(), 105, -5, true);
  EXPECT_EQ(gui::GetDlgItemText(dialog_.handle(), 105, 20), "-5");
  // Written unsigned, -1 keeps its low 16 bits and appears as 65535.
  gui::SetDlgItemInt(dialog_.handle(), 105, -1, false);
  EXPECT_EQ(gui::GetDlgItemText(dialog_.handle(), 105, 20), "65535");
}

TEST_F(DialogControlsTest, ACheckBoxTogglesByItselfOnlyWhenAutomatic) {
  dialog_.Listen(106, kBnClicked);
  dialog_.Listen(107, kBnClicked);
  gui::CheckDlgButton(dialog_.handle(), 106, gui::kBstChecked);
  EXPECT_EQ(gui::IsDlgButtonChecked(dialog_.handle(), 106), gui::kBstChecked);
  EXPECT_TRUE(dialog_.mapped.empty()) << "the program's changes are not clicks";

  // 106 is automatic and goes from checked to unchecked. 107 is a plain check box, so its click is
  // only reported and its state stays as it was.
  Click(106);
  Click(107);
  EXPECT_EQ(gui::IsDlgButtonChecked(dialog_.handle(), 106), gui::kBstUnchecked);
  EXPECT_EQ(gui::IsDlgButtonChecked(dialog_.handle(), 107), gui::kBstUnchecked);
  EXPECT_EQ(dialog_.mapped,
            (std::vector<Command>{{106, kBnClicked, Item(106)}, {107, kBnClicked, Item(107)}}));

  // A plain check box changes when the program sets it, which is the dialog's job after hearing
  // the click.
  gui::CheckDlgButton(dialog_.handle(), 107, gui::kBstChecked);
  EXPECT_EQ(gui::IsDlgButtonChecked(dialog_.handle(), 107), gui::kBstChecked);
}

TEST_F(DialogControlsTest, RadioButtonsAreCheckedOnePerGroup) {
  // 120 starts a group of its own, so neither the program's choice among 110 to 112 nor a click
  // there may clear it.
  gui::CheckDlgButton(dialog_.handle(), 120, gui::kBstChecked);
  gui::CheckRadioButton(dialog_.handle(), 110, 112, 111);
  for (const int id : {110, 111, 112, 120}) {
    EXPECT_EQ(gui::IsDlgButtonChecked(dialog_.handle(), id),
              id == 111 || id == 120 ? gui::kBstChecked : gui::kBstUnchecked)
        << id;
  }

  dialog_.Listen(112, kBnClicked);
  // The click alone moves the check from 111 to 112; the listener only records and sets nothing.
  Click(112);
  for (const int id : {110, 111, 112, 120}) {
    EXPECT_EQ(gui::IsDlgButtonChecked(dialog_.handle(), id),
              id == 112 || id == 120 ? gui::kBstChecked : gui::kBstUnchecked)
        << id;
  }
  EXPECT_EQ(dialog_.mapped, (std::vector<Command>{{112, kBnClicked, Item(112)}}));
}

TEST_F(DialogControlsTest, ASortedListPlacesTextsWithoutRegardToCaseAndFindsThemGoingRound) {
  const gui::ListBox list(Item(104));
  for (const char* text : {"delta", "Alpha", "charlie", "Bravo"}) {
    list.AddString(text);
  }
  // The list stands as Alpha, Bravo, charlie, delta, so "beta" sorts in at 1, ahead of "Bravo".
  EXPECT_EQ(list.AddString("beta"), 1);
  EXPECT_EQ(list.InsertString(1, "zulu"), 1) << "inserting never sorts";
  std::vector<std::string> texts;
  for (int i = 0; i < list.Count(); ++i) texts.push_back(list.Text(i));
  EXPECT_EQ(texts,
            (std::vector<std::string>{"Alpha", "zulu", "beta", "Bravo", "charlie", "delta"}));

  struct Case {
    int startAfter;
    const char* text;
    bool exact;
    int found;
  };
  // The search begins after the given index and wraps to the top. From 4, "a" tries delta at 5 and
  // then finds Alpha at 0; from 0, "alpha" goes all the way round and ends on the starting item
  // itself.
  for (const Case& c :
       {Case{-1, "CH", false, 4}, Case{4, "a", false, 0}, Case{1, "b", false, 2},
        Case{2, "b", false, 3}, Case{0, "alpha", true, 0}, Case{-1, "bravo", true, 3},
        Case{-1, "brav", true, gui::kLbErr}, Case{-1, "x", false, gui::kLbErr}}) {
    EXPECT_EQ(c.exact ? list.FindStringExact(c.startAfter, c.text)
                      : list.FindString(c.startAfter, c.text),
              c.found)
        << c.text << " after " << c.startAfter;
  }
  // Nine is past the last index, 5: the wrapper gives an empty text, while the message reports the
  // error.
  EXPECT_EQ(list.Text(9), "");
  EXPECT_EQ(gui::SendMessage(list.handle(), gui::kLbGetTextLen, 9, 0), gui::kLbErr);
}

// Lacks the sort style of the shared list, so added texts keep the order they come in. The ID is
// again 104, which is no clash because IDs are looked up within one dialog.
constexpr std::array kUnsortedListControls = {
    gui::DialogControlTemplate{104, gui::kListBoxClass, "",
                               kVisibleTab | gui::kWsBorder | gui::kWsVScroll, 4, 4, 80, 50},
};
constexpr std::array kUnsortedListDialog = {
    gui::DialogTemplate{
        .name = "UnsortedList", .cx = 90, .cy = 60, .controls = kUnsortedListControls},
};

std::vector<std::string> TextsOf(const gui::ListBox& list) {
  std::vector<std::string> texts;
  for (int i = 0; i < list.Count(); ++i) texts.push_back(list.Text(i));
  return texts;
}

// Many texts added at once stand where adding each alone would put them.
TEST_F(DialogControlsTest, TextsAddedAtOnceStandAsEachAddedAloneWould) {
  const std::vector<std::string> texts = {"delta", "Alpha", "Caf\xE9", "Bravo"};
  const gui::ListBox sorted(Item(104));
  // The last text given, "Bravo", ends up at 1 once the four are sorted, and that index is the
  // answer rather than a count.
  EXPECT_EQ(sorted.AddStrings(texts), 1) << "where the last went";
  EXPECT_EQ(TextsOf(sorted), (std::vector<std::string>{"Alpha", "Bravo", "Caf\xE9", "delta"}));

  // Declared before the second dialog so that its template is known when the dialog is made and
  // outlasts it.
  const ScopedDialogTemplates unsortedTemplates{kUnsortedListDialog};
  RecordingDialog other("UnsortedList");
  ASSERT_TRUE(ShowModeless(other));
  const gui::ListBox unsorted(gui::GetDlgItem(other.handle(), 104));
  // With nothing added there is no last index to give, so the answer is the error value.
  EXPECT_EQ(unsorted.AddStrings({}), gui::kLbErr);
  EXPECT_EQ(unsorted.AddString("first"), 0);
  // "first" holds index 0, the four texts take 1 to 4, and the last index is returned.
  EXPECT_EQ(unsorted.AddStrings(texts), 4);
  EXPECT_EQ(TextsOf(unsorted),
            (std::vector<std::string>{"first", "delta", "Alpha", "Caf\xE9", "Bravo"}));
  EXPECT_EQ(unsorted.Data(3), 0);
  EXPECT_EQ(unsorted.AddString("last"), 5);
}

TEST_F(DialogControlsTest, AListKeepsAValueOfFullWidthWithEachItemAndItsSelection) {
  dialog_.Listen(104, gui::kLbnSelChange);
  const gui::ListBox list(Item(104));
  for (const char* text : {"A", "B", "C"}) list.AddString(text);
  // Where item data is wider than 32 bits, the value needs more than 32, so a cut on the way
  // through SetData and Data would show.
  const auto wide =
      static_cast<gui::ItemData>(sizeof(gui::ItemData) > 4 ? 0x12345678ABCDLL : 0x7BCD);
  EXPECT_EQ(list.SetData(1, wide), 0);
  EXPECT_EQ(list.Data(1), wide);
  // The message carries the low 32 bits, as the platform's did.
  EXPECT_EQ(gui::SendMessage(list.handle(), gui::kLbGetItemData, 1, 0),
            static_cast<gui::LResult>(wide));
  // A negative value sent through the message must keep its sign when read back at full width.
  gui::SendMessage(list.handle(), gui::kLbSetItemData, 2, -3);
  EXPECT_EQ(list.Data(2), -3);
  EXPECT_EQ(list.SetData(5, 1), gui::kLbErr);

  EXPECT_EQ(list.CurSel(), gui::kLbErr);
  EXPECT_EQ(list.SetCurSel(2), 2);
  EXPECT_EQ(list.CurSel(), 2);
  // An index past the end fails and leaves the earlier selection in place.
  EXPECT_EQ(list.SetCurSel(7), gui::kLbErr);
  EXPECT_EQ(list.CurSel(), 2);
  // Deleting the selected item leaves no selection, as on the platform.
  EXPECT_EQ(list.DeleteString(2), 2);
  EXPECT_EQ(list.CurSel(), gui::kLbErr);
  EXPECT_TRUE(dialog_.mapped.empty()) << "the program's selections are not the user's";
}

TEST_F(DialogControlsTest, ClicksAndKeysOnAListTellTheDialogWhatTheUserChose) {
  dialog_.Listen(104, gui::kLbnSelChange);
  dialog_.Listen(104, gui::kLbnDblClk);
  const gui::ListBox list(Item(104));
  for (const char* text : {"A", "B", "C", "D"}) list.AddString(text);
  // Asks the list for the item's rectangle at the time of use and gives its middle in client
  // pixels, for example for ClickItem.
  const auto centre = [&](int index) {
    const gui::Rect r = list.ItemRect(index);
    return QPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2);
  };

  ClickItem(104, centre(1));
  EXPECT_EQ(list.CurSel(), 1);
  // Item 2 was not selected yet, so the double click yields a selection change first and
  // kLbnDblClk after it.
  QTest::mouseDClick(ClientOf(list.handle()), Qt::LeftButton, {}, centre(2));
  Settle();
  EXPECT_EQ(list.CurSel(), 2);
  QTest::keyClick(FrameOf(list.handle()), Qt::Key_Down);
  EXPECT_EQ(list.CurSel(), 3);
  // The right button leaves the selection alone.
  QTest::mouseClick(ClientOf(list.handle()), Qt::RightButton, {}, centre(0));
  EXPECT_EQ(list.CurSel(), 3);

  const gui::Hwnd control = list.handle();
  // Three selection changes, from the click, the double click and the Down key, with one double
  // click among them. The right click adds nothing.
  EXPECT_EQ(dialog_.mapped, (std::vector<Command>{{104, gui::kLbnSelChange, control},
                                                  {104, gui::kLbnSelChange, control},
                                                  {104, gui::kLbnDblClk, control},
                                                  {104, gui::kLbnSelChange, control}}));
}

TEST_F(DialogControlsTest, AButtonMessageSentToAListSelectsAsAClickDoes) {
  dialog_.Listen(104, gui::kLbnSelChange);
  const gui::ListBox list(Item(104));
  for (const char* text : {"A", "B", "C"}) list.AddString(text);
  const gui::Rect second = list.ItemRect(1);
  // Two pixels below the top of the second item, packed as x in the low word and y in the high
  // word.
  const gui::LParam at = gui::MakeLParam(5, static_cast<std::uint16_t>(second.top + 2));
  gui::SendMessage(list.handle(), gui::kWmLButtonDown, 0, at);
  gui::SendMessage(list.handle(), gui::kWmLButtonUp, 0, at);
  EXPECT_EQ(list.CurSel(), 1);
  // The press and the release together count as one choice.
  EXPECT_EQ(dialog_.mapped.size(), 1u);
  EXPECT_EQ(gui::GetFocus(), list.handle());
}

TEST_F(DialogControlsTest, AComboBoxFieldShowsWhatTheProgramOrTheUserChose) {
  dialog_.Listen(510, gui::kCbnSelChange);
  dialog_.Listen(510, gui::kCbnEditChange);
  const gui::ComboBox combo(Item(510));
  for (const char* text : {"Holidays 1995", "Work", "Photos"}) combo.AddString(text);
  // Adding to an empty list chooses nothing.
  EXPECT_EQ(combo.CurSel(), gui::kCbErr);
  EXPECT_EQ(gui::GetDlgItemText(dialog_.handle(), 510, 200), "");

  gui::SetDlgItemText(dialog_.handle(), 510, "XMAS");
  EXPECT_EQ(gui::GetDlgItemText(dialog_.handle(), 510, 200), "XMAS");
  EXPECT_EQ(combo.FindString(-1, "holi"), 0);
  EXPECT_EQ(combo.FindStringExact(-1, "photos"), 2);
  // The field's own text is not an item, so the search fails although "XMAS" is showing.
  EXPECT_EQ(combo.FindString(-1, "XMAS"), gui::kCbErr);

  EXPECT_EQ(combo.SetCurSel(1), 1);
  EXPECT_EQ(gui::GetDlgItemText(dialog_.handle(), 510, 200), "Work");
  // Index -1 clears the choice and the field, yet the return value is kCbErr, so callers can't
  // take that value as a sign that nothing changed.
  EXPECT_EQ(combo.SetCurSel(-1), gui::kCbErr);
  EXPECT_EQ(gui::GetDlgItemText(dialog_.handle(), 510, 200), "");
  EXPECT_TRUE(dialog_.mapped.empty());

  combo.LimitText(8);
  // The keys go to the field inside the combo box. "LOCATION1" has nine characters, so the limit
  // of 8 drops the last.
  QTest::keyClicks(KeysOf(combo.handle()), "LOCATION1");
  EXPECT_EQ(gui::GetDlgItemText(dialog_.handle(), 510, 200), "LOCATION");
  ASSERT_FALSE(dialog_.mapped.empty());
  EXPECT_EQ(dialog_.mapped.back().notification, gui::kCbnEditChange);

  // Emptied so that the final comparison sees only what the Down key causes.
  dialog_.mapped.clear();
  QTest::keyClick(KeysOf(combo.handle()), Qt::Key_Down);
  EXPECT_EQ(combo.CurSel(), 0);
  EXPECT_EQ(gui::GetDlgItemText(dialog_.handle(), 510, 200), "Holidays 1995");
  // The field's text changes as well, but a choice from the list is told as kCbnSelChange alone,
  // without kCbnEditChange.
  EXPECT_EQ(dialog_.mapped, (std::vector<Command>{{510, gui::kCbnSelChange, combo.handle()}}));
}

TEST_F(DialogControlsTest, AComboBoxIsAsHighAsItsFieldWhateverTheTemplateGivesItsList) {
  const gui::Rect combo = gui::GetWindowRect(Item(510));
  // The template gives a height of 60 units, about 98 pixels, but the window takes only the height
  // of its field. The width does follow the template: 80 units * 6 / 4 = 120 pixels.
  EXPECT_EQ(combo.Height(), qobject_cast<QComboBox*>(FrameOf(Item(510)))->sizeHint().height());
  EXPECT_EQ(combo.Width(), 120);
}

TEST_F(DialogControlsTest, AScrollBarAsksItsParentAndMovesOnlyWhereTheParentPutsIt) {
  const gui::Hwnd bar = Item(109);
  ASSERT_TRUE(gui::SetScrollRange(bar, gui::kSbCtl, 80, 99, true));
  // The new range pulls the position up to its minimum, 80.
  EXPECT_EQ(gui::GetScrollPos(bar, gui::kSbCtl), 80);
  // Returns the position before the call, 80, while the requested 120 is cut to the maximum, 99.
  EXPECT_EQ(gui::SetScrollPos(bar, gui::kSbCtl, 120, true), 80);
  EXPECT_EQ(gui::GetScrollPos(bar, gui::kSbCtl), 99);
  gui::SetScrollPos(bar, gui::kSbCtl, 90, true);
  int minimum = 0;
  int maximum = 0;
  ASSERT_TRUE(gui::GetScrollRange(bar, gui::kSbCtl, &minimum, &maximum));
  EXPECT_EQ(std::pair(minimum, maximum), std::pair(80, 99));
  EXPECT_FALSE(gui::SetScrollRange(Item(105), gui::kSbCtl, 0, 5, true)) << "not a scroll bar";

  struct Heard {
    unsigned request;
    int position;
    gui::Hwnd bar;
  };
  std::vector<Heard> heard;
  bool follow = false;
  // The request is in wParam; the low word of lParam carries the position, read as signed, and the
  // high word the bar's handle.
  dialog_.Answer(gui::kWmVScroll, [&](gui::WParam request, gui::LParam where) {
    heard.push_back(
        {request, static_cast<std::int16_t>(gui::LowWord(where)), gui::HighWord(where)});
    // Only the line request moves the bar. The closing kSbEndScroll passes through here too and
    // must not add a second step.
    if (follow && request == gui::kSbLineDown) {
      gui::SetScrollPos(bar, gui::kSbCtl, gui::GetScrollPos(bar, gui::kSbCtl) + 1, true);
    }
    return 0;
  });
  QWidget* widget = FrameOf(bar);
  // The arrow is taken to be a square as wide as the bar, so its middle lies half a width above
  // the bottom edge.
  const QPoint downArrow(widget->width() / 2, widget->height() - widget->width() / 2);
  QTest::mouseClick(widget, Qt::LeftButton, {}, downArrow);
  Settle();
  // Stops the test before heard[0] is read if the click brought no requests; a line request and
  // the end of scrolling make at least two.
  ASSERT_GE(heard.size(), 2u);
  EXPECT_EQ(heard[0].request, gui::kSbLineDown);
  EXPECT_EQ(heard[0].bar, bar);
  EXPECT_EQ(heard.back().request, gui::kSbEndScroll);
  EXPECT_EQ(gui::GetScrollPos(bar, gui::kSbCtl), 90) << "the parent did not move it";
  // The widget is checked as well as the window's position, because a Qt scroll bar left to itself
  // would step on its own.
  EXPECT_EQ(qobject_cast<QScrollBar*>(widget)->value(), 90);

  // The same click now moves the bar one step, from 90 to 91, because the handler sets the
  // position.
  follow = true;
  QTest::mouseClick(widget, Qt::LeftButton, {}, downArrow);
  Settle();
  EXPECT_EQ(gui::GetScrollPos(bar, gui::kSbCtl), 91);
  EXPECT_EQ(qobject_cast<QScrollBar*>(widget)->value(), 91);
}

}  // namespace
}  // namespace voldex::test
