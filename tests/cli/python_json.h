#pragma once

#include <string>
#include <string_view>

#include "tests/support/command_output.h"
#include "tests/support/temp_dir.h"

namespace voldex::cli {

// The JSON lines as Python's json module reads them, an independent parser:
// one line per object, its members in order as key=repr(value), so that a
// string ('5') and a number (5) differ. A line that does not parse ends
// the reading with "error: ..." instead.
inline std::string PythonReading(std::string_view jsonLines) {
  const test::TempDir dir;
  const std::filesystem::path file = dir.WriteFile("lines.json", jsonLines);
  const std::string command =
      "PYTHONIOENCODING=utf-8 python3 -c '"
      "import json, sys\n"
      "for line in open(sys.argv[1], encoding=\"utf-8\", newline=\"\\n\"):\n"
      "    try:\n"
      "        members = json.loads(line)\n"
      "    except ValueError as error:\n"
      "        print(\"error:\", error)\n"
      "        break\n"
      "    print(\" \".join(f\"{k}={v!r}\" for k, v in members.items()))\n"
      "' '" +
      file.string() + "' 2>&1";
  return test::CommandOutput(command);
}

}  // namespace voldex::cli
