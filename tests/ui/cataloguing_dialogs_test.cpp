// The select-drive, catalog-disk and recatalog dialogs driven as a user
// drives them: each modal step is scheduled from the one before and finds
// its dialog through the focus, which a modal dialog takes.
#include <QTimer>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "catalog/file/catalog_loader.h"
#include "catalog/volumes/archive_contents.h"
#include "platform/dos/dos_path.h"
#include "platform/dos/drive_table.h"
#include "platform/gui/controls/controls.h"
#include "platform/gui/drawing/image_surface.h"
#include "platform/gui/drawing/window_capture.h"
#include "platform/gui/windows/application.h"
#include "platform/gui/windows/window.h"
#include "platform/gui/windows/window_geometry.h"
#include "platform/gui/windows/window_input.h"
#include "platform/gui/windows/window_messages.h"
#include "platform/gui/windows/window_object.h"
#include "resources/command_ids.h"
#include "settings/program_settings.h"
#include "tests/gui/image_screenshots.h"
#include "tests/ui/app_fixture.h"
#include "tests/ui/modal_steps.h"
#include "ui/cataloguing/select_drive_dialog.h"

namespace voldex {
namespace {

namespace fs = std::filesystem;
namespace gui = platform::gui;
namespace res = resources;
using platform::dos::DriveKind;
using test::ActiveDialog;
using test::Soon;
using test::WhenShown;

// Reads a window's title or, for a button, its label with the & still in it, so the label of Q:
// comes back as &Q.
std::string Caption(gui::Hwnd window) {
  return gui::GetWindowText(window);
}

// Sends the command as if the control had been clicked, and returns only when the dialog has dealt
// with it. If the command opens a modal dialog, that whole dialog runs inside this call, so the
// step that drives it must be scheduled before Press is called.
void Press(gui::Hwnd dialog, int id) {
  gui::SendMessage(dialog, gui::kWmCommand, static_cast<gui::WParam>(id), 0);
}

// Copies the lines out of the list box, so that a test can compare them after the dialog and its
// controls are gone.
std::vector<std::string> ListTexts(gui::Hwnd dialog, int id) {
  const gui::ListBox list(gui::GetDlgItem(dialog, id));
  std::vector<std::string> texts;
  for (int i = 0; i < list.Count(); ++i) texts.push_back(list.Text(i));
  return texts;
}

bool Visible(gui::Hwnd dialog, int id) {
  return gui::IsWindowVisible(gui::GetDlgItem(dialog, id));
}

// Counts the notices that files of the catalog went.
class FilesPurgedCounter : public gui::WindowObject {
 public:
  // The handler is set before the window is created. A test puts the handle in
  // App().fileListWindow, and takes it out again before this object goes out of scope.
  FilesPurgedCounter() {
    OnMessage(gui::kWmFilesPurged, [this](gui::WParam, gui::LParam) -> gui::LResult {
      ++count;
      return 0;
    });
    Create(gui::kWindowObjectClass, "", 0, {0, 0, 10, 10}, 0, 0);
  }
  // Raised once for each notice, however many files the notice stands for.
  int count = 0;
};

// What a scripted directory chooser was asked, and its answers.
class ScriptedDirectories : public gui::DirectoryDialogService {
 public:
  // Installs itself as the directory chooser for as long as it lives, so it must exist before the
  // folder button is pressed. The destructor puts back null, not an earlier service, so two of
  // these must not be nested.
  ScriptedDirectories() { gui::SetDirectoryDialogService(this); }
  ~ScriptedDirectories() override { gui::SetDirectoryDialogService(nullptr); }
  std::optional<fs::path> ChooseDirectory(gui::Hwnd, const std::string&,
                                          const fs::path& start) override {
    // The start directory is noted before the answer is given, so a cancelled choice is recorded
    // as well.
    starts.push_back(start);
    return answer;
  }
  // An empty answer plays a user who cancels the chooser.
  std::optional<fs::path> answer;
  std::vector<fs::path> starts;
};

// A catalog with volume OLD1 open in the main window, and drive D: a host
// tree with long names, a DESCRIPT.ION and three zip archives.
class CataloguingDialogsTest : public test::AppTest {
 protected:
  // The order counts: the catalog file and the disk tree are made and D: is mapped before the main
  // window opens with that catalog. The tree holds seven files: the photo, two DESCRIPT.ION files,
  // readme.txt and three archives. Tests compare with this 7, so adding a file here changes their
  // numbers.
  CataloguingDialogsTest() {
    PutCatalog("home.cat", {"OLD1"});
    fs::create_directories(home_.WindowsDir() / "voldex" / "archives");
    disk_.WriteFile("Holiday Photos/beach at sunset.jpeg", std::string(3000, 'j'));
    // The name has spaces, so the description line puts it in quotes; the line for readme.txt
    // below needs none. Both forms are checked after cataloguing.
    disk_.WriteFile("Holiday Photos/DESCRIPT.ION", "\"beach at sunset.jpeg\" The last evening\r\n");
    disk_.WriteFile("readme.txt", "read me");
    disk_.WriteFile("DESCRIPT.ION", "readme.txt Read this first\r\n");
    Zip("a.zip", "ALPHA.TXT");
    Zip("b.zip", "BRAVO.TXT");
    Zip("c.zip", "CHARLIE.TXT");
    MapDrive('D', disk_.path(), DriveKind::kFixed, "");
    window_ = &OpenWindow({"C:\\CATS\\HOME.CAT"});
    // EXPECT and not ASSERT, because a fatal assertion returns from its function and cannot be
    // used in a constructor.
    EXPECT_TRUE(App().catalog.open);
  }

