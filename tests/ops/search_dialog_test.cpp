// The search dialog: what it opens with, the criterion date's bars, the
// reading of the criteria by the search files button, the messages when
// nothing is given, clear and help.
#include "ops/search_dialog/search_dialog.h"

#include <gtest/gtest.h>

#include <QTest>

#include <string>
#include <vector>

#include "platform/gui/windows/window_input.h"
#include "tests/ops/search_dialog_fixture.h"

namespace voldex {
namespace {

namespace gui = platform::gui;
namespace res = resources;

// Packs a date as DOS does: years since 1980 in the top seven bits, then four bits of month and
// five of day. 29 February 1996 gives 16 * 512 + 2 * 32 + 29 = 8285. The years have to lie in 1980
// to 2107, or the result no longer fits sixteen bits.
constexpr std::uint16_t DateWord(int year, int month, int day) {
  return static_cast<std::uint16_t>((year - 1980) * 512 + month * 32 + day);
}

// A criterion of each kind, with the date and its mode.
SearchCriteria EveryCriterion(std::uint16_t date, DateMode mode) {
  // Starting from the initial criteria gives each field not set below its usual opening value.
  SearchCriteria criteria = InitialSearchCriteria(date);
  criteria.namePart = "READ";
  criteria.extensionText = "Sources";
  // The number, the extension list and the name in extensionText describe one and the same class,
  // so they have to change together; likewise minimumKb is the number that sizeText spells.
  criteria.classNumber = 4;
  criteria.classExtensions = ",PAS,RES,RC,H,C,ASM,BAS,DLG,FRM,";
  criteria.descriptionPart = "LETTER";
  criteria.directoryPart = "DOCS";
  criteria.sizeText = "10";
  criteria.minimumKb = 10;
  criteria.dateMode = mode;
  return criteria;
}

// The texts of the edits and the combo box, from Filename to Size.
std::vector<std::string> CriterionTexts(gui::Hwnd dialog) {
  std::vector<std::string> texts;
  // The tests compare the result with literal lists, so this order is part of the contract: name,
  // extension, description, directory, size.
  for (const int id : {res::kIdcSearchName, res::kIdcSearchExtension, res::kIdcSearchDescription,
                       res::kIdcSearchDirectory, res::kIdcSearchSize}) {
    texts.push_back(gui::GetDlgItemText(dialog, id, 300));
  }
  return texts;
}

// Sends the text as key presses instead of setting it, so that whatever the control does to typed
// input, such as limiting its length, takes part in the test. The field is emptied first because a
// test may type into the same field twice.
void Type(gui::Hwnd dialog, int id, const std::string& text) {
  gui::SetDlgItemText(dialog, id, "");
  QTest::keyClicks(test::KeysOf(gui::GetDlgItem(dialog, id)), QString::fromStdString(text));
}

// DOCS in the current group with three files, OLD outside it.
class SearchDialogTest : public test::SearchDialogTest {
 protected:
  SearchDialogTest() {
    std::unique_ptr<Volume> docs = test::MakeVolume("DOCS");
    // Names are in directory form: the base padded with spaces to eight characters, then the
    // extension without a dot.
    for (const char* name : {"README  TXT", "BREAD   C", "RE      AD"}) {
      test::AddFile(*docs, test::FileSpec(name, 0, 1000));
    }
    Insert(std::move(docs));
    std::unique_ptr<Volume> old = test::MakeVolume("OLD");
    test::AddFile(*old, test::FileSpec("OLD     TXT"));
    // Passing false keeps this volume out of the current group, so its file must not appear in the
    // counts the dialog shows.
    Insert(std::move(old), false);
  }
};

TEST_F(SearchDialogTest, OpensWithTheCriteriaOfTheRunAndTheGroupsCounts) {
  // Emptying class 7 and filling class 9 makes the list of names differ from the class numbers:
  // the empty class gets no entry, so Photos stands at index 7 of the combo box although its class
  // number is 9.
  classes_.SetClass(7, FileClass{});
  classes_.SetClass(9, ParseFileClass("Photos,JPG,PNG"));
  struct Shown {
    std::vector<std::string> texts;
    std::vector<bool> checks;  // box 102, radio buttons 107 to 109
    std::vector<int> thumbs;   // year, month, day
    std::string date;
    std::string box;
  };
  // Opens a dialog of its own for the given criteria and copies what its controls show while it is
  // still open, since the controls are gone once InSearch returns. The criteria must be in
  // criteria_ before that call, which builds the dialog over them.
  const auto shownBy = [this](const SearchCriteria& criteria) {
    criteria_ = criteria;
    Shown shown;
    EXPECT_TRUE(InSearch([&](gui::Hwnd dialog) {
      shown.texts = CriterionTexts(dialog);
      for (const int id : {res::kIdcSearchDateBox, res::kIdcSearchOlder, res::kIdcSearchFrom,
                           res::kIdcSearchNewer}) {
        shown.checks.push_back(Checked(dialog, id));
      }
      for (const int bar : {res::kIdcSearchYear, res::kIdcSearchMonth, res::kIdcSearchDay}) {
        shown.thumbs.push_back(Thumb(dialog, bar));
      }
      shown.date = Text(dialog, res::kIdcSearchDate);
      shown.box = Text(dialog, res::kIdcSearchDateBox);
    }));
    return shown;
  };

  const Shown searched = shownBy(EveryCriterion(DateWord(1996, 2, 29), DateMode::kOn));
  EXPECT_EQ(searched.texts, (std::vector<std::string>{"READ", "Sources", "LETTER", "DOCS", "10"}));
  EXPECT_EQ(searched.checks, (std::vector<bool>{true, false, true, false}));
  // The year bar counts from 1900, so 1996 is thumb 96, while month and day stand as they are.
  EXPECT_EQ(searched.thumbs, (std::vector<int>{96, 2, 29}));
  EXPECT_EQ(searched.date, "29-02-1996");
  EXPECT_EQ(searched.box, "29-02-1996");

  const Shown fresh = shownBy(InitialSearchCriteria(test::kTodayDosDate));
  EXPECT_EQ(fresh.texts, std::vector<std::string>(5));
  // Without a date criterion the box is clear, yet the first radio button is already selected, so
  // checking the box alone gives a complete choice.
  EXPECT_EQ(fresh.checks, (std::vector<bool>{false, true, false, false}));
  EXPECT_EQ(fresh.thumbs, (std::vector<int>{94, 3, 5}));
  EXPECT_EQ(fresh.date, "05-03-1994");

  std::vector<std::string> classNames;
  std::string status;
  std::string caption;
  ASSERT_TRUE(InSearch([&](gui::Hwnd dialog) {
    const gui::ComboBox combo(gui::GetDlgItem(dialog, res::kIdcSearchExtension));
    for (int i = 0; i < combo.Count(); ++i) classNames.push_back(combo.Text(i));
    status = Text(dialog, res::kIdcSearchStatus);
    caption = gui::GetWindowText(dialog);
  }));
  EXPECT_EQ(classNames, (std::vector<std::string>{"Archives", "Programs", "Documents", "Sources",
                                                  "Graphics", "Soundfiles", "Fonts", "Photos"}));
  // Only DOCS is counted; OLD lies outside the group.
  EXPECT_EQ(status, "[ current group : 1 volumes, 3 files ]");
  EXPECT_EQ(caption, "Search Files");
  EXPECT_TRUE(fileSearches_.empty());
  EXPECT_TRUE(archiveSearches_.empty());
}

TEST_F(SearchDialogTest, TheDateBarsStepInsideTheirRangesAndTheSearchTakesTheirDate) {
  struct Step {
    int bar;
    unsigned request;
    int thumb;
    const char* date;  // text 110 after the step
  };
  // The steps build on each other, starting from 05-03-1994, so inserting or moving one changes
  // the dates expected after it. A line moves by 1 and a page by 5, and both stop at the end of
  // the range: year 2107 stays on a line down and goes to 2102 on a page up. The day is held to 1
  // to 31 whatever the month, hence 31-02-2102. A thumb position of 0, below the day's range, and
  // the end of scrolling leave the date alone.
  const Step steps[] = {
      {res::kIdcSearchYear, gui::kSbLineDown, 0, "05-03-1995"},
      {res::kIdcSearchYear, gui::kSbThumbTrack, 207, "05-03-2107"},
      {res::kIdcSearchYear, gui::kSbLineDown, 0, "05-03-2107"},
      {res::kIdcSearchYear, gui::kSbPageUp, 0, "05-03-2102"},
      {res::kIdcSearchMonth, gui::kSbThumbPosition, 12, "05-12-2102"},
      {res::kIdcSearchMonth, gui::kSbPageDown, 0, "05-12-2102"},
      {res::kIdcSearchDay, gui::kSbThumbTrack, 31, "31-12-2102"},
      {res::kIdcSearchMonth, gui::kSbThumbTrack, 2, "31-02-2102"},
      {res::kIdcSearchDay, gui::kSbLineDown, 0, "31-02-2102"},
      {res::kIdcSearchDay, gui::kSbPageUp, 0, "26-02-2102"},
      {res::kIdcSearchDay, gui::kSbThumbPosition, 0, "26-02-2102"},
      {res::kIdcSearchDay, gui::kSbEndScroll, 0, "26-02-2102"},
      {res::kIdcSearchMonth, gui::kSbLineUp, 0, "26-01-2102"},
      {res::kIdcSearchMonth, gui::kSbLineUp, 0, "26-01-2102"},
  };
  std::vector<std::string> dates;
  std::vector<std::string> boxes;
  std::vector<std::pair<int, int>> ranges;
  ASSERT_TRUE(InSearch([&](gui::Hwnd dialog) {
    for (const int bar : {res::kIdcSearchYear, res::kIdcSearchMonth, res::kIdcSearchDay}) {
      std::pair<int, int> range;
      gui::GetScrollRange(gui::GetDlgItem(dialog, bar), gui::kSbCtl, &range.first, &range.second);
      ranges.push_back(range);
    }
    for (const Step& step : steps) {
      // The request is sent, not posted, so the dialog has handled it by the time the two texts
      // are read.
      Scroll(dialog, step.bar, step.request, step.thumb);
      dates.push_back(Text(dialog, res::kIdcSearchDate));
      boxes.push_back(Text(dialog, res::kIdcSearchDateBox));
    }
    EXPECT_EQ(criteria_.date, test::kTodayDosDate) << "the bars alone change no criterion";
    // 2102 - 1900, the year left by the steps above.
    EXPECT_EQ(Thumb(dialog, res::kIdcSearchYear), 202);
    // The date counts as a criterion only with this box checked; the radio button then decides the
    // mode that the search reads.
    gui::CheckDlgButton(dialog, res::kIdcSearchDateBox, gui::kBstChecked);
    gui::CheckRadioButton(dialog, res::kIdcSearchOlder, res::kIdcSearchNewer, res::kIdcSearchNewer);
    Press(dialog, res::kIdcFiles);
  }));
  // The year range 80 to 207 means 1980 to 2107, exactly the years a DOS date word can hold.
  EXPECT_EQ(ranges, (std::vector<std::pair<int, int>>{{80, 207}, {1, 12}, {1, 31}}));
  for (std::size_t i = 0; i < std::size(steps); ++i) {
    EXPECT_EQ(dates[i], steps[i].date) << "step " << i;
    EXPECT_EQ(boxes[i], steps[i].date) << "step " << i;
  }
  ASSERT_EQ(fileSearches_.size(), 1u);
  // The word is 122 * 512 + 32 + 26 = 62522, above the signed sixteen-bit range, so the date has
  // to stay unsigned on its way through the dialog.
  EXPECT_EQ(fileSearches_[0].date, DateWord(2102, 1, 26));
  EXPECT_EQ(fileSearches_[0].dateMode, DateMode::kNewerThan);
  EXPECT_EQ(criteria_.date, DateWord(2102, 1, 26));
  EXPECT_TRUE(boxes_.shown().empty());
}

TEST_F(SearchDialogTest, ASearchWithNothingToLookForSaysSoAndSearchesNothing) {
  // A description or a directory alone is not enough for a search in archives, so those two cases
  // expect the same message as empty fields. The description member holds the id of whichever
  // field is filled, not always that of the description.
  const struct {
    const char* what;
    int button;
    int description;  // 0: every field empty
    const char* caption;
  } cases[] = {
      {"files, nothing given", res::kIdcFiles, 0, "Search files"},
      {"archives, nothing given", res::kIdcSearchArchives, 0, "Search files in archives"},
      {"archives, a description only", res::kIdcSearchArchives, res::kIdcSearchDescription,
       "Search files in archives"},
      {"archives, a directory only", res::kIdcSearchArchives, res::kIdcSearchDirectory,
       "Search files in archives"},
  };
  // The fixture is shared by all cases: recorded boxes and beeps add up, which is why each case
  // compares with the counts taken before it, and criteria_ is not reset in between.
  for (const auto& c : cases) {
    const std::size_t before = boxes_.shown().size();
    const int beeps = boxes_.beeps();
    ASSERT_TRUE(InSearch([&](gui::Hwnd dialog) {
      if (c.description != 0) gui::SetDlgItemText(dialog, c.description, "LETTER");
      Press(dialog, c.button);
      EXPECT_TRUE(gui::IsWindowVisible(dialog)) << c.what;
    }));
    ASSERT_EQ(boxes_.shown().size(), before + 1) << c.what;
    const test::ShownMessage& box = boxes_.shown().back();
    EXPECT_EQ(box.text, "Please specify at least one of these search fields !") << c.what;
    EXPECT_EQ(box.caption, c.caption) << c.what;
    EXPECT_EQ(box.flags, platform::kMbOk | platform::kMbIconInformation) << c.what;
    EXPECT_GT(boxes_.beeps(), beeps) << c.what;
  }
  EXPECT_TRUE(fileSearches_.empty());
  EXPECT_TRUE(archiveSearches_.empty());
}

TEST_F(SearchDialogTest, SearchFilesReadsWhatIsTypedAndTheDialogReopensWithIt) {
  ASSERT_TRUE(InSearch([&](gui::Hwnd dialog) {
    Type(dialog, res::kIdcSearchName, "readme.txt");
    Type(dialog, res::kIdcSearchExtension, "sources");
    Type(dialog, res::kIdcSearchDirectory, "letters to bob");
    Type(dialog, res::kIdcSearchSize, "12x");
    Press(dialog, res::kIdcFiles);
    EXPECT_TRUE(gui::IsWindowVisible(dialog)) << "the dialog stays open";
    // The second round retypes only the extension and the size; name and directory remain in the
    // open dialog from the first.
    Type(dialog, res::kIdcSearchExtension, "Sources");
    Type(dialog, res::kIdcSearchSize, "12");
    Press(dialog, res::kIdcFiles);
  }));
  ASSERT_EQ(fileSearches_.size(), 2u);
  const SearchCriteria& lowerCase = fileSearches_[0];
  EXPECT_EQ(lowerCase.namePart, "README.T") << "eight characters, in upper case";
  EXPECT_EQ(lowerCase.extensionText, "sources");
  // Class names are matched with their case: "sources" stays plain text with class number 0, while
  // "Sources" in the second search finds class 4 and brings its extensions along.
  EXPECT_EQ(lowerCase.classNumber, 0) << "a class name is taken as written";
  // The directory field holds ten characters, so "letters to bob" loses its last word.
  EXPECT_EQ(lowerCase.directoryPart, "LETTERS TO");
  EXPECT_EQ(lowerCase.sizeText, "12x");
  // A size that is not wholly a number counts as 0, not as its leading 12, though the text itself
  // is kept as typed.
  EXPECT_EQ(lowerCase.minimumKb, 0);
  EXPECT_EQ(fileSearches_[1].classNumber, 4);
  EXPECT_EQ(fileSearches_[1].classExtensions, ",PAS,RES,RC,H,C,ASM,BAS,DLG,FRM,");
  EXPECT_EQ(fileSearches_[1].minimumKb, 12);

  std::vector<std::string> reopened;
  // This is a new dialog object, so what it shows can only have come through criteria_: the
  // shortened name, and the class name instead of its list of extensions.
  ASSERT_TRUE(InSearch([&](gui::Hwnd dialog) { reopened = CriterionTexts(dialog); }));
  EXPECT_EQ(reopened, (std::vector<std::string>{"README.T", "Sources", "", "LETTERS TO", "12"}));
}

TEST_F(SearchDialogTest, ClearEmptiesTheTextsAndTheBoxButKeepsTheDate) {
  criteria_ = EveryCriterion(DateWord(1999, 12, 31), DateMode::kNewerThan);
  std::vector<std::string> texts;
  bool boxChecked = true;
  bool focusInName = false;
  SearchCriteria cleared;
  ASSERT_TRUE(InSearch([&](gui::Hwnd dialog) {
    Press(dialog, res::kIdcSearchClear);
    texts = CriterionTexts(dialog);
    boxChecked = Checked(dialog, res::kIdcSearchDateBox);
    focusInName = gui::GetFocus() == gui::GetDlgItem(dialog, res::kIdcSearchName);
    // Copied here because the search button pressed below reads the controls into criteria_ again
    // and changes the date mode.
    cleared = criteria_;
    EXPECT_EQ(Text(dialog, res::kIdcSearchDate), "31-12-1999");
    EXPECT_TRUE(Checked(dialog, res::kIdcSearchNewer));
    // The next search has no date criterion unless the box is checked again.
    Press(dialog, res::kIdcFiles);
  }));
  EXPECT_EQ(texts, std::vector<std::string>(5));
  EXPECT_FALSE(boxChecked);
  EXPECT_TRUE(focusInName);
  for (const std::string* text :
       {&cleared.namePart, &cleared.extensionText, &cleared.descriptionPart, &cleared.directoryPart,
        &cleared.sizeText}) {
    EXPECT_TRUE(text->empty()) << *text;
  }
  EXPECT_EQ(cleared.classNumber, 0);
  EXPECT_EQ(cleared.minimumKb, 0);
  EXPECT_EQ(cleared.date, DateWord(1999, 12, 31));
  // Clear unchecks the box but leaves the stored mode alone. The mode becomes kNone only when the
  // next search reads the unchecked box, as the check of criteria_ below shows.
  EXPECT_EQ(cleared.dateMode, DateMode::kNewerThan);
  // The single message comes from the search after the clearing, which found every field empty;
  // Clear itself shows none.
  ASSERT_EQ(boxes_.shown().size(), 1u);
  EXPECT_EQ(boxes_.shown()[0].caption, "Search files");
  EXPECT_EQ(criteria_.dateMode, DateMode::kNone);
  EXPECT_TRUE(fileSearches_.empty());
}

TEST_F(SearchDialogTest, HelpShowsTheSearchTopicAndCloseKeepsTheCriteria) {
  ASSERT_TRUE(InSearch([&](gui::Hwnd dialog) {
    Press(dialog, res::kIdcHelp);
    gui::SetDlgItemText(dialog, res::kIdcSearchName, "KEPT");
    // The search reads the name into criteria_, and closing with the cancel button afterwards must
    // not put the earlier criteria back.
    Press(dialog, res::kIdcFiles);
    Press(dialog, res::kIdcCancel);
  }));
  ASSERT_EQ(help_.requests.size(), 1u);
  EXPECT_EQ(help_.requests[0].helpFile, "VOLDEX.HLP");
  EXPECT_EQ(help_.requests[0].command, gui::kHelpContext);
  EXPECT_EQ(help_.requests[0].data, 1170u);
  EXPECT_EQ(criteria_.namePart, "KEPT");
}

}  // namespace
}  // namespace voldex
