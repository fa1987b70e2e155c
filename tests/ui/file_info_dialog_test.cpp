// The file information dialog over the main window: the program's dialog
// templates hold it, its texts take the program's colours, and its picture.
#include "ops/file_info/file_info_dialog.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/gui/drawing/bitmap.h"
#include "platform/gui/drawing/image_surface.h"
#include "platform/gui/drawing/window_capture.h"
#include "tests/gui/image_screenshots.h"
#include "tests/ops/file_info_volume.h"
#include "tests/ops/file_list_host.h"
#include "tests/support/scoped_time_zone.h"
#include "tests/ui/volume_dialogs_fixture.h"

namespace voldex {
namespace {

namespace gui = platform::gui;
namespace res = resources;

constexpr gui::Colour kNavy = gui::Rgb(0, 0, 128);

// Goes through the picture row by row and stops at the first pixel that equals the colour exactly.
// Blended pixels at a letter's edge do not count, and an empty picture gives false.
bool Shows(const gui::Bitmap& picture, gui::Colour colour) {
  for (int y = 0; y < picture.Height(); ++y) {
    for (int x = 0; x < picture.Width(); ++x) {
      if (picture.Pixel(x, y) == colour) return true;
    }
  }
  return false;
}

// The window standing in for the file list window is known while it lives.
struct ScopedHostTemplate {
  ScopedHostTemplate() { gui::RegisterDialogTemplates(test::kFileListHostDialog); }
  ~ScopedHostTemplate() { gui::UnregisterDialogTemplates(test::kFileListHostDialog); }
};

class FileInfoOverMainWindowTest : public test::VolumeDialogTest {
 protected:
  // Declared before host_, so the template is registered before host_ is built and withdrawn after
  // host_ is gone.
  ScopedHostTemplate hostTemplate_;
  gui::DialogWindow host_{"FileListHost"};
};

TEST_F(FileInfoOverMainWindowTest, Screenshot) {
  const test::ScopedTimeZone utc("UTC0");
  PutVolumes("home.cat", {{{.id = "PHOTOS"}, "Photos 2023"}});
  OpenWithCatalog("HOME.CAT");
  test::PhotosVolume photos;
  FileRecord& file = photos.AddLongNamedFile();
  ASSERT_TRUE(host_.Create(0));
  const gui::ListBox list(gui::GetDlgItem(host_.handle(), res::kIdcFileList));
  // The item carries the record's address, so photos has to outlive the list's use of it.
  list.AddItem(reinterpret_cast<gui::ItemData>(&file));
  list.AddItem(reinterpret_cast<gui::ItemData>(&photos.AddRootFile("README  TXT")));
  list.SetCurSel(0);

  FileInfoDialog dialog(file, 0, list.handle(), App().catalog, [](gui::Hwnd, FileRecord&) {});
  std::unique_ptr<gui::Bitmap> shot;
  std::unique_ptr<gui::Bitmap> name;
  // The pictures are taken in the callback, while the dialog is open and after its pending
  // messages have run, so that it has painted. If the callback did not run, both pointers stay
  // null and the asserts below stop the test.
  ASSERT_TRUE(InDialog(dialog, [&](gui::Hwnd shown) {
    gui::ProcessPendingMessages();
    shot = gui::CaptureWindow(shown);
    // The name's control is captured alone, so navy elsewhere in the dialog cannot satisfy the
    // colour check.
    name = gui::CaptureWindow(gui::GetDlgItem(shown, res::kIdcFileName));
  }));
  ASSERT_NE(shot, nullptr);
  ASSERT_NE(name, nullptr);
  test::SaveScreenshot(gui::ImageSurface(*shot), "FileInfo");
  EXPECT_TRUE(Shows(*name, kNavy)) << "the program's colour of the texts it fills in";
  EXPECT_GT(shot->Width(), 300);
}

}  // namespace
}  // namespace voldex
