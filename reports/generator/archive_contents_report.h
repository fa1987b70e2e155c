#pragma once

#include "reports/generator/report_writer.h"

namespace voldex {

// Kind 8: every archive member of the in-group volumes that have an archive
// contents file, volume by volume, read from the files in blocks of 15,000
// bytes. A file that cannot be opened is named in the report, which goes on.
void WriteAllArchiveContents(ReportWriter& writer);

}  // namespace voldex
