/*
 * Puts a list of scripted printers in place of the host's and reads back what they printed. A
 * device from OpenPrinter is the PDF printer inside a counting wrapper, which passes each call on
 * and adds to the PrinterRequests of the service object, so the counts outlast the device.
 * PageOfLines makes a page of known capacity, and PdfPageLines turns the finished PDF into text
 * through pdftotext.
 */
#include "tests/support/scripted_printers.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <sstream>
#include <utility>

#include "platform/gui/drawing/fonts.h"

namespace voldex::test {
namespace {

// The PDF printer, with every request it answers counted.
class CountingPrinter : public gui::PrinterDevice {
 public:
  // Keeps a reference to the counts of ScriptedPrinters, which must therefore outlive each device
  // it opens.
  CountingPrinter(std::unique_ptr<gui::PrinterDevice> printer, PrinterRequests& requests)
      : printer_(std::move(printer)), requests_(requests) {}

  gui::DeviceContext& dc() override { return printer_->dc(); }
  int PageHeight() const override { return printer_->PageHeight(); }
  void SetAbortProcedure(gui::AbortProcedure procedure) override {
    printer_->SetAbortProcedure([this, procedure = std::move(procedure)] {
      // Latches the first refusal: once procedure has answered false, the job is told to stop on
      // each later call too, even if procedure would then answer true.
      if (!procedure()) stopped_ = true;
      return !stopped_;
    });
  }
  int StartDocument(std::string_view documentName) override {
    ++requests_.startDocument;
    return printer_->StartDocument(documentName);
  }
  int NewPage() override {
    ++requests_.newPage;
    // Counted twice on purpose of comparison: a page asked for after the stop raises both newPage
    // and afterStop, and is still passed on.
    if (stopped_) ++requests_.afterStop;
    return printer_->NewPage();
  }
  int EndDocument() override {
    ++requests_.endDocument;
    if (stopped_) ++requests_.afterStop;
    return printer_->EndDocument();
  }

 private:
  std::unique_ptr<gui::PrinterDevice> printer_;
  PrinterRequests& requests_;
  bool stopped_ = false;
};

std::string TrimEnd(std::string line) {
  while (!line.empty() && (line.back() == ' ' || line.back() == '\r')) line.pop_back();
  return line;
}

}  // namespace

ScriptedPrinters::ScriptedPrinters() {
  gui::SetPrinterService(this);
}

ScriptedPrinters::~ScriptedPrinters() {
  // Sets no service rather than the one before, so two of these objects must not overlap in time.
  gui::SetPrinterService(nullptr);
}

std::vector<gui::InstalledPrinter> ScriptedPrinters::Printers() {
  std::vector<gui::InstalledPrinter> installed;
  for (const ScriptedPrinter& printer : printers_) {
    installed.push_back({printer.name, printer.driver, printer.port});
  }
  return installed;
}

std::unique_ptr<gui::PrinterDevice> ScriptedPrinters::OpenPrinter(std::string_view name) {
  // Names must match exactly, case included; of two printers with one name the first added is
  // opened.
  const auto printer = std::ranges::find(printers_, name, &ScriptedPrinter::name);
  if (printer == printers_.end()) return nullptr;
  return std::make_unique<CountingPrinter>(gui::OpenPdfPrinter(printer->pdf, printer->format),
                                           requests_);
}

bool ScriptedPrinters::ShowProperties(gui::Hwnd, std::string_view name) {
  if (std::ranges::find(printers_, name, &ScriptedPrinter::name) == printers_.end()) return false;
  propertiesShown_.emplace_back(name);
  return true;
}

gui::PdfPageFormat PageOfLines(const gui::Font& font, int lines) {
  const int characterHeight = gui::MeasureFont(font).height;
  // The half is an integer division: a character height of 13 gives lines of 13 + 6 = 19, so 10
  // lines make a page 190 high.
  const int height = lines * (characterHeight + characterHeight / 2);
  const int width = 612;
  return gui::PdfPageFormat{
      .dotsPerInch = 72, .page = {width, height}, .printable = {0, 0, width, height}, .font = font};
}

std::vector<std::vector<std::string>> PdfPageLines(const std::filesystem::path& pdf) {
  std::vector<std::vector<std::string>> pages;
  if (!std::filesystem::exists(pdf)) return pages;
  const std::string command = "pdftotext -layout '" + pdf.string() + "' - 2>/dev/null";
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  if (pipe == nullptr) return pages;
  std::string text;
  char buffer[4096];
  for (std::size_t read; (read = fread(buffer, 1, sizeof buffer, pipe.get())) > 0;) {
    text.append(buffer, read);
  }
  // pdftotext ends every page with a form feed.
  std::istringstream pagesText(text);
  // The form feed ends a page rather than parting two, so "A\fB\f" gives two pages, and a blank
  // page stays as an empty entry that keeps the numbering.
  for (std::string pageText; std::getline(pagesText, pageText, '\f');) {
    std::vector<std::string> lines;
    std::istringstream linesText(pageText);
    for (std::string line; std::getline(linesText, line);) {
      line = TrimEnd(std::move(line));
      // Leading blanks go as well. The search finds a character, since TrimEnd left a line that
      // ends in something other than a blank.
      if (!line.empty()) lines.push_back(line.substr(line.find_first_not_of(' ')));
    }
    pages.push_back(std::move(lines));
  }
  return pages;
}

}  // namespace voldex::test
