// The file information dialog: its fields, the description's save rules,
// the scroll bar through the file list, cancel, show contents and help.
#include "ops/file_info/file_info_dialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/gui/windows/window_geometry.h"
#include "tests/ops/file_info_dialog_fixture.h"
#include "tests/support/scoped_time_zone.h"

namespace voldex {
namespace {

namespace gui = platform::gui;
namespace res = resources;

// Drives the file information dialog over a list whose items hold the addresses of files, and
// checks the records, the list and the message boxes it leaves behind. A test fills the list with
// List, then passes a callback to InFileInfo, which runs it while the dialog is open and tells
// whether a dialog came up. Leaving a file by the scroll bar saves its description just as OK
// does, so the order of edits and scrolls in the callback decides what the records hold at the
// end.
class FileInfoTest : public test::FileInfoDialogTest {
 protected:
  // Three files of the root, listed in this order, with their descriptions.
  void ListThree(int current = 0) {
    // The items hold the addresses of these records, so one index means the same file in the list,
    // in files_ and in the expected descriptions.
    List({&photos_.AddRootFile("ALPHA   TXT", "First"),
          &photos_.AddRootFile("BRAVO   TXT", "Second"),
          &photos_.AddRootFile("CHARLIE TXT", "Third")},
         current);
  }

  std::vector<std::string> Descriptions() const {
    std::vector<std::string> texts;
    for (const FileRecord* file : files_) texts.emplace_back(file->Description());
    return texts;
  }

