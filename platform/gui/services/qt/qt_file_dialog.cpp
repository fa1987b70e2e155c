#include "platform/gui/services/qt/qt_file_dialog.h"

// The open and save dialogs on Qt's own file dialog, which tests can drive
// and which looks the same on every desktop. Paths cross as DOS paths.
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QStringList>

#include <filesystem>
#include <system_error>

#include "platform/dos/dos_path.h"
#include "platform/gui/windows/qt/owner_window.h"
#include "platform/gui/windows/qt/qt_text.h"

namespace platform::gui::qt {

namespace {

// A DOS filter's patterns as Qt reads them: separated by spaces, and "*.*"
// meaning every file as it did on DOS, also those without an extension.
QString HostPatterns(const std::string& patterns) {
  QStringList hostPatterns;
  for (const QString& pattern : ToQString(patterns).split(';', Qt::SkipEmptyParts)) {
    const QString trimmed = pattern.trimmed();
    hostPatterns << (trimmed == "*.*" ? QStringLiteral("*") : trimmed);
  }
  return hostPatterns.join(' ');
}

// Qt shows the description alone (the patterns it appends are hidden).
QStringList NameFilters(const std::vector<FileFilter>& filters) {
  QStringList nameFilters;
  for (const FileFilter& filter : filters) {
    nameFilters << ToQString(filter.description) + " (" + HostPatterns(filter.patterns) + ")";
  }
  return nameFilters;
}

std::filesystem::path HostDirectory(const std::string& dosPath) {
  std::filesystem::path host;
  if (!dosPath.empty() &&
      dos::ResolveDosPath(dosPath, dos::PathUse::kExisting, host) == dos::kNoError) {
    std::error_code error;
    if (std::filesystem::is_directory(host, error)) return host;
    if (std::filesystem::is_regular_file(host, error)) return host.parent_path();
  }
  if (dos::ResolveDosPath(dos::CurrentDosDirectory(), dos::PathUse::kExisting, host) ==
      dos::kNoError) {
    return host;
  }
  return {};
}

class QtFileDialogService : public FileDialogService {
 public:
  std::optional<std::string> ChooseFile(FileDialogKind kind,
                                        const FileDialogRequest& request) override {
    QFileDialog dialog(OwnerWindow(request.owner), ToQString(request.title));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setAcceptMode(kind == FileDialogKind::kSave ? QFileDialog::AcceptSave
                                                       : QFileDialog::AcceptOpen);
    // A name that does not exist yet is a valid answer to both.
    dialog.setFileMode(QFileDialog::AnyFile);
    // DOS names match their patterns whatever the letter case.
    dialog.setFilter(dialog.filter() & ~QDir::CaseSensitive);
    const QStringList nameFilters = NameFilters(ParseFileFilters(request.filters));
    dialog.setNameFilters(nameFilters);
    if (request.filterIndex >= 1 && request.filterIndex <= nameFilters.size()) {
      dialog.selectNameFilter(nameFilters[request.filterIndex - 1]);
    }
    const std::filesystem::path directory = HostDirectory(request.initialDirectory);
    if (!directory.empty()) dialog.setDirectory(QFile::decodeName(directory.c_str()));
    if (!request.fileName.empty()) dialog.selectFile(ToQString(request.fileName));
    if (!request.defaultExtension.empty()) {
      dialog.setDefaultSuffix(ToQString(request.defaultExtension));
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
      return std::nullopt;
    }
    const QByteArray chosen = QFile::encodeName(dialog.selectedFiles().front());
    return dos::HostToDosPath(std::filesystem::path(chosen.toStdString()));
  }
};

}  // namespace

FileDialogService& QtFileDialogs() {
  static QtFileDialogService service;
  return service;
}

}  // namespace platform::gui::qt
