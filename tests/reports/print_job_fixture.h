#pragma once

#include <QApplication>

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/gui/drawing/fonts.h"
#include "platform/gui/services/common_dialogs.h"
#include "platform/gui/windows/application.h"
#include "platform/gui/windows/window.h"
#include "reports/printing/print_job.h"
#include "resources/dialogs/printing_dialogs.h"
#include "tests/gui/dialog_fixture.h"
#include "tests/support/scripted_printers.h"
#include "tests/support/test_environment.h"

namespace voldex::test {

// The text of report line n of a test listing: "Line 001" and so on.
inline std::string ReportLine(int n) {
  std::string number = std::to_string(n);
  return "Line " + std::string(3 - std::min<std::size_t>(3, number.size()), '0') + number;
}

// The lines from first to last, as they should come out on one page.
inline std::vector<std::string> ReportLines(int first, int last) {
  std::vector<std::string> lines;
  for (int n = first; n <= last; ++n) lines.push_back(ReportLine(n));
  return lines;
}

// Answers the save dialog with one path (or a cancel) and records the request.
class OneFileAnswer : public gui::FileDialogService {
 public:
  explicit OneFileAnswer(std::optional<std::string> answer) : answer_(std::move(answer)) {
    gui::SetFileDialogService(this);
  }
  ~OneFileAnswer() override { gui::SetFileDialogService(nullptr); }

  std::optional<std::string> ChooseFile(gui::FileDialogKind kind,
                                        const gui::FileDialogRequest& request) override {
    kinds.push_back(kind);
    requests.push_back(request);
    return answer_;
  }

  std::vector<gui::FileDialogKind> kinds;
  std::vector<gui::FileDialogRequest> requests;

 private:
  std::optional<std::string> answer_;
};

// A print job on the scripted printer "Laser", the default printer, whose
// pages hold 60 lines of its font; message boxes recorded, the printing
// dialogs known, and a window that owns what the job shows.
class PrintJobTest : public testing::Test {
 protected:
  static constexpr gui::Font kFont{.face = "Courier New", .height = -12};

  PrintJobTest() {
    AddPrinter("Laser", PageOfLines(kFont, 60));
    printers_.SetHostDefault("Laser");
  }
  void SetUp() override { ASSERT_TRUE(ShowModeless(owner_)); }

  void AddPrinter(const std::string& name, const gui::PdfPageFormat& format) {
    printers_.Add({.name = name, .pdf = home_.home() / (name + ".pdf"), .format = format});
  }
  std::filesystem::path PdfOf(const std::string& name) const {
    return home_.home() / (name + ".pdf");
  }

  // Prints the lines first to last of the test listing.
  static void PrintLines(int first, int last) {
    for (int n = first; n <= last; ++n) PrintLine(ReportLine(n));
  }
  bool Start() { return StartPrintJob(owner_.handle(), "Voldex"); }

  ScopedVoldexHome home_;
  ScriptedMessageBox boxes_;
  ScriptedPrinters printers_;
  ScopedDialogTemplates templates_{resources::PrintingDialogTemplates()};
  ScopedDialogTemplates ownerTemplate_{kControlsDialog};
  RecordingDialog owner_{"Controls"};
};

}  // namespace voldex::test
