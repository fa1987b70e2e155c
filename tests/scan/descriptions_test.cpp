/*
 * Checks how the lines of a DESCRIPT.ION become the descriptions of files and of the volume. Each
 * test writes its files to a mapped disk, scans it, reads the descriptions into the scanned
 * records and then looks at those records. The order matters: a file needs to be there before the
 * scan to have a record, and a description typed by the user is set between the scan and the
 * reading. A table of single lines covers the rules of the format, and the last test feeds in
 * random bytes.
 */
#include "scan/descriptions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "catalog/model/record_layout.h"
#include "tests/scan/mapped_disk.h"

namespace voldex {
namespace {

class DescriptionsTest : public test::MappedDiskTest {
 protected:
  // The names cover a plain one, one without an extension, one that fills all 8 and 3 characters,
  // and a second readme.txt that shows whether a line reaches into another directory.
  DescriptionsTest() {
    for (const char* name : {"readme.txt", "makefile", "abcdefgh.txt", "docs/readme.txt"}) {
      WriteFile(name, "x");
    }
  }

  // Scans D: with this DESCRIPT.ION in its root.
  void ScanWith(std::string_view descriptIon) {
    // Written before the scan, because ReadAll finds the file through its own record.
    WriteFile("descript.ion", descriptIon);
    scan_ = Scan();
    ASSERT_NE(scan_.volume, nullptr);
  }
  // Reads every DESCRIPT.ION of the volume, in whatever directory, as the records come in the
  // chain.
  void ReadAll(bool replace) {
    for (const FileRecord* file = scan_.volume->firstFile; file != nullptr; file = file->next) {
      // The stored name has no dot: the 8 characters DESCRIPT followed by ION.
      if (file->Name() == "DESCRIPTION") ReadDescriptions(*file, kDrive, replace);
    }
  }
  // The name is given with its dot and must be that of a scanned file, since the record found is
  // used without a check.
  std::string_view DescriptionOf(std::string_view directory, std::string_view name) const {
    return test::FindFile(*scan_.volume, directory, name)->Description();
  }
  std::string_view Readme() const { return DescriptionOf("[root]", "README.TXT"); }

