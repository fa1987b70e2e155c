#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gui/printing/pdf_printer.h"
#include "platform/gui/printing/printers.h"

namespace voldex::test {

namespace gui = platform::gui;

// A printer of the script: the documents it prints go into its PDF file.
struct ScriptedPrinter {
  std::string name{};
  std::filesystem::path pdf{};
  gui::PdfPageFormat format{};
  std::string driver{gui::kCupsDriver};
  std::string port{gui::kCupsPort};
};

// What the print job asked of the printers, in order.
struct PrinterRequests {
  int startDocument = 0;
  int newPage = 0;
  int endDocument = 0;
  // NewPage and EndDocument sent once the job was stopped.
  int afterStop = 0;
};

// Stands in for the host's printers while it lives: no CUPS, and each
// printer prints into its own PDF file. Counts the printing requests and
// records the properties dialogs asked for.
class ScriptedPrinters : public gui::PrinterService {
 public:
  ScriptedPrinters();
  ~ScriptedPrinters() override;
  ScriptedPrinters(const ScriptedPrinters&) = delete;
  ScriptedPrinters& operator=(const ScriptedPrinters&) = delete;

  void Add(ScriptedPrinter printer) { printers_.push_back(std::move(printer)); }
  // Takes the printer off the host, as when it was deleted meanwhile.
  void Remove(std::string_view name) {
    std::erase_if(printers_, [name](const ScriptedPrinter& p) { return p.name == name; });
  }
  void SetHostDefault(std::string name) { hostDefault_ = std::move(name); }

  const PrinterRequests& requests() const { return requests_; }
  const std::vector<std::string>& propertiesShown() const { return propertiesShown_; }

  std::vector<gui::InstalledPrinter> Printers() override;
  std::string HostDefaultPrinter() override { return hostDefault_; }
  std::unique_ptr<gui::PrinterDevice> OpenPrinter(std::string_view name) override;
  bool ShowProperties(gui::Hwnd owner, std::string_view name) override;

 private:
  std::vector<ScriptedPrinter> printers_;
  std::string hostDefault_;
  PrinterRequests requests_;
  std::vector<std::string> propertiesShown_;
};

// A test page: 72 dots per inch, so that device units are PDF points, no
// margins, and as high as the given number of lines of the font, each of
// the print job's line height (one and a half times the character height).
gui::PdfPageFormat PageOfLines(const gui::Font& font, int lines);

// The text of each page of a PDF file as pdftotext lays it out, without its
// blank lines and with the blanks at the ends of lines taken off; nothing
// when the file is not there.
std::vector<std::vector<std::string>> PdfPageLines(const std::filesystem::path& pdf);

}  // namespace voldex::test
