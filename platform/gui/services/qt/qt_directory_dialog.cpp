#include "platform/gui/services/qt/qt_directory_dialog.h"

// The directory chooser on Qt's own file dialog, which tests can drive and
// which looks the same on every desktop. Host paths cross as they are: the
// folder chosen is any directory of the host, not one of the DOS drives.
#include <QDir>
#include <QFile>
#include <QFileDialog>

#include <system_error>

#include "platform/gui/windows/qt/owner_window.h"
#include "platform/gui/windows/qt/qt_text.h"

namespace platform::gui::qt {

namespace {

QString StartDirectory(const std::filesystem::path& start) {
  std::error_code error;
  if (!start.empty() && std::filesystem::is_directory(start, error)) {
    return QFile::decodeName(start.c_str());
  }
  return QDir::homePath();
}

class QtDirectoryDialogService : public DirectoryDialogService {
 public:
  std::optional<std::filesystem::path> ChooseDirectory(
      Hwnd owner, const std::string& title, const std::filesystem::path& start) override {
    QFileDialog dialog(OwnerWindow(owner), ToQString(title), StartDirectory(start));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    dialog.setFileMode(QFileDialog::Directory);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
      return std::nullopt;
    }
    const QByteArray chosen = QFile::encodeName(dialog.selectedFiles().front());
    return std::filesystem::path(chosen.toStdString());
  }
};

}  // namespace

DirectoryDialogService& QtDirectoryDialogs() {
  static QtDirectoryDialogService service;
  return service;
}

}  // namespace platform::gui::qt
