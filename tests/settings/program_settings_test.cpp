/*
 * Writes raw bytes as VOLDEX.INI into a fresh Windows directory, calls LoadSettings(0) and
 * compares the fields that come back; the save tests go the other way, from a ProgramSettings
 * through SaveSettings to the bytes on disk. The fixture owns the directory, so no settings file
 * is left over from another test. A missing key takes its default, while a key that is present but
 * unreadable may give something else, and the tests keep the two apart. The language is held as a
 * base number but stored as a small one; the last test covers that conversion alone.
 */
#include "settings/program_settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "tests/settings/settings_test_fixture.h"

namespace voldex {
namespace {

class ProgramSettingsTest : public test::SettingsTest {};

TEST_F(ProgramSettingsTest, NoFileGivesEveryDefaultAndWritesNothing) {
  const ProgramSettings s = LoadSettings(0);
  EXPECT_EQ(s.editor, "c:\\windows\\notepad.exe");
  EXPECT_EQ(s.archiveDirectory, "c:\\windows\\voldex\\archives\\");
  EXPECT_EQ(s.restoreDirectory, "C:\\");
  EXPECT_EQ(s.catalogDirectory, "");
  EXPECT_EQ(s.wuna, "WUNA < -p>");
  EXPECT_EQ(s.winzip, "WINZIP <");
  EXPECT_EQ(s.taskMan, "TASKMAN.EXE");
  EXPECT_EQ(s.fileMan, "WINFILE.EXE");
  EXPECT_FALSE(s.monthFirst);
  EXPECT_TRUE(s.use4Dos);
  EXPECT_FALSE(s.rep4Dos);
  EXPECT_TRUE(s.scanArchives);
  EXPECT_TRUE(s.confirmRecatalog);
  EXPECT_FALSE(s.updateLabel);
  EXPECT_FALSE(s.autoSave);
  EXPECT_TRUE(s.dispVolInfo);
  EXPECT_FALSE(s.hideToolbar);
  EXPECT_EQ(s.reportOptions, "XYYNNYYYYYNNY");
  EXPECT_EQ(s.volumeDefaults, VolumeDefaults{});
  EXPECT_EQ(s.listColor, MakeRgb(0, 128, 128));
  // The default is stored number 1: (1 + 1) * 1000. An unreadable number gives 1000 instead, so
  // the two cases can be told apart.
  EXPECT_EQ(s.languageBase, 2000);
  EXPECT_EQ(s.fileClasses, FileClassTable());
  EXPECT_EQ(s.recentCatalogs, RecentCatalogs{});
  // Comparing the whole structure also covers any field not listed above.
  EXPECT_EQ(s, ProgramSettings{});
  // Loading must not create the file; a first start that changes nothing leaves the directory as
  // it was.
  EXPECT_FALSE(std::filesystem::exists(WindowsFile("VOLDEX.INI")));
}

// One key of section Options and what LoadSettings makes of it.
struct OptionCase {
  // Becomes the suffix of the test name, so it must be unique and hold only letters, digits and
  // underscores.
  const char* name;
  std::string_view line;
  // A predicate rather than an expected value, because each case looks at a different field of a
  // different type.
  std::function<bool(const ProgramSettings&)> holds;
};

// WithParamInterface adds the parameter without a second testing::Test base, which TestWithParam
// would bring in beside the one from the fixture.
class OptionValueTest : public ProgramSettingsTest,
                        public ::testing::WithParamInterface<OptionCase> {};

TEST_P(OptionValueTest, ReadsAsStored) {
  WriteIni("[Options]\r\n" + std::string(GetParam().line) + "\r\n");
  EXPECT_TRUE(GetParam().holds(LoadSettings(0))) << GetParam().line;
}

// Flags are on for a capital Y ("Y", "YES") and off for "yes" or an empty value. Colours keep red
// in the lowest byte: $FF is 255 and gives red, 65280 is 255 * 256 and gives green. A colour of 0
// or one that is no number falls back to the default, so black cannot be stored. Language 5 gives
// (5 + 1) * 1000 = 6000, "x" counts as 0 and gives 1000, and 2147483647 would overflow and also
// gives 1000. Report options are cut at 19 characters, the default group at 8.
INSTANTIATE_TEST_SUITE_P(
    Cases, OptionValueTest,
    ::testing::Values(
        OptionCase{"LowerCaseYesIsOff", "Use_4DOS=yes", [](auto& s) { return !s.use4Dos; }},
        OptionCase{"YIsOn", "Use_4DOS=Y", [](auto& s) { return s.use4Dos; }},
        OptionCase{"EmptyFlagIsOff", "Scan_Archives=", [](auto& s) { return !s.scanArchives; }},
        OptionCase{"FlagDefaultNoReadsYes", "Rep_4DOS=YES", [](auto& s) { return s.rep4Dos; }},
        OptionCase{"DateMmddyy", "Date_Format=MMDDYY", [](auto& s) { return s.monthFirst; }},
        OptionCase{"DateM", "Date_Format=M", [](auto& s) { return s.monthFirst; }},
        OptionCase{"DateDdmmyy", "Date_Format=DDMMYY", [](auto& s) { return !s.monthFirst; }},
        OptionCase{"DateEmpty", "Date_Format=", [](auto& s) { return !s.monthFirst; }},
        OptionCase{"DateLowerM", "Date_Format=mmddyy", [](auto& s) { return !s.monthFirst; }},
        OptionCase{"ListColorZero", "ListColor=0",
                   [](auto& s) { return s.listColor == MakeRgb(0, 128, 128); }},
        OptionCase{"ListColorGarbage", "ListColor=abc",
                   [](auto& s) { return s.listColor == MakeRgb(0, 128, 128); }},
        OptionCase{"ListColorHex", "ListColor=$FF",
                   [](auto& s) { return s.listColor == MakeRgb(255, 0, 0); }},
        OptionCase{"ListColorDecimal", "ListColor=65280",
                   [](auto& s) { return s.listColor == MakeRgb(0, 255, 0); }},
        OptionCase{"LanguageGerman", "Language=3", [](auto& s) { return s.languageBase == 4000; }},
        OptionCase{"LanguageByHand", "Language=5", [](auto& s) { return s.languageBase == 6000; }},
        OptionCase{"LanguageGarbage", "Language=x", [](auto& s) { return s.languageBase == 1000; }},
        OptionCase{"LanguageHuge", "Language=2147483647",
                   [](auto& s) { return s.languageBase == 1000; }},
        OptionCase{"ReportOptionsShort", "Report_Options=XY",
                   [](auto& s) { return s.reportOptions == "XY"; }},
        OptionCase{"ReportOptionsCutAt19", "Report_Options=XYYYYYYYYYYYYNNNNNNNNNN",
                   [](auto& s) { return s.reportOptions == "XYYYYYYYYYYYYNNNNNN"; }},
        OptionCase{"DefaultGroupCutAt8", "Default_Group=Holidays2024",
                   [](auto& s) { return s.volumeDefaults.group == "Holidays"; }}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(ProgramSettingsTest, DirectoriesReadCutAndFallBack) {
  WriteIni(
      "[Directories]\r\n"
      "Editor=" +
      std::string(90, 'e') +
      "\r\n"
      "Archive_Directory=   \r\n"
      "Winzip=c:\\winzip\\winzip.exe <\r\n"
      "TaskMan=taskmgr.exe\r\n");
  const ProgramSettings s = LoadSettings(0);
  // Paths are held in at most 79 characters, so 90 are cut to 79.
  EXPECT_EQ(s.editor, std::string(79, 'e'));
  // A value of blanks alone counts as not set and takes the default, not an empty path.
  EXPECT_EQ(s.archiveDirectory, "c:\\windows\\voldex\\archives\\");
  EXPECT_EQ(s.winzip, "c:\\winzip\\winzip.exe <");
  EXPECT_EQ(s.taskMan, "taskmgr.exe");
  EXPECT_EQ(s.fileMan, "WINFILE.EXE");
}

TEST_F(ProgramSettingsTest, RecentCatalogsHeldInLowerCase) {
  WriteIni("[Catalogs]\r\nCatalog_1=C:\\CATALOGS\\MAIN.CAT\r\nCatalog_3=D:\\X.CAT\r\n");
  const ProgramSettings s = LoadSettings(0);
  // Slot i holds key Catalog_(i + 1). The missing Catalog_2 leaves a gap; later entries do not
  // move up.
  EXPECT_EQ(s.recentCatalogs.paths[0], "c:\\catalogs\\main.cat");
  EXPECT_EQ(s.recentCatalogs.paths[1], "");
  EXPECT_EQ(s.recentCatalogs.paths[2], "d:\\x.cat");
}

TEST_F(ProgramSettingsTest, GarbageFileGivesDefaults) {
  WriteIni(
      "\x01\x02garbage\r\n"
      "=nokey\r\n"
      "[Nothing\r\n"
      "[]\r\n"
      "Language\r\n"
      "[Options]\r\n"
      "Use_4DOS\r\n"
      "Language=$$$\r\n"
      "ListColor=-\r\n"
      "Report_Options=\r\n"
      "[Classes]\r\n"
      "Class_1=,,,,\r\n"
      "Class_2=,\r\n"
      "[Catalogs]\r\n"
      "Catalog_1===\r\n"
      "\x1A");
  const ProgramSettings s = LoadSettings(0);
  // "Use_4DOS" without "=" is not a key, so the flag keeps its default of on. With "=" and no
  // value it would be off.
  EXPECT_TRUE(s.use4Dos);
  // The key is there but its value is no number: it counts as 0, giving (0 + 1) * 1000 and not the
  // default of 2000.
  EXPECT_EQ(s.languageBase, 1000);
  EXPECT_EQ(s.listColor, MakeRgb(0, 128, 128));
  // An empty value that is present is kept as empty; the default string is for a missing key.
  EXPECT_EQ(s.reportOptions, "");
  // A class line of commas alone empties the class instead of bringing its default back. Class 3
  // has no line and keeps its default name.
  EXPECT_TRUE(s.fileClasses.Class(1).IsEmpty());
  EXPECT_TRUE(s.fileClasses.Class(2).IsEmpty());
  EXPECT_EQ(s.fileClasses.Class(3).name, "Documents");
  // The line is split at the first "="; the other two belong to the value.
  EXPECT_EQ(s.recentCatalogs.paths[0], "==");
}

TEST_F(ProgramSettingsTest, SaveWritesTheDialogsKeysInOrder) {
  // Starts from the defaults and changes four fields, so the expected text shows both default and
  // changed values.
  ProgramSettings s;
  s.monthFirst = true;
  s.hideToolbar = true;
  s.languageBase = 4000;
  s.catalogDirectory = "d:\\cats";
  ASSERT_TRUE(SaveSettings(s));
  // SaveSettings leaves out TaskMan, FileMan, the list colour and the report options, even when it
  // creates the file. Language is the base turned back: 4000 / 1000 - 1 = 3.
  EXPECT_EQ(ReadIni(),
            "[Directories]\r\n"
            "Editor=c:\\windows\\notepad.exe\r\n"
            "Wuna=WUNA < -p>\r\n"
            "WinZip=WINZIP <\r\n"
            "Archive_Directory=c:\\windows\\voldex\\archives\\\r\n"
            "Restore_Directory=C:\\\r\n"
            "Catalog_Directory=d:\\cats\r\n"
            "\r\n"
            "[Options]\r\n"
            "Date_Format=MMDDYY\r\n"
            "Use_4DOS=YES\r\n"
            "Rep_4DOS=NO\r\n"
            "Confirm_Recatalog=YES\r\n"
            "Scan_Archives=YES\r\n"
            "Update_Label=NO\r\n"
            "Auto_Save=NO\r\n"
            "Disp_VolInfo=YES\r\n"
            "Hide_Toolbar=YES\r\n"
            "Language=3\r\n");
}

TEST_F(ProgramSettingsTest, SaveThenLoadGivesTheSameSettings) {
  // SaveSettings does not write these two keys, so they are put in the file first; the comparison
  // at the end then shows that saving leaves them alone.
  WriteIni("[Directories]\r\nTaskMan=tm.exe\r\nFileMan=fm.exe\r\n");
  ProgramSettings saved = LoadSettings(0);
  saved.editor = "c:\\tools\\edit.exe";
  saved.archiveDirectory = "d:\\act\\";
  saved.restoreDirectory = "e:\\";
  saved.catalogDirectory = "d:\\cats";
  saved.wuna = "wuna.exe <";
  saved.winzip = "winzip.exe <";
  // Every flag gets the opposite of its default. One that was not written, or not read back, would
  // return to the default and fail the comparison.
  saved.monthFirst = true;
  saved.use4Dos = false;
  saved.rep4Dos = true;
  saved.scanArchives = false;
  saved.confirmRecatalog = false;
  saved.updateLabel = true;
  saved.autoSave = true;
  saved.dispVolInfo = false;
  saved.hideToolbar = true;
  saved.languageBase = 5000;
  ASSERT_TRUE(SaveSettings(saved));
  EXPECT_EQ(LoadSettings(0), saved);
}

TEST_F(ProgramSettingsTest, SaveUpdatesExistingKeysWhateverTheirSpelling) {
  // Section and key names differ in case from the ones SaveSettings uses, and a comment line
  // stands between the sections.
  WriteIni("[directories]\r\nWINZIP=old\r\n; note\r\n[OPTIONS]\r\nlanguage=2\r\n");
  ProgramSettings s;
  s.winzip = "new <";
  ASSERT_TRUE(SaveSettings(s));
  const std::string ini = ReadIni();
  // The value is replaced in place: the key keeps the spelling it has in the file and the comment
  // stays behind it.
  EXPECT_NE(ini.find("WINZIP=new <\r\n; note\r\n"), std::string::npos) << ini;
  EXPECT_NE(ini.find("language=1\r\n"), std::string::npos) << ini;
  // A second key in the program's own spelling would mean that the old one was not recognised.
  EXPECT_EQ(ini.find("WinZip"), std::string::npos) << ini;
  EXPECT_EQ(LoadSettings(0).winzip, "new <");
}

// An editor's byte-order mark hid the first section; CR alone between lines
// hid them all.
TEST_F(ProgramSettingsTest, FilesWithByteOrderMarkOrCrOnlyLinesAreRead) {
  // The first text is UTF-8, where the accented letter takes two bytes; the second holds it as the
  // single byte E9. Both must load as E9. The literals are broken before "diteur" because "d" is a
  // hexadecimal digit and would otherwise be taken into the escape.
  const std::string_view files[] = {
      "\xEF\xBB\xBF[Directories]\r\nEditor=c:\\\xC3\xA9"
      "diteur.exe\r\n"
      "[Options]\r\nLanguage=3\r\nUse_4DOS=NO\r\n",
      "[Directories]\rEditor=c:\\\xE9"
      "diteur.exe\r[Options]\rLanguage=3\rUse_4DOS=NO\r",
  };
  for (const std::string_view file : files) {
    WriteIni(file);
    const ProgramSettings s = LoadSettings(0);
    EXPECT_EQ(s.editor,
              "c:\\\xE9"
              "diteur.exe")
        << file;
    EXPECT_EQ(s.languageBase, 4000) << file;
    EXPECT_FALSE(s.use4Dos) << file;
  }
}

// Saving replaced a linked VOLDEX.INI by a file of its own.
TEST_F(ProgramSettingsTest, SaveWritesThroughALinkedSettingsFile) {
  const std::filesystem::path kept = home_.home() / "dotfiles" / "voldex.ini";
  std::filesystem::create_directories(kept.parent_path());
  // The stream is a temporary, so the file is closed and its bytes are written before the link is
  // read.
  std::ofstream(kept, std::ios::binary) << "[Options]\r\nLanguage=2\r\n";
  std::filesystem::create_symlink(kept, WindowsFile("VOLDEX.INI"));
  ProgramSettings s = LoadSettings(0);
  // Shows that reading follows the link, (2 + 1) * 1000; without this the save below would prove
  // little.
  ASSERT_EQ(s.languageBase, 3000);
  s.languageBase = 5000;
  ASSERT_TRUE(SaveSettings(s));
  EXPECT_TRUE(std::filesystem::is_symlink(WindowsFile("VOLDEX.INI")));
  EXPECT_EQ(LoadSettings(0).languageBase, 5000);
  std::ifstream in(kept, std::ios::binary);
  const std::string keptBytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  // Reads the target by its own path: base 5000 must have arrived there as 4, not in a new file
  // beside it.
  EXPECT_NE(keptBytes.find("Language=4\r\n"), std::string::npos) << keptBytes;
}

TEST(LanguageBaseTest, BaseIsStoredNumberPlusOneTimesThousand) {
  EXPECT_EQ(LanguageBaseOf(1), 2000);
  EXPECT_EQ(LanguageBaseOf(4), 5000);
  EXPECT_EQ(LanguageBaseOf(0), 1000);
  // Negative numbers are not clamped: (-3 + 1) * 1000 = -2000.
  EXPECT_EQ(LanguageBaseOf(-3), -2000);
  // At both ends of the range the product does not fit in 32 bits, and the result is 1000, as for
  // 0.
  EXPECT_EQ(LanguageBaseOf(INT32_MAX), 1000);
  EXPECT_EQ(LanguageBaseOf(INT32_MIN), 1000);
}

}  // namespace
}  // namespace voldex
