// Pictures of the file list window in each mode, drawn from real
// catalogs, for people to look at: VOLDEX_SCREENSHOTS=DIR writes
// DIR/FILES.png (mode 1, long names, tags, descriptions) and
// FILES_mode2.png, FILES_mode4.png and FILES_mode0.png.
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/gui/windows/qt/qt_windows.h"
#include "platform/gui/windows/window_geometry.h"
#include "platform/shell/message_box.h"
#include "tests/ui/file_list_fixture.h"

namespace voldex {
namespace {

namespace gui = platform::gui;
namespace res = resources;

class FileListScreenshotTest : public test::FileListTest {
 protected:
  void SetUp() override {
    const char* directory = std::getenv("VOLDEX_SCREENSHOTS");
    if (directory == nullptr || *directory == '\0') GTEST_SKIP() << "VOLDEX_SCREENSHOTS is not set";
    directory_ = directory;
    CataloguePhotos();
  }

  // The window at a size that shows every column, with its menu bar and,
  // in a strip above it, its caption, which the desktop would draw.
  void Shoot(const std::string& name) {
    gui::MoveWindow(App().fileListWindow, 0, 0, 720, 380, true);
    gui::ProcessPendingMessages();
    const QPixmap frame = gui::qt::FrameWidget(App().fileListWindow)->grab();
    QImage picture(frame.width(), frame.height() + kCaptionHeight, QImage::Format_RGB32);
    picture.fill(QColor(0, 0, 128));
    QPainter painter(&picture);
    painter.setPen(Qt::white);
    painter.drawText(QRect(6, 0, frame.width() - 12, kCaptionHeight), Qt::AlignVCenter,
                     QString::fromLatin1(Caption()));
    painter.drawPixmap(0, kCaptionHeight, frame);
    painter.end();
    std::filesystem::create_directories(directory_);
    EXPECT_TRUE(picture.save(QString::fromStdString((directory_ / (name + ".png")).string())))
        << name;
  }

  static constexpr int kCaptionHeight = 20;

  std::filesystem::path directory_;
};

TEST_F(FileListScreenshotTest, EachMode) {
  ShowFilesOf("PHOTOS");
  // A tagged file, and the current item on another with a long name.
  FileCommand(res::kCmdTagFile);
  SelectFile(3);
  FileCommand(res::kCmdTagFile);
  Shoot("FILES");

  // The files of a directory with a long name, their paths shown.
  Volume& photos = VolumeWithId("PHOTOS");
  for (DirectoryRecord* d = photos.firstDirectory; d != nullptr; d = d->next) {
    if (WholeDirectoryPath(*d) == "Holiday Photos 2024") window_->ShowDirectoryFiles(photos, *d);
  }
  FileCommand(res::kCmdAlternateDisplay);
  Shoot("FILES_mode2");

  // Tagged files of both volumes: the 16-bit one keeps its look.
  ShowFilesOf("DISK1");
  SelectFile(3);
  FileCommand(res::kCmdTagFile);
  FileCommand(res::kCmdAlternateDisplay);
  MainCommand(res::kCmdTaggedFiles);
  Shoot("FILES_mode4");

  ShowFilesOf("DISK1");
  boxes_.Answer(platform::kIdOk);
  MainCommand(res::kIdcErase);
  Shoot("FILES_mode0");
}

}  // namespace
}  // namespace voldex
