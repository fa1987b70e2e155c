// The lines of the print file as they go to the printer: line ends taken
// off, empty lines kept, long lines in pieces of 255, nothing lost.
#include "reports/dialogs/text_file_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/dos/dos_file.h"
#include "tests/support/catalog_builder.h"
#include "tests/support/test_environment.h"

namespace voldex {
namespace {

namespace dos = platform::dos;

std::vector<std::string> LinesOf(const std::string& bytes) {
  test::ScopedVoldexHome home;
  test::WriteHostFile(home.DriveC() / "LINES.TXT", bytes);
  dos::DosFile file;
  EXPECT_EQ(file.Open("C:\\LINES.TXT", dos::OpenMode::kRead), dos::kNoError);
  std::vector<std::string> lines;
  EXPECT_EQ(ForEachTextLine(file, [&](std::string_view line) { lines.emplace_back(line); }),
            dos::kNoError);
  return lines;
}

TEST(TextFileLinesTest, EachLineComesWithoutItsEnd) {
  const std::string full(255, 'f');
  const std::string over = std::string(255, 'a') + "bc";
  const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
      {"", {}},
      {"one\r\ntwo\r\n", {"one", "two"}},
      {"one\r\n\r\n\r\nfour\r\n", {"one", "", "", "four"}},
      {"unix\nends\n", {"unix", "ends"}},
      {"no end at last", {"no end at last"}},
      {"\r\n", {""}},
      {"a lone\rreturn\r\n", {"a lone\rreturn"}},
      {"ends in a return\r", {"ends in a return\r"}},
      {full + "\r\nnext\r\n", {full, "next"}},
      {over + "\r\n", {std::string(255, 'a'), "bc"}},
      {std::string(600, 'x'), {std::string(255, 'x'), std::string(255, 'x'), std::string(90, 'x')}},
  };
  for (const auto& [bytes, lines] : cases) {
    EXPECT_EQ(LinesOf(bytes), lines) << bytes.substr(0, 40);
  }
}

TEST(TextFileLinesTest, ALineEndAcrossTheReadBlocksIsOneEnd) {
  // 16 KiB blocks: the CR ends the first block, the LF starts the second.
  std::string bytes;
  std::vector<std::string> expected;
  while (bytes.size() + 200 < 16 * 1024) {
    bytes += std::string(198, 'r') + "\r\n";
    expected.push_back(std::string(198, 'r'));
  }
  const std::string last(16 * 1024 - bytes.size() - 1, 'z');
  bytes += last + "\r\nafter\r\n";
  expected.push_back(last);
  expected.emplace_back("after");
  EXPECT_EQ(LinesOf(bytes), expected);
}

}  // namespace
}  // namespace voldex