  // Packs one small file into an archive on the test disk. The member is written to a directory of
  // its own, so that it does not show up as a loose file on the disk and change the file count.
  void Zip(const std::string& archive, const std::string& member) {
    const test::TempDir staging;
    staging.WriteFile(member, "content of " + member);
    // Changing into the staging directory first makes zip store the bare member name, without a
    // host path. The command needs a zip program on the machine that runs the tests.
    const std::string command = "cd '" + staging.path().string() + "' && zip -q -X '" +
                                (disk_.path() / archive).string() + "' " + member;
    // ASSERT needs a function that returns void. A failure leaves Zip only, and its caller goes
    // on.
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
  }

  // Puts a drive into the global drive table; tests map a letter again to change its kind or
  // label. An absent label and an empty one are different values here: {} gives no label at all,
  // "" a label without text.
  static void MapDrive(char letter, const fs::path& root, DriveKind kind,
                       std::optional<std::string> label, std::uint8_t descriptor = 0xF8) {
    platform::dos::Drive drive;
    drive.letter = letter;
    drive.root = root;
    drive.kind = kind;
    drive.label = std::move(label);
    drive.mediaDescriptor = descriptor;
    platform::dos::Drives().Map(drive);
  }

  // Opens the select-drive dialog, presses the drive's button and runs the
  // step in the catalog-disk dialog; then runs after (in the select-drive
  // dialog) and closes it.
  void CatalogueDrive(char letter, const std::function<void(gui::Hwnd)>& inCatalogDisk,
                      const std::function<void(gui::Hwnd)>& after = {}) {
    // The callback takes the place of showing the volume information. It only records the owner
    // window, so the size of the vector tells how often the information was asked for.
    SelectDriveDialog select(App(), window_->volumeList(), [this](gui::Hwnd owner) {
      volumeInformationOwners_.push_back(owner);
    });
    // Scheduled before Execute, which does not return until the dialog closes. For the same reason
    // the step may capture the locals by reference: they outlive the modal run.
    Soon([&] {
      // A button's control ID is the first button's ID plus the drive's position in drives(), not
      // a number taken from its letter. With C:, D: and R: listed, R: would be slot 2. The -1
      // stays when the letter has no entry, and the assertion then names the letter.
      int slot = -1;
      for (std::size_t n = 0; n < select.drives().size(); ++n) {
        if (select.drives()[n].letter == letter) slot = static_cast<int>(n);
      }
      ASSERT_GE(slot, 0) << letter;
      // Must be set up before the button is pressed, because Press returns only after the
      // catalog-disk dialog has closed.
      WhenShown("Catalog Disk", [&](gui::Hwnd dialog) {
        // The step may have closed the dialog with OK, so the handle is tested before it is used
        // again.
        inCatalogDisk(dialog);
        // A step that left the dialog open ends it now.
        if (gui::IsWindow(dialog)) {
          gui::SendMessage(dialog, gui::kWmCommand, res::kIdcCancel, 0);
        }
      });
      Press(select.handle(), res::kIdcFirstDriveButton + slot);
      if (after) after(select.handle());
      // Ends the modal run, so that Execute returns and the test can check what was catalogued.
      Press(select.handle(), res::kIdcCancel);
    });
    select.Execute(window_->handle());
  }

  // Types the ID into the catalog-disk dialog and presses OK.
  static void TypeAndOk(gui::Hwnd dialog, std::string_view id) {
    // After this returns the dialog may be gone or, when the ID was refused, still open. A caller
    // that goes on using the handle has to ask IsWindow first.
    gui::SetDlgItemText(dialog, res::kIdcVolumeIdField, id);
    Press(dialog, res::kIdcOk);
  }

