/*
 * Checks how settings files are read and written, with raw bytes on the host side and the profile
 * calls on the DOS side. A test usually puts exact bytes into a file below its own scoped home,
 * calls the profile functions by DOS file name, and then compares the value returned or the bytes
 * left on disk. Reads are driven by two parameter tables, one for strings and one for integers,
 * while writes are compared as whole files so that a changed line ending or blank shows. The later
 * tests cover read scopes, symbolic links, the UTF-8 mark, lone CR endings and a write that runs
 * out of room.
 */
#include "platform/profile/private_profile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/support/file_size_limit.h"
#include "tests/support/test_environment.h"

namespace {

using platform::profile::GetPrivateProfileInt;
using platform::profile::GetPrivateProfileString;
using platform::profile::WritePrivateProfileString;

// A bare name with no directory, which the profile functions look for in the Windows directory.
// IniPath() names the same file on the host.
constexpr std::string_view kFile = "TEST.INI";

// Binary mode keeps CR and LF as given. The stream is a temporary, so it is flushed and closed
// before the function returns and the next profile call finds the bytes on disk. An existing file
// is truncated and rewritten in place.
void WriteBytes(const std::filesystem::path& path, std::string_view bytes) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

// Binary mode again, so that line endings compare exactly. A file that cannot be opened reads as
// an empty string, not as an error.
std::string ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// googletest builds a new fixture for each test, so home_ is set up again every time and a test
// has to write the settings it wants to read.
class PrivateProfileTest : public ::testing::Test {
 protected:
  std::filesystem::path IniPath() const { return home_.WindowsDir() / kFile; }
  void WriteIni(std::string_view bytes) const { WriteBytes(IniPath(), bytes); }
  std::string ReadIni() const { return ReadBytes(IniPath()); }

