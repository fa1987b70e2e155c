#pragma once

#include <string_view>

#include "platform/gui/gui_types.h"
#include "reports/generator/report_generator.h"
#include "settings/print_options.h"

namespace voldex {

// The report listing and the print file, both in the current directory.
inline constexpr std::string_view kListingName = "VOLDEX.LST";
inline constexpr std::string_view kPrintFileName = "~~VOLDEX.TMP";

// A report to deliver: its kind, what it reads, and for kinds 5 to 7 the
// window it lists (nullptr for the others).
struct ReportRequest {
  ReportKind kind = ReportKind::kVolumeSummary;
  const ReportContext* context = nullptr;
  const ReportSource* source = nullptr;
};

// Writes the report where the options send it. To the file: VOLDEX.LST,
// appended to when asked and there, created anew otherwise, then shown in
// the editor when asked. To the printer: written to ~~VOLDEX.TMP, printed
// from there line by line through the print job "Voldex", and deleted
// whether or not the job could start. What fails on the way is told to the
// user, with owner as the boxes' owner.
void DeliverReport(platform::gui::Hwnd owner, const PrintOptions& options,
                   const ReportRequest& request, std::string_view editor);

}  // namespace voldex
