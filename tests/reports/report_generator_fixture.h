#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "catalog/format/text_format.h"
#include "catalog/model/catalog.h"
#include "reports/generator/report_generator.h"
#include "tests/support/catalog_builder.h"

namespace voldex::test {

// Every line a report writes, in order.
class CollectedLines : public ReportOutput {
 public:
  void WriteLine(std::string_view line) override { lines.emplace_back(line); }
  std::vector<std::string> lines;
};

// The last lines of every report.
inline const std::vector<std::string> kReportEnd = {
    "", "Voldex/PRO Disk Catalog V3.4      ---- End of list ----", "", ""};

// The volume and file headings of the default report options
// "XYYNNYYYYYNNY": Volume, Group, Free, Files and Description; Filename,
// Size, Date and Description.
inline const std::vector<std::string> kDefaultVolumeHeading = {
    "Volume       Group     Free   Files  Description",
    "-----------  --------  -----  -----  ----------------------------------------",
};
inline const std::vector<std::string> kDefaultFileHeading = {
    "Filename      Size      Date      Description                           ",
    "------------  --------  --------  ------------------------------------  ",
};

// The parts' lines one after the other.
inline std::vector<std::string> Joined(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> lines;
  for (const std::vector<std::string>& part : parts)
    lines.insert(lines.end(), part.begin(), part.end());
  return lines;
}

// A catalog in memory at C:\TEST.CAT on 5 March 1994, dates day first, and
// the report options of the settings' default.
class ReportTest : public ::testing::Test {
 protected:
  ReportTest() {
    SetDateOrder(DateOrder::kDayFirst);
    context_.catalog = &catalog_;
    context_.reportOptions = "XYYNNYYYYYNNY";
    context_.archiveDirectory = "C:\\ARCS";
    context_.catalogPath = "C:\\TEST.CAT";
    context_.today = kTodayDosDate;
  }

  Volume& AddVolume(std::string_view id, std::int64_t freeBytes = 0, std::int64_t usedBytes = 0) {
    catalog_.volumes.push_back(MakeVolume(id, freeBytes, usedBytes));
    return *catalog_.volumes.back();
  }

  std::vector<std::string> Run(ReportKind kind, const ReportSource* source = nullptr) const {
    CollectedLines out;
    RunReport(kind, context_, source, out);
    return out.lines;
  }
  std::vector<std::string> Run(ReportKind kind, std::string_view options,
                               const ReportSource* source = nullptr) {
    context_.reportOptions = options;
    return Run(kind, source);
  }

  Catalog catalog_;
  ReportContext context_;
};

}  // namespace voldex::test
