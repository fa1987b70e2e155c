/*
 * Checks that help book text is parsed into topics, and that lookup by context number, the sorted
 * index, keyword search and HTML export all work from those topics. The HelpBookTest cases parse
 * kSmallBook or short strings, so their expected values can be read off the text.
 * InstalledHelpBookTest loads the book at VOLDEX_HELP_BOOK instead and checks its content:
 * required topics, keywords and links.
 */
#include "platform/gui/services/help_book.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>

namespace {

using platform::gui::HelpBook;
using platform::gui::HelpIndexEntry;
using platform::gui::HelpTopic;

// Several tests depend on details of this text: the CRLF line ends, the stray blanks and empty
// entries among the keywords, and the second topic's keywords given on two lines after its body.
// Changing it changes their expected values.
constexpr std::string_view kSmallBook =
    "# notes before the first topic\r\n"
    "@title Small Help\r\n"
    "\r\n"
    "@topic 7 First <topic> & more\r\n"
    "@keywords  file list ;list colour;; \r\n"
    "<p>One</p>\r\n"
    "# not a comment inside a topic\r\n"
    "@topic 1100 Files\r\n"
    "<p>Two</p>\r\n"
    "@keywords Playlist; tag\r\n"
    "@keywords File list\r\n";

HelpBook ParseOrFail(std::string_view text) {
  std::string error;
  std::optional<HelpBook> book = HelpBook::Parse(text, &error);
  EXPECT_TRUE(book.has_value()) << error;
  // gtest's ASSERT macros cannot be used in a function that returns a value, so a failed parse is
  // reported above and the test goes on with an empty book.
  return book ? std::move(*book) : HelpBook();
}

TEST(HelpBookTest, ParsesTopicsKeywordsAndHtmlInBookOrder) {
  const HelpBook book = ParseOrFail(kSmallBook);
  EXPECT_EQ(book.title(), "Small Help");
  ASSERT_EQ(book.topics().size(), 2u);
  const HelpTopic& first = book.topics()[0];
  EXPECT_EQ(first.context, 7u);
  EXPECT_EQ(first.title, "First <topic> & more");
  // Blanks around each entry are trimmed and empty entries dropped, so "  file list ;list colour;;
  // " gives two keywords.
  EXPECT_EQ(first.keywords, (std::vector<std::string>{"file list", "list colour"}));
  EXPECT_EQ(first.html, "<p>One</p>\n# not a comment inside a topic\n");
  const HelpTopic& second = book.topics()[1];
  EXPECT_EQ(second.context, 1100u);
  // A second @keywords line adds to the first, and the spelling is kept as written.
  EXPECT_EQ(second.keywords, (std::vector<std::string>{"Playlist", "tag", "File list"}));
  EXPECT_EQ(second.html, "<p>Two</p>\n");
  // Compares addresses: Find points into the book's own topics, so its result is valid only while
  // the book lives.
  EXPECT_EQ(book.Find(1100), &second);
  EXPECT_EQ(book.Find(1101), nullptr);
}

TEST(HelpBookTest, ContentsIsTheNamedTopicOrTheFirst) {
  EXPECT_EQ(ParseOrFail(kSmallBook).Contents().context, 7u);
  // The directive names a topic that comes later in the text, so it can only be resolved once the
  // whole book has been read.
  const std::string named = "@contents 1100\n" + std::string(kSmallBook);
  EXPECT_EQ(ParseOrFail(named).Contents().context, 1100u);
}

TEST(HelpBookTest, MalformedBooksAreRefusedWithTheLine) {
  // Lines are counted from 1, and a book without topics has no line to name. 4294967296 is one
  // more than 32 unsigned bits can hold. The unknown @contents topic is still reported at the
  // directive's own line.
  const struct {
    std::string_view text;
    std::string_view error;
  } cases[] = {
      {"", "the book has no topic"},
      {"@title Only a title\n", "the book has no topic"},
      {"Some text\n@topic 1 A\n", "line 1: text before the first @topic"},
      {"@topic A title\n", "line 1: @topic needs a context number"},
      {"@topic 4294967296 Too big\n", "line 1: @topic needs a context number"},
      {"@topic -1 Negative\n", "line 1: @topic needs a context number"},
      {"@topic 12\n", "line 1: @topic needs a title"},
      {"@topic 1 A\n@topic 2 B\n@topic 1 C\n", "line 3: a second topic 1"},
      {"@keywords early\n@topic 1 A\n", "line 1: @keywords does not belong here"},
      {"@topic 1 A\n@title Late\n", "line 2: @title does not belong here"},
      {"@topic 1 A\n@see 2\n", "line 2: @see does not belong here"},
      {"@contents x\n@topic 1 A\n", "line 1: @contents needs a context number"},
      {"@contents 2\n@topic 1 A\n", "line 1: @contents names no topic of the book"},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(HelpBook::Parse(c.text, &error).has_value()) << c.text;
    EXPECT_EQ(error, c.error) << c.text;
  }
}

TEST(HelpBookTest, IndexIsSortedWithoutRegardToCase) {
  const HelpBook book = ParseOrFail(kSmallBook);
  // An entry stands for one keyword in one topic. "file list" and "File list" are equal apart from
  // case, so both stay, with that of topic 7 first.
  EXPECT_EQ(book.Index(), (std::vector<HelpIndexEntry>{{"file list", 7},
                                                       {"File list", 1100},
                                                       {"list colour", 7},
                                                       {"Playlist", 1100},
                                                       {"tag", 1100}}));
}

TEST(HelpBookTest, SearchFindsKeywordsWithAWordThatBeginsWithTheText) {
  const HelpBook book = ParseOrFail(kSmallBook);
  // The text must match from the start of a word: "LIST" finds "list colour" and the second word
  // of "file list", while "ist" finds nothing. Leading blanks are ignored, a match may run on over
  // several words, and empty text gives the whole index.
  const struct {
    std::string_view text;
    std::vector<std::string> keywords;
  } cases[] = {
      {"LIST", {"file list", "File list", "list colour"}},  // not Playlist
      {"  fi", {"file list", "File list"}},
      {"file list", {"file list", "File list"}},
      {"col", {"list colour"}},
      {"ist", {}},
      {"", {"file list", "File list", "list colour", "Playlist", "tag"}},
  };
  for (const auto& c : cases) {
    std::vector<std::string> found;
    for (const HelpIndexEntry& entry : book.SearchIndex(c.text)) found.push_back(entry.keyword);
    EXPECT_EQ(found, c.keywords) << c.text;
  }
}

TEST(HelpBookTest, KeywordLeadsToEveryTopicThatCarriesIt) {
  const HelpBook book = ParseOrFail(kSmallBook);
  EXPECT_EQ(book.TopicsForKeyword("FILE LIST"),
            (std::vector<const HelpTopic*>{book.Find(7), book.Find(1100)}));
  EXPECT_EQ(book.TopicsForKeyword(" tag "), std::vector<const HelpTopic*>{book.Find(1100)});
  // Unlike SearchIndex, this needs the whole keyword; case and outer blanks are still ignored.
  EXPECT_TRUE(book.TopicsForKeyword("file").empty());
}

TEST(HelpBookTest, ExportedPageHoldsEveryTopicUnderItsNumberAndTheIndex) {
  const std::string page = ParseOrFail(kSmallBook).ExportHtml();
  EXPECT_NE(page.find("<title>Small Help</title>"), std::string::npos);
  // The title is escaped for HTML, while the topic's body goes in as it stands.
  EXPECT_NE(page.find("<section id=\"7\"><h2>First &lt;topic&gt; &amp; more</h2>\n<p>One</p>"),
            std::string::npos);
  EXPECT_NE(page.find("<section id=\"1100\"><h2>Files</h2>\n<p>Two</p>"), std::string::npos);
  EXPECT_NE(page.find("<li><a href=\"#1100\">Files</a></li>"), std::string::npos);
  EXPECT_NE(page.find("<section id=\"index\">"), std::string::npos);
  EXPECT_NE(page.find("<li>Playlist: <a href=\"#1100\">Files</a></li>"), std::string::npos);
  // The title also appears in links, so no place on the page may hold it unescaped.
  EXPECT_EQ(page.find("<topic>"), std::string::npos);
}

// The book that is installed beside the program.
class InstalledHelpBookTest : public testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    std::optional<HelpBook> book = HelpBook::Load(VOLDEX_HELP_BOOK, &error);
    // A fatal failure in SetUp keeps the test body from running, so no test works on an empty
    // book.
    ASSERT_TRUE(book.has_value()) << error;
    book_ = std::move(*book);
  }
  HelpBook book_;
};

