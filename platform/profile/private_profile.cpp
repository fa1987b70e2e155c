#include "platform/profile/private_profile.h"

#include <algorithm>
#include <climits>
#include <filesystem>
#include <optional>
#include <vector>

#include "platform/dos/dos_file.h"
#include "platform/dos/dos_path.h"
#include "platform/dos/file_replacement.h"

namespace platform::profile {
namespace {

constexpr std::string_view kBlanks = " \t";
constexpr std::string_view kCrLf = "\r\n";

std::string_view Trim(std::string_view text) {
  const std::size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  const std::size_t last = text.find_last_not_of(kBlanks);
  return text.substr(first, last - first + 1);
}

char LowerAscii(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
  }
  return true;
}

// One stored line: its text and the line ending that followed it (empty for
// a last line without one).
struct Line {
  std::string text;
  std::string ending;
};

std::vector<Line> SplitLines(std::string_view content) {
  std::vector<Line> lines;
  while (!content.empty()) {
    const std::size_t newline = content.find('\n');
    if (newline == std::string_view::npos) {
      lines.push_back({std::string(content), ""});
      break;
    }
    const bool crlf = newline > 0 && content[newline - 1] == '\r';
    const std::size_t textLength = crlf ? newline - 1 : newline;
    lines.push_back({std::string(content.substr(0, textLength)), crlf ? "\r\n" : "\n"});
    content.remove_prefix(newline + 1);
  }
  return lines;
}

std::string JoinLines(const std::vector<Line>& lines) {
  std::string content;
  for (const Line& line : lines) content += line.text + line.ending;
  return content;
}

// New lines follow the file's own convention; a new file gets CR LF.
std::string LineEndingOf(const std::vector<Line>& lines) {
  for (const Line& line : lines) {
    if (!line.ending.empty()) return line.ending;
  }
  return std::string(kCrLf);
}

// The name of a "[name]" line; a line without the closing bracket names the
// rest of the line.
std::optional<std::string_view> SectionName(std::string_view text) {
  const std::string_view line = Trim(text);
  if (line.empty() || line.front() != '[') return std::nullopt;
  const std::string_view inside = line.substr(1);
  return Trim(inside.substr(0, inside.find(']')));
}

struct Entry {
  std::string_view key;
  std::string_view value;
};

// The key and value of a "key=value" line; comments, section lines and lines
// without "=" carry none.
std::optional<Entry> EntryOf(std::string_view text) {
  const std::string_view line = Trim(text);
  if (line.empty() || line.front() == ';' || line.front() == '[') return std::nullopt;
  const std::size_t equals = line.find('=');
  if (equals == std::string_view::npos) return std::nullopt;
  const std::string_view key = Trim(line.substr(0, equals));
  if (key.empty()) return std::nullopt;
  return Entry{key, Trim(line.substr(equals + 1))};
}

// Where a section's lines lie: the index of its header and one past its last
// line. The first section of that name wins, so reads and writes agree.
struct SectionSpan {
  std::size_t header;
  std::size_t end;
};

std::optional<SectionSpan> FindSection(const std::vector<Line>& lines, std::string_view section) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const auto name = SectionName(lines[i].text);
    if (!name || !EqualsIgnoringCase(*name, section)) continue;
    std::size_t end = i + 1;
    while (end < lines.size() && !SectionName(lines[end].text)) ++end;
    return SectionSpan{i, end};
  }
  return std::nullopt;
}

std::optional<std::size_t> FindKey(const std::vector<Line>& lines, SectionSpan span,
                                   std::string_view key) {
  for (std::size_t i = span.header + 1; i < span.end; ++i) {
    const auto entry = EntryOf(lines[i].text);
    if (entry && EqualsIgnoringCase(entry->key, key)) return i;
  }
  return std::nullopt;
}

std::string DosPathOf(std::string_view fileName) {
  if (fileName.find_first_of("\\/:") != std::string_view::npos) return std::string(fileName);
  return WindowsDirectory() + "\\" + std::string(fileName);
}

// Through the DOS file layer, which refuses a FIFO or a device at once
// instead of waiting on it.
std::optional<std::string> ReadHostFile(const std::filesystem::path& path) {
  dos::DosFile file;
  std::int64_t size = 0;
  if (file.OpenHost(path, dos::OpenMode::kRead) != dos::kNoError ||
      file.Size(size) != dos::kNoError) {
    return std::nullopt;
  }
  std::string content(static_cast<std::size_t>(size), '\0');
  std::size_t bytesRead = 0;
  if (file.Read(content.data(), content.size(), bytesRead) != dos::kNoError) return std::nullopt;
  content.resize(bytesRead);
  return content;
}

// The lines of a profile file; empty when the file cannot be read.
std::optional<std::vector<Line>> ReadProfileLines(const std::string& dosPath) {
  std::filesystem::path host;
  if (dos::ResolveDosPath(dosPath, dos::PathUse::kExisting, host) != dos::kNoError) {
    return std::nullopt;
  }
  const std::optional<std::string> content = ReadHostFile(host);
  if (!content) return std::nullopt;
  return SplitLines(*content);
}

}  // namespace

struct ProfileReadScope::Held {
  std::string dosPath;
  bool read = false;
  std::optional<std::vector<Line>> lines;
  Held* outer = nullptr;
};

