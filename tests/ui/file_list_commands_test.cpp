// The commands of the file list window on its list: the eight orders, the
// file classes, tagging, the alternate display, the clipboard both ways,
// the archive contents check, and what an item and the status line show
// of a file with a long name.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTimer>

#include <memory>
#include <string>
#include <vector>

#include "catalog/format/whole_disk_names.h"
#include "platform/gui/drawing/image_surface.h"
#include "platform/gui/drawing/recording_device_context.h"
#include "platform/gui/drawing/window_capture.h"
#include "platform/gui/menus/menu.h"
#include "platform/gui/windows/window_geometry.h"
#include "platform/gui/windows/window_input.h"
#include "platform/shell/message_box.h"
#include "tests/ui/file_list_fixture.h"
#include "tests/ui/painting_checks.h"
#include "ui/file_list/file_list_window.h"

namespace voldex {
namespace {

namespace gui = platform::gui;
namespace res = resources;
using test::FileListTest;

// The state is a set of flags, so the check mark's bit is masked out and other bits do not matter.
bool Checked(int item) {
  return (gui::GetMenuState(gui::GetMenu(App().fileListWindow), static_cast<unsigned>(item),
                            gui::kMfByCommand) &
          gui::kMfChecked) != 0;
}

using FileListCommandsTest = FileListTest;

TEST_F(FileListCommandsTest, EachOrderSortsTheListChecksItsItemAndNamesItsKey) {
  ShowFilesOf("DISK1");
  // Files that tie keep their order by name in both directions, so a descending list is not simply
  // the ascending one reversed: COMMAND.COM, CONFIG.SYS and LETTER.DOC come in that order by
  // either date command, and COMMAND.COM stays before README.TXT by either size command. Under the
  // volume order the whole list ties. The order by name comes last, so it has to rearrange a list
  // left in another order.
  const struct {
    int command;
    const char* label;
    std::vector<std::string> files;
  } orders[] = {
      {res::kCmdSortFilesByExtension,
       "Extension",
       {"COMMAND.COM", "LETTER.DOC", "CONFIG.SYS", "README.TXT", "BUDGET.XLS"}},
      {res::kCmdSortFilesByVolume,
       "Volume",
       {"BUDGET.XLS", "COMMAND.COM", "CONFIG.SYS", "LETTER.DOC", "README.TXT"}},
      {res::kCmdSortFilesByDateAscending,
       "Date",
       {"COMMAND.COM", "CONFIG.SYS", "LETTER.DOC", "BUDGET.XLS", "README.TXT"}},
      {res::kCmdSortFilesByDateDescending,
       "Date",
       {"BUDGET.XLS", "README.TXT", "COMMAND.COM", "CONFIG.SYS", "LETTER.DOC"}},
      {res::kCmdSortFilesBySizeAscending,
       "Size",
       {"COMMAND.COM", "README.TXT", "CONFIG.SYS", "LETTER.DOC", "BUDGET.XLS"}},
      {res::kCmdSortFilesBySizeDescending,
       "Size",
       {"BUDGET.XLS", "LETTER.DOC", "CONFIG.SYS", "COMMAND.COM", "README.TXT"}},
      {res::kCmdSortFilesByName,
       "Filename",
       {"BUDGET.XLS", "COMMAND.COM", "CONFIG.SYS", "LETTER.DOC", "README.TXT"}},
  };
  for (const auto& order : orders) {
    // An item other than the first is made current, so finding item 0 current afterwards shows
    // that sorting moved the selection back to the top.
    SelectFile(3);
    FileCommand(order.command);
    EXPECT_EQ(Listed(), order.files) << order.label;
    EXPECT_EQ(CurrentItem(), 0) << order.label;
    EXPECT_EQ(Field(res::kIdcFileListLeftStatus),
              "All entries sorted by " + std::string(order.label) + " ; 5 entries");
    // The sort commands have consecutive numbers from name to descending size, so this loop also
    // finds a check mark left behind on an earlier order.
    for (int item = res::kCmdSortFilesByName; item <= res::kCmdSortFilesBySizeDescending; ++item) {
      EXPECT_EQ(Checked(item), item == order.command) << order.label << " " << item;
    }
  }
}

TEST_F(FileListCommandsTest, AClassShowsItsFilesByNameWhileCopyTakesThemAll) {
  ShowFilesOf("DISK1");
  // Takes the place of the clipboard while it lives, so it must exist before the copy command is
  // sent.
  test::ScriptedClipboard clipboard;
  // A class's command is the command for all classes plus the class's number.
  FileCommand(res::kCmdViewAllClasses + 2);  // Programs
  EXPECT_EQ(Listed(), std::vector<std::string>{"COMMAND.COM"});
  EXPECT_EQ(Field(res::kIdcFileListLeftStatus), "Programs sorted by Filename ; 1 entries");
  EXPECT_TRUE(Checked(res::kCmdViewAllClasses + 2));
  EXPECT_FALSE(Checked(res::kCmdViewAllClasses));
  // The caption goes on counting the volume's five files, though the list is down to one.
  EXPECT_EQ(Caption(), "Volume DISK1   [ 5 files, 1,234,000 bytes free space ]");

  FileCommand(res::kCmdCopyToClipboard);
  // One text holds all five files, those hidden by the class included. Names are padded so that
  // the descriptions start at column 13, and a file without a description still gets its line.
  ASSERT_EQ(clipboard.set.size(), 1u);
  EXPECT_EQ(clipboard.set[0],
            "BUDGET.XLS   Budget of the club\r\n"
            "COMMAND.COM  The shell\r\n"
            "CONFIG.SYS   \r\n"
            "LETTER.DOC   Letter to Bob\r\n"
            "README.TXT   Read me first\r\n");
  EXPECT_TRUE(boxes_.shown().empty());

  FileCommand(res::kCmdViewAllClasses);
  EXPECT_EQ(Listed().size(), 5u);
  EXPECT_EQ(Field(res::kIdcFileListLeftStatus), "All entries sorted by Filename ; 5 entries");
}

TEST_F(FileListCommandsTest, AClassTakesTheExtensionOfALongNameToo) {
  CataloguePhotos();
  // Gives class 9 a name followed by its extensions, before the command for that class is sent
  // below. The four-letter JPEG can match because the extension of the long name is looked at.
  App().settings.fileClasses.SetClass(9, ParseFileClass("Photos,JPEG,JPG"));
  ShowFilesOf("PHOTOS");
  FileCommand(res::kCmdViewAllClasses + 9);
  EXPECT_EQ(Listed(), (std::vector<std::string>{"beach at sunset on the very last evening.jpeg",
                                                "harbour.jpeg"}));
}

// The tag mark of a short-named file in the dual-line layout, drawn after
// its extension column.
bool TagMarkShown(const DisplayResources& resources, const ListDisplay& display, gui::Hwnd list,
                  int index) {
  // Lets the list repaint after the command; otherwise the picture could still show the item's
  // earlier state.
  gui::ProcessPendingMessages();
  const std::unique_ptr<gui::Bitmap> shot = gui::CaptureWindow(list);
  const gui::Rect item = gui::ListBox(list).ItemRect(index);
  // The mark stands 1 pixel after the extension column, which starts after the icon's area of 50
  // pixels and the base name. With columns of 64 and 27 pixels that is x 142.
  const int x = 50 + display.baseNameWidth + display.extensionWidth + 1;
  const gui::ImageSurface surface(*shot);
  return test::BitmapDrawnAt(surface, *resources.tagMark, {x, item.top + 6});
}

TEST_F(FileListCommandsTest, TaggingTwiceRestoresTheFileAndItsItem) {
  ShowFilesOf("DISK1");
  // A fixed size gives the list room for the item and its mark, whatever size the window opened
  // with.
  gui::MoveWindow(App().fileListWindow, 0, 0, 600, 400, true);
  SelectFile(1);
  // A reference to the record itself, so that the address check in the loop can tell whether the
  // list still holds the same record after the command.
  const FileRecord& command = ListedFile(1);
  const ListDisplay& display = window_->fileListWindow()->display();
  // Noted before the commands, because tagging must leave the catalog's modified state as it was.
  const bool modified = App().catalog.modified;
  // The same command is sent both times: the first sets the tag and the second takes it away, and
  // the item's picture has to follow each time.
  for (const bool tagged : {true, false}) {
    FileCommand(res::kIdcTagFile);
    EXPECT_EQ(command.tagged, tagged);
    EXPECT_EQ(&ListedFile(1), &command);
    EXPECT_EQ(CurrentItem(), 1);
    EXPECT_EQ(TagMarkShown(window_->displayResources(), display, FileList(), 1), tagged);
  }
  EXPECT_EQ(App().catalog.modified, modified);
}

TEST_F(FileListCommandsTest, CommandsOnTheSelectedFileRefuseAnEmptyList) {
  ShowFilesOf("EMPTY");
  ASSERT_TRUE(Listed().empty());
  // The buttons and the menu items have different numbers for the same action, so both kinds are
  // tried and each has to bring up its own message.
  for (const int command :
       {res::kIdcTagFile, res::kCmdTagFile, res::kIdcShowContents, res::kCmdShowContents}) {
    FileCommand(command);
  }
  ASSERT_EQ(boxes_.shown().size(), 4u);
  for (const test::ShownMessage& shown : boxes_.shown()) {
    EXPECT_EQ(shown.text,
              "First select a file on the file list window before clicking one of these buttons !");
    EXPECT_EQ(shown.caption, "Function not available");
    // Masks the icon out of the other flags and compares it with the whole constant, which also
    // holds if the icon's value has more than one bit.
    EXPECT_EQ(shown.flags & platform::kMbIconExclamation, platform::kMbIconExclamation);
  }
}

TEST_F(FileListCommandsTest, TheAlternateDisplaySwitchesTheSecondLineAndKeepsTheItem) {
  ShowFilesOf("DISK1");
  SelectFile(3);
  // Each command switches to the other choice, so two of them end where the list began. Unlike
  // sorting, the switch keeps item 3 current.
  for (const FileDisplayChoice choice :
       {FileDisplayChoice::kDirectories, FileDisplayChoice::kDescriptions}) {
    FileCommand(res::kCmdAlternateDisplay);
    EXPECT_EQ(App().fileList.display, choice);
    EXPECT_EQ(CurrentItem(), 3);
    EXPECT_EQ(Listed().size(), 5u);
  }
  // The button's number does the same as the menu's, and starts here from descriptions.
  FileCommand(res::kIdcAlternateDisplay);
  EXPECT_EQ(App().fileList.display, FileDisplayChoice::kDirectories);
}

TEST_F(FileListCommandsTest, PastedDescriptionsReachTheListedFilesAndMarkTheCatalog) {
  ShowFilesOf("DISK1");
  SelectFile(2);
  test::ScriptedClipboard clipboard;
  // Names match in either case, and spaces around the description are dropped. "budget" has no
  // extension and so does not match BUDGET.XLS, and the last line, which has no line end, is not
  // applied: both files keep what they had.
  clipboard.held =
      "readme.txt   Read me again  \r\n"
      "budget Budget without a dot\r\n"
      "letter.doc Letter to Alice\r\n"
      "config.sys The last line, unended";
  // Cleared first, so that the flag found set below comes from the paste and not from setting up
  // the catalog.
  App().catalog.modified = false;
  FileCommand(res::kCmdPasteFromClipboard);
  std::vector<std::string> descriptions;
  for (int i = 0; i < 5; ++i) descriptions.emplace_back(ListedFile(i).Description());
  EXPECT_EQ(descriptions, (std::vector<std::string>{"Budget of the club", "The shell", "",
                                                    "Letter to Alice", "Read me again"}));
  EXPECT_TRUE(App().catalog.modified);
  EXPECT_EQ(CurrentItem(), 2);
  EXPECT_TRUE(boxes_.shown().empty());
}

TEST_F(FileListCommandsTest, AnEmptyClipboardChangesNothing) {
  ShowFilesOf("DISK1");
  test::ScriptedClipboard clipboard;
  // Cleared first, so that the check at the end shows that the refused paste did not set it.
  App().catalog.modified = false;
  FileCommand(res::kCmdPasteFromClipboard);
  ASSERT_EQ(boxes_.shown().size(), 1u);
  EXPECT_EQ(boxes_.shown()[0].text, "File-comments not updated");
  EXPECT_EQ(boxes_.shown()[0].caption, "Clipboard empty");
  EXPECT_FALSE(App().catalog.modified);
}

TEST_F(FileListCommandsTest, AnItemShowsTheLongNameAndTheStatusLineTheWholePath) {
  CataloguePhotos();
  ShowFilesOf("PHOTOS");
  // Wide enough for the status line to hold the whole path, which it cuts when the room is short.
  gui::MoveWindow(App().fileListWindow, 0, 0, 1200, 400, true);
  ASSERT_EQ(WholeFileName(ListedFile(0)), "beach at sunset on the very last evening.jpeg");
  EXPECT_EQ(Field(res::kIdcFileListRightStatus),
            "PHOTOS:/Holiday Photos 2024/beach at sunset on the very last evening.jpeg");
  // A user's click on another item shows that one's path.
  const gui::Rect item = gui::ListBox(FileList()).ItemRect(4);
  // Pressing and releasing at x 20, 5 pixels below the item's top, falls inside item 4. The
  // position is packed with x in the low half and y in the high half.
  gui::SendMessage(FileList(), gui::kWmLButtonDown, gui::kMkLButton,
                   gui::MakeLParam(20, static_cast<std::uint16_t>(item.top + 5)));
  gui::SendMessage(FileList(), gui::kWmLButtonUp, 0,
                   gui::MakeLParam(20, static_cast<std::uint16_t>(item.top + 5)));
  EXPECT_EQ(CurrentItem(), 4);
  EXPECT_EQ(Field(res::kIdcFileListRightStatus), "PHOTOS:/Holiday Photos 2024/harbour.jpeg");

  // The window draws the item through its list with the long name whole.
  gui::RecordingDeviceContext dc;
  // Built by hand in place of the request a list box sends to its owner, with a recording context
  // so that the drawn texts can be looked up.
  gui::DrawItemRequest request;
  request.controlType = gui::kOdtListBox;
  request.controlId = res::kIdcFileList;
  request.itemId = 0;
  request.itemAction = gui::kOdaDrawEntire;
  request.dc = &dc;
  request.itemRect = gui::ListBox(FileList()).ItemRect(0);
  request.itemData = gui::ListBox(FileList()).Data(0);
  // Carries the request in the message's parameter, so it and the request have to live until
  // SendMessage returns.
  const gui::MessagePointer token(&request);
  gui::SendMessage(App().fileListWindow, gui::kWmDrawItem, res::kIdcFileList, token.param());
  EXPECT_TRUE(dc.FindText("beach at sunset on the very last evening.jpeg"));
  EXPECT_TRUE(dc.FindText("The last evening"));

  // In a narrow window the path gives way at its start.
  gui::MoveWindow(App().fileListWindow, 0, 0, 400, 400, true);
  // The click above left item 4 current, so item 0 is chosen again to get the long path back.
  SelectFile(0);
  FileCommand(res::kCmdTagFile);
  const std::string shown = Field(res::kIdcFileListRightStatus);
  // The cut comes at the start, marked by the ellipsis, so the file's name at the end stays
  // readable.
  EXPECT_EQ(shown.front(), '\x85') << shown;
  EXPECT_TRUE(shown.ends_with("last evening.jpeg")) << shown;
}

// The right button makes the item under it current and offers "POPFIL",
// whose commands the window carries out on that item.
TEST_F(FileListCommandsTest, ThePopupWorksOnTheItemUnderThePointer) {
  ShowFilesOf("DISK1");
  std::vector<std::string> offered;
  // Set before the button message, so that the callback runs while the popup is open, when events
  // are being handled.
  QTimer::singleShot(0, [&] {
    auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    // Without a popup nothing is offered, and the comparison of the menu's texts below fails.
    if (popup == nullptr) return;
    for (QAction* action : popup->actions()) {
      offered.push_back(action->text().toStdString());
      if (action->text() == "&Tag File") action->trigger();
    }
    // Triggering an action from code does not close the menu, so it is closed here to let the test
    // go on.
    popup->close();
  });
  const gui::Rect item = gui::ListBox(FileList()).ItemRect(2);
  gui::SendMessage(FileList(), gui::kWmRButtonDown, gui::kMkRButton,
                   gui::MakeLParam(20, static_cast<std::uint16_t>(item.top + 5)));
  // Handles what is still waiting, so that the chosen command has reached the window before the
  // checks.
  gui::ProcessPendingMessages();
  EXPECT_EQ(offered, (std::vector<std::string>{"&Information...", "&Associate...", "&Restore...",
                                               "&Show Contents...", "&Tag File"}));
  EXPECT_EQ(CurrentItem(), 2);
  EXPECT_TRUE(ListedFile(2).tagged);
  EXPECT_FALSE(ListedFile(1).tagged);
}

TEST_F(FileListCommandsTest, InformationOpensTheFileInformationOfTheCurrentFile) {
  ShowFilesOf("DISK1");
  SelectFile(3);
  for (const int command : {res::kIdcInformation, res::kCmdFileInformation}) {
    std::string shownCaption;
    std::string shownFile;
    // The dialog holds up the command until it is closed, so its texts are read from a timer that
    // fires while it is open.
    QTimer::singleShot(0, [&] {
      // The focus is on one of the dialog's controls, so that control's parent is the dialog.
      const gui::Hwnd dialog = gui::GetParent(gui::GetFocus());
      shownCaption = gui::GetWindowText(dialog);
      shownFile = gui::GetDlgItemText(dialog, res::kIdcFileName, 80);
      // Cancelling ends the dialog and lets FileCommand return; the texts were copied before this.
      gui::SendMessage(dialog, gui::kWmCommand, platform::kIdCancel, 0);
    });
    FileCommand(command);
    gui::ProcessPendingMessages();
    EXPECT_EQ(shownCaption, "File Information") << command;
    EXPECT_NE(shownFile.find("LETTER"), std::string::npos) << shownFile;
  }
}

TEST_F(FileListCommandsTest, ShowContentsChecksThatTheFileIsAListedArchive) {
  Volume& disk1 = VolumeWithId("DISK1");
  // Added before the window is filled, so that it is in the list. By name it comes before
  // BUDGET.XLS and pushes that file to item 1.
  test::AddFile(disk1, test::FileSpec("BACKUP  ZIP", 0, 10));
  ShowFilesOf("DISK1");
  ASSERT_EQ(Listed().front(), "BACKUP.ZIP");
  // Three attempts follow: a file that is no archive, an archive on a volume without a listing,
  // and the same archive once the volume has one. The first two each bring up a message.
  SelectFile(1);  // BUDGET.XLS
  FileCommand(res::kIdcShowContents);
  SelectFile(0);
  FileCommand(res::kCmdShowContents);
  // With a listing name the volume counts as having its archive contents cataloged, so the next
  // command adds no message and the total stays at two.
  disk1.SetListingName("VX000001");
  FileCommand(res::kIdcShowContents);
  ASSERT_EQ(boxes_.shown().size(), 2u);
  EXPECT_EQ(boxes_.shown()[0].caption, "Archive-contents not available");
  EXPECT_EQ(boxes_.shown()[1].text,
            "The contents of archive-files on volume DISK1 have not been cataloged");
}

}  // namespace
}  // namespace voldex