TEST_F(InstalledHelpBookTest, EveryHelpButtonHasItsTopic) {
  for (std::uint32_t context : {1010u, 1020u, 1030u, 1040u, 1050u, 1080u, 1090u, 1100u, 1110u,
                                1130u, 1160u, 1170u, 1180u, 1190u, 1210u}) {
    const HelpTopic* topic = book_.Find(context);
    // Stops here when the topic is missing, because the next check reads through the pointer.
    ASSERT_NE(topic, nullptr) << context;
    EXPECT_GT(topic->html.size(), 200u) << context;
  }
  EXPECT_EQ(book_.Contents().context, 1u);
}

TEST_F(InstalledHelpBookTest, EveryTopicIsReachableAndEveryLinkLeadsToATopic) {
  // Matches only links to a numbered place in the book; the number is the first capture group.
  const std::regex link("href=\"#([0-9]+)\"");
  std::set<std::uint32_t> linked;
  for (const HelpTopic& topic : book_.topics()) {
    EXPECT_FALSE(topic.keywords.empty()) << topic.context;
    for (auto it = std::sregex_iterator(topic.html.begin(), topic.html.end(), link);
         it != std::sregex_iterator(); ++it) {
      const auto target = static_cast<std::uint32_t>(std::stoul((*it)[1].str()));
      EXPECT_NE(book_.Find(target), nullptr) << topic.context << " links to " << target;
      linked.insert(target);
    }
  }
  // A topic may be linked from one that comes after it, so this has to wait until the first loop
  // has collected the links of all topics. The contents topic is exempt, being where the reader
  // starts.
  for (const HelpTopic& topic : book_.topics()) {
    if (topic.context != book_.Contents().context) {
      EXPECT_TRUE(linked.contains(topic.context)) << topic.context << " is never linked";
    }
  }
}

}  // namespace
