#include "platform/profile/private_profile.h"

#include <algorithm>
#include <climits>
#include <filesystem>
#include <optional>
#include <vector>

#include "platform/dos/dos_file.h"
#include "platform/dos/dos_path.h"
#include "platform/dos/file_replacement.h"
#include "platform/text/ascii_case.h"
#include "platform/text/codepage.h"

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

// One stored line: its text and the line ending that followed it (empty for
// a last line without one).
struct Line {
  std::string text;
  std::string ending;
};

// Lines end at CR LF, LF or a CR alone, whichever the file uses.
std::vector<Line> SplitLines(std::string_view content) {
  std::vector<Line> lines;
  while (!content.empty()) {
    const std::size_t end = content.find_first_of(kCrLf);
    if (end == std::string_view::npos) {
      lines.push_back({std::string(content), ""});
      break;
    }
    const bool crlf = content.substr(end, 2) == kCrLf;
    const std::size_t endingLength = crlf ? 2 : 1;
    lines.push_back(
        {std::string(content.substr(0, end)), std::string(content.substr(end, endingLength))});
    content.remove_prefix(end + endingLength);
  }
  return lines;
}

// A profile file as read: its lines, without the UTF-8 byte-order mark that
// some editors put before the first one. A file with the mark holds UTF-8,
// which the values are converted from and to.
struct ProfileText {
  bool utf8 = false;
  std::vector<Line> lines;
};

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

ProfileText ParseProfile(std::string_view content) {
  const bool utf8 = content.starts_with(kUtf8Bom);
  if (utf8) content.remove_prefix(kUtf8Bom.size());
  return {utf8, SplitLines(content)};
}

// A text of the program (Windows-1252) as the file spells it, and back.
std::string ToFileText(const ProfileText& profile, std::string_view text) {
  return profile.utf8 ? Cp1252ToUtf8(text) : std::string(text);
}
std::string FromFileText(const ProfileText& profile, std::string_view text) {
  return profile.utf8 ? Utf8ToCp1252(text) : std::string(text);
}

std::string JoinLines(const ProfileText& profile) {
  std::string content(profile.utf8 ? kUtf8Bom : "");
  for (const Line& line : profile.lines) content += line.text + line.ending;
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
    if (!name || !EqualIgnoringAsciiCase(*name, section)) continue;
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
    if (entry && EqualIgnoringAsciiCase(entry->key, key)) return i;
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

// A profile file as read; nothing when the file cannot be read.
std::optional<ProfileText> ReadProfile(const std::string& dosPath) {
  std::filesystem::path host;
  if (dos::ResolveDosPath(dosPath, dos::PathUse::kExisting, host) != dos::kNoError) {
    return std::nullopt;
  }
  const std::optional<std::string> content = ReadHostFile(host);
  if (!content) return std::nullopt;
  return ParseProfile(*content);
}

}  // namespace

struct ProfileReadScope::Held {
  std::string dosPath;
  bool read = false;
  std::optional<ProfileText> profile;
  Held* outer = nullptr;
};

namespace {

ProfileReadScope::Held*& InnermostScope() {
  static ProfileReadScope::Held* innermost = nullptr;
  return innermost;
}

ProfileReadScope::Held* ScopeHolding(const std::string& dosPath) {
  for (ProfileReadScope::Held* held = InnermostScope(); held != nullptr; held = held->outer) {
    if (EqualIgnoringAsciiCase(held->dosPath, dosPath)) return held;
  }
  return nullptr;
}

std::optional<std::string> LookUpValue(std::string_view section, std::string_view key,
                                       std::string_view fileName) {
  const std::string dosPath = DosPathOf(fileName);
  ProfileReadScope::Held* held = ScopeHolding(dosPath);
  std::optional<ProfileText> unheld;
  if (held != nullptr && !held->read) {
    held->profile = ReadProfile(dosPath);
    held->read = true;
  }
  if (held == nullptr) unheld = ReadProfile(dosPath);
  const std::optional<ProfileText>& profile = held != nullptr ? held->profile : unheld;
  if (!profile) return std::nullopt;
  const std::vector<Line>& lines = profile->lines;
  const auto span = FindSection(lines, ToFileText(*profile, Trim(section)));
  if (!span) return std::nullopt;
  const auto index = FindKey(lines, *span, ToFileText(*profile, Trim(key)));
  if (!index) return std::nullopt;
  return FromFileText(*profile, EntryOf(lines[*index].text)->value);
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
  ProfileText profile = ParseProfile(content);
  std::vector<Line>& lines = profile.lines;
  const std::string ending = LineEndingOf(lines);
  const std::string fileSection = ToFileText(profile, section);
  const std::string fileKey = ToFileText(profile, key);
  const std::string fileValue = ToFileText(profile, value);

  const auto span = FindSection(lines, fileSection);
  if (!span) {
    if (!lines.empty()) {
      if (lines.back().ending.empty()) lines.back().ending = ending;
      if (!Trim(lines.back().text).empty()) lines.push_back({"", ending});
    }
    lines.push_back({"[" + fileSection + "]", ending});
    lines.push_back({fileKey + "=" + fileValue, ending});
    return JoinLines(profile);
  }

  if (const auto index = FindKey(lines, *span, fileKey)) {
    std::string& text = lines[*index].text;
    text = text.substr(0, text.find('=') + 1) + fileValue;
    return JoinLines(profile);
  }

  std::size_t insertAt = span->header + 1;
  for (std::size_t i = span->header + 1; i < span->end; ++i) {
    if (!Trim(lines[i].text).empty()) insertAt = i + 1;
  }
  if (lines[insertAt - 1].ending.empty()) lines[insertAt - 1].ending = ending;
  lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(insertAt),
               Line{fileKey + "=" + fileValue, ending});
  return JoinLines(profile);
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
    held->profile = ParseProfile(updated);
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