  // The catalog as the file on disk holds it after Save Catalog.
  Catalog SavedCatalog() {
    // Saves through the menu command and loads the file into a fresh Catalog, so the checks see
    // what was really written and not the objects in memory. The volumes belong to the returned
    // catalog: keep it in a local while pointers into it are in use.
    Press(window_->handle(), res::kCmdSaveCatalog);
    Catalog saved;
    saved.path = "C:\\CATS\\HOME.CAT";
    EXPECT_TRUE(LoadCatalog(saved).ok());
    return saved;
  }

  // Walks the volume's linked list and returns the first match or null. A DOS name has to be given
  // in its padded form, eight characters and then three: README.TXT is "README  TXT" and b.zip is
  // "B       ZIP". For a name that occurs in two directories, such as DESCRIPT.ION, only the first
  // in the list is found.
  static const FileRecord* FindFile(const Volume& volume, std::string_view hostOrDosName) {
    for (const FileRecord* file = volume.firstFile; file != nullptr; file = file->next) {
      if (file->hostName == hostOrDosName || file->Name() == hostOrDosName) return file;
    }
    return nullptr;
  }

  // Builds the DOS path of the volume's listing from the archive directory in the settings,
  // resolves it to the host file and returns the raw bytes. The volume must have a listing name,
  // which it lacks when the archives were not scanned.
  std::string ArchiveContentsBytes(const Volume& volume) {
    const std::string path =
        ArchiveContentsPath(App().settings.archiveDirectory, volume.ListingName());
    std::filesystem::path host;
    EXPECT_EQ(platform::dos::ResolveDosPath(path, platform::dos::PathUse::kExisting, host),
              platform::dos::kNoError)
        << path;
    return test::ReadHostFile(host);
  }

