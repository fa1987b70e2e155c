/*
 * Covers the change from the old settings file, with everything in section VOLDEX, to one with
 * several sections. UpgradeSectionOf names the new section for one line; the first tests check it
 * on text alone. The others write an old file and call LoadSettings, which tells the user, moves
 * the file to VOLDEX.OLD, writes the sorted lines to a new VOLDEX.INI and then reads that. The key
 * VLTop in section VOLDEX marks a file as old, and since it is not carried over, the next start
 * finds nothing to convert.
 */
#include "settings/settings_upgrade.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/profile/private_profile.h"
#include "settings/program_settings.h"
#include "tests/settings/settings_test_fixture.h"

namespace voldex {
namespace {

struct LineCase {
  // The whole line, key and value; text in the value can affect the result too.
  std::string_view line;
  std::string_view section;  // empty: dropped
};

class UpgradeSectionTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(UpgradeSectionTest, Classifies) {
  EXPECT_EQ(UpgradeSectionOf(GetParam().line), GetParam().section) << GetParam().line;
}

// Matching heeds case, so "wuna", "Extr_ZIP" and "CLASS_1" are dropped. Rule a looks at ten
// characters: in "PrintAppend=YES" the "=" is the twelfth, and in "Wuna=C:\A_B" the "_" is the
// tenth, which takes the line out of rule a with no later rule to catch it. "_Dir" is sought in
// the value as well, so a catalogue under C:\_Dir lands in Directories while one under C:\X_DIR
// stays in Catalogs.
INSTANTIATE_TEST_SUITE_P(
    Rules, UpgradeSectionTest,
    ::testing::Values(
        // a: no "_" in the first ten characters.
        LineCase{"Wuna=WUNA < -p>", "Directories"}, LineCase{"Winzip=WINZIP <", "Directories"},
        LineCase{"TaskMan=TASKMAN.EXE", "Directories"},
        LineCase{"FileMan=WINFILE.EXE", "Directories"},
        LineCase{"Win=x", "Directories"},  // a substring of Winzip
        LineCase{"wuna=x", ""}, LineCase{"Editor=notepad.exe", ""}, LineCase{"VLTop=12", ""},
        LineCase{"ListColor=0", ""}, LineCase{"Language=2", ""}, LineCase{"PrintDest=File", ""},
        LineCase{"[VOLDEX]", ""}, LineCase{"PrintAppend=YES", ""},  // "=" beyond ten characters
        LineCase{"Wuna=C:\\A_B", ""},  // the "_" is within ten characters
        // b: Catalog_ without "_Dir".
        LineCase{"Catalog_1=C:\\MAIN.CAT", "Catalogs"},
        LineCase{"Catalog_Directory=D:\\CATS", "Directories"},
        LineCase{"Catalog_5=C:\\X_DIR\\A.CAT", "Catalogs"},
        LineCase{"Catalog_5=C:\\_Dir\\A.CAT", "Directories"},
        // c.
        LineCase{"Archive_Directory=C:\\ACT", "Directories"},
        LineCase{"Restore_Directory=C:\\", "Directories"}, LineCase{"Cat_x=1", "Directories"},
        // d.
        LineCase{"Date_Format=DDMMYY", "Options"}, LineCase{"Use_4DOS=YES", "Options"},
        LineCase{"Rep_4DOS=NO", "Options"}, LineCase{"Confirm_Recatalog=YES", "Options"},
        LineCase{"Scan_Archives=YES", "Options"}, LineCase{"Update_Label=NO", "Options"},
        LineCase{"Auto_Save=NO", "Options"}, LineCase{"Disp_VolInfo=YES", "Options"},
        LineCase{"Hide_Toolbar=NO", "Options"}, LineCase{"DBF_Fields=YNNNN", "Options"},
        LineCase{"Report_Options=XYYNNYYYYYNNY", "Options"},
        LineCase{"Default_Group=HOME", "Options"},
        // e.
        LineCase{"EXTR_ZIP=pkunzip", "Associations"}, LineCase{"VIEW_TXT=notepad", "Associations"},
        LineCase{"USER_BMP=pbrush", "Associations"}, LineCase{"Extr_ZIP=pkunzip", ""},
        // f.
        LineCase{"Class_1=Archives,ZIP", "Classes"},
        // g.
        LineCase{"VL_Top=1", ""}, LineCase{"lf_Height=-13", ""}, LineCase{"CLASS_1=x,Y", ""}));

class SettingsUpgradeTest : public test::SettingsTest {
 protected:
  // Reads the file itself, not the loaded settings. The default "<missing>" tells a key that is
  // absent from one with an empty value.
  std::string Value(std::string_view section, std::string_view key) const {
    return platform::profile::GetPrivateProfileString(section, key, "<missing>", 200,
                                                      kSettingsFileName);
  }

