// The head of the dBase table: the header's lengths for each choice of
// fields, and its bytes against a table written out by hand.
#include "reports/dbase/dbase_table_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/reports/dbase_bytes.h"

namespace voldex {
namespace {

TEST(DbaseTableLayoutTest, LengthsFollowTheChosenFields) {
  // A header is 32 bytes, 32 more for each field and one for the terminator, so FILE alone gives
  // 65 and six fields give 225. A record is one byte for the deletion mark plus the widths of its
  // fields: FILE and SIZE give 1 + 11 + 8 = 20.
  const struct {
    DbfFieldChoice choice;
    std::uint16_t headerLength;
    std::uint16_t recordLength;
    std::vector<std::string> names;
  } cases[] = {
      {{}, 65, 12, {"FILE"}},
      {{true, true, true, true, true}, 225, 126, {"FILE", "PATH", "DISK", "DATE", "SIZE", "DESC"}},
      // Directory, Date modified and Description: YNYNY.
      {{true, false, true, false, true}, 161, 107, {"FILE", "PATH", "DATE", "DESC"}},
      {{false, false, false, true, false}, 97, 20, {"FILE", "SIZE"}},
  };
  for (const auto& c : cases) {
    const DbaseTableLayout layout(c.choice);
    EXPECT_EQ(layout.HeaderLength(), c.headerLength);
    EXPECT_EQ(layout.RecordLength(), c.recordLength);
    std::vector<std::string> names;
    // The deletion mark takes byte 0, so the first column starts at 1 and each later one where the
    // column before it ended.
    std::size_t offset = 1;
    for (const DbaseTableLayout::Column& column : layout.columns()) {
      names.emplace_back(column.format.name);
      EXPECT_EQ(column.offset, offset) << column.format.name;
      offset += column.format.width;
    }
    EXPECT_EQ(names, c.names);
    EXPECT_EQ(layout.Head(0).size(), c.headerLength);
  }
}

TEST(DbaseTableLayoutTest, TheHeadIsTheHeaderTheDescriptorsAndTheTerminator) {
  const DbaseTableLayout layout({true, true, true, true, true});
  // Four different bytes, so that a count written in the wrong byte order shows.
  const std::vector<std::uint8_t> head = layout.Head(0x01020304);
  const std::string expected =
      test::DbaseHeader(0x01020304, 225, 126) + test::DbaseDescriptor("FILE", 'C', 11) +
      test::DbaseDescriptor("PATH", 'C', 36) + test::DbaseDescriptor("DISK", 'C', 11) +
      test::DbaseDescriptor("DATE", 'D', 8) + test::DbaseDescriptor("SIZE", 'N', 8) +
      test::DbaseDescriptor("DESC", 'C', 51) + "\x0D";
  // Built from iterators, so zero bytes inside the head do not cut the comparison short.
  EXPECT_EQ(std::string(head.begin(), head.end()), expected);
}

}  // namespace
}  // namespace voldex