  test::TempDir disk_;
  // Points at the window that OpenWindow returned; the test class does not own it.
  MainWindow* window_ = nullptr;
  // One entry for each time CatalogueDrive's dialog asked to show the volume information.
  std::vector<gui::Hwnd> volumeInformationOwners_;
};

// Sixteen letters, A to P, are mapped but the dialog has fourteen slots, so the buttons end at N,
// and O: and P: get none. Mapping C: and D: anew does no harm here, because the catalog was opened
// before.
TEST_F(CataloguingDialogsTest, FourteenDriveButtonsOfSixteenDrivesWithTheirPictures) {
  const test::TempDir roots;
  for (char letter = 'A'; letter <= 'P'; ++letter) {
    // E: and F: are both remote and differ only in the media descriptor, 0 against 0xF8. That
    // difference alone has to give E: the optical picture and F: the network one.
    const DriveKind kind = letter <= 'B'                    ? DriveKind::kRemovable
                           : letter == 'E' || letter == 'F' ? DriveKind::kRemote
                                                            : DriveKind::kFixed;
    // E: answers no media descriptor, as an optical drive does.
    MapDrive(letter, roots.path(), kind, {}, letter == 'E' ? 0 : 0xF8);
  }
  SelectDriveDialog select(App(), window_->volumeList(), {});
  std::vector<std::string> buttons;
  std::vector<bool> shown;
  // Counts pixels, not pictures: one total over the four drives compared below, which must stay 0.
  int differingPictures = 0;
  Soon([&] {
    for (int n = 0; n < res::kDriveSlots; ++n) {
      buttons.push_back(
          gui::GetWindowText(gui::GetDlgItem(select.handle(), res::kIdcFirstDriveButton + n)));
      // A slot counts as shown only when both its button and its picture are visible.
      shown.push_back(Visible(select.handle(), res::kIdcFirstDriveButton + n) &&
                      Visible(select.handle(), res::kIdcFirstDrivePicture + n));
    }
    // A: removable, C: fixed, E: optical, F: network.
    for (const auto& [slot, picture] : {std::pair{0, "DrvFloppy"}, std::pair{2, "DrvHardDisk"},
                                        std::pair{4, "DrvCDRom"}, std::pair{5, "DrvNetwork"}}) {
      // The slot equals the letter's distance from A here, as every letter from A on is mapped:
      // slot 4 is E: and slot 5 is F:.
      const auto shot =
          gui::CaptureWindow(gui::GetDlgItem(select.handle(), res::kIdcFirstDrivePicture + slot));
      const auto expected = gui::LoadBitmap(gui::ProgramModule(), picture);
      ASSERT_TRUE(shot && expected);
      // Compares the area the two images share, so a difference in size alone does not count.
      for (int y = 0; y < std::min(shot->Height(), expected->Height()); ++y) {
        for (int x = 0; x < std::min(shot->Width(), expected->Width()); ++x) {
          differingPictures += shot->Pixel(x, y) != expected->Pixel(x, y) ? 1 : 0;
        }
      }
    }
    test::SaveScreenshot(gui::ImageSurface(*gui::CaptureWindow(select.handle())), "SelectDrive2");
    Press(select.handle(), res::kIdcCancel);
  });
  select.Execute(window_->handle());
  // The & in each label marks the letter as the button's keyboard shortcut.
  EXPECT_EQ(buttons, (std::vector<std::string>{"&A", "&B", "&C", "&D", "&E", "&F", "&G", "&H", "&I",
                                               "&J", "&K", "&L", "&M", "&N"}));
  EXPECT_EQ(shown, std::vector<bool>(14, true));
  EXPECT_EQ(differingPictures, 0);
  // The drive list can still be read after the dialog has closed.
  ASSERT_EQ(select.drives().size(), 14u);
  // A:, mapped as kRemovable, is listed with kind 2, and C:, mapped as kFixed, with kind 3.
  EXPECT_EQ(select.drives()[0].kind, 2);
  EXPECT_EQ(select.drives()[2].kind, 3);
}

TEST_F(CataloguingDialogsTest, AnEmptySlotAnswers1218AndAnUnreadableDisk1220) {
  // The directory "gone" is never created, so R: is in the drive table but its disk cannot be
  // read.
  MapDrive('R', disk_.path() / "gone", DriveKind::kRemovable, {});
  SelectDriveDialog select(App(), window_->volumeList(), {});
  std::vector<bool> shownSlots;
  Soon([&] {
    // Slots are filled from the front without gaps, so the number of drives is also the index of
    // the first empty slot. Press sends the command directly and therefore reaches that slot's
    // button although it is hidden.
    const int listed = static_cast<int>(select.drives().size());
    for (int n = 0; n < res::kDriveSlots; ++n) {
      shownSlots.push_back(Visible(select.handle(), res::kIdcFirstDriveButton + n));
    }
    Press(select.handle(), res::kIdcFirstDriveButton + listed);
    // The drive whose disk is not there: the question, cancelled.
    boxes_.Answer(platform::kIdCancel);
    for (int n = 0; n < listed; ++n) {
      if (select.drives()[n].letter == 'R') Press(select.handle(), res::kIdcFirstDriveButton + n);
    }
    Press(select.handle(), res::kIdcCancel);
  });
  select.Execute(window_->handle());
  // As many buttons are visible as there are drives.
  EXPECT_EQ(std::count(shownSlots.begin(), shownSlots.end(), true), std::ssize(select.drives()));
  // The three boxes in order: the empty slot's message, the retry question for R:, and the error
  // that follows once the question is cancelled.
  ASSERT_EQ(boxes_.shown().size(), 3u);
  EXPECT_EQ(boxes_.shown()[0].text, "The selected drive is not available !");
  EXPECT_EQ(boxes_.shown()[0].caption, "Invalid drive");
  EXPECT_EQ(boxes_.shown()[0].flags, platform::kMbIconInformation);
  EXPECT_GE(boxes_.beeps(), 1);
  // The low four bits of the flags name the set of buttons; the mask drops the icon bits.
  EXPECT_EQ(boxes_.shown()[1].flags & 0x0Fu, platform::kMbRetryCancel) << boxes_.shown()[1].text;
  EXPECT_EQ(boxes_.shown()[2].text, "An error occured while reading the directory on the disk !");
  EXPECT_EQ(boxes_.shown()[2].flags, platform::kMbIconExclamation);
  // Only OLD1 is left: neither attempt added a volume.
  EXPECT_EQ(App().catalog.volumes.size(), 1u);
}

TEST_F(CataloguingDialogsTest, AFolderCataloguedEndToEndIsInTheSavedCatalogWithItsListing) {
  std::string summary;
  std::vector<std::string> lines;
  int focus = 0;
  // What the dialog shows is copied out while it is open and checked after it has closed.
  CatalogueDrive('D', [&](gui::Hwnd dialog) {
    summary = gui::GetDlgItemText(dialog, res::kIdcCatalogSummary, 200);
    lines = ListTexts(dialog, res::kIdcFoundFiles);
    focus = gui::GetDlgCtrlID(gui::GetFocus());
    EXPECT_FALSE(Visible(dialog, res::kIdcWriteLabel)) << "a fixed disk";
    test::SaveScreenshot(gui::ImageSurface(*gui::CaptureWindow(dialog)), "CatalogDisk");
    // Typed in small letters; the catalog stores the ID as PHOTOS.
    TypeAndOk(dialog, "photos");
  });
  EXPECT_EQ(summary.substr(0, 9), "7 files, ");
  EXPECT_EQ(focus, res::kIdcVolumeIdField) << "a disk without label";
  ASSERT_EQ(lines.size(), 7u);
  // Each line has fixed columns, 50 characters in all. For the photo: 12 for the name, cut to 11
  // characters plus the ellipsis byte \x85, then 10 for the size with its spaces, 15 for the
  // directory with its backslash, and 13 spaces of padding: 12 + 10 + 15 + 13 = 50.
  for (const std::string& line : lines) EXPECT_EQ(line.size(), 50u) << line;
  EXPECT_NE(std::find(lines.begin(), lines.end(),
                      "beach at su\x85"
                      "    3000  "
                      "Holiday Photos\\" +
                          std::string(13, ' ')),
            lines.end());
  EXPECT_EQ(volumeInformationOwners_.size(), 1u) << "Disp_VolInfo is on by default";

  const Catalog saved = SavedCatalog();
  // OLD1 from the start and the new PHOTOS.
  ASSERT_EQ(saved.volumes.size(), 2u);
  const Volume* photos = nullptr;
  for (const auto& volume : saved.volumes) {
    if (volume->Id() == "PHOTOS") photos = volume.get();
  }
  ASSERT_NE(photos, nullptr);
  // The same seven as in the summary: the members found in the archives are not counted as files
  // of the disk.
  EXPECT_EQ(photos->WholeFileCount(), 7);
  EXPECT_EQ(photos->Description(), "");
  // Looked up by the long host name here, and by the padded DOS name further down, so both are
  // shown to survive saving.
  const FileRecord* beach = FindFile(*photos, "beach at sunset.jpeg");
  ASSERT_NE(beach, nullptr);
  EXPECT_EQ(beach->Description(), "The last evening");
  ASSERT_NE(FindFile(*photos, "README  TXT"), nullptr);
  EXPECT_EQ(FindFile(*photos, "README  TXT")->Description(), "Read this first");
  ASSERT_FALSE(photos->ListingName().empty());
  const std::string listing = ArchiveContentsBytes(*photos);
  // Only the stems are searched for, so the check does not depend on how the listing writes the
  // extension.
  for (const char* member : {"ALPHA", "BRAVO", "CHARLIE"}) {
    EXPECT_NE(listing.find(member), std::string::npos) << member;
  }
  // The volume list shows the new volume selected.
  const gui::ListBox list(window_->volumeList());
  ASSERT_GE(list.CurSel(), 0);
  // Each list item carries a pointer to its Volume as item data.
  EXPECT_EQ(reinterpret_cast<Volume*>(list.Data(list.CurSel()))->Id(), "PHOTOS");
}

// Catalogues D: once, then adds one file and removes another, so that a second run under the same
// ID has one difference of each kind to show.
TEST_F(CataloguingDialogsTest, RecataloguingShowsTheDifferencesAndCancelKeepsEverything) {
  CatalogueDrive('D', [](gui::Hwnd dialog) { TypeAndOk(dialog, "PHOTOS"); });
  disk_.WriteFile("new file.txt", "new");
  fs::remove(disk_.path() / "b.zip");
  FilesPurgedCounter purged;
  App().fileListWindow = purged.handle();

  std::vector<std::vector<std::string>> shown;
  bool stayedOpen = false;
  CatalogueDrive('D', [&](gui::Hwnd dialog) {
    gui::SetDlgItemText(dialog, res::kIdcVolumeIdField, "PHOTOS");
    // Both answers are given within one run of the catalog-disk dialog: the first OK leads to a
    // recatalog dialog that is cancelled, the second to one that is accepted. This works only
    // because cancelling leads back to the open dialog.
    for (const int answer : {platform::kIdCancel, platform::kIdOk}) {
      WhenShown("Recatalog", [&, answer](gui::Hwnd recatalog) {
        // Cleared each time, so that after the loop the lists are those of the accepted dialog.
        shown.clear();
        for (const int id : {res::kIdcNotYetCatalogued, res::kIdcNotOnDisk, res::kIdcNewerOnDisk,
                             res::kIdcOlderOnDisk}) {
          shown.push_back(ListTexts(recatalog, id));
        }
        if (answer == platform::kIdOk) {
          test::SaveScreenshot(gui::ImageSurface(*gui::CaptureWindow(recatalog)), "Recatalog");
        }
        Press(recatalog, answer == platform::kIdOk ? res::kIdcOk : res::kIdcCancel);
      });
      // The recatalog dialog opens and closes inside this call, so its result can be checked on
      // the next line.
      Press(dialog, res::kIdcOk);
      if (answer == platform::kIdCancel) {
        stayedOpen = gui::IsWindow(dialog);
        EXPECT_EQ(App().catalog.volumes.size(), 2u);
        // No notice may go out before the user has accepted, since the old files are still in the
        // catalog.
        EXPECT_EQ(purged.count, 0);
      }
    }
  });
  EXPECT_TRUE(stayedOpen);
  // In the order of the IDs above: not yet catalogued, not on disk, newer, older. The two last
  // stay empty because no remaining file was changed.
  EXPECT_EQ(shown, (std::vector<std::vector<std::string>>{{"new file.txt"}, {"b.zip"}, {}, {}}));
  // Still two: the new contents replace the old volume and do not become a third.
  EXPECT_EQ(App().catalog.volumes.size(), 2u);
  EXPECT_EQ(purged.count, 1);
  // Taken out before the counter is destroyed, so that no later notice goes to a window that no
  // longer exists.
  App().fileListWindow = 0;
  const Catalog saved = SavedCatalog();
  ASSERT_EQ(saved.volumes.size(), 2u);
  for (const auto& volume : saved.volumes) {
    if (volume->Id() != "PHOTOS") continue;
    EXPECT_NE(FindFile(*volume, "new file.txt"), nullptr);
    EXPECT_EQ(FindFile(*volume, "B       ZIP"), nullptr);
  }
}

TEST_F(CataloguingDialogsTest, WithoutConfirmRecatalogNoDifferencesAreShown) {
  CatalogueDrive('D', [](gui::Hwnd dialog) { TypeAndOk(dialog, "PHOTOS"); });
  // Changed between the runs; the second dialog opens with its check box following the setting.
  App().settings.confirmRecatalog = false;
  disk_.WriteFile("later.txt", "later");
  std::string captionDuringOk;
  CatalogueDrive('D', [&](gui::Hwnd dialog) {
    EXPECT_EQ(gui::IsDlgButtonChecked(dialog, res::kIdcConfirmRecatalog), gui::kBstUnchecked);
    // Looks once at whichever dialog is active, because no recatalog dialog is expected and there
    // is none to wait for. Should one appear after all, it is cancelled, so that the test fails on
    // the caption and does not hang in a modal dialog.
    Soon([&] {
      captionDuringOk = Caption(ActiveDialog());
      if (captionDuringOk == "Recatalog") Press(ActiveDialog(), res::kIdcCancel);
    });
    TypeAndOk(dialog, "PHOTOS");
  });
  EXPECT_NE(captionDuringOk, "Recatalog");
  ASSERT_EQ(App().catalog.volumes.size(), 2u);
  EXPECT_TRUE(FindVolume(App().catalog, "PHOTOS"));
  // The new file proves that the volume was really read again and not just left alone.
  EXPECT_NE(FindFile(*App().catalog.currentVolume, "later.txt"), nullptr);
}

TEST_F(CataloguingDialogsTest, AnInvalidIdKeepsTheDialogAndALeadingSpaceIsKept) {
  bool openAfterInvalid = false;
  int focus = 0;
  CatalogueDrive('D', [&](gui::Hwnd dialog) {
    // An ID of blanks alone is refused, and the focus goes back to the ID field. Both facts are
    // noted before the second OK closes the dialog.
    TypeAndOk(dialog, "   ");
    openAfterInvalid = gui::IsWindow(dialog);
    focus = gui::GetDlgCtrlID(gui::GetFocus());
    TypeAndOk(dialog, " new disk  ");
  });
  EXPECT_TRUE(openAfterInvalid);
  EXPECT_EQ(focus, res::kIdcVolumeIdField);
  ASSERT_GE(boxes_.shown().size(), 1u);
  EXPECT_EQ(boxes_.shown()[0].flags, platform::kMbIconExclamation);
  EXPECT_GE(boxes_.beeps(), 1);
  // From " new disk  " the leading space stays, the two trailing ones go, and the letters become
  // capitals.
  EXPECT_TRUE(FindVolume(App().catalog, " NEW DISK"));
}

TEST_F(CataloguingDialogsTest, TheLabelIsWrittenOnlyOnARemovableDiskWhenChangedAndTicked) {
  // Written to a plain directory, a label fails with message 1222: the
  // message tells that the label was written.
  const auto labelWrites = [this] {
    return std::count_if(
        boxes_.shown().begin(), boxes_.shown().end(),
        [](const test::ShownMessage& m) { return m.caption == "Labeling disk failed"; });
  };
  // One case writes: removable, ticked, and DISK1 changed to DISK2. Each of the others takes away
  // one condition: the ID equals the label, the box is not ticked, or the disk is fixed. Every ID
  // is new to the catalog, so no case turns into recataloguing.
  const struct {
    DriveKind kind;
    std::string label;
    bool tick;
    std::string id;
    bool shown106;
    int writes;
  } cases[] = {
      {DriveKind::kRemovable, "DISK1", true, "DISK2", true, 1},
      {DriveKind::kRemovable, "DISK3", true, "DISK3", true, 0},
      {DriveKind::kRemovable, "DISK4", false, "DISK5", true, 0},
      {DriveKind::kFixed, "DISK6", true, "DISK7", false, 0},
  };
  for (const auto& c : cases) {
    MapDrive('D', disk_.path(), c.kind, c.label);
    // Set anew for each case, because a case may have unticked the box. With the setting on, the
    // box should open ticked wherever it is visible.
    App().settings.updateLabel = true;
    // The boxes pile up over all the cases, so each case is judged by the difference and not by
    // the total.
    const auto before = labelWrites();
    bool shown106 = false;
    bool ticked = false;
    CatalogueDrive('D', [&](gui::Hwnd dialog) {
      shown106 = Visible(dialog, res::kIdcWriteLabel);
      ticked = gui::IsDlgButtonChecked(dialog, res::kIdcWriteLabel) == gui::kBstChecked;
      // Set on the fixed disk too, where the box is hidden: even a tick there must not lead to a
      // write.
      gui::CheckDlgButton(dialog, res::kIdcWriteLabel,
                          c.tick ? gui::kBstChecked : gui::kBstUnchecked);
      gui::CheckDlgButton(dialog, res::kIdcScanArchives, gui::kBstUnchecked);
      TypeAndOk(dialog, c.id);
    });
    EXPECT_EQ(shown106, c.shown106) << c.label;
    EXPECT_EQ(ticked, c.shown106) << c.label;
    EXPECT_EQ(labelWrites() - before, c.writes) << c.label;
    EXPECT_TRUE(FindVolume(App().catalog, c.id)) << c.id;
  }
}

TEST_F(CataloguingDialogsTest, CancelDuringTheArchiveScanAnsweredNoThenYes) {
  // Queued in the order of the questions: No lets the scan go on, Yes ends it.
  boxes_.Answer(platform::kIdNo);
  boxes_.Answer(platform::kIdYes);
  CatalogueDrive('D', [&](gui::Hwnd dialog) {
    // Pressed at the run's first progress text, while it is busy.
    Soon([dialog] { Press(dialog, res::kIdcCancel); });
    // The scan runs inside this call, so the press of Cancel had to be scheduled before it.
    TypeAndOk(dialog, "ZIPS");
  });
  // Ending the scan does not throw the volume away: it is in the catalog with the archives read so
  // far.
  ASSERT_TRUE(FindVolume(App().catalog, "ZIPS"));
  const Volume& zips = *App().catalog.currentVolume;
  int questions = 0;
  for (const test::ShownMessage& m : boxes_.shown())
    questions += (m.flags & 0x0Fu) == platform::kMbYesNo;
  // The single press of Cancel is expected to bring up both questions.
  EXPECT_EQ(questions, 2);
  const std::string listing = ArchiveContentsBytes(zips);
  EXPECT_NE(listing.find("ALPHA"), std::string::npos);
  EXPECT_NE(listing.find("BRAVO"), std::string::npos);
  EXPECT_EQ(listing.find("CHARLIE"), std::string::npos) << "the scan stopped after B.ZIP";
}

TEST_F(CataloguingDialogsTest, TheOptionsAreTakenAndSavedAndTheInformationFollowsDispVolInfo) {
  CatalogueDrive('D', [](gui::Hwnd dialog) {
    gui::CheckDlgButton(dialog, res::kIdcScanArchives, gui::kBstUnchecked);
    gui::CheckDlgButton(dialog, res::kIdcShowVolumeInformation, gui::kBstUnchecked);
    TypeAndOk(dialog, "NOARC");
  });
  EXPECT_TRUE(volumeInformationOwners_.empty());
  ASSERT_TRUE(FindVolume(App().catalog, "NOARC"));
  // Without a scan there is no archive listing, so the volume has no listing name.
  EXPECT_TRUE(App().catalog.currentVolume->ListingName().empty());
  EXPECT_FALSE(App().settings.scanArchives);
  // Reads the settings back from where they are stored, which shows that they were saved and not
  // only changed in memory.
  const ProgramSettings reloaded = LoadSettings(0);
  EXPECT_FALSE(reloaded.scanArchives);
  EXPECT_FALSE(reloaded.dispVolInfo);

  // The second run opens with the choices of the first, so the scan box is already unticked. The
  // information box is ticked again, and exactly one request must follow.
  CatalogueDrive('D', [](gui::Hwnd dialog) {
    EXPECT_EQ(gui::IsDlgButtonChecked(dialog, res::kIdcScanArchives), gui::kBstUnchecked);
    gui::CheckDlgButton(dialog, res::kIdcShowVolumeInformation, gui::kBstChecked);
    TypeAndOk(dialog, "WITHINFO");
  });
  ASSERT_EQ(volumeInformationOwners_.size(), 1u);
  EXPECT_NE(volumeInformationOwners_[0], 0);
}

TEST_F(CataloguingDialogsTest, TheFolderButtonCataloguesTheChosenFolderAsADrive) {
  ScriptedDirectories chooser;
  const test::TempDir folder;
  folder.WriteFile("Letters/to grandma.odt", "letter");
  chooser.answer = folder.path();
  // Built here and not through CatalogueDrive, because the folder button is pressed and not the
  // button of a drive.
  SelectDriveDialog select(App(), window_->volumeList(), {});
  std::string summary;
  Soon([&] {
    WhenShown("Catalog Disk", [&](gui::Hwnd dialog) {
      summary = gui::GetDlgItemText(dialog, res::kIdcCatalogSummary, 200);
      TypeAndOk(dialog, "LETTERS");
    });
    Press(select.handle(), res::kIdcCatalogFolder);
    // A second run starts where the first one chose.
    chooser.answer.reset();
    Press(select.handle(), res::kIdcCatalogFolder);
    Press(select.handle(), res::kIdcCancel);
  });
  select.Execute(window_->handle());
  EXPECT_EQ(summary.substr(0, 8), "1 files,");
  ASSERT_TRUE(FindVolume(App().catalog, "LETTERS"));
  EXPECT_NE(FindFile(*App().catalog.currentVolume, "to grandma.odt"), nullptr);
  ASSERT_EQ(chooser.starts.size(), 2u);
  EXPECT_EQ(chooser.starts[1], folder.path());
  // The folder has been given a drive letter of its own, and the drive table holds it as a fixed
  // drive rooted at the folder.
  const char letter = App().catalog.currentVolume->DriveLetter();
  const platform::dos::Drive* drive = platform::dos::Drives().Find(letter);
  ASSERT_NE(drive, nullptr);
  EXPECT_EQ(drive->kind, DriveKind::kFixed);
  // Asks whether both paths lead to the same directory, so a different spelling or a symbolic link
  // on the way does not matter.
  EXPECT_TRUE(fs::equivalent(drive->root, folder.path()));
}

// The program's own wiring: Add New Volume reads the drive table as it is
// now (a letter pinned since start-up gets its button) and, once the disk
// is catalogued, shows the new volume's information.
TEST_F(CataloguingDialogsTest, AddNewVolumeCataloguesAPinnedDriveAndShowsItsInformation) {
  // The link is made after the main window was opened, so Q: can have a button only if the command
  // reads the drives again.
  const fs::path pins = platform::dos::VoldexHome() / "dosdevices";
  fs::create_directories(pins);
  fs::create_directory_symlink(disk_.path(), pins / "q:");
  std::string shownCaption;
  WhenShown("Catalog : Select Drive", [&](gui::Hwnd select) {
    int button = 0;
    // Searches by label, since the test has no dialog object whose drives() it could ask. The loop
    // stops at the first match, and 0 means that none was found.
    for (int n = 0; n < res::kDriveSlots && button == 0; ++n) {
      const int id = res::kIdcFirstDriveButton + n;
      if (Visible(select, id) && Caption(gui::GetDlgItem(select, id)) == "&Q") button = id;
    }
    ASSERT_NE(button, 0) << "no button for the pinned Q:";
    WhenShown("Catalog Disk", [](gui::Hwnd dialog) { TypeAndOk(dialog, "PINNED"); });
    // Both followers are set up before the drive button is pressed, as the catalog-disk dialog
    // runs inside that Press.
    WhenShown("Volume Information - PINNED", [&](gui::Hwnd information) {
      shownCaption = Caption(information);
      Press(information, platform::kIdCancel);
    });
    Press(select, button);
    Press(select, res::kIdcCancel);
  });
  // Everything scheduled above runs inside this call, which returns once the select-drive dialog
  // is cancelled.
  Press(window_->handle(), res::kCmdAddVolume);
  EXPECT_EQ(shownCaption, "Volume Information - PINNED");
  EXPECT_TRUE(FindVolume(App().catalog, "PINNED"));
}

TEST_F(CataloguingDialogsTest, AddNewVolumeNeedsAnOpenCatalog) {
  std::string caption;
  // First the menu command with a catalog open, which reaches the dialog; then the toolbar button
  // without one, which shows a message instead.
  WhenShown("Catalog : Select Drive", [&](gui::Hwnd dialog) {
    caption = Caption(dialog);
    Press(dialog, res::kIdcCancel);
  });
  Press(window_->handle(), res::kCmdAddVolume);
  EXPECT_EQ(caption, "Catalog : Select Drive");

  App().catalog.open = false;
  Press(window_->handle(), res::kIdcAddVolume);
  ASSERT_EQ(boxes_.shown().size(), 1u);
  EXPECT_EQ(boxes_.shown()[0].text, "You must open a catalog before this function can be used !");
  EXPECT_EQ(boxes_.shown()[0].flags, platform::kMbIconExclamation);
  // Only the flag was cleared and the catalog itself stayed loaded, so the flag is set back to
  // match it.
  App().catalog.open = true;
}

}  // namespace
}  // namespace voldex
