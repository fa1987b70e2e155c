#include "cli/json_line.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "tests/cli/python_json.h"

namespace voldex::cli {
namespace {

struct EscapeCase {
  const char* text;
  const char* literal;
};

class JsonStringTest : public ::testing::TestWithParam<EscapeCase> {};

TEST_P(JsonStringTest, EscapesWhatJsonMustAndReplacesWhatIsNotUtf8) {
  EXPECT_EQ(JsonString(GetParam().text), GetParam().literal);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, JsonStringTest,
    ::testing::Values(EscapeCase{"", "\"\""}, EscapeCase{"plain.txt", "\"plain.txt\""},
                      EscapeCase{"say \"hi\"", "\"say \\\"hi\\\"\""},
                      EscapeCase{"DOS\\UTILS\\", "\"DOS\\\\UTILS\\\\\""},
                      EscapeCase{"a\nb\rc\td", "\"a\\nb\\rc\\td\""},
                      EscapeCase{"\x01\x1f\x7f", "\"\\u0001\\u001f\\u007f\""},
                      // Well-formed UTF-8 of two, three and four bytes passes as it is.
                      EscapeCase{"Zo\xC3\xAB \xE2\x80\x94 \xF0\x9F\x93\x81",
                                 "\"Zo\xC3\xAB \xE2\x80\x94 \xF0\x9F\x93\x81\""},
                      // A Windows-1252 byte that was never converted, a lone continuation
                      // byte, a sequence cut by the end, an overlong "/", a surrogate, a
                      // code point past U+10FFFF and bytes UTF-8 never uses: each bad byte
                      // is one U+FFFD, and what follows it is read afresh.
                      EscapeCase{"caf\xE9", "\"caf\xEF\xBF\xBD\""},
                      EscapeCase{"\x80x", "\"\xEF\xBF\xBDx\""},
                      EscapeCase{"x\xC3", "\"x\xEF\xBF\xBD\""},
                      EscapeCase{"\xC0\xAF", "\"\xEF\xBF\xBD\xEF\xBF\xBD\""},
                      EscapeCase{"\xED\xA0\x80", "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""},
                      EscapeCase{"\xF4\x90\x80\x80",
                                 "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""},
                      EscapeCase{"\xFE\xFF\xC3\xA9", "\"\xEF\xBF\xBD\xEF\xBF\xBD\xC3\xA9\""}));

TEST(JsonLineTest, MembersComeInOrderAndEveryLineParses) {
  std::string lines;
  lines += JsonLine()
               .Add("path", "Docs/\xFF\"quoted\"\\")
               .Add("size", std::int64_t{5'368'709'120})
               .Add("least", INT64_MIN)
               .Add("count", std::int32_t{-1})
               .Add("listed", true)
               .Add("tagged", false)
               .Text() +
           "\n";
  lines += JsonLine().Text() + "\n";
  lines += JsonLine().Add("control", "\x01\n").Text() + "\n";

  EXPECT_EQ(PythonReading(lines),
            "path='Docs/\xEF\xBF\xBD\"quoted\"\\\\' size=5368709120 least=-9223372036854775808 "
            "count=-1 listed=True tagged=False\n"
            "\n"
            "control='\\x01\\n'\n");
}

}  // namespace
}  // namespace voldex::cli