  // A member, so each test gets a new one and the counts concern that test alone.
  test::ScriptedMessageBox messages_;
};

// Has a line for four of the new sections, plus VLTop and Editor, which no rule accepts.
constexpr std::string_view kOldFile =
    "[VOLDEX]\r\n"
    "VLTop=12\r\n"
    "Editor=c:\\tools\\edit.exe\r\n"
    "Wuna=c:\\wuna\\wuna.exe < -p>\r\n"
    "Scan_Archives=NO\r\n"
    "Catalog_1=C:\\CATS\\HOME.CAT\r\n"
    "Catalog_Directory=c:\\cats\r\n"
    "EXTR_ZIP=pkunzip -d\r\n";

TEST_F(SettingsUpgradeTest, OldFileIsConvertedIntoSections) {
  WriteIni(kOldFile);
  // The conversion happens inside this call and before the values are read, so the result must
  // already reflect the new file.
  const ProgramSettings s = LoadSettings(0);

  EXPECT_EQ(Value("Directories", "Wuna"), "c:\\wuna\\wuna.exe < -p>");
  EXPECT_EQ(Value("Directories", "Catalog_Directory"), "c:\\cats");
  EXPECT_EQ(Value("Options", "Scan_Archives"), "NO");
  // The conversion copies the value as it stands; lower case comes with loading, as the check on
  // recentCatalogs shows.
  EXPECT_EQ(Value("Catalogs", "Catalog_1"), "C:\\CATS\\HOME.CAT");
  EXPECT_EQ(Value("Associations", "EXTR_ZIP"), "pkunzip -d");
  EXPECT_EQ(Value("VOLDEX", "VLTop"), "<missing>");
  // The old Editor line is dropped, so the loaded editor below is the default and not
  // c:\tools\edit.exe.
  EXPECT_EQ(Value("Directories", "Editor"), "<missing>");
  // The old file survives byte for byte under its new name.
  EXPECT_EQ(ReadWindowsFile("VOLDEX.OLD"), kOldFile);

  EXPECT_EQ(s.wuna, "c:\\wuna\\wuna.exe < -p>");
  EXPECT_EQ(s.catalogDirectory, "c:\\cats");
  EXPECT_FALSE(s.scanArchives);
  EXPECT_EQ(s.recentCatalogs.paths[0], "c:\\cats\\home.cat");
  EXPECT_EQ(s.editor, "c:\\windows\\notepad.exe");
}

TEST_F(SettingsUpgradeTest, UserIsToldOnceAndSecondStartDoesNotUpgrade) {
  WriteIni(kOldFile);
  LoadSettings(0);
  // An ASSERT, because the lines below index the first message.
  ASSERT_EQ(messages_.shown().size(), 1u);
  EXPECT_EQ(messages_.shown()[0].text,
            "Voldex first restructures file VOLDEX.INI ; the old INI file will be named "
            "VOLDEX.OLD");
  EXPECT_EQ(messages_.shown()[0].caption, "Voldex/PRO 3.4 Release Upgrade");
  EXPECT_EQ(messages_.shown()[0].flags, 0x40u);

  // Taken before the second start, to show that this start rewrites nothing.
  const std::string converted = ReadIni();
  const ProgramSettings second = LoadSettings(0);
  EXPECT_EQ(messages_.shown().size(), 1u);
  EXPECT_EQ(ReadIni(), converted);
  // A second conversion would have replaced this copy with the converted file, and the user's
  // original would be lost.
  EXPECT_EQ(ReadWindowsFile("VOLDEX.OLD"), kOldFile);
  EXPECT_FALSE(second.scanArchives);
}

TEST_F(SettingsUpgradeTest, EarlierCopyIsReplaced) {
  // Winzip stands in the stale copy alone. If it turned up after the upgrade, the conversion would
  // have read the wrong file.
  WriteWindowsFile("VOLDEX.OLD", "[VOLDEX]\r\nWinzip=stale\r\n");
  // VLTop=0 marks the file as old too; the number does not matter.
  WriteIni("[VOLDEX]\r\nVLTop=0\r\nTaskMan=tm.exe\r\n");
  LoadSettings(0);
  EXPECT_EQ(ReadWindowsFile("VOLDEX.OLD"), "[VOLDEX]\r\nVLTop=0\r\nTaskMan=tm.exe\r\n");
  EXPECT_EQ(Value("Directories", "TaskMan"), "tm.exe");
  EXPECT_EQ(Value("Directories", "Winzip"), "<missing>");
}

TEST_F(SettingsUpgradeTest, VlTopStartingWithXOrAbsentMeansNoUpgrade) {
  // A value that starts with "x" is treated as if the key were missing, so the file counts as
  // already converted and its Options section is read directly.
  WriteIni("[VOLDEX]\r\nVLTop=x1\r\n[Options]\r\nLanguage=2\r\n");
  EXPECT_FALSE(SettingsFileNeedsUpgrade());
  EXPECT_EQ(LoadSettings(0).languageBase, 3000);
  EXPECT_TRUE(messages_.shown().empty());
  EXPECT_FALSE(std::filesystem::exists(WindowsFile("VOLDEX.OLD")));
}

TEST_F(SettingsUpgradeTest, EmptyVlTopMeansUpgrade) {
  // The key without a value still counts as present, unlike a missing one.
  WriteIni("[VOLDEX]\r\nVLTop=\r\n");
  EXPECT_TRUE(SettingsFileNeedsUpgrade());
}

TEST_F(SettingsUpgradeTest, LongEmptyAndKeylessLinesCarryNothing) {
  const std::string longLine = "Default_Owner=" + std::string(67, 'o');  // 81 characters
  const std::string fitting = "Default_Group=" + std::string(66, 'g');   // 80 characters
  // Lines end in LF alone here. Besides the two long lines there is an empty one, one without "="
  // and one without a key.
  WriteIni("[VOLDEX]\n\nVLTop=1\n" + longLine + "\n" + fitting + "\nUse_4DOS\n=Wuna\n");
  LoadSettings(0);
  EXPECT_EQ(Value("Options", "Default_Owner"), "<missing>");
  // The file keeps all 66 characters; the cut to 8 for a default group comes with loading.
  EXPECT_EQ(Value("Options", "Default_Group"), std::string(66, 'g'));
  EXPECT_EQ(Value("Options", "Use_4DOS"), "<missing>");
  // One line is carried over, written with CR LF although the source had LF. No section is created
  // for dropped lines.
  EXPECT_EQ(ReadIni(), "[Options]\r\n" + fitting + "\r\n");
}

TEST_F(SettingsUpgradeTest, CopyThatCannotBeMadeStopsQuietlyAfterTheMessage) {
  // VLTop set but the file cannot be renamed away: a directory named
  // VOLDEX.OLD stands in the way and cannot be deleted as a file.
  std::filesystem::create_directory(WindowsFile("VOLDEX.OLD"));
  WriteIni("[VOLDEX]\r\nVLTop=1\r\nWuna=w\r\n");
  const ProgramSettings s = LoadSettings(0);
  // The message comes before the rename is tried, so it appears even though the upgrade then
  // fails.
  EXPECT_EQ(messages_.shown().size(), 1u);
  // Loading carries on with the unconverted file. Wuna is still in section VOLDEX, where it is not
  // looked for, so the default applies.
  EXPECT_EQ(s.wuna, "WUNA < -p>");
  // The file stays whole, with VLTop in place, so a later start can try again.
  EXPECT_EQ(ReadIni(), "[VOLDEX]\r\nVLTop=1\r\nWuna=w\r\n");
}

}  // namespace
}  // namespace voldex
