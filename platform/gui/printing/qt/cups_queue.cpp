#include "platform/gui/printing/qt/cups_queue.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryFile>

#include <dlfcn.h>

#include <utility>
#include <vector>

namespace platform::gui::qt {
namespace {

// Qt prints on CUPS by writing a PDF file and handing it to the queue when
// painting ends, and cannot take it back; a job the user stopped must never
// come out. So the document is written here and handed on by the library
// Qt's printing itself uses, loaded by its name, only once it is whole.
struct CupsOption {
  char* name;
  char* value;
};
using PrintFileFunction = int (*)(const char* printer, const char* file, const char* title,
                                  int optionCount, CupsOption* options);

PrintFileFunction PrintFile() {
  static const PrintFileFunction function = []() -> PrintFileFunction {
    void* library = dlopen("libcups.so.2", RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) return nullptr;
    return reinterpret_cast<PrintFileFunction>(dlsym(library, "cupsPrintFile"));
  }();
  return function;
}

using Options = std::vector<std::pair<QByteArray, QByteArray>>;

Options OptionsOf(const QPrinter& settings) {
  const QPageLayout layout = settings.pageLayout();
  Options options{{"media", layout.pageSize().key().toLocal8Bit()}};
  if (settings.copyCount() > 1) {
    options.emplace_back("copies", QByteArray::number(settings.copyCount()));
  }
  const bool portrait = layout.orientation() == QPageLayout::Portrait;
  switch (settings.duplex()) {
    case QPrinter::DuplexNone:
      options.emplace_back("sides", "one-sided");
      break;
    case QPrinter::DuplexAuto:
      options.emplace_back("sides", portrait ? "two-sided-long-edge" : "two-sided-short-edge");
      break;
    case QPrinter::DuplexLongSide:
      options.emplace_back("sides", "two-sided-long-edge");
      break;
    case QPrinter::DuplexShortSide:
      options.emplace_back("sides", "two-sided-short-edge");
      break;
  }
  if (!portrait) options.emplace_back("landscape", "");
  return options;
}

class CupsQueueOutputImpl : public PrintOutput {
 public:
  explicit CupsQueueOutputImpl(const QPrinter& settings)
      // The queue, without the instance that a name may carry after "/".
      : queue_(settings.printerName().section(u'/', 0, 0).toLocal8Bit()),
        options_(OptionsOf(settings)) {}

  QIODevice* Open() override { return file_.open() ? &file_ : nullptr; }

  bool Deliver(const QString& title) override {
    file_.close();
    const PrintFileFunction printFile = PrintFile();
    if (printFile == nullptr || queue_.isEmpty()) return false;
    std::vector<CupsOption> options;
    for (auto& [name, value] : options_) options.push_back({name.data(), value.data()});
    const QByteArray path = QFile::encodeName(file_.fileName());
    return printFile(queue_.constData(), path.constData(), title.toLocal8Bit().constData(),
                     static_cast<int>(options.size()), options.data()) != 0;
  }

  void Discard() override { file_.close(); }

 private:
  QByteArray queue_;
  Options options_;
  // Removed when the output goes, handed on or not.
  QTemporaryFile file_;
};

}  // namespace

std::unique_ptr<PrintOutput> CupsQueueOutput(const QPrinter& settings) {
  return std::make_unique<CupsQueueOutputImpl>(settings);
}

}  // namespace platform::gui::qt
