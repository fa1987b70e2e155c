#pragma once

#include <string_view>

namespace voldex {

// The columns and sections the report-option string turns on (positions 1
// to 12; the filler at position 0 is never read).
struct ReportColumns {
  bool statistics = false;         // 1
  bool group = false;              // 2
  bool location = false;           // 3
  bool owner = false;              // 4
  bool freeSpace = false;          // 5
  bool fileCount = false;          // 6
  bool volumeDescription = false;  // 7
  bool size = false;               // 8
  bool date = false;               // 9
  bool volume = false;             // 10
  bool directory = false;          // 11
  bool fileDescription = false;    // 12
};

ReportColumns ColumnsOf(std::string_view reportOptions);

}  // namespace voldex
