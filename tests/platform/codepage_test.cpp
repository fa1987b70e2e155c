#include "platform/text/codepage.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using platform::Cp1252ToUtf8;
using platform::Utf8ToCp1252;

TEST(CodepageTest, EveryByteSurvivesTheTripThroughUtf8) {
  std::string all;
  for (int byte = 0; byte < 256; ++byte) all += static_cast<char>(byte);
  EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(all), '\x7F'), all);
}

TEST(CodepageTest, HighBytesAreTheirWindowsCharacters) {
  const struct {
    std::string_view cp1252;
    std::string_view utf8;
  } cases[] = {
      {"A", "A"},
      {"\x80", "\xE2\x82\xAC"},  // euro sign
      {"\x81", "\xC2\x81"},      // one of the five undefined bytes
      {"\x8D\x8F\x90\x9D", "\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D"},
      {"\x8A", "\xC5\xA0"},  // S with caron
      {"\x93\x94", "\xE2\x80\x9C\xE2\x80\x9D"},
      {"\x99", "\xE2\x84\xA2"},  // trade mark
      {"\x9F", "\xC5\xB8"},      // Y with diaeresis
      {"\xA0", "\xC2\xA0"},
      {"caf\xE9", "caf\xC3\xA9"},
      {"\xFF", "\xC3\xBF"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Cp1252ToUtf8(c.cp1252), c.utf8) << c.cp1252;
    EXPECT_EQ(Utf8ToCp1252(c.utf8), c.cp1252) << c.cp1252;
  }
}

TEST(CodepageTest, WhatWindows1252CannotHoldBecomesTheReplacement) {
  const struct {
    std::string_view utf8;
    std::string_view cp1252;
  } cases[] = {
      {"\xE6\x97\xA5 x", "? x"},  // CJK character
      {"\xF0\x9F\x98\x80", "?"},  // a four-byte character counts once
      {"\xC2\x80", "?"},          // U+0080: its byte means the euro sign
      {"\x80"
       "A",
       "?A"},  // stray continuation byte
      {"\xE2\x82"
       "A",
       "?A"},                        // sequence cut short
      {"\xC0\xAF", "??"},            // overlong form of "/"
      {"\xED\xA0\x80", "???"},       // surrogate half
      {"\xF4\x90\x80\x80", "????"},  // above U+10FFFF
      {"\xFF\xFE", "??"},            // bytes that never start a sequence
      {"end \xE2\x82\xAC", "end \x80"},
  };
  for (const auto& c : cases) EXPECT_EQ(Utf8ToCp1252(c.utf8), c.cp1252) << c.utf8;
  EXPECT_EQ(Utf8ToCp1252("\xE6\x97\xA5", '_'), "_");
}

TEST(CodepageTest, ExactConversionRefusesWhatDoesNotFit) {
  const struct {
    std::string_view utf8;
    std::optional<std::string> cp1252;
  } cases[] = {
      {"", ""},
      {"PHOTOS", "PHOTOS"},
      {"\xC3\x89t\xC3\xA9", "\xC9t\xE9"},
      {"\xE2\x82\xAC 5", "\x80 5"},
      {"\xE6\x97\xA5", std::nullopt},       // CJK character
      {"A\xF0\x9F\x98\x80", std::nullopt},  // emoji
      {"\xC2\x80", std::nullopt},           // U+0080 has no byte of its own
      {"caf\xE9", std::nullopt},            // Windows-1252 bytes, not UTF-8
      {"\xE2\x82", std::nullopt},           // sequence cut short
  };
  for (const auto& c : cases) EXPECT_EQ(platform::ExactUtf8ToCp1252(c.utf8), c.cp1252) << c.utf8;
}

// Every way of cutting the text into two pieces gives the same verdict as
// the text fed whole.
TEST(CodepageTest, Utf8CheckerJudgesTextArrivingInPieces) {
  const struct {
    std::string_view text;
    bool wellFormed;
  } cases[] = {
      {"plain ASCII\r\n", true},
      {"caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80", true},
      {"\xEF\xBB\xBFreadme.txt Lies mich", true},  // byte-order mark
      {"caf\xE9 cr\xE8me", false},                 // Windows-1252
      {"ends cut short \xE2\x82", false},
      {"\xC0\xAF", false},
      {"\xE2\x82x", false},
  };
  for (const auto& c : cases) {
    for (std::size_t cut = 0; cut <= c.text.size(); ++cut) {
      platform::Utf8Checker checker;
      checker.Feed(c.text.substr(0, cut));
      checker.Feed(c.text.substr(cut));
      EXPECT_EQ(checker.WellFormed(), c.wellFormed) << c.text << " cut at " << cut;
    }
  }
}

}  // namespace
