/*
 * Checks the tables that choose an icon: a medium code gives a disk picture, and a file's
 * extension gives a picture of its kind. Each icon also has a resource name, which is checked
 * against its literal spelling. The lookups take plain values, so no volume or device context is
 * needed.
 */
#include "ui/list_painting/item_icons.h"

#include <gtest/gtest.h>

namespace voldex::test {
namespace {

TEST(ItemIconsTest, MediumIconByMediumCode) {
  struct Case {
    std::uint8_t code;
    MediumIcon icon;
  };
  // The code is a single byte, and the CD's is the letter 'C' rather than a number in the 0xF0
  // range. Codes 0xF8, 0xFA and 0 are expected to give the same icon as 0xF0.
  for (const Case c : {Case{0xFF, MediumIcon::kDisk525}, Case{0xFE, MediumIcon::kDisk525},
                       Case{0xFD, MediumIcon::kDisk525}, Case{0xFC, MediumIcon::kDisk525},
                       Case{0xE9, MediumIcon::kDisk525}, Case{0xF7, MediumIcon::kDiskHD},
                       Case{'C', MediumIcon::kDiskCD}, Case{0xF9, MediumIcon::kDisk35DD},
                       Case{0xF0, MediumIcon::kDisk35HD}, Case{0xF8, MediumIcon::kDisk35HD},
                       Case{0xFA, MediumIcon::kDisk35HD}, Case{0, MediumIcon::kDisk35HD}}) {
    // The cast to int makes a failure print the code as a number; a std::uint8_t would be streamed
    // as a character.
    EXPECT_EQ(MediumIconOf(c.code), c.icon) << int{c.code};
  }
}

TEST(ItemIconsTest, FileKindIconByExtensionOfAnElevenCharacterName) {
  struct Case {
    const char* name;
    FileKindIcon icon;
  };
  // The extension is found by position, after eight characters of base name: "AUTOEXECBAT" has no
  // space before BAT and is still an executable. Matching is by exact upper case, so "zip" falls
  // back to the text icon where ZIP would not be expected to.
  for (const Case c : {
           Case{"README", FileKindIcon::kTxt},       // no extension
           Case{"README  TXT", FileKindIcon::kDoc},  // documents before plain text
           Case{"DATA    LZH", FileKindIcon::kZip},
           Case{"DISK1   A07", FileKindIcon::kZip},
           Case{"PROGRAM BAS", FileKindIcon::kTxt},
           Case{"SETUP   PIF", FileKindIcon::kExe},
           Case{"AUTOEXECBAT", FileKindIcon::kExe},
           Case{"LETTER  WRI", FileKindIcon::kDoc},
           Case{"SONG    MOD", FileKindIcon::kWav},
           Case{"DRAWING CDR", FileKindIcon::kBmp},
           Case{"PHOTO   GIF", FileKindIcon::kBmp},
           Case{"NOTES   TX", FileKindIcon::kTxt},   // ten characters: never looked up
           Case{"ODD     IP ", FileKindIcon::kTxt},  // a padded two-letter extension
           Case{"MAIN    C  ", FileKindIcon::kTxt},
           Case{"LOWER   zip", FileKindIcon::kTxt},
       }) {
    EXPECT_EQ(FileKindIconOf(c.name), c.icon) << c.name;
  }
}

// The strings are written out in full, so a changed spelling fails here instead of leaving a
// picture that cannot be found by its name.
TEST(ItemIconsTest, ResourceNames) {
  EXPECT_EQ(ResourceNameOf(MediumIcon::kDisk525), "DISK525");
  EXPECT_EQ(ResourceNameOf(MediumIcon::kDisk35DD), "DISK35DD");
  EXPECT_EQ(ResourceNameOf(MediumIcon::kDisk35HD), "DISK35HD");
  EXPECT_EQ(ResourceNameOf(MediumIcon::kDiskHD), "DISKHD");
  EXPECT_EQ(ResourceNameOf(MediumIcon::kDiskCD), "DISKCD");
  EXPECT_EQ(ResourceNameOf(FileKindIcon::kExe), "FILEEXE");
  EXPECT_EQ(ResourceNameOf(FileKindIcon::kTxt), "FILETXT");
  EXPECT_EQ(ResourceNameOf(FileKindIcon::kZip), "FILEZIP");
  EXPECT_EQ(ResourceNameOf(FileKindIcon::kWav), "FILEWAV");
  EXPECT_EQ(ResourceNameOf(FileKindIcon::kBmp), "FILEBMP");
  EXPECT_EQ(ResourceNameOf(FileKindIcon::kDoc), "FILEDOC");
}

}  // namespace
}  // namespace voldex::test