namespace {

ProfileReadScope::Held*& InnermostScope() {
  static ProfileReadScope::Held* innermost = nullptr;
  return innermost;
}

ProfileReadScope::Held* ScopeHolding(const std::string& dosPath) {
  for (ProfileReadScope::Held* held = InnermostScope(); held != nullptr; held = held->outer) {
    if (EqualsIgnoringCase(held->dosPath, dosPath)) return held;
  }
  return nullptr;
}

std::optional<std::string> LookUpValue(std::string_view section, std::string_view key,
                                       std::string_view fileName) {
  const std::string dosPath = DosPathOf(fileName);
  ProfileReadScope::Held* held = ScopeHolding(dosPath);
  std::optional<std::vector<Line>> unheld;
  if (held != nullptr && !held->read) {
    held->lines = ReadProfileLines(dosPath);
    held->read = true;
  }
  if (held == nullptr) unheld = ReadProfileLines(dosPath);
  const std::optional<std::vector<Line>>& lines = held != nullptr ? held->lines : unheld;
  if (!lines) return std::nullopt;
  const auto span = FindSection(*lines, Trim(section));
  if (!span) return std::nullopt;
  const auto index = FindKey(*lines, *span, Trim(key));
  if (!index) return std::nullopt;
  return std::string(EntryOf((*lines)[*index].text)->value);
}

int ParseLeadingInt(std::string_view text) {
  std::size_t pos = text.find_first_not_of(kBlanks);
  if (pos == std::string_view::npos) return 0;
  const bool negative = text[pos] == '-';
  if (negative) ++pos;
  long long magnitude = 0;
  const long long limit = negative ? -static_cast<long long>(INT_MIN) : INT_MAX;
  for (; pos < text.size() && text[pos] >= '0' && text[pos] <= '9'; ++pos) {
    magnitude = std::min(limit, magnitude * 10 + (text[pos] - '0'));
  }
  return static_cast<int>(negative ? -magnitude : magnitude);
}

bool BreaksLine(std::string_view text) {
  return text.find_first_of("\r\n") != std::string::npos;
}

bool IsWritableSection(std::string_view section) {
  return !section.empty() && !BreaksLine(section) && section.find(']') == std::string_view::npos;
}

bool IsWritableKey(std::string_view key) {
  return !key.empty() && !BreaksLine(key) && key.find('=') == std::string_view::npos &&
         key.front() != ';' && key.front() != '[';
}

// The file's contents with the key set: its own line when it exists, else a
// new line after the section's last non-blank line, else a new section.
std::string WithKeySet(std::string_view content, std::string_view section, std::string_view key,
                       std::string_view value) {
  std::vector<Line> lines = SplitLines(content);
  const std::string ending = LineEndingOf(lines);
  const std::string entry = std::string(key) + "=" + std::string(value);

  const auto span = FindSection(lines, section);
  if (!span) {
    if (!lines.empty()) {
      if (lines.back().ending.empty()) lines.back().ending = ending;
      if (!Trim(lines.back().text).empty()) lines.push_back({"", ending});
    }
    lines.push_back({"[" + std::string(section) + "]", ending});
    lines.push_back({entry, ending});
    return JoinLines(lines);
  }

  if (const auto index = FindKey(lines, *span, key)) {
    std::string& text = lines[*index].text;
    text = text.substr(0, text.find('=') + 1) + std::string(value);
    return JoinLines(lines);
  }

  std::size_t insertAt = span->header + 1;
  for (std::size_t i = span->header + 1; i < span->end; ++i) {
    if (!Trim(lines[i].text).empty()) insertAt = i + 1;
  }
  if (lines[insertAt - 1].ending.empty()) lines[insertAt - 1].ending = ending;
  lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(insertAt), Line{entry, ending});
  return JoinLines(lines);
}

// Readers see the old file or the new one, never half.
bool ReplaceHostFile(const std::filesystem::path& path, std::string_view bytes) {
  dos::FileReplacement replacement;
  return replacement.Begin(path) == dos::kNoError &&
         replacement.file().Write(bytes.data(), bytes.size()) == dos::kNoError &&
         replacement.Commit() == dos::kNoError;
}

}  // namespace

std::string GetPrivateProfileString(std::string_view section, std::string_view key,
                                    std::string_view defaultValue, std::size_t maxChars,
                                    std::string_view fileName) {
  const auto value = LookUpValue(section, key, fileName);
  const std::string_view text = value ? std::string_view(*value) : defaultValue;
  return std::string(text.substr(0, maxChars));
}

int GetPrivateProfileInt(std::string_view section, std::string_view key, int defaultValue,
                         std::string_view fileName) {
  const auto value = LookUpValue(section, key, fileName);
  return value ? ParseLeadingInt(*value) : defaultValue;
}

bool WritePrivateProfileString(std::string_view section, std::string_view key,
                               std::string_view value, std::string_view fileName) {
  section = Trim(section);
  key = Trim(key);
  if (!IsWritableSection(section) || !IsWritableKey(key) || BreaksLine(value)) return false;

  const std::string dosPath = DosPathOf(fileName);
  std::filesystem::path host;
  if (dos::ResolveDosPath(dosPath, dos::PathUse::kMayBeCreated, host) != dos::kNoError) {
    return false;
  }
  std::error_code ignored;
  const bool exists = std::filesystem::exists(host, ignored);
  const auto old = ReadHostFile(host);
  if (exists && !old) return false;
  const std::string updated = WithKeySet(old.value_or(""), section, key, value);
  if (old && updated == *old) return true;
  if (!ReplaceHostFile(host, updated)) return false;
  if (ProfileReadScope::Held* held = ScopeHolding(dosPath)) {
    held->lines = SplitLines(updated);
    held->read = true;
  }
  return true;
}

std::string WindowsDirectory() {
  return "C:\\WINDOWS";
}

ProfileReadScope::ProfileReadScope(std::string_view fileName)
    : held_(std::make_unique<Held>(
          Held{DosPathOf(fileName), false, std::nullopt, InnermostScope()})) {
  InnermostScope() = held_.get();
}

ProfileReadScope::~ProfileReadScope() {
  InnermostScope() = held_->outer;
}

}  // namespace platform::profile