  ScanVolume scan_;
};

TEST_F(DescriptionsTest, ALineDescribesTheFileItNamesWhateverItsCase) {
  ScanWith("ReadMe.Txt   Read this first\r\n");
  ReadAll(false);
  EXPECT_EQ(Readme(), "Read this first");
  EXPECT_EQ(DescriptionOf("DOCS\\", "README.TXT"), "");
  EXPECT_EQ(DescriptionOf("[root]", "MAKEFILE"), "");
}

// Programs that know long names write them as they are, in quotes when
// they hold a space; the host's name finds the file whatever its alias.
TEST_F(DescriptionsTest, ALongNameDescribesTheFileOfThatHostName) {
  WriteFile("Long report 2024.odt", "x");
  WriteFile("longername.text", "x");
  WriteFile("R\xC3\xA9sum\xC3\xA9 final.txt", "x");
  // One name in quotes, one in other capitals, one with accents, and one whose quote is never
  // closed and which must describe nothing.
  ScanWith(
      "\"Long report 2024.odt\" The yearly report\r\n"
      "LongerName.Text Case does not matter\r\n"
      "\"R\xC3\xA9sum\xC3\xA9 final.txt\" Caf\xC3\xA9\r\n"
      "\"unclosed quote.txt Nothing\r\n");
  ReadAll(false);
  // Collects every description that is not empty, so one given to the wrong file fails the
  // comparison too. The host name stays in UTF-8, while the description is converted: C3 A9
  // becomes E9.
  std::map<std::string, std::string> described;
  for (const FileRecord* file = scan_.volume->firstFile; file != nullptr; file = file->next) {
    if (!file->Description().empty()) {
      described[std::string(file->hostName)] = std::string(file->Description());
    }
  }
  EXPECT_EQ(described,
            (std::map<std::string, std::string>{{"Long report 2024.odt", "The yearly report"},
                                                {"longername.text", "Case does not matter"},
                                                {"R\xC3\xA9sum\xC3\xA9 final.txt", "Caf\xE9"}}));
}

TEST_F(DescriptionsTest, TheDescriptIonOfADirectoryDescribesOnlyItsFiles) {
  // Has to be on the disk before ScanWith, which does the scanning and puts an empty DESCRIPT.ION
  // in the root.
  WriteFile("docs/descript.ion", "readme.txt   Read this first\r\n");
  ScanWith("");
  ReadAll(false);
  EXPECT_EQ(DescriptionOf("DOCS\\", "README.TXT"), "Read this first");
  EXPECT_EQ(Readme(), "");
}

TEST_F(DescriptionsTest, ALineNamingDescriptIonDescribesTheVolume) {
  ScanWith("descript.ion Backup disk of March\r\n");
  ReadAll(false);
  EXPECT_EQ(scan_.volume->Description(), "Backup disk of March");
}

// One DESCRIPT.ION and what a file in the root must get from it. The name becomes part of the
// test's name, so it must be unique and hold no spaces or punctuation.
struct LineCase {
  const char* name;
  std::string descriptIon;
  const char* file;  // in the root
  std::string description;
};

// Adds the parameter to the same fixture, so the cases use the same disk and helpers as the other
// tests.
class DescriptionLineTest : public DescriptionsTest,
                            public ::testing::WithParamInterface<LineCase> {};

TEST_P(DescriptionLineTest, GivesTheFileItsDescription) {
  ScanWith(GetParam().descriptIon);
  ReadAll(false);
  EXPECT_EQ(DescriptionOf("[root]", GetParam().file), GetParam().description);
}

const std::string kEighty(80, 'd');
// Far longer than a description. In LongLineRestSkipped it stands before " readme.txt tail", which
// must not be taken for a line of its own.
const std::string kLong(300, 'x');
// "é" sixty times in UTF-8.
std::string SixtyAccentsInUtf8() {
  std::string text;
  // 120 bytes but 60 characters. The limit of 51 must count characters after conversion: cut at 51
  // bytes, the text would hold 25 accents and half of another.
  for (int i = 0; i < 60; ++i) text += "\xC3\xA9";
  return text;
}

// The NUL case gives its length, 14 characters, the NUL, "def" and the line end making 20, because
// the string would otherwise stop at the NUL. The "5" after the euro sign is a literal of its own,
// or it would be read as part of the hex escape. In the last case the lone E9 of the second line
// makes the whole file Windows-1252, so the first line keeps both bytes of its accents.
INSTANTIATE_TEST_SUITE_P(
    Lines, DescriptionLineTest,
    ::testing::Values(
        LineCase{"LeadingSpaces", "   readme.txt Indented\r\n", "README.TXT", "Indented"},
        LineCase{"CutTo51", "readme.txt " + kEighty + "\r\n", "README.TXT", kEighty.substr(0, 51)},
        LineCase{"NoExtension", "makefile Build rules\r\n", "MAKEFILE", "Build rules"},
        LineCase{"TwelveCharacterName", "abcdefgh.txt Twelve\r\n", "ABCDEFGH.TXT", "Twelve"},
        LineCase{"InnerSpacesKept", "readme.txt  two  words \r\n", "README.TXT", "two  words "},
        LineCase{"NameOnly", "readme.txt\r\n", "README.TXT", ""},
        LineCase{"NameAndSpacesOnly", "readme.txt     \r\n", "README.TXT", ""},
        LineCase{"NulEndsTheLine", std::string("readme.txt abc\0def\r\n", 20), "README.TXT", "abc"},
        LineCase{"LongLineRestSkipped", kLong + " readme.txt tail\nreadme.txt " + kLong,
                 "README.TXT", kLong.substr(0, 51)},
        LineCase{"FileNotThere", "nothere.txt Nothing\nreadme.txt Found\n", "README.TXT", "Found"},
        // A DESCRIPT.ION in UTF-8 was stored as mojibake.
        LineCase{"Utf8IsConverted",
                 "readme.txt Caf\xC3\xA9 cr\xC3\xA8me \xE2\x82\xAC"
                 "5\r\n",
                 "README.TXT",
                 "Caf\xE9 cr\xE8me \x80"
                 "5"},
        LineCase{"Utf8ByteOrderMarkDropped", "\xEF\xBB\xBFreadme.txt \xC3\x89t\xC3\xA9\r\n",
                 "README.TXT", "\xC9t\xE9"},
        LineCase{"Utf8OutsideTheCodePage", "readme.txt \xE6\x97\xA5 day\n", "README.TXT", "? day"},
        LineCase{"Utf8CutTo51Characters", "readme.txt " + SixtyAccentsInUtf8() + "\n", "README.TXT",
                 std::string(51, '\xE9')},
        LineCase{"Windows1252Kept", "readme.txt Caf\xE9\r\n", "README.TXT", "Caf\xE9"},
        LineCase{"NotUtf8ThroughoutIsWindows1252",
                 "makefile \xC3\xA9t\xC3\xA9\r\nreadme.txt Caf\xE9\r\n", "MAKEFILE",
                 "\xC3\xA9t\xC3\xA9"}),
    [](const auto& testInfo) { return testInfo.param.name; });

TEST_F(DescriptionsTest, EveryKindOfLineEndAndBlankLineIsReadToTheEnd) {
  // Has CR LF, LF and CR alone as line ends, lines that are empty or hold just spaces, and a last
  // line with no end at all.
  ScanWith("\r\n   \r\n\nmakefile M\r\rreadme.txt R\n\n   \n abcdefgh.txt A");
  ReadAll(false);
  EXPECT_EQ(DescriptionOf("[root]", "MAKEFILE"), "M");
  EXPECT_EQ(Readme(), "R");
  EXPECT_EQ(DescriptionOf("[root]", "ABCDEFGH.TXT"), "A");
}

// The file is judged a buffer at a time: a character split between two
// reads is still UTF-8.
TEST_F(DescriptionsTest, Utf8CharacterAcrossTheReadBufferIsStillUtf8) {
  // Must equal the size of the reader's buffer, or the character is no longer split and the test
  // proves nothing.
  constexpr std::size_t kBuffer = 16384;
  const std::string head = "makefile ";
  // 9 bytes of head and 16374 of filling put C3 at index 16383, the last byte of the first read,
  // and A9 at the start of the second.
  std::string text = head + std::string(kBuffer - 1 - head.size(), 'a') + "\xC3\xA9\r\n";
  ASSERT_EQ(text[kBuffer - 1], '\xC3');
  text += "readme.txt Caf\xC3\xA9\r\n";
  ScanWith(text);
  ReadAll(false);
  // Shows how the file was judged: taken for Windows-1252, the accent would have stayed two bytes.
  EXPECT_EQ(Readme(), "Caf\xE9");
}

TEST_F(DescriptionsTest, ALongFileCallsBackAsItIsReadAndIsReadToTheEnd) {
  constexpr int kLines = 3000;
  std::string text;
  for (int line = 0; line < kLines; ++line) text += "other" + std::to_string(line) + " x\r\n";
  ScanWith(text + "readme.txt The last line\r\n");
  const FileRecord* descriptIon = test::FindFile(*scan_.volume, "[root]", "DESCRIPT.ION");
  ASSERT_NE(descriptIon, nullptr);
  int calls = 0;
  // Calls the reader directly for this one record, as ReadAll passes no callback.
  ReadDescriptions(*descriptIon, kDrive, false, [&calls] { ++calls; });
  EXPECT_GE(calls, kLines / kDescriptionStepsPerProgress);
  EXPECT_EQ(Readme(), "The last line");
}

TEST_F(DescriptionsTest, WithoutReplaceOnlyEmptyDescriptionsAreFilled) {
  ScanWith("readme.txt From disk\r\nmakefile From disk\r\ndescript.ion Disk\r\n");
  // Set after the scan, which makes the records, and before the reading, which has to leave the
  // text alone.
  test::FindFile(*scan_.volume, "[root]", "README.TXT")->SetDescription("Typed");
  scan_.volume->SetDescription("Mine");
  ReadAll(false);
  EXPECT_EQ(Readme(), "Typed");
  EXPECT_EQ(DescriptionOf("[root]", "MAKEFILE"), "From disk");
  EXPECT_EQ(scan_.volume->Description(), "Mine");
}

TEST_F(DescriptionsTest, WithReplaceTheDiskWins) {
  ScanWith("readme.txt From disk\r\ndescript.ion Disk\r\n");
  test::FindFile(*scan_.volume, "[root]", "README.TXT")->SetDescription("Typed");
  scan_.volume->SetDescription("Mine");
  ReadAll(true);
  EXPECT_EQ(Readme(), "From disk");
  EXPECT_EQ(scan_.volume->Description(), "Disk");
}

TEST_F(DescriptionsTest, AMissingFileIsPassedOver) {
  ScanWith("readme.txt Gone\r\n");
  // The record from the scan remains, so the reader is asked for a file that it cannot open.
  std::filesystem::remove(Root() / "descript.ion");
  ReadAll(false);
  EXPECT_EQ(Readme(), "");
}

// Bytes that look like lines and bytes that do not.
std::string Garbage(std::mt19937& random) {
  static const std::string kPieces[] = {
      "readme.txt", "makefile", "descript.ion",       " ",    "   ",
      "\r",         "\n",       std::string(1, '\0'), "\r\n", std::string(400, 'y')};
  // Picks 0 to 9 take one of the ten pieces and 10 to 19 a random byte, so about half of the
  // additions look like parts of lines. The last addition starts below 4000 bytes and adds at most
  // 400, so the result has at most 4399.
  std::uniform_int_distribution<int> choice(0, 19);
  std::uniform_int_distribution<int> byte(0, 255);
  std::string bytes;
  while (bytes.size() < 4000) {
    const int pick = choice(random);
    if (pick < 10) {
      bytes += kPieces[pick];
    } else {
      bytes += static_cast<char>(byte(random));
    }
  }
  return bytes;
}

TEST_F(DescriptionsTest, GarbageNeverWritesPastTheDescriptionFields) {
  ScanWith("");
  // Everything before the description field, and the links, must stay as scanned.
  struct Before {
    const FileRecord* file;
    RecordBytes bytes;
    const FileRecord* next;
    const FileRecord* nextInDirectory;
  };
  std::vector<Before> before;
  for (const FileRecord* file = scan_.volume->firstFile; file != nullptr; file = file->next) {
    // The bytes are copied, since the record itself is what the rounds write to.
    before.push_back({file, file->bytes, file->next, file->nextInDirectory});
  }
  const RecordBytes volumeRecord = scan_.volume->record;

  // A fixed seed gives the same rounds on each run with the same library, so a failure can be
  // repeated.
  std::mt19937 random(1994);
  for (int round = 0; round < 100; ++round) {
    // The disk is not scanned again: the record still leads to the file, and the saved pointers
    // stay good for all rounds.
    WriteFile("descript.ion", Garbage(random));
    // Even rounds fill only empty descriptions and odd ones overwrite, so both ways of writing are
    // tried on the same records.
    ReadAll(round % 2 == 1);
    EXPECT_LE(scan_.volume->Description().size(), 51u);
    EXPECT_EQ(scan_.volume->descriptionRecord[0], 'W');
    EXPECT_EQ(scan_.volume->record, volumeRecord);
    for (const Before& file : before) {
      EXPECT_LE(file.file->Description().size(), 51u);
      // Compares just the bytes before the description, which is the one part that a round may
      // change.
      EXPECT_TRUE(std::equal(file.bytes.begin(), file.bytes.begin() + file_field::kDescription,
                             file.file->bytes.begin()));
      EXPECT_EQ(file.file->next, file.next);
      EXPECT_EQ(file.file->nextInDirectory, file.nextInDirectory);
    }
  }
}

}  // namespace
}  // namespace voldex
