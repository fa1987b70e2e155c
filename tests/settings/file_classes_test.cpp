/*
 * Checks how a text of a name and comma-separated extensions becomes a file class, how an
 * extension is looked up in it, and how the table of classes is filled from built-in values and
 * the user's settings. The table tests use ParseFileClass for expected values, so its own tests
 * come first.
 */
#include "settings/file_classes.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/settings/settings_test_fixture.h"

namespace voldex {
namespace {

TEST(ParseFileClassTest, SplitsNameAndCommaEnclosedUpperCaseList) {
  const FileClass programs = ParseFileClass("Programs,exe,Pif,BAT,COM");
  EXPECT_EQ(programs.name, "Programs");
  // The commas at both ends give the first and last extension the same borders as the others.
  EXPECT_EQ(programs.extensions, ",EXE,PIF,BAT,COM,");
  EXPECT_FALSE(programs.IsEmpty());
}

TEST(ParseFileClassTest, NoCommaGivesEmptySlot) {
  EXPECT_TRUE(ParseFileClass("Sources").IsEmpty());
  EXPECT_TRUE(ParseFileClass("").IsEmpty());
  // Extensions without a name do not make a class either.
  EXPECT_TRUE(ParseFileClass(",EXE").IsEmpty());
}

TEST(ParseFileClassTest, NameCutAtFifteenCharacters) {
  EXPECT_EQ(ParseFileClass("ABCDEFGHIJKLMNOPQRS,TXT").name, "ABCDEFGHIJKLMNO");
}

TEST(ParseFileClassTest, LongListKeepsNinetyNineCharactersFromTheCommaThenAComma) {
  std::string value = "Many";
  for (int i = 0; i < 40; ++i) value += ",E" + std::to_string(10 + i);  // 4 characters each
  const FileClass many = ParseFileClass(value);
  ASSERT_EQ(many.extensions.size(), 100u);
  // "Many" takes positions 0 to 3, so the copy starts at the first comma; the closing comma makes
  // 100.
  EXPECT_EQ(many.extensions, value.substr(4, 99) + ",");
  // 99 characters hold 24 whole extensions and "E3" cut from E34.
  EXPECT_TRUE(many.Contains("E33"));
  EXPECT_TRUE(many.Contains("E3"));
  EXPECT_FALSE(many.Contains("E34"));
  EXPECT_FALSE(many.Contains("E49"));
}

TEST(FileClassTest, MembershipByWholeExtensionIgnoringCase) {
  const FileClass sources = ParseFileClass("Sources,PAS,RES,RC,H,C,ASM");
  EXPECT_TRUE(sources.Contains("pas"));
  EXPECT_TRUE(sources.Contains("C"));
  EXPECT_TRUE(sources.Contains("h"));
  EXPECT_FALSE(sources.Contains("AS"));  // part of ASM
  EXPECT_FALSE(sources.Contains("CPP"));
  EXPECT_FALSE(sources.Contains(""));
}

TEST(FileClassTableTest, DefaultHoldsBuiltInClasses) {
  const FileClassTable table;
  EXPECT_EQ(table.Class(1).name, "Archives");
  EXPECT_TRUE(table.Class(1).Contains("A09"));
  EXPECT_EQ(table.Class(7).name, "Drivers/DLL");
  EXPECT_EQ(table.Class(8).extensions, ",FON,FOT,TTF,ATM,");
  // The ninth slot exists but has no built-in class. Numbers outside 1 to 9 give an empty class
  // instead of failing.
  EXPECT_TRUE(table.Class(9).IsEmpty());
  EXPECT_TRUE(table.Class(0).IsEmpty());
  EXPECT_TRUE(table.Class(10).IsEmpty());
}

class LoadFileClassesTest : public test::SettingsTest {};

TEST_F(LoadFileClassesTest, MissingSectionGivesBuiltInClasses) {
  EXPECT_EQ(LoadFileClasses(), FileClassTable());
}

// Four cases: a full value replaces the class, a blank one brings back the built-in class, one
// without a comma empties the slot, and a missing key, here Class_5, keeps the built-in class.
TEST_F(LoadFileClassesTest, UserValuesReplaceBlankRestoresAndNinthAdds) {
  WriteIni(
      "[Classes]\r\n"
      "Class_1=Packed,ZIP\r\n"
      "Class_2=\r\n"
      "Class_4=Sources\r\n"
      "Class_9=Backups,BAK,OLD\r\n");
  const FileClassTable table = LoadFileClasses();
  EXPECT_EQ(table.Class(1), ParseFileClass("Packed,ZIP"));
  EXPECT_EQ(table.Class(2).name, "Programs");
  EXPECT_EQ(table.Class(2).extensions, ",EXE,PIF,BAT,COM,");
  EXPECT_TRUE(table.Class(4).IsEmpty());
  EXPECT_EQ(table.Class(5).name, "Graphics");
  EXPECT_EQ(table.Class(9).name, "Backups");
  EXPECT_EQ(table.Class(9).extensions, ",BAK,OLD,");
}

TEST_F(LoadFileClassesTest, ValueReadUpToTwoHundredCharacters) {
  // A class value longer than 200 characters: its name is what counts here.
  WriteIni("[Classes]\r\nClass_3=" + std::string(210, 'N') + ",TXT\r\n");
  // Reading stops among the 210 letters, before the comma, so the value counts as one without
  // extensions. Read whole, it would give a class with TXT.
  EXPECT_TRUE(LoadFileClasses().Class(3).IsEmpty());
}

}  // namespace
}  // namespace voldex
