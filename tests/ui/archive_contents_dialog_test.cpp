// The archive contents dialog "ArcInfo" as the file list window and the
// file information dialog open it over real zip archives catalogued with
// their contents: its caption, summary and member lines, its colours, the
// messages in its place, and its picture (VOLDEX_SCREENSHOTS=DIR writes
// DIR/ArcInfo.png).
#include "ops/archive_views/archive_contents_dialog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "catalog/volumes/archive_contents.h"
#include "platform/gui/drawing/bitmap.h"
#include "platform/gui/drawing/image_surface.h"
#include "platform/gui/drawing/window_capture.h"
#include "platform/gui/windows/window_geometry.h"
#include "tests/gui/image_screenshots.h"
#include "tests/ui/archive_views_fixture.h"
#include "tests/ui/modal_steps.h"
#include "tests/ui/recording_help.h"

namespace voldex {
namespace {

namespace gui = platform::gui;
namespace res = resources;
using test::WhenShown;

constexpr char kHolidayCaption[] = "Contents of archive Holiday backup.zip";

// Copies the texts, because the list box is gone once the dialog closes and the tests compare them
// afterwards.
std::vector<std::string> Lines(gui::Hwnd dialog) {
  const gui::ListBox list(gui::GetDlgItem(dialog, res::kIdcArchiveMembers));
  std::vector<std::string> lines;
  for (int i = 0; i < list.Count(); ++i) lines.push_back(list.Text(i));
  return lines;
}

std::string Text(gui::Hwnd dialog, int id) {
  return gui::GetDlgItemText(dialog, id, 300);
}

// Sends the bare command ID with a zero last parameter, so the window gets no control handle along
// with it.
void Press(gui::Hwnd window, int id) {
  gui::SendMessage(window, gui::kWmCommand, static_cast<gui::WParam>(id), 0);
}

class ArchiveContentsDialogTest : public test::ArchiveViewsTest {
 protected:
  void SetUp() override {
    // The volume must be catalogued before its files can be listed. The pointer only refers to it
    // and does not own it.
    zips_ = &CatalogueZips();
    ShowFilesOf("ZIPS");
  }

  // Selects the file's item and sends the file list window the command.
  void OnFile(std::string_view name, int command) const {
    // The command carries no file, so the selection has to be made first.
    SelectFile(ListedIndexOf(name));
    FileCommand(command);
  }

