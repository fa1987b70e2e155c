#pragma once

#include "reports/generator/report_writer.h"

namespace voldex {

// The four reports of the report menu over the in-group volumes, with
// statistics when the options ask for them.
void WriteVolumeSummary(ReportWriter& writer);   // kind 1
void WriteVolumeContents(ReportWriter& writer);  // kind 2
void WriteAllFilesSorted(ReportWriter& writer);  // kind 3
void WriteDuplicateFiles(ReportWriter& writer);  // kind 4

}  // namespace voldex
