#include "reports/dialogs/text_file_lines.h"

#include <array>
#include <string>

namespace voldex {

namespace {

constexpr std::size_t kBlockBytes = 16 * 1024;

// Gathers the characters of one line and hands it over at its end or
// when it is full.
class LineGatherer {
 public:
  explicit LineGatherer(const std::function<void(std::string_view)>& takeLine)
      : takeLine_(takeLine) {}

  void Take(char c) {
    if (carriageReturn_) {
      carriageReturn_ = false;
      if (c == '\n') {
        End();
        return;
      }
      Append('\r');
    }
    if (c == '\r') {
      carriageReturn_ = true;
    } else if (c == '\n') {
      End();
    } else {
      Append(c);
    }
  }

  // The end of the file: a last line without its line end.
  void Finish() {
    if (carriageReturn_) Append('\r');
    carriageReturn_ = false;
    if (!line_.empty()) End();
  }

 private:
  void Append(char c) {
    if (line_.size() == kPrintLineLimit) End();
    line_.push_back(c);
  }
  void End() {
    takeLine_(line_);
    line_.clear();
  }

  const std::function<void(std::string_view)>& takeLine_;
  std::string line_;
  bool carriageReturn_ = false;
};

}  // namespace

platform::dos::DosError ForEachTextLine(platform::dos::DosFile& file,
                                        const std::function<void(std::string_view)>& takeLine) {
  LineGatherer lines(takeLine);
  std::array<char, kBlockBytes> block;
  for (;;) {
    std::size_t got = 0;
    if (const auto error = file.Read(block.data(), block.size(), got)) return error;
    for (std::size_t i = 0; i < got; ++i) lines.Take(block[i]);
    if (got < block.size()) break;
  }
  lines.Finish();
  return platform::dos::kNoError;
}

}  // namespace voldex
