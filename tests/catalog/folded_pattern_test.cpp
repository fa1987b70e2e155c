#include "catalog/search/folded_pattern.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace voldex {
namespace {

// The plain reading of the rule, byte by byte: A to Z equal to a to z.
bool FoundByHand(std::string_view pattern, std::string_view text) {
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
  for (std::size_t at = 0; at + pattern.size() <= text.size(); ++at) {
    std::size_t i = 0;
    while (i < pattern.size() && lower(text[at + i]) == lower(pattern[i])) ++i;
    if (i == pattern.size()) return true;
  }
  return false;
}

TEST(FoldedPatternTest, FindsATextInEitherCaseAndOnlyThere) {
  struct Case {
    std::string_view pattern;
    std::string_view text;
    bool found;
  };
  const Case cases[] = {
      {"", "", true},
      {"", "anything", true},
      {"READ", "README  ", true},
      {"READ", "BREAD   ", true},
      {"READ", "RE      ", false},
      {"track", "00012 - Track from a concert recording", true},
      {"TRACK", "00012 - tRaCk", true},
      // The bytes that differ from a letter by the case bit alone are
      // other characters, not the letter in another case.
      {"@", "`", false},
      {"`", "@", false},
      {"[X", "{x", false},
      {"{x", "[X", false},
      // UTF-8: "Ü" (C3 9C) is not "ü" (C3 BC), and C3 is not E3.
      {"\xC3\x9C", "\xC3\xBC", false},
      {"\xC3\x9Cn", "\xE3\x9Cn", false},
      {"\xC3\xBC", "f\xC3\xBCr", true},
      {"ab", "a", false},
      {"x", "", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FoldedPattern(c.pattern).FoundIn(c.text), c.found)
        << "'" << c.pattern << "' in '" << c.text << "'";
  }
}

// Every place in texts of every length up to three blocks of sixteen, so
// that the blocks, their edges and the bytes after the last block are all
// met, agrees with the reading by hand.
TEST(FoldedPatternTest, AgreesWithTheRuleAtEveryPlaceAndLength) {
  for (const std::string_view pattern : {"q", "Qz", "qZ9", "zzzzzzzz", "Pattern!"}) {
    const FoldedPattern folded{pattern};
    for (std::size_t length = 0; length <= 50; ++length) {
      for (std::size_t at = 0; at <= length; ++at) {
        std::string text(length, 'z');
        // A near miss everywhere: the pattern's first bytes without its last.
        for (std::size_t i = 0; i + 1 < length; i += 3) text[i] = pattern[0] ^ 0x20;
        text.replace(at, std::min(pattern.size(), length - at), pattern.substr(0, length - at));
        ASSERT_EQ(folded.FoundIn(text), FoundByHand(pattern, text))
            << "'" << pattern << "' in '" << text << "'";
      }
    }
  }
}

}  // namespace
}  // namespace voldex
