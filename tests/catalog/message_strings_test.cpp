/*
 * Checks the texts LoadStringResource returns for message numbers. Messages come in pairs: an even
 * number holds the text, the odd number after it the caption. Some are compared byte for byte, and
 * a walk over the whole range checks that pairs are complete and lengths stay in bounds.
 */
#include "resources/strings/message_strings.h"

#include <algorithm>
#include <string>

#include <gtest/gtest.h>

namespace voldex::resources {
namespace {

constexpr int kFirstMessage = 1000;
// A caption, the partner of 1224, so steps of two from 1000 end on a full pair.
constexpr int kLastMessage = 1225;

TEST(MessageStringsTest, TextsAreStoredByteForByte) {
  struct Case {
    int number;
    std::string_view text;
  };
  // Blanks and doubled signs count: 1036 ends in two spaces and 1200 holds two ampersands.
  for (const Case& c : {
           Case{1000, "Are you sure you want to end Voldex ?"},
           Case{1001, "Parting is such sweet sorrow..."},
           Case{1008,
                "Function returncode = % ! \r Retry the 'Open' function, or use the backup "
                "catalog."},
           Case{1032,
                "A disk-error occured while saving the catalog ! The saved catalog may be "
                "corrupt or incomplete. Please save it again."},
           Case{1036, "Voldex cannot open this catalog ; I/O error % returned by DOS  "},
           Case{1038, "Catalog % holds 1000 volumes ; a catalog can hold 1000 volumes at most."},
           Case{1039, "Catalog full"},
           Case{1119, "Archive-contents not availlable"},
           Case{1200,
                "Enter a 1 to 11 character Volume ID ; do not use one of these characters : "
                "* ? / | . ; : = [ ] ( ) && ^ < > "},
           Case{1225, "Error selecting drive"},
       }) {
    EXPECT_EQ(LoadStringResource(c.number), c.text) << c.number;
  }
}

TEST(MessageStringsTest, LineBreaksAreCarriageReturns) {
  const std::string_view text = LoadStringResource(1224);
  // The space after \x0D belongs to the text and also ends the escape, which would otherwise take
  // in hex digits following it.
  EXPECT_EQ(text, "There is no disk in drive %. \x0D Insert a disk, and then try again.");
}

TEST(MessageStringsTest, MissingNumbersAnswerEmptyText) {
  // Numbers beyond either end and gaps inside the range answer alike.
  for (const int number : {0, -1, 999, 1024, 1025, 1044, 1045, 1099, 1208, 1213, 1226, 2000}) {
    EXPECT_TRUE(LoadStringResource(number).empty()) << number;
  }
}

TEST(MessageStringsTest, EveryTextHasACaptionAndFitsItsBuffer) {
  int texts = 0;
  for (int number = kFirstMessage; number <= kLastMessage; number += 2) {
    const std::string_view text = LoadStringResource(number);
    const std::string_view caption = LoadStringResource(number + 1);
    if (text.empty()) {
      EXPECT_TRUE(caption.empty()) << "caption without text at " << number + 1;
      continue;
    }
    ++texts;
    EXPECT_FALSE(caption.empty()) << "no caption for " << number;
    EXPECT_LE(text.size(), 127u) << number;
    EXPECT_LE(caption.size(), 40u) << number + 1;
    EXPECT_LE(std::count(text.begin(), text.end(), '%'), 1) << number;
  }
  // A pair lost whole would pass the loop as a gap, so the number of pairs in use, 41 of 113
  // possible, is fixed here and changes with each message added or removed.
  EXPECT_EQ(texts, 41);
}

}  // namespace
}  // namespace voldex::resources
