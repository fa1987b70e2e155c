#pragma once

#include <filesystem>
#include <string>

#include "tests/support/command_output.h"

namespace voldex::test {

// A dBase table as dbfread (the system Python's python3-dbfread) reads
// it, an independent reader: a line "fields" with NAME:TYPE:WIDTH:DECIMALS
// of each field, a line "count N held M" with the header's record count
// and the records read up to the end mark, then one line per record with
// the repr of each value, " | " between them (texts without their trailing
// blanks, dates as datetime.date, numbers as int, blank ones as None). A
// table dbfread refuses gives "error: ..." instead.
inline std::string DbfreadReading(const std::filesystem::path& table) {
  const std::string command =
      "PYTHONIOENCODING=utf-8 /usr/bin/python3 -c '"
      "import sys, dbfread\n"
      "try:\n"
      "    table = dbfread.DBF(sys.argv[1], encoding=\"cp1252\")\n"
      "    print(\"fields\", \" \".join(f\"{f.name}:{f.type}:{f.length}:{f.decimal_count}\"\n"
      "                               for f in table.fields))\n"
      "    rows = list(table)\n"
      "    print(\"count\", table.header.numrecords, \"held\", len(rows))\n"
      "    for row in rows:\n"
      "        print(\" | \".join(repr(value) for value in row.values()))\n"
      "except Exception as error:\n"
      "    print(\"error:\", type(error).__name__, error)\n"
      "' '" +
      table.string() + "' 2>&1";
  return CommandOutput(command);
}

}  // namespace voldex::test
