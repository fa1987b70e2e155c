/*
 * Checks both directions of the clipboard text for a file list: FileListClipboardText turns the
 * listed files into lines of name and description, and ApplyPastedDescriptions reads such lines
 * and gives the descriptions to listed files whose names match. The copy tests pin down the column
 * layout and where a long list is cut off. The paste tests pin down which lines count as a name at
 * all, and what happens to files that match or don't. The last test runs one into the other to
 * show what survives the trip.
 */
#include "catalog/file_lists/clipboard_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/catalog/file_lists_fixture.h"

namespace voldex {
namespace {

using test::AddFile;
using test::Stored;

class ClipboardLinesTest : public ::testing::Test {
 protected:
  // The record goes into both the volume and the table, and comes back by reference so that a test
  // can look at its description after a paste.
  FileRecord& Listed(const test::FileSpec& spec) {
    FileRecord& file = AddFile(*volume_, spec);
    table_.Append(&file);
    return file;
  }

  // Declared before table_, so it is destroyed after the table that points at its records.
  std::unique_ptr<Volume> volume_ = test::MakeVolume("CLIP");
  FileTable table_;
};

TEST_F(ClipboardLinesTest, EachFileGivesItsDosNameInThirteenColumnsAndItsDescription) {
  Listed({Stored("README", "TXT"), 0, 0, "Read me first"});
  Listed({"MAKEFILE"});
  Listed({Stored("ABCDEFGH", "TXT"), 0, 0, "Twelve wide"});
  // The literal is split after \xFC because b and e are hex digits too and would be read as part
  // of the escape.
  Listed({Stored("\xC4RGER", "DOC"), 0, 0,
          "\xFC"
          "ber"});
  const ClipboardLines lines = FileListClipboardText(table_);
  EXPECT_EQ(lines.text,
            "README.TXT   Read me first\r\n"
            "MAKEFILE     \r\n"
            "ABCDEFGH.TXT Twelve wide\r\n"
            "\xC4RGER.DOC    \xFC"
            "ber\r\n");
  EXPECT_TRUE(lines.complete);
  EXPECT_EQ(FileListClipboardText(FileTable()).text, "");
}

TEST_F(ClipboardLinesTest, TheLineThatPassesTheLimitIsTheLastOne) {
  // 66 characters a line: the 493rd takes the text to 32,538.
  const std::string description(51, 'd');
  for (int i = 0; i < 600; ++i) {
    char name[16];
    // Eleven characters without a dot, the padded 8.3 form: for i = 492 it is F0000492TXT, which
    // the copied line shows as F0000492.TXT.
    std::snprintf(name, sizeof name, "F%07dTXT", i);
    table_.Append(volume_->NewFile());
    table_[table_.size() - 1]->SetName(name);
    table_[table_.size() - 1]->SetDescription(description);
  }
  const ClipboardLines lines = FileListClipboardText(table_);
  EXPECT_EQ(lines.text.size(), 493u * 66);
  EXPECT_EQ(lines.text.substr(lines.text.size() - 66, 14), "F0000492.TXT d");
  // 600 files were listed and 493 copied, so 107 are missing from the text.
  EXPECT_FALSE(lines.complete);

  // Passing it with the last file leaves nothing out.
  FileTable exact;
  for (std::size_t i = 0; i < 493; ++i) exact.Append(table_[i]);
  EXPECT_TRUE(FileListClipboardText(exact).complete);
}

TEST_F(ClipboardLinesTest, PastedLinesGiveDescriptionsToTheFilesOfTheirNames) {
  const struct {
    const char* what;
    std::string text;
    std::string stored;  // the file that takes the description, "" for none
    std::string description;
  } cases[] = {
      {"spaces around", "readme.txt   Read me first  \r\n", Stored("README", "TXT"),
       "Read me first"},
      {"leading spaces", "   readme.txt Indented\r\n", Stored("README", "TXT"), "Indented"},
      {"dot second", "x.y For X\r\n", Stored("X", "Y"), "For X"},
      {"dot ninth, no extension", "makefile. Build rules\r\n", "MAKEFILE", "Build rules"},
      {"twelve characters", "abcdefgh.txt Full\r\n", Stored("ABCDEFGH", "TXT"), "Full"},
      {"no description", "readme.txt\r\n", Stored("README", "TXT"), ""},
      {"cut to 51", "x.y " + std::string(60, 'e') + "\r\n", Stored("X", "Y"), std::string(51, 'e')},
      {"only a to z upper-cased", "\xE4.txt Umlaut\r\n", Stored("\xE4", "TXT"), "Umlaut"},
      {"no dot", "makefile Build rules\r\n", "", ""},
      {"one character", "x Short\r\n", "", ""},
      {"dot first", ".txt Hidden\r\n", "", ""},
      {"dot tenth", "abcdefghi.tx Long base\r\n", "", ""},
      {"no line end", "readme.txt Read me first", "", ""},
      {"a lone line feed", "readme.txt Read me\n", "", ""},
      // Cut to fit, these would name README.TEX and ABCDEFGH.TXT.
      {"extension of four", "readme.text Not the TEX\r\n", "", ""},
      {"thirteen characters", "abcdefgh.txtx Not the TXT\r\n", "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    FileTable table;
    std::vector<FileRecord*> files;
    auto volume = test::MakeVolume("PASTE");
    for (const std::string& name :
         {Stored("README", "TXT"), Stored("X", "Y"), std::string("MAKEFILE"),
          Stored("ABCDEFGH", "TXT"), Stored("README", "TEX"), Stored("\xE4", "TXT"),
          Stored("\xC4", "TXT")}) {
      // Some of these names are there to catch a wrong match: \xC4 is the upper case of \xE4 in
      // Windows-1252, so it would take the description if more than a to z were upper-cased.
      FileRecord& file = AddFile(*volume, {name, 0, 0, "old"});
      table.Append(&file);
      files.push_back(&file);
    }
    // A line with a name but no description still counts as 1, as it empties the file's
    // description.
    EXPECT_EQ(ApplyPastedDescriptions(c.text, table), c.stored.empty() ? 0 : 1);
    // The files not named must still say "old", so a description that lands on the wrong file
    // shows up here.
    for (const FileRecord* file : files) {
      EXPECT_EQ(file->Description(), file->Name() == c.stored ? c.description : "old")
          << file->Name();
    }
  }
}

TEST_F(ClipboardLinesTest, EveryListedFileOfTheNameTakesItAndOthersStayAsTheyWere) {
  FileRecord& first = Listed({Stored("README", "TXT"), 0, 0, "old"});
  FileRecord& notes = Listed({Stored("NOTES", "TXT"), 0, 0, "old"});
  auto other = test::MakeVolume("OTHER");
  FileRecord& second = AddFile(*other, {Stored("README", "TXT"), 0, 0, "old"});
  table_.Append(&second);
  FileRecord& unlisted = AddFile(*other, {Stored("NOTES", "TXT"), 0, 0, "old"});
  // The count is of descriptions given, not of files changed: 2 for the two README.TXT, then 1 for
  // each notes.txt line, the later one winning. The last line has no line end and gives nothing.
  EXPECT_EQ(ApplyPastedDescriptions("readme.txt New\r\nnotes.txt Notes\r\nnotes.txt Last\r\n"
                                    "readme.txt Unended",
                                    table_),
            4);
  EXPECT_EQ(first.Description(), "New");
  EXPECT_EQ(second.Description(), "New");
  EXPECT_EQ(notes.Description(), "Last");
  EXPECT_EQ(unlisted.Description(), "old");
}

// Only the spaces in front of a description are lost on the way.
TEST_F(ClipboardLinesTest, CopiedLinesPasteBackTheirDescriptions) {
  Listed({Stored("README", "TXT"), 0, 0, "Read me first"});
  Listed({Stored("A", "B"), 0, 0, "  spaced  out"});
  Listed({Stored("ABCDEFGH", "TXT"), 0, 0, std::string(51, 'x')});
  const std::string copied = FileListClipboardText(table_).text;
  // Emptied first, so that what the second copy shows can only have come from the pasted text.
  for (FileRecord* file : table_.entries()) file->SetDescription("");
  EXPECT_EQ(ApplyPastedDescriptions(copied, table_), 3);
  EXPECT_EQ(FileListClipboardText(table_).text,
            "README.TXT   Read me first\r\n"
            "A.B          spaced  out\r\n"
            "ABCDEFGH.TXT " +
                std::string(51, 'x') + "\r\n");
}

}  // namespace
}  // namespace voldex