  Volume* zips_ = nullptr;
};

TEST_F(ArchiveContentsDialogTest, TheFileListWindowShowsTheSelectedArchivesMembers) {
  // Both command IDs must lead to the same dialog. The results are declared inside the loop, so
  // the second round cannot pass on what the first one left.
  for (const int command : {res::kIdcShowContents, res::kCmdShowContents}) {
    std::vector<std::string> lines;
    std::string size;
    // The step is set before the command is sent, because the command returns only after the modal
    // dialog has closed. It has to press a button that closes the dialog, or the test would not go
    // on.
    WhenShown(kHolidayCaption, [&](gui::Hwnd dialog) {
      EXPECT_EQ(gui::GetParent(dialog), App().fileListWindow);
      EXPECT_FALSE(gui::IsWindowEnabled(App().fileListWindow)) << "modal over the window";
      lines = Lines(dialog);
      size = Text(dialog, res::kIdcArchiveSize);
      EXPECT_EQ(Text(dialog, res::kIdcArchiveOriginalSize), "5,005");
      EXPECT_EQ(Text(dialog, res::kIdcArchiveMemberCount), "2");
      EXPECT_EQ(Text(dialog, res::kIdcArchiveLatestDate), "02-03-24");
      EXPECT_EQ(Text(dialog, res::kIdcArchiveRatio).back(), '%');
      Press(dialog, res::kIdcExit);
    });
    OnFile("Holiday backup.zip", command);
    // Also shows that the step ran at all, as lines stays empty otherwise.
    ASSERT_EQ(lines.size(), 2u) << command;
    // The first 12 characters are 8 of the name, a blank and 3 more. The long name is cut by
    // position and not at its dot: "reply about the parking permit.odt" gives "reply ab" and
    // "out", while "a.txt" is padded to 8 before "txt". The full path inside the archive starts at
    // column 40.
    EXPECT_EQ(lines[0].substr(0, 12), "reply ab out");
    EXPECT_EQ(lines[0].substr(40), "Letters to the council/reply about the parking permit.odt");
    EXPECT_EQ(lines[1].substr(0, 12), "a        txt");
    // Compared with the file on disk, so the check holds whatever size the zip was packed to.
    EXPECT_EQ(size, FormatSize(static_cast<std::int64_t>(
                        std::filesystem::file_size(disk_.path() / "Holiday backup.zip"))));
    EXPECT_TRUE(gui::IsWindowEnabled(App().fileListWindow));
  }
  EXPECT_TRUE(boxes_.shown().empty());
}

TEST_F(ArchiveContentsDialogTest, BothArchivesOfOneNameShowTheFirstListed) {
  std::vector<std::vector<std::string>> shown;
  for (const char* directory : {"OLD", "NEW"}) {
    for (FileRecord* file = zips_->firstFile; file != nullptr; file = file->next) {
      // The stored name has 8 padded characters and 3 of extension without a dot, so BACKUP.ZIP is
      // "BACKUP  ZIP". Directory paths end in a backslash.
      if (file->Name() != "BACKUP  ZIP" || file->directory->Path() != std::string(directory) + "\\")
        continue;
      WhenShown("Contents of archive BACKUP.ZIP", [&](gui::Hwnd dialog) {
        shown.push_back(Lines(dialog));
        Press(dialog, res::kIdcExit);
      });
      // Called with the record itself, since OnFile goes by name alone and could not tell the two
      // files apart.
      ShowArchiveContents(window_->handle(), *file, App().settings.archiveDirectory);
    }
  }
  // Two entries mean that a file was found in each directory and its dialog opened. The last check
  // then pins that the file in NEW shows the same single member as the one in OLD.
  ASSERT_EQ(shown.size(), 2u);
  ASSERT_EQ(shown[0].size(), 1u);
  EXPECT_EQ(shown[1], shown[0]);
}

TEST_F(ArchiveContentsDialogTest, TheFileInformationDialogOpensItOverItself) {
  bool fileInfoDisabled = false;
  std::vector<std::string> lines;
  WhenShown("File Information", [&](gui::Hwnd fileInfo) {
    // Set from within the outer step, before the button is pressed, because that press does not
    // return until the inner dialog has closed. After it the file information dialog must be
    // enabled again, and is then closed by its own button.
    WhenShown(kHolidayCaption, [&](gui::Hwnd dialog) {
      EXPECT_EQ(gui::GetParent(dialog), fileInfo);
      fileInfoDisabled = !gui::IsWindowEnabled(fileInfo);
      lines = Lines(dialog);
      Press(dialog, platform::kIdCancel);
    });
    Press(fileInfo, res::kIdcShowContents);
    EXPECT_TRUE(gui::IsWindowEnabled(fileInfo)) << "back to the file information";
    Press(fileInfo, res::kIdcCancel);
  });
  OnFile("Holiday backup.zip", res::kCmdFileInformation);
  // Starts as false and is set only in the inner step, so this fails too when the archive dialog
  // never opened.
  EXPECT_TRUE(fileInfoDisabled);
  EXPECT_EQ(lines.size(), 2u);
  EXPECT_TRUE(boxes_.shown().empty());
}

TEST_F(ArchiveContentsDialogTest, AListingGoneSinceIsToldInsteadOfTheDialog) {
  // The listing was written while SetUp catalogued the volume; deleting it here leaves the volume
  // still naming a file that is no longer there.
  const std::string listing = std::string(zips_->ListingName()) + ".ACT";
  std::filesystem::remove(home_.WindowsDir() / "voldex" / "archives" / listing);
  OnFile("SRC.ZIP", res::kCmdShowContents);
  ASSERT_EQ(boxes_.shown().size(), 1u);
  EXPECT_EQ(boxes_.shown()[0].text,
            "Archive-contents should be in file " + listing + ", but this file cannot be found ");
  EXPECT_EQ(boxes_.shown()[0].caption, "Archive-contents not available");
  EXPECT_EQ(boxes_.shown()[0].owner, App().fileListWindow);
}

TEST_F(ArchiveContentsDialogTest, AnArchiveTheListingDoesNotHoldIsToldInsteadOfTheDialog) {
  // Catalogued after the archive scan, as a file that failed to list.
  FileRecord& ghost = test::AddFile(*zips_, {"GHOST   ZIP", 0, 100});
  // Called directly, because the file list window was filled in SetUp, before this record was
  // added.
  ShowArchiveContents(window_->handle(), ghost, App().settings.archiveDirectory);
  ASSERT_EQ(boxes_.shown().size(), 1u);
  EXPECT_EQ(boxes_.shown()[0].text,
            "Found no data in the .ACT file ; probably an error occured while scanning the "
            "archive-file ");
}

TEST_F(ArchiveContentsDialogTest, TheListTakesTheProgramsColoursAndHelpItsTopic) {
  // Has to be in place before the Help button is pressed, so that the request is recorded here.
  test::RecordingHelp help;
  std::unique_ptr<gui::Bitmap> shot;
  std::unique_ptr<gui::Bitmap> list;
  WhenShown(kHolidayCaption, [&](gui::Hwnd dialog) {
    // Lets outstanding paint messages run first, so that the pictures show the finished dialog.
    gui::ProcessPendingMessages();
    shot = gui::CaptureWindow(dialog);
    list = gui::CaptureWindow(gui::GetDlgItem(dialog, res::kIdcArchiveMembers));
    Press(dialog, res::kIdcHelp);
    Press(dialog, res::kIdcExit);
  });
  OnFile("Holiday backup.zip", res::kCmdShowContents);
  // Both pictures are dereferenced below, so a failed capture must end the test here.
  ASSERT_NE(shot, nullptr);
  ASSERT_NE(list, nullptr);
  test::SaveScreenshot(gui::ImageSurface(*shot), "ArcInfo");
  // Below the two members the list shows its own background.
  EXPECT_EQ(list->Pixel(list->Width() / 2, list->Height() - 4),
            window_->displayResources().listColourBrush.colour);
  ASSERT_EQ(help.requests.size(), 1u);
  EXPECT_EQ(help.requests[0].data, 1010u);
}

}  // namespace
}  // namespace voldex