  voldex::test::ScopedVoldexHome home_;
};

// The sample of the read cases: comments, blanks, an unknown line, a key in
// two sections, mixed line endings and a last line without its ending.
constexpr std::string_view kSample =
    "; settings of the test\r\n"
    "[Directories]\r\n"
    "Editor=c:\\windows\\notepad.exe\r\n"
    "  Archive_Directory  =  d:\\arc\\  \r\n"
    "Empty=\r\n"
    "\r\n"
    "[ Options ]\n"
    "Use_4DOS=YES\n"
    ";Rep_4DOS=YES\n"
    "not a key line\n"
    "Accent=caf\xE9\n"
    "Editor=in options\n"
    "Language=3";

// One read of kSample. The name becomes part of the test's name, so it must be unique and hold
// only letters, digits and underscores. maxChars counts the characters returned, with no room set
// aside for a terminator: 6 turns "c:\windows\notepad.exe" into "c:\win".
struct ReadCase {
  const char* name;
  std::string_view section;
  std::string_view key;
  std::string_view defaultValue;
  std::size_t maxChars;
  std::string_view expected;
};

// WithParamInterface adds the parameter to the existing fixture. TestWithParam would not do here,
// as it brings a second testing::Test base along.
class ProfileReadTest : public PrivateProfileTest,
                        public ::testing::WithParamInterface<ReadCase> {};

TEST_P(ProfileReadTest, ReadsValueOrDefault) {
  WriteIni(kSample);
  const ReadCase& c = GetParam();
  EXPECT_EQ(GetPrivateProfileString(c.section, c.key, c.defaultValue, c.maxChars, kFile),
            c.expected);
}

// The default is chosen so that it can be told from the value in the file: the key Empty is
// present with nothing after its equals sign and must give "", not "dflt". The length limit
// applies to a default as well, so "abcdef" cut at 3 gives "abc".
INSTANTIATE_TEST_SUITE_P(
    Cases, ProfileReadTest,
    ::testing::Values(
        ReadCase{"Exact", "Directories", "Editor", "-", 79, "c:\\windows\\notepad.exe"},
        ReadCase{"SectionAndKeyIgnoreCase", "DIRECTORIES", "eDiToR", "-", 79,
                 "c:\\windows\\notepad.exe"},
        ReadCase{"BlanksAroundKeyAndValueTrimmed", "Directories", "archive_directory", "-", 79,
                 "d:\\arc\\"},
        ReadCase{"BlanksAroundRequestedNamesIgnored", " Directories ", " Editor ", "-", 79,
                 "c:\\windows\\notepad.exe"},
        ReadCase{"BlanksInsideBracketsIgnored", "options", "use_4dos", "-", 79, "YES"},
        ReadCase{"PresentEmptyValueIsNotDefault", "Directories", "Empty", "dflt", 79, ""},
        ReadCase{"MissingKeyGivesDefault", "Directories", "Wuna", "WUNA < -p>", 79, "WUNA < -p>"},
        ReadCase{"MissingSectionGivesDefault", "Catalogs", "Catalog_1", "", 79, ""},
        ReadCase{"CommentedKeyIsMissing", "Options", "Rep_4DOS", "NO", 79, "NO"},
        ReadCase{"LineWithoutEqualsIsNoKey", "Options", "not a key line", "d", 79, "d"},
        ReadCase{"KeyOfEachSectionApart", "Options", "Editor", "-", 79, "in options"},
        ReadCase{"LastLineWithoutEnding", "Options", "Language", "1", 79, "3"},
        ReadCase{"BytesPassUnchanged", "Options", "Accent", "", 79, "caf\xE9"},
        ReadCase{"MaxCharsCutsValue", "Directories", "Editor", "-", 6, "c:\\win"},
        ReadCase{"MaxCharsCutsDefault", "Directories", "Missing", "abcdef", 3, "abc"},
        ReadCase{"MaxCharsZeroGivesEmpty", "Directories", "Editor", "-", 0, ""}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// Reading must not create the file as a side effect, hence the look at the directory afterwards.
TEST_F(PrivateProfileTest, MissingFileGivesDefaults) {
  EXPECT_EQ(GetPrivateProfileString("Options", "Use_4DOS", "YES", 79, "NOFILE.INI"), "YES");
  EXPECT_EQ(GetPrivateProfileInt("Options", "Language", 7, "NOFILE.INI"), 7);
  EXPECT_FALSE(std::filesystem::exists(home_.WindowsDir() / "NOFILE.INI"));
}

// Opening a FIFO for reading normally blocks until a writer turns up, so a reader that simply
// opened the path would hang here. The write has to be refused too, since replacing the entry with
// a regular file would destroy the pipe.
TEST_F(PrivateProfileTest, ASettingsFileThatIsAFifoGivesDefaultsAtOnceAndStaysAFifo) {
  ASSERT_EQ(mkfifo(IniPath().c_str(), 0600), 0);
  EXPECT_EQ(GetPrivateProfileString("Options", "Use_4DOS", "YES", 79, kFile), "YES");
  EXPECT_EQ(GetPrivateProfileInt("Options", "Language", 7, kFile), 7);
  EXPECT_FALSE(WritePrivateProfileString("Options", "Language", "3", kFile));
  EXPECT_TRUE(std::filesystem::is_fifo(IniPath()));
}

TEST_F(PrivateProfileTest, FileNameIsFoundWhateverItsCase) {
  WriteBytes(home_.WindowsDir() / "voldex.ini", "[Options]\r\nLanguage=4\r\n");
  EXPECT_EQ(GetPrivateProfileInt("Options", "Language", 1, "VOLDEX.INI"), 4);
}

TEST_F(PrivateProfileTest, PathWithDirectoryIsADosPath) {
  WriteBytes(home_.DriveC() / "data" / "my.ini", "[S]\r\nK=v\r\n");
  EXPECT_EQ(GetPrivateProfileString("S", "K", "", 79, "C:\\DATA\\MY.INI"), "v");
  EXPECT_EQ(GetPrivateProfileString("S", "K", "none", 79, "MY.INI"), "none");
}

struct IntCase {
  const char* name;
  std::string_view line;  // empty: the key is missing
  int expected;
};

class ProfileIntTest : public PrivateProfileTest, public ::testing::WithParamInterface<IntCase> {};

// With an empty line the section exists but holds no key, which gives the default of 7. Since 7
// differs from the 0 expected for text without digits, a missing key and an unreadable value
// cannot be confused.
TEST_P(ProfileIntTest, ParsesLeadingDecimal) {
  WriteIni("[Display]\r\n" + std::string(GetParam().line) + "\r\n");
  EXPECT_EQ(GetPrivateProfileInt("Display", "lfWidth", 7, kFile), GetParam().expected);
}

// Reading skips leading blanks, takes an optional minus and stops at the first character that is
// no digit, so "12abc" gives 12 and "+5" gives 0. Values beyond the range of int stop at its ends
// instead of wrapping: 99999999999 gives INT_MAX.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProfileIntTest,
    ::testing::Values(IntCase{"Plain", "lfWidth=42", 42}, IntCase{"Negative", "lfWidth=-17", -17},
                      IntCase{"LeadingBlanks", "lfWidth=\t  12", 12},
                      IntCase{"StopsAtOtherCharacter", "lfWidth=12abc", 12},
                      IntCase{"NoDigits", "lfWidth=abc", 0}, IntCase{"EmptyValue", "lfWidth=", 0},
                      IntCase{"SignOnly", "lfWidth=-", 0}, IntCase{"PlusIsNoSign", "lfWidth=+5", 0},
                      IntCase{"HexIsNotRead", "lfWidth=$FF", 0},
                      IntCase{"TooLargeStopsAtLimit", "lfWidth=99999999999", INT_MAX},
                      IntCase{"TooSmallStopsAtLimit", "lfWidth=-99999999999", INT_MIN},
                      IntCase{"MissingGivesDefault", "", 7}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// Only what follows the equals sign is replaced, up to the line ending. "  Use_4DOS = NO   "
// becomes "  Use_4DOS =YES": the blanks before the sign stay and those around the old value go.
// The key of the same name in [Other] must not change, nor the LF endings there.
TEST_F(PrivateProfileTest, UpdateKeepsEveryOtherByte) {
  const std::string before =
      "; keep me\r\n"
      "[Options]\r\n"
      "  Use_4DOS = NO   \r\n"
      "junk line\r\n"
      "\r\n"
      "[Other]\n"
      "Use_4DOS=NO\n";
  WriteIni(before);
  ASSERT_TRUE(WritePrivateProfileString("OPTIONS", "use_4dos", "YES", kFile));
  EXPECT_EQ(ReadIni(),
            "; keep me\r\n"
            "[Options]\r\n"
            "  Use_4DOS =YES\r\n"
            "junk line\r\n"
            "\r\n"
            "[Other]\n"
            "Use_4DOS=NO\n");
}

// The key is matched without regard to case, and the line keeps "Winzip" although the caller wrote
// "WinZip".
TEST_F(PrivateProfileTest, UpdateKeepsTheFilesSpellingOfTheKey) {
  WriteIni("[Directories]\r\nWinzip=old\r\n");
  ASSERT_TRUE(WritePrivateProfileString("Directories", "WinZip", "WINZIP <", kFile));
  EXPECT_EQ(ReadIni(), "[Directories]\r\nWinzip=WINZIP <\r\n");
}

// Blank lines at the end of a section count as the gap before the next one, so the new key goes
// above them. A comment does count as a line of the section, so the key comes after it.
TEST_F(PrivateProfileTest, NewKeyGoesAfterLastLineOfItsSection) {
  WriteIni(
      "[Options]\r\n"
      "Language=1\r\n"
      "; trailing comment\r\n"
      "\r\n"
      "\r\n"
      "[Classes]\r\n"
      "Class_9=Backups,BAK\r\n");
  ASSERT_TRUE(WritePrivateProfileString("Options", "Auto_Save", "NO", kFile));
  EXPECT_EQ(ReadIni(),
            "[Options]\r\n"
            "Language=1\r\n"
            "; trailing comment\r\n"
            "Auto_Save=NO\r\n"
            "\r\n"
            "\r\n"
            "[Classes]\r\n"
            "Class_9=Backups,BAK\r\n");
}

// The unfinished last line must be ended first, or the new key would run on from "Language=1". The
// ending is LF, taken from the file's other lines.
TEST_F(PrivateProfileTest, NewKeyInLastSectionWithoutFinalLineEnding) {
  WriteIni("[Options]\nLanguage=1");
  ASSERT_TRUE(WritePrivateProfileString("Options", "Auto_Save", "NO", kFile));
  EXPECT_EQ(ReadIni(), "[Options]\nLanguage=1\nAuto_Save=NO\n");
}

// A blank line is put before the new section to set it apart from the one above.
TEST_F(PrivateProfileTest, NewSectionGoesAtTheEnd) {
  WriteIni("[Options]\r\nLanguage=1\r\n");
  ASSERT_TRUE(WritePrivateProfileString("Catalogs", "Catalog_1", "c:\\a.cat", kFile));
  EXPECT_EQ(ReadIni(), "[Options]\r\nLanguage=1\r\n\r\n[Catalogs]\r\nCatalog_1=c:\\a.cat\r\n");
}

// The file already ends in a blank line, so no second one is added. An empty value is written as
// "Catalog_1=", which keeps the key present.
TEST_F(PrivateProfileTest, NewSectionInLfFileUsesLf) {
  WriteIni("[Options]\nLanguage=1\n\n");
  ASSERT_TRUE(WritePrivateProfileString("Catalogs", "Catalog_1", "", kFile));
  EXPECT_EQ(ReadIni(), "[Options]\nLanguage=1\n\n[Catalogs]\nCatalog_1=\n");
}

// The first write creates the file and the second must find it and extend the same section. The
// last read uses another case for file, section and key alike.
TEST_F(PrivateProfileTest, MissingFileIsCreatedWithItsSpellingAndCrLf) {
  ASSERT_TRUE(WritePrivateProfileString("Options", "Language", "3", "VOLDEX.INI"));
  ASSERT_TRUE(WritePrivateProfileString("Options", "Auto_Save", "NO", "VOLDEX.INI"));
  EXPECT_EQ(ReadBytes(home_.WindowsDir() / "VOLDEX.INI"),
            "[Options]\r\nLanguage=3\r\nAuto_Save=NO\r\n");
  EXPECT_EQ(GetPrivateProfileInt("options", "LANGUAGE", 1, "voldex.ini"), 3);
}

// Several writes in a row, after which the directory may hold the settings file and nothing else.
TEST_F(PrivateProfileTest, WritesLeaveNoTemporaryFiles) {
  WriteIni("[Options]\r\nLanguage=1\r\n");
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(WritePrivateProfileString("Options", "Language", std::to_string(i), kFile));
  }
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(home_.WindowsDir())) {
    names.push_back(entry.path().filename().string());
  }
  EXPECT_EQ(names, std::vector<std::string>{std::string(kFile)});
}

TEST_F(PrivateProfileTest, WriteIntoMissingDirectoryFails) {
  EXPECT_FALSE(WritePrivateProfileString("S", "K", "v", "C:\\NODIR\\X.INI"));
}

// Each refused text would read back as something else: an equals sign in the key would split it
// early, a leading semicolon would make the line a comment, a leading bracket would make it look
// like a section, and a closing bracket would end the section name too soon. A line break in the
// value would add lines of its own, here a new section. The file must be untouched after all of
// these.
TEST_F(PrivateProfileTest, RefusesWhatWouldBreakTheLayout) {
  const std::string before = "[Options]\r\nLanguage=1\r\n";
  WriteIni(before);
  EXPECT_FALSE(WritePrivateProfileString("Options", "", "v", kFile));
  EXPECT_FALSE(WritePrivateProfileString("", "Key", "v", kFile));
  EXPECT_FALSE(WritePrivateProfileString("Options", "A=B", "v", kFile));
  EXPECT_FALSE(WritePrivateProfileString("Options", ";Key", "v", kFile));
  EXPECT_FALSE(WritePrivateProfileString("Options", "[Key", "v", kFile));
  EXPECT_FALSE(WritePrivateProfileString("Opt]ions", "Key", "v", kFile));
  EXPECT_FALSE(WritePrivateProfileString("Options", "Key", "a\r\n[Evil]", kFile));
  EXPECT_EQ(ReadIni(), before);
}

// The first equals sign of a line ends the key, so a further one belongs to the value. The high
// byte must come back as the same single byte.
TEST_F(PrivateProfileTest, ValueWithEqualsAndBytesRoundTrips) {
  ASSERT_TRUE(WritePrivateProfileString("Associations", "EXTR_ZIP", "pkunzip -d a=b \xE9", kFile));
  EXPECT_EQ(GetPrivateProfileString("associations", "extr_zip", "", 80, kFile),
            "pkunzip -d a=b \xE9");
}

// A read scope takes the file once: what changes it behind the layer's back
// is not seen until the scope ends, while the layer's own writes are.
TEST_F(PrivateProfileTest, ReadScopeReadsTheFileOnceAndSeesItsOwnWrites) {
  WriteIni("[Options]\r\nLanguage=1\r\nUse_4DOS=YES\r\n");
  {
    const platform::profile::ProfileReadScope scope(kFile);
    EXPECT_EQ(GetPrivateProfileInt("Options", "Language", 0, kFile), 1);
    // Changes the file without going through the profile functions, so the scope still answers
    // with 1 from its own copy.
    WriteIni("[Options]\r\nLanguage=2\r\n");
    EXPECT_EQ(GetPrivateProfileInt("Options", "Language", 0, kFile), 1);
    // The scope knows its file by the full DOS path in another case as well. The answer has to
    // come from the held copy, as the file on disk no longer has this key.
    EXPECT_EQ(GetPrivateProfileString("options", "use_4dos", "NO", 10, "c:\\windows\\test.ini"),
              "YES");

    // The write starts from the bytes on disk, where Language is 2 and Use_4DOS is gone, and the
    // scope then holds the result. Merging into the held copy would have brought Use_4DOS=YES
    // back.
    ASSERT_TRUE(WritePrivateProfileString("Options", "Language", "3", kFile));
    EXPECT_EQ(GetPrivateProfileInt("Options", "Language", 0, kFile), 3);
    // The write went to the file as it is, not as the scope held it.
    EXPECT_EQ(ReadIni(), "[Options]\r\nLanguage=3\r\n");
    EXPECT_EQ(GetPrivateProfileString("Options", "Use_4DOS", "NO", 10, kFile), "NO");
  }
  WriteIni("[Options]\r\nLanguage=4\r\n");
  EXPECT_EQ(GetPrivateProfileInt("Options", "Language", 0, kFile), 4);
}

// Both files are changed while both scopes are open, and each must go on answering from its own
// copy. When the inner scope ends, only OTHER.INI is read from disk again; TEST.INI stays held
// until the outer one ends.
TEST_F(PrivateProfileTest, ReadScopeHoldsOnlyItsOwnFileAndNests) {
  WriteIni("[S]\r\nK=test\r\n");
  const std::filesystem::path other = home_.WindowsDir() / "OTHER.INI";
  WriteBytes(other, "[S]\r\nK=other\r\n");
  {
    const platform::profile::ProfileReadScope outer(kFile);
    EXPECT_EQ(GetPrivateProfileString("S", "K", "", 20, kFile), "test");
    {
      const platform::profile::ProfileReadScope inner("OTHER.INI");
      EXPECT_EQ(GetPrivateProfileString("S", "K", "", 20, "OTHER.INI"), "other");
      WriteIni("[S]\r\nK=changed\r\n");
      WriteBytes(other, "[S]\r\nK=changed\r\n");
      EXPECT_EQ(GetPrivateProfileString("S", "K", "", 20, kFile), "test");
      EXPECT_EQ(GetPrivateProfileString("S", "K", "", 20, "OTHER.INI"), "other");
    }
    EXPECT_EQ(GetPrivateProfileString("S", "K", "", 20, kFile), "test");
    EXPECT_EQ(GetPrivateProfileString("S", "K", "", 20, "OTHER.INI"), "changed");
  }
  EXPECT_EQ(GetPrivateProfileString("S", "K", "", 20, kFile), "changed");
}

// A scope can be opened before its file exists. The write then creates the file, and the scope
// must show the new value instead of going on with the default.
TEST_F(PrivateProfileTest, ReadScopeOfAMissingFileGivesDefaultsUntilItIsWritten) {
  const platform::profile::ProfileReadScope scope(kFile);
  EXPECT_EQ(GetPrivateProfileString("S", "K", "default", 20, kFile), "default");
  ASSERT_TRUE(WritePrivateProfileString("S", "K", "written", kFile));
  EXPECT_EQ(GetPrivateProfileString("S", "K", "default", 20, kFile), "written");
}

// Sorted, because a directory iterator gives entries in no particular order. The callers compare
// the whole list, so that a leftover temporary file shows up.
std::vector<std::string> NamesIn(const std::filesystem::path& directory) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(directory)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

// A write replaced the link itself by a regular file.
TEST_F(PrivateProfileTest, WritesThroughASymbolicLinkToItsTarget) {
  const std::filesystem::path elsewhere = home_.home() / "dotfiles";
  const std::filesystem::path target = elsewhere / "voldex.ini";
  const struct {
    const char* name;
    // The exact text stored in the link. A relative one is resolved from the directory that holds
    // the link, so "../../dotfiles" relies on the Windows directory lying two levels below the
    // home.
    std::filesystem::path linkText;
  } cases[] = {{"absolute", target}, {"relative", "../../dotfiles/voldex.ini"}};
  for (const auto& c : cases) {
    WriteBytes(target, "[Options]\r\nLanguage=1\r\n");
    // Creating a link fails if the name is taken, so the link of the previous case has to go.
    // remove() deletes the link itself and leaves its target, and in the first round it finds
    // nothing, which is no error.
    std::filesystem::remove(IniPath());
    std::filesystem::create_directories(IniPath().parent_path());
    std::filesystem::create_symlink(c.linkText, IniPath());

    ASSERT_TRUE(WritePrivateProfileString("Options", "Language", "4", kFile)) << c.name;
    EXPECT_TRUE(std::filesystem::is_symlink(IniPath())) << c.name;
    EXPECT_EQ(std::filesystem::read_symlink(IniPath()), c.linkText) << c.name;
    EXPECT_EQ(ReadBytes(target), "[Options]\r\nLanguage=4\r\n") << c.name;
    EXPECT_EQ(GetPrivateProfileInt("Options", "Language", 0, kFile), 4) << c.name;
    // The directories of both the target and the link are listed, since a temporary file could be
    // left behind in either.
    EXPECT_EQ(NamesIn(elsewhere), std::vector<std::string>{"voldex.ini"}) << c.name;
    EXPECT_EQ(NamesIn(IniPath().parent_path()), std::vector<std::string>{std::string(kFile)});
  }
}

// A file saved by an editor with the UTF-8 mark lost its first section.
TEST_F(PrivateProfileTest, ByteOrderMarkIsNoPartOfTheFirstSection) {
  // The literals are split after the last hex escape because the D that follows is itself a hex
  // digit and would be taken into the escape.
  WriteIni(
      "\xEF\xBB\xBF[Options]\r\nLanguage=3\r\nEditor=C:\\\xC3\x89"
      "DIT.EXE\r\n");
  // With the mark the file is taken as UTF-8, while callers still get one byte per character: C3
  // 89 in the file is read as C9.
  EXPECT_EQ(GetPrivateProfileInt("Options", "Language", 1, kFile), 3);
  EXPECT_EQ(GetPrivateProfileString("Options", "Editor", "", 79, kFile),
            "C:\\\xC9"
            "DIT.EXE");

  // The conversion also runs the other way. The caller's E9 is stored as C3 A9, and the mark and
  // the older lines stay as they were.
  ASSERT_TRUE(WritePrivateProfileString("Options", "Default_Owner", "Ren\xE9", kFile));
  EXPECT_EQ(ReadIni(),
            "\xEF\xBB\xBF[Options]\r\nLanguage=3\r\nEditor=C:\\\xC3\x89"
            "DIT.EXE\r\n"
            "Default_Owner=Ren\xC3\xA9\r\n");
  EXPECT_EQ(GetPrivateProfileString("Options", "Default_Owner", "", 8, kFile), "Ren\xE9");
}

// A file with CR alone between its lines read as one long line.
TEST_F(PrivateProfileTest, CarriageReturnAloneEndsALineAndIsKept) {
  WriteIni("[Options]\rLanguage=3\rUse_4DOS=NO\r\r[Catalogs]\rCatalog_1=c:\\a.cat\r");
  EXPECT_EQ(GetPrivateProfileInt("Options", "Language", 1, kFile), 3);
  EXPECT_EQ(GetPrivateProfileString("Options", "Use_4DOS", "YES", 9, kFile), "NO");
  EXPECT_EQ(GetPrivateProfileString("Catalogs", "Catalog_1", "", 79, kFile), "c:\\a.cat");

  // New text takes the file's CR ending, and the two CRs in a row count as a blank line, so
  // Auto_Save goes before it.
  ASSERT_TRUE(WritePrivateProfileString("Options", "Language", "2", kFile));
  ASSERT_TRUE(WritePrivateProfileString("Options", "Auto_Save", "NO", kFile));
  EXPECT_EQ(
      ReadIni(),
      "[Options]\rLanguage=2\rUse_4DOS=NO\rAuto_Save=NO\r\r[Catalogs]\rCatalog_1=c:\\a.cat\r");
}

TEST_F(PrivateProfileTest, WriteThatCannotFinishLeavesTheFileWholeBehindItsLink) {
  const std::filesystem::path target = home_.home() / "dotfiles" / "voldex.ini";
  const std::string before = "[Options]\r\nLanguage=1\r\nEditor=notepad.exe\r\n";
  WriteBytes(target, before);
  std::filesystem::create_directories(IniPath().parent_path());
  std::filesystem::create_symlink(target, IniPath());
  {
    // The limit is the present size, 43 bytes, while the new content would need 232: 11 characters
    // of the old value go and 200 come. The write therefore fails part way. The inner block ends
    // the limit before the results are looked at.
    const voldex::test::FileSizeLimit limit(before.size());
    EXPECT_FALSE(WritePrivateProfileString("Options", "Editor", std::string(200, 'e'), kFile));
  }
  EXPECT_EQ(ReadBytes(target), before);
  EXPECT_TRUE(std::filesystem::is_symlink(IniPath()));
  EXPECT_EQ(NamesIn(target.parent_path()), std::vector<std::string>{"voldex.ini"});
}

TEST(WindowsDirectoryTest, IsCWindows) {
  EXPECT_EQ(platform::profile::WindowsDirectory(), "C:\\WINDOWS");
}

}  // namespace
