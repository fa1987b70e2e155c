/*
 * Checks the message helper: ShowMessage looks up a numbered text and caption, puts its argument
 * into the text and shows a box, and TrimTrailingSpaces shortens a string in place. The fixture's
 * ScriptedMessageBox stands in for the real box. It records each box and beep and supplies the
 * button to answer with, so a test calls ShowMessage first and then reads boxes_.
 */
#include "catalog/messages/show_message.h"

#include <string>

#include <gtest/gtest.h>

#include "platform/shell/message_box.h"
#include "tests/support/test_environment.h"

namespace voldex {
namespace {

constexpr platform::Hwnd kOwner = 0x1234;

class ShowMessageTest : public ::testing::Test {
 protected:
  test::ScriptedMessageBox boxes_;
};

TEST_F(ShowMessageTest, PutsTheArgumentInPlaceOfThePercentSign) {
  // No Answer call comes first, so OK is the scripted box's default. The flags reach the box
  // combined: 1 for OK/Cancel plus 16 for the stop icon gives the 17 checked below.
  EXPECT_EQ(ShowMessage(kOwner, 1002, platform::kMbOkCancel | platform::kMbIconStop, "VOL1"),
            platform::kIdOk);

  ASSERT_EQ(boxes_.shown().size(), 1u);
  const test::ShownMessage& box = boxes_.shown()[0];
  EXPECT_EQ(box.owner, kOwner);
  EXPECT_EQ(box.text, "Volume VOL1 will be erased from the catalog !\r Click OK to confirm this.");
  EXPECT_EQ(box.caption, "Uncatalog volume");
  EXPECT_EQ(box.flags, 17u);
  EXPECT_EQ(boxes_.beeps(), 0);
}

TEST_F(ShowMessageTest, MissingTextBeepsAndShowsNoBox) {
  // An answer of 0 means that no box was shown. The negative number with no owner takes the same
  // path, hence two beeps.
  EXPECT_EQ(ShowMessage(kOwner, 1044, platform::kMbIconStop, "VOL1"), 0);
  EXPECT_EQ(ShowMessage(0, -1, platform::kMbIconStop), 0);

  EXPECT_TRUE(boxes_.shown().empty());
  EXPECT_EQ(boxes_.beeps(), 2);
}

TEST_F(ShowMessageTest, TextWithoutPercentSignIgnoresTheArgument) {
  ShowMessage(kOwner, 1016, platform::kMbIconExclamation, "IGNORED");

  ASSERT_EQ(boxes_.shown().size(), 1u);
  EXPECT_EQ(boxes_.shown()[0].text, "You must open a catalog before this function can be used !");
  EXPECT_EQ(boxes_.shown()[0].caption, "Function not available");
}

TEST_F(ShowMessageTest, ShownTextIsCutTo200Characters) {
  const std::string argument(250, 'A');
  ShowMessage(kOwner, 1002, platform::kMbOkCancel, argument);

  ASSERT_EQ(boxes_.shown().size(), 1u);
  // "Volume " takes 7 of the 200 characters, which leaves room for 193 of the 250 letters.
  EXPECT_EQ(boxes_.shown()[0].text, "Volume " + std::string(193, 'A'));
}

TEST_F(ShowMessageTest, RestOfTheTextIsCutAfterALongArgument) {
  const std::string argument(180, 'B');
  ShowMessage(kOwner, 1002, platform::kMbOkCancel, argument);

  ASSERT_EQ(boxes_.shown().size(), 1u);
  // 7 + 180 characters leave 13 for the rest, and " will be eras" is exactly 13 long.
  EXPECT_EQ(boxes_.shown()[0].text, "Volume " + argument + " will be eras");
}

TEST_F(ShowMessageTest, OnlyTheFirstPercentSignIsReplaced) {
  // A percent sign inside the argument must survive: the inserted text is not searched again.
  ShowMessage(kOwner, 1002, platform::kMbOk, "50%");
  ShowMessage(kOwner, 1036, platform::kMbIconStop, "%");

  ASSERT_EQ(boxes_.shown().size(), 2u);
  EXPECT_EQ(boxes_.shown()[0].text,
            "Volume 50% will be erased from the catalog !\r Click OK to confirm this.");
  EXPECT_EQ(boxes_.shown()[1].text,
            "Voldex cannot open this catalog ; I/O error % returned by DOS  ");
}

TEST_F(ShowMessageTest, AnswersTheButtonThatClosedTheBox) {
  for (const int answer :
       {platform::kIdYes, platform::kIdNo, platform::kIdCancel, platform::kIdRetry}) {
    // The answer has to be set before the call that consumes it.
    boxes_.Answer(answer);
    EXPECT_EQ(
        ShowMessage(kOwner, 1014, platform::kMbYesNoCancel | platform::kMbIconQuestion, "WORK.CAT"),
        answer);
  }
  ASSERT_EQ(boxes_.shown().size(), 4u);
  EXPECT_EQ(boxes_.shown()[0].text,
            "Catalog WORK.CAT has been updated. Do you want to save it before ending Voldex ?");
  // 3 for Yes/No/Cancel plus 32 for the question icon.
  EXPECT_EQ(boxes_.shown()[0].flags, 35u);
}

TEST(TrimTrailingSpacesTest, RemovesOnlyTheSpacesAtTheEnd) {
  struct Case {
    const char* before;
    const char* after;
  };
  // Leading and inner spaces stay, a string of spaces becomes empty, and a tab does not count as a
  // space.
  for (const Case& c : {Case{"README  ", "README"}, Case{"  A B  ", "  A B"}, Case{"   ", ""},
                        Case{"", ""}, Case{"NAME", "NAME"}, Case{"TAB\t", "TAB\t"}}) {
    std::string text = c.before;
    TrimTrailingSpaces(text);
    EXPECT_EQ(text, c.after) << '"' << c.before << '"';
  }
}

}  // namespace
}  // namespace voldex
