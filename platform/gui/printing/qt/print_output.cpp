#include "platform/gui/printing/qt/print_output.h"

#include <QFile>
#include <QSaveFile>

namespace platform::gui::qt {
namespace {

// Written beside the file and moved over it at the end, so that a stopped
// job leaves the old file as it was and no part of the new one.
class FileOutputImpl : public PrintOutput {
 public:
  explicit FileOutputImpl(const std::filesystem::path& file)
      : file_(QFile::decodeName(file.c_str())) {}

  QIODevice* Open() override { return file_.open(QIODevice::WriteOnly) ? &file_ : nullptr; }
  bool Deliver(const QString&) override { return file_.commit(); }
  void Discard() override { file_.cancelWriting(); }

 private:
  QSaveFile file_;
};

}  // namespace

std::unique_ptr<PrintOutput> FileOutput(const std::filesystem::path& file) {
  return std::make_unique<FileOutputImpl>(file);
}

}  // namespace platform::gui::qt
