#include "reports/dialogs/report_delivery.h"

#include <string>

#include "ops/associations/run_command_line.h"
#include "platform/dos/dos_file.h"
#include "platform/dos/dos_path.h"
#include "platform/gui/windows/application.h"
#include "platform/shell/message_box.h"
#include "reports/dialogs/plain_output_file.h"
#include "reports/dialogs/text_file_lines.h"
#include "reports/generator/dos_file_report_output.h"
#include "reports/printing/print_job.h"

namespace voldex {

namespace {

namespace dos = platform::dos;
namespace gui = platform::gui;

constexpr std::string_view kPrintDocument = "Voldex";

enum class Written {
  kNothing,     // the file was not opened: it is as it was
  kIncomplete,  // opened, but a write failed on the way
  kWhole,
};

void ShowError(gui::Hwnd owner, const std::string& text) {
  platform::MessageBeep();
  platform::MessageBox(owner, text, "Error", platform::kMbOk | platform::kMbIconExclamation);
}

// Opens the file of the current directory at its end, or, when it is not
// there (or not asked for), anew. Any other failure to append leaves the
// file alone rather than replace what it holds.
dos::DosError OpenOutput(dos::DosFile& file, std::string_view name, bool append) {
  if (append) {
    dos::DosError error = file.Open(name, dos::OpenMode::kWrite);
    if (error == dos::kNoError) error = file.Seek(0, dos::SeekOrigin::kEnd);
    if (error != dos::kFileNotFound) return error;
  }
  return file.Create(name);
}

Written WriteReportFile(gui::Hwnd owner, std::string_view name, bool append,
                        const ReportRequest& request) {
  if (!AcceptOutputName(owner, name)) return Written::kNothing;
  dos::DosFile file;
  if (OpenOutput(file, name, append) != dos::kNoError) {
    ShowError(owner, "Unable to write file " + std::string(name) + " !");
    return Written::kNothing;
  }
  gui::ShowBusyCursor();
  dos::DosError error = dos::kNoError;
  {
    DosFileReportOutput out(file);
    RunReport(request.kind, *request.context, request.source, out);
    error = out.Flush();
  }
  const dos::DosError closed = file.Close();
  gui::ShowArrowCursor();
  if (error != dos::kNoError || closed != dos::kNoError) {
    ShowError(owner, "An error occurred while writing file " + std::string(name) +
                         " ; the report is not complete.");
    return Written::kIncomplete;
  }
  return Written::kWhole;
}

// The listing's full DOS path, so that the editor opens the very file
// written whatever letter case its name has on the host.
std::string ListingPath() {
  std::string path = dos::CurrentDosDirectory();
  if (!path.empty() && path.back() != '\\') path.push_back('\\');
  return path + std::string(kListingName);
}

void PrintFile(gui::Hwnd owner) {
  dos::DosFile file;
  if (file.Open(kPrintFileName, dos::OpenMode::kRead) != dos::kNoError) return;
  if (!StartPrintJob(owner, kPrintDocument)) return;
  // A read that fails ends the listing where it stopped; the job still ends.
  static_cast<void>(ForEachTextLine(file, [](std::string_view line) { PrintLine(line); }));
  EndPrintJob();
}

}  // namespace

void DeliverReport(gui::Hwnd owner, const PrintOptions& options, const ReportRequest& request,
                   std::string_view editor) {
  if (options.toFile) {
    // Even a listing cut short by an error is worth a look.
    if (WriteReportFile(owner, kListingName, options.append, request) != Written::kNothing &&
        options.edit) {
      OpenInEditor(owner, editor, ListingPath());
    }
    return;
  }
  const Written written = WriteReportFile(owner, kPrintFileName, false, request);
  if (written == Written::kNothing) return;
  if (written == Written::kWhole) PrintFile(owner);
  // The print file lives only while a report goes to the printer.
  static_cast<void>(dos::DeleteFile(kPrintFileName));
}

}  // namespace voldex