  // The fields the dialog shows, from Filename to Location.
  static std::vector<std::string> Fields(gui::Hwnd dialog) {
    std::vector<std::string> texts;
    for (const int id : {res::kIdcFileName, res::kIdcFileVolumeId, res::kIdcFileDirectory,
                         res::kIdcFileSize, res::kIdcFileDate, res::kIdcFileTime,
                         res::kIdcFileGroup, res::kIdcFileLocation, res::kIdcFileDescription}) {
      texts.push_back(Text(dialog, id));
    }
    return texts;
  }
};

TEST_F(FileInfoTest, ShowsTheWholeDiskOfEachFileAsTheBarStepsThroughTheList) {
  // The long-named file has a host time, which is shown in local time; without a fixed zone
  // 14:07:33 would depend on the machine.
  const test::ScopedTimeZone utc("UTC0");
  List({&photos_.AddLongNamedFile(), &photos_.AddRootFile("MAKEFILE"),
        &photos_.AddRootFile("README  TXT", "Read me first")});
  std::vector<std::vector<std::string>> shown;
  std::string caption;
  ASSERT_TRUE(InFileInfo([&](gui::Hwnd dialog) {
    caption = gui::GetWindowText(dialog);
    shown.push_back(Fields(dialog));
    Scroll(dialog, gui::kSbLineDown);
    shown.push_back(Fields(dialog));
    Scroll(dialog, gui::kSbLineDown);
    shown.push_back(Fields(dialog));
  }));
  EXPECT_EQ(caption, "File Information");
  ASSERT_EQ(shown.size(), 3u);
  // Byte 0x97 is the long dash in Windows-1252. The size counts decimal millions: 5 GiB is
  // 5,368,709,120 bytes, shown as 5,368.7M, while the 1,234 bytes of the next file appear in full.
  EXPECT_EQ(shown[0],
            (std::vector<std::string>{"Annual report 2024 \x97 final.odt", "PHOTOS",
                                      "E:\\DOCS\\Letters 2024", "5,368.7M", "15-03-24", "14:07:33",
                                      "HOME", "ATTIC", "Board meeting copy, signed"}));
  EXPECT_EQ(shown[1], (std::vector<std::string>{"MAKEFILE", "PHOTOS", "E:\\", "1,234", "05-03-94",
                                                "10:20:30", "HOME", "ATTIC", ""}));
  EXPECT_EQ(shown[2][0], "README   TXT");
  EXPECT_EQ(shown[2][8], "Read me first");
  EXPECT_EQ(Items().CurSel(), 2);
  // Both steps left a file whose description was untouched, and such a step must not mark the
  // catalog as modified.
  EXPECT_FALSE(catalog_.modified);
}

TEST_F(FileInfoTest, SixtyTypedCharactersGiveFiftyOneAndOkPutsTheItemBack) {
  ListThree(1);
  ASSERT_TRUE(InFileInfo([&](gui::Hwnd dialog) {
    // The old text goes first, so that the field holds nothing but the typed characters. They stop
    // at 51 before OK is pressed, so the limit already works during typing.
    gui::SetDlgItemText(dialog, res::kIdcFileDescription, "");
    Type(dialog, std::string(60, 'd'));
    EXPECT_EQ(Text(dialog, res::kIdcFileDescription), std::string(51, 'd'));
    Press(dialog, res::kIdcOk);
  }));
  EXPECT_EQ(Descriptions(), (std::vector<std::string>{"First", std::string(51, 'd'), "Third"}));
  EXPECT_EQ(Listed(), (std::vector<const FileRecord*>{files_.begin(), files_.end()}));
  EXPECT_EQ(Items().CurSel(), 1);
  EXPECT_EQ(putBack_, std::vector<int>{1}) << "put back where it was, to be painted anew";
  EXPECT_TRUE(catalog_.modified);
}

TEST_F(FileInfoTest, ADescriptionChangedOnlyByTrailingSpacesChangesNothing) {
  ListThree();
  ASSERT_TRUE(InFileInfo([&](gui::Hwnd dialog) {
    // Spaces at the end do not count in the comparison, so the text equals the stored "First" and
    // OK has nothing to save.
    gui::SetDlgItemText(dialog, res::kIdcFileDescription, "First    ");
    Press(dialog, res::kIdcOk);
  }));
  EXPECT_EQ(Descriptions(), (std::vector<std::string>{"First", "Second", "Third"}));
  EXPECT_TRUE(putBack_.empty());
  EXPECT_FALSE(catalog_.modified);
}

TEST_F(FileInfoTest, ScrollingPastTheEndKeepsTheLastFileAndTheSamePlaceSavesNothing) {
  ListThree(2);
  std::vector<std::string> names;
  int thumb = -1;
  ASSERT_TRUE(InFileInfo([&](gui::Hwnd dialog) {
    // The edit is left pending on the last file, index 2. A line down asks for 3, a page down for
    // 7, the thumb for 2 and then 7. Each ends at 2, the file already shown, so none of them
    // counts as leaving it.
    gui::SetDlgItemText(dialog, res::kIdcFileDescription, "Changed");
    Scroll(dialog, gui::kSbLineDown);
    Scroll(dialog, gui::kSbPageDown);
    Scroll(dialog, gui::kSbThumbPosition, 2);
    Scroll(dialog, gui::kSbThumbTrack, 7);
    Scroll(dialog, gui::kSbBottom);
    Scroll(dialog, gui::kSbEndScroll);
    names.push_back(Text(dialog, res::kIdcFileName));
    thumb = ThumbOf(dialog);
    EXPECT_EQ(files_[2]->Description(), "Third") << "nothing saved while it stays";
    Press(dialog, res::kIdcCancel);
  }));
  EXPECT_EQ(names, std::vector<std::string>{"CHARLIE  TXT"});
  EXPECT_EQ(thumb, 2);
  EXPECT_EQ(Items().CurSel(), 2);
  EXPECT_EQ(Descriptions(), (std::vector<std::string>{"First", "Second", "Third"}));
  EXPECT_FALSE(catalog_.modified);
}

TEST_F(FileInfoTest, LinesStepByOnePagesByFiveAndTheThumbGoesWhereItIsPut) {
  std::vector<FileRecord*> files;
  for (const char* name : {"F0", "F1", "F2", "F3", "F4", "F5", "F6", "F7"}) {
    files.push_back(&photos_.AddRootFile(name));
  }
  List(files);
  std::vector<std::string> names;
  std::vector<int> thumbs;
  ASSERT_TRUE(InFileInfo([&](gui::Hwnd dialog) {
    const auto note = [&] {
      names.push_back(Text(dialog, res::kIdcFileName));
      thumbs.push_back(ThumbOf(dialog));
    };
    // From 0 the moves give 0 + 5 = 5, then 10 held to the last index 7, 7 - 5 = 2, 2 - 1 = 1, the
    // thumb's own 6 and 0, and at last -1 held to 0.
    Scroll(dialog, gui::kSbPageDown);
    note();
    Scroll(dialog, gui::kSbPageDown);
    note();
    Scroll(dialog, gui::kSbPageUp);
    note();
    Scroll(dialog, gui::kSbLineUp);
    note();
    Scroll(dialog, gui::kSbThumbTrack, 6);
    note();
    Scroll(dialog, gui::kSbThumbPosition, 0);
    note();
    Scroll(dialog, gui::kSbLineUp);
    note();
  }));
  EXPECT_EQ(names, (std::vector<std::string>{"F5", "F7", "F2", "F1", "F6", "F0", "F0"}));
  EXPECT_EQ(thumbs, (std::vector<int>{5, 7, 2, 1, 6, 0, 0}));
  EXPECT_EQ(Items().CurSel(), 0);
}

TEST_F(FileInfoTest, CancelAfterThreeFilesKeepsWhatScrollingSavedAndDropsTheLastEdit) {
  ListThree();
  ASSERT_TRUE(InFileInfo([&](gui::Hwnd dialog) {
    // Leaving item 0 stores "One" and leaving item 1 stores "Two". "Three" is still only in the
    // field when Cancel comes, so the third record keeps "Third".
    gui::SetDlgItemText(dialog, res::kIdcFileDescription, "One");
    Scroll(dialog, gui::kSbLineDown);
    EXPECT_EQ(Text(dialog, res::kIdcFileDescription), "Second");
    gui::SetDlgItemText(dialog, res::kIdcFileDescription, "Two");
    Scroll(dialog, gui::kSbLineDown);
    gui::SetDlgItemText(dialog, res::kIdcFileDescription, "Three");
    Press(dialog, res::kIdcCancel);
  }));
  EXPECT_EQ(Descriptions(), (std::vector<std::string>{"One", "Two", "Third"}));
  // Only the two saved items were put back. Cancel neither undoes them nor returns the selection
  // to item 0, and the catalog stays modified.
  EXPECT_EQ(putBack_, (std::vector<int>{0, 1}));
  EXPECT_EQ(Listed(), (std::vector<const FileRecord*>{files_.begin(), files_.end()}));
  EXPECT_EQ(Items().CurSel(), 2);
  EXPECT_TRUE(catalog_.modified);
}

TEST_F(FileInfoTest, EnterSavesAsOkDoesAndEscapeLeavesWithoutSaving) {
  ListThree();
  // Enter has to come first: it stores "Kept", which Escape must then leave alone. The other way
  // round, Enter would overwrite whatever Escape had stored and the check at the end would pass
  // regardless.
  for (const auto& [key, typed] : {std::pair{Qt::Key_Return, "Kept"}, {Qt::Key_Escape, "Gone"}}) {
    ASSERT_TRUE(InFileInfo([&](gui::Hwnd dialog) {
      gui::SetDlgItemText(dialog, res::kIdcFileDescription, typed);
      QTest::keyClick(test::KeysOf(gui::GetDlgItem(dialog, res::kIdcFileDescription)), key);
    }));
  }
  EXPECT_EQ(files_[0]->Description(), "Kept");
  EXPECT_TRUE(catalog_.modified);
}

TEST_F(FileInfoTest, ShowContentsChecksTheArchiveAndOpensOnlyOneThatPasses) {
  FileRecord& text = photos_.AddRootFile("README  TXT");
  FileRecord& zip = photos_.AddRootFile("BACKUP  ZIP", "Old mail");
  List({&text, &zip});
  std::vector<const FileRecord*> opened;
  std::vector<gui::Hwnd> owners;
  gui::Hwnd shown = 0;
  const ArchiveOpener opener = [&](gui::Hwnd owner, FileRecord& file) {
    owners.push_back(owner);
    opened.push_back(&file);
  };
  ASSERT_TRUE(InFileInfo(
      [&](gui::Hwnd dialog) {
        shown = dialog;
        EXPECT_TRUE(gui::IsWindowEnabled(gui::GetDlgItem(dialog, res::kIdcShowContents)));
        // Three presses have three outcomes: the text file is refused by its type, the ZIP file
        // reaches the opener, and the same ZIP file is refused once its volume has a listing name.
        Press(dialog, res::kIdcShowContents);
        Scroll(dialog, gui::kSbLineDown);
        gui::SetDlgItemText(dialog, res::kIdcFileDescription, "Not saved by the button");
        Press(dialog, res::kIdcShowContents);
        catalog_.volumes.front()->SetListingName("VX000001");
        Press(dialog, res::kIdcShowContents);
        EXPECT_TRUE(gui::IsWindowVisible(dialog)) << "the dialog stays open";
      },
      opener));
  ASSERT_EQ(boxes_.shown().size(), 2u);
  EXPECT_EQ(boxes_.shown()[0].text,
            "Voldex can only show the contents of ARJ, ZIP, LZH, ZOO, PAK and ARC archives");
  EXPECT_EQ(boxes_.shown()[1].text,
            "The contents of archive-files on volume PHOTOS have not been cataloged");
  EXPECT_EQ(opened, std::vector<const FileRecord*>{&zip});
  // Modal over the dialog, which must stay disabled while the contents show.
  EXPECT_EQ(owners, std::vector<gui::Hwnd>{shown});
  EXPECT_EQ(zip.Description(), "Old mail");
}

TEST_F(FileInfoTest, WithoutAnArchiveViewShowContentsIsDisabled) {
  // A ZIP file, so that only the absent opener can explain the disabled button.
  List({&photos_.AddRootFile("BACKUP  ZIP")});
  bool enabled = true;
  ASSERT_TRUE(InFileInfo([&](gui::Hwnd dialog) {
    enabled = gui::IsWindowEnabled(gui::GetDlgItem(dialog, res::kIdcShowContents));
    Press(dialog, res::kIdcShowContents);
  }));
  EXPECT_FALSE(enabled);
  EXPECT_TRUE(boxes_.shown().empty());
}

TEST_F(FileInfoTest, HelpShowsTheFileInformationTopic) {
  ListThree();
  ASSERT_TRUE(InFileInfo([&](gui::Hwnd dialog) { Press(dialog, res::kIdcHelp); }));
  ASSERT_EQ(help_.requests.size(), 1u);
  EXPECT_EQ(help_.requests[0].helpFile, "VOLDEX.HLP");
  EXPECT_EQ(help_.requests[0].command, gui::kHelpContext);
  EXPECT_EQ(help_.requests[0].data, 1090u);
}

TEST_F(FileInfoTest, AnItemWithoutAFileKeepsTheFileShownWhereItWas) {
  FileRecord& first = photos_.AddRootFile("FIRST   TXT", "Kept");
  FileRecord& last = photos_.AddRootFile("LAST    TXT");
  List({&first});
  // Item data 0 is an item without a file. The list now holds the first file, no file and the last
  // file at indexes 0 to 2.
  Items().AddItem(0);
  Items().AddItem(reinterpret_cast<gui::ItemData>(&last));
  std::vector<std::string> names;
  std::vector<int> thumbs;
  ASSERT_TRUE(InFileInfo([&](gui::Hwnd dialog) {
    gui::SetDlgItemText(dialog, res::kIdcFileDescription, "Saved before the step");
    // The edit is saved although the step then fails on the item without a file. The box appears,
    // and name, thumb and selection all remain at item 0.
    Scroll(dialog, gui::kSbLineDown);
    names.push_back(Text(dialog, res::kIdcFileName));
    thumbs.push_back(ThumbOf(dialog));
    EXPECT_EQ(Items().CurSel(), 0) << "the list stays with the file shown";
    // The thumb goes straight from 0 to 2, past the item without a file, and so brings no second
    // box.
    Scroll(dialog, gui::kSbThumbPosition, 2);
    names.push_back(Text(dialog, res::kIdcFileName));
    thumbs.push_back(ThumbOf(dialog));
  }));
  ASSERT_EQ(boxes_.shown().size(), 1u);
  EXPECT_EQ(boxes_.shown()[0].text, "Invalid File Token");
  EXPECT_EQ(boxes_.shown()[0].caption, "Voldex");
  EXPECT_EQ(boxes_.shown()[0].flags, platform::kMbIconInformation);
  EXPECT_EQ(names, (std::vector<std::string>{"FIRST    TXT", "LAST     TXT"}));
  EXPECT_EQ(thumbs, (std::vector<int>{0, 2}));
  EXPECT_EQ(first.Description(), "Saved before the step");
  EXPECT_EQ(Items().CurSel(), 2);
}

TEST_F(FileInfoTest, AnEmptyListOrAnItemWithoutAFileOpensNoDialog) {
  List({});
  EXPECT_FALSE(InFileInfo([](gui::Hwnd) {}));
  // The first call failed because the list was empty. Now one item exists and is made current, so
  // the second call gets further and fails on the absent file, with a different box.
  Items().AddItem(0);
  Items().SetCurSel(0);
  EXPECT_FALSE(InFileInfo([](gui::Hwnd) {}));
  ASSERT_EQ(boxes_.shown().size(), 2u);
  EXPECT_EQ(boxes_.shown()[0].caption, "Function not available");
  EXPECT_EQ(boxes_.shown()[0].flags, platform::kMbOk | platform::kMbIconExclamation);
  EXPECT_EQ(boxes_.shown()[1].text, "Invalid File Token");
}

TEST_F(FileInfoTest, TheDialogAsksTheWindowThatOpenedItForItsColours) {
  ListThree();
  std::vector<int> asked;
  // WM_CTLCOLOR carries the control's handle in the low word of its long parameter. The reply 0
  // names no brush; the test only notes which controls were asked about.
  host_.Answer(gui::kWmCtlColor, [&](gui::WParam, gui::LParam control) -> gui::LResult {
    asked.push_back(gui::GetDlgCtrlID(gui::LowWord(control)));
    return 0;
  });
  ASSERT_TRUE(InFileInfo([&](gui::Hwnd dialog) {
    // The dialog has to repaint while it is still open, which is why Settle is called inside the
    // callback.
    gui::InvalidateRect(dialog, nullptr, true);
    test::Settle();
  }));
  for (const int id : {res::kIdcFileName, res::kIdcFileDescription}) {
    EXPECT_NE(std::find(asked.begin(), asked.end(), id), asked.end()) << id;
  }
}

}  // namespace
}  // namespace voldex
