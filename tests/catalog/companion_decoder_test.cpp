/*
 * Runs hand-built companion sections through DecodeSection, which fills a StagedSection and leaves
 * it to the caller to use the result. Section writes the bytes from a SectionSpec whose defaults
 * describe a valid section for the fixture's volume. One test checks each decoded field; the
 * others change one value at a time or cut the bytes, and expect a refusal.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "catalog/file/companion_bytes.h"
#include "catalog/file/companion_decoder.h"
#include "catalog/file/companion_format.h"
#include "tests/support/catalog_builder.h"

namespace voldex::companion {
namespace {

// The parts of a section for a volume of one directory and one file, with
// one host-only directory and one host-only file, that the cases change.
struct SectionSpec {
  // Must equal the number of directories in the fixture's volume, which has just its root.
  std::uint64_t viewDirectories = 1;
  std::uint64_t hostOnlyFiles = 1;
  std::uint8_t rootFlags = directory_flag::kName;
  // An index into the section's list of directories, where the root is 0 and the host-only
  // directory is 1. It is not the number stored in a record.
  std::uint64_t deepParent = 0;
  std::string deepPath = "DEEP~1\\";
  std::string firstName = "Long name.txt";
  // How many bytes the second name takes over from the start of "Long name.txt". That name has 13
  // bytes, so 14 is the smallest value that is too large.
  std::uint64_t secondNameFront = 5;
  std::uint64_t deepFileDirectory = 1;
  bool trailingByte = false;
};

// Built field by field as companion_format.h draws them.
std::vector<std::uint8_t> Section(const SectionSpec& spec) {
  ByteSink out;
  out.Fixed64(0);
  out.Text("V");
  out.Varint(spec.viewDirectories);
  out.Varint(1);
  out.Varint(1);
  out.Varint(spec.hostOnlyFiles);
  // The two host sizes are written one higher than their value, so that zero can stand for
  // unknown: 0 reads back as -1 and 1001 as 1000.
  out.Varint(0);
  out.Varint(1001);
  out.Byte(spec.rootFlags);
  out.Text("Root");
  out.Byte(directory_flag::kParent | directory_flag::kName);
  out.Varint(spec.deepParent);
  out.Text("Deep");
  out.Text(spec.deepPath);
  out.Signed(-1);
  out.Signed(2);
  out.Varint(5);
  out.Byte(file_flag::kName | file_flag::kTime);
  // The first name has no predecessor, so it keeps no bytes from the front or the back and is
  // written in full.
  out.Varint(0);
  out.Varint(0);
  out.Text(spec.firstName);
  out.Signed(-100);
  out.Byte(file_flag::kName | file_flag::kSize);
  out.Varint(spec.secondNameFront);
  // Five bytes from the front, "x", and four from the back give "Long " + "x" + ".txt".
  out.Varint(4);
  out.Text("x");
  out.Varint(std::uint64_t{5} << 30);
  out.Varint(spec.deepFileDirectory);
  out.Varint(5);
  out.Text("LONGX~1TXT");
  out.Signed(7);
  out.Varint(0x5AE1);
  out.Varint(2);
  out.Text("deep file");
  // A section must be used up exactly, so even one zero byte too many is an error.
  if (spec.trailingByte) out.Byte(0);
  return {out.data(), out.data() + out.size()};
}

class CompanionDecoderTest : public ::testing::Test {
 protected:
  // One root and one file give the counts of one and one that the default section states. A volume
  // of another shape would make even the good section fail.
  CompanionDecoderTest() : volume_(test::MakeVolume("V")) { test::AddFile(*volume_, {"A"}); }

  std::unique_ptr<Volume> volume_;
  StagedSection staged_;
};

TEST_F(CompanionDecoderTest, AWholeSectionGivesEveryField) {
  // The staged directory names point into the section's bytes: they stay.
  const std::vector<std::uint8_t> section = Section({});
  ASSERT_TRUE(DecodeSection(section, *volume_, staged_));

  EXPECT_EQ(staged_.hostUsedBytes, -1);
  EXPECT_EQ(staged_.hostFreeBytes, 1000);
  ASSERT_EQ(staged_.directories.size(), 2u);
  EXPECT_EQ(staged_.directories[0].parent, -1);
  EXPECT_EQ(staged_.directories[0].name, "Root");
  EXPECT_EQ(staged_.directories[1].parent, 0);
  EXPECT_EQ(staged_.directories[1].name, "Deep");
  ASSERT_EQ(staged_.hostOnlyDirectoryRecords.size(), 1u);
  DirectoryRecord deep;
  deep.bytes = staged_.hostOnlyDirectoryRecords[0];
  EXPECT_EQ(deep.bytes[0], kDirectoryKind);
  EXPECT_EQ(deep.Path(), "DEEP~1\\");
  EXPECT_EQ(deep.Bytes(), -1);
  EXPECT_EQ(deep.Files(), 2);
  EXPECT_EQ(deep.Number(), 5);
  ASSERT_EQ(staged_.files.size(), 2u);
  EXPECT_EQ(staged_.FileName(staged_.files[0]), "Long name.txt");
  EXPECT_EQ(staged_.files[0].hostTime, -100);
  EXPECT_EQ(staged_.files[0].hostSize, -1);
  // The previous name's first five and last four bytes around the new one.
  EXPECT_EQ(staged_.FileName(staged_.files[1]), "Long x.txt");
  EXPECT_EQ(staged_.files[1].hostSize, std::int64_t{5} << 30);
  // This file has no time flag and the first one has no size flag. A missing value must get its
  // marker and not inherit the value of the file before it.
  EXPECT_EQ(staged_.files[1].hostTime, kNoHostTime);
  ASSERT_EQ(staged_.hostOnlyFiles.size(), 1u);
  // The index in the list of directories is 1, while the record of the same file carries directory
  // number 5. The two must not be mixed up.
  EXPECT_EQ(staged_.hostOnlyFiles[0].directory, 1u);
  FileRecord deepFile;
  deepFile.bytes = staged_.hostOnlyFiles[0].record;
  EXPECT_EQ(deepFile.bytes[0], kFileKind);
  EXPECT_EQ(deepFile.Name(), "LONGX~1TXT");
  EXPECT_EQ(deepFile.DirectoryNumber(), 5);
  EXPECT_EQ(deepFile.Size(), 7);
  EXPECT_EQ(deepFile.Date(), 0x5AE1);
  EXPECT_EQ(deepFile.Time(), 2);
  EXPECT_EQ(deepFile.Description(), "deep file");
}

// Sections whose checksum holds but whose contents cannot be right: each is
// refused whole, before anything of it could reach a volume.
TEST_F(CompanionDecoderTest, ASectionThatCannotBeRightIsRefused) {
  struct Case {
    const char* name;
    SectionSpec spec;
  };
  // Every case differs from the valid section in one field, so the refusal can be put down to that
  // field. The section must stay valid by default, or these cases would pass for the wrong reason.
  const std::vector<Case> cases = {
      {"view counts other than the volume's", {.viewDirectories = 2}},
      {"more host-only files than bytes", {.hostOnlyFiles = 1000}},
      {"a directory its own parent", {.deepParent = 1}},
      {"a parent beyond the list", {.deepParent = 7}},
      {"an unknown flag", {.rootFlags = 0x40}},
      {"a path longer than the record holds", {.deepPath = std::string(64, 'P')}},
      {"a name longer than any host allows",
       {.firstName = std::string(kMaxHostNameBytes + 1, 'n')}},
      {"more bytes kept than the previous name has", {.secondNameFront = 14}},
      {"a host-only file in no directory", {.deepFileDirectory = 2}},
      {"bytes after the last file", {.trailingByte = true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<std::uint8_t> bytes = Section(c.spec);
    EXPECT_FALSE(DecodeSection(bytes, *volume_, staged_));
  }
}

TEST_F(CompanionDecoderTest, ASectionCutAnywhereIsRefused) {
  const std::vector<std::uint8_t> whole = Section({});
  // The full length is left out because it is valid. Unlike a catalog file, where the records
  // before a cut are kept, a shortened section is refused as a whole.
  for (std::size_t length = 0; length < whole.size(); ++length) {
    EXPECT_FALSE(DecodeSection(std::span(whole).first(length), *volume_, staged_)) << length;
  }
}

}  // namespace
}  // namespace voldex::companion
