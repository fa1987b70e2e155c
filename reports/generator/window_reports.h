#pragma once

#include "reports/generator/report_generator.h"
#include "reports/generator/report_writer.h"

namespace voldex {

// The three reports of what a window lists, each under the window's
// caption, without statistics. Entries without an item are passed over.
void WriteArchiveContents(ReportWriter& writer, const ReportSource& source);       // kind 5
void WriteSelectedArchiveFiles(ReportWriter& writer, const ReportSource& source);  // kind 6
void WriteSelectedFiles(ReportWriter& writer, const ReportSource& source);         // kind 7

}  // namespace voldex
