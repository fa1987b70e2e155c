/*
 * Reads a help book from text into a list of topics and answers lookups, index searches and an
 * HTML export from it. Parse goes through the text once, line by line: directives before the first
 * @topic describe the book, and what follows a @topic belongs to that topic. It checks that
 * context numbers are unique and that the contents topic exists, and the other methods build on
 * this. The index is not stored but gathered from the topics' keywords at each call.
 */
#include "platform/gui/services/help_book.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>

#include "platform/text/ascii_case.h"

namespace platform::gui {
namespace {

constexpr std::string_view kSpaces = " \t";

std::string_view Trim(std::string_view text) {
  const std::size_t first = text.find_first_not_of(kSpaces);
  if (first == std::string_view::npos) return {};
  const std::size_t last = text.find_last_not_of(kSpaces);
  return text.substr(first, last - first + 1);
}

// Splits "@name rest" into the name (with its @) and the trimmed rest.
void SplitDirective(std::string_view line, std::string_view& name, std::string_view& rest) {
  // Without a blank the position is npos, and substr then takes the whole line as the name.
  const std::size_t space = line.find_first_of(kSpaces);
  name = line.substr(0, space);
  rest = space == std::string_view::npos ? std::string_view() : Trim(line.substr(space));
}

// The number must fill the whole text: "12x", "-1" and "4294967296", which is too large for 32
// bits, all give nothing.
std::optional<std::uint32_t> ParseContext(std::string_view text) {
  std::uint32_t value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
  return value;
}

// Tries the text at the start of the keyword and after each space. For "file manager" these are
// positions 0 and 5, so "man" matches, and so does "file man", since the comparison runs on past
// the space.
bool KeywordMatches(std::string_view keyword, std::string_view text) {
  for (std::size_t start = 0; start < keyword.size();) {
    if (StartsWithIgnoringAsciiCase(keyword.substr(start), text)) return true;
    const std::size_t space = keyword.find(' ', start);
    if (space == std::string_view::npos) break;
    start = space + 1;
  }
  return false;
}

// Quotes are escaped as well, so the result fits into an attribute value as well as into text.
std::string EscapeHtml(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    switch (c) {
      case '&':
        escaped += "&amp;";
        break;
      case '<':
        escaped += "&lt;";
        break;
      case '>':
        escaped += "&gt;";
        break;
      case '"':
        escaped += "&quot;";
        break;
      default:
        escaped += c;
    }
  }
  return escaped;
}

std::string TopicLink(const HelpTopic& topic) {
  return "<a href=\"#" + std::to_string(topic.context) + "\">" + EscapeHtml(topic.title) + "</a>";
}

// The result is the same each time; error may be null when the caller does not want the reason.
bool Fail(std::string* error, std::size_t line, std::string_view why) {
  if (error != nullptr) *error = "line " + std::to_string(line) + ": " + std::string(why);
  return false;
}

}  // namespace

std::optional<HelpBook> HelpBook::Parse(std::string_view text, std::string* error) {
  HelpBook book;
  std::optional<std::uint32_t> contents;
  std::size_t contentsLine = 0;
  std::size_t lineNumber = 0;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // The last line may lack its line feed; then the whole rest is consumed, which ends the loop.
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    ++lineNumber;
    if (line.ends_with('\r')) line.remove_suffix(1);

    // Fetched anew for each line, because adding a topic can move the others in memory.
    HelpTopic* topic = book.topics_.empty() ? nullptr : &book.topics_.back();
    if (!line.starts_with('@')) {
      // Inside a topic, lines are kept as they are, blank ones and those starting with # included.
      // Before the first topic, blank lines and # lines are skipped and other text is an error.
      if (topic != nullptr) {
        topic->html.append(line).push_back('\n');
      } else if (!Trim(line).empty() && !line.starts_with('#')) {
        Fail(error, lineNumber, "text before the first @topic");
        return std::nullopt;
      }
      continue;
    }
    std::string_view name;
    std::string_view rest;
    SplitDirective(line, name, rest);
    if (name == "@topic") {
      // The context ends at the first blank and the title is all that follows: "@topic 1100
      // Copying files" gives 1100 and "Copying files".
      const std::size_t space = rest.find_first_of(kSpaces);
      const std::optional<std::uint32_t> context = ParseContext(rest.substr(0, space));
      const std::string_view title =
          space == std::string_view::npos ? std::string_view() : Trim(rest.substr(space));
      if (!context) {
        Fail(error, lineNumber, "@topic needs a context number");
        return std::nullopt;
      }
      if (title.empty()) {
        Fail(error, lineNumber, "@topic needs a title");
        return std::nullopt;
      }
      // Find returns the first match and the exported page uses the number as an id, so a second
      // topic with this number could not be reached.
      if (book.Find(*context) != nullptr) {
        Fail(error, lineNumber, "a second topic " + std::to_string(*context));
        return std::nullopt;
      }
      book.topics_.push_back({*context, std::string(title), {}, {}});
    } else if (name == "@keywords" && topic != nullptr) {
      // Empty pieces are dropped, so "copy; move;;" adds two keywords. A further @keywords line in
      // the same topic adds to the list.
      while (!rest.empty()) {
        const std::size_t semicolon = rest.find(';');
        const std::string_view keyword = Trim(rest.substr(0, semicolon));
        if (!keyword.empty()) topic->keywords.emplace_back(keyword);
        rest.remove_prefix(semicolon == std::string_view::npos ? rest.size() : semicolon + 1);
      }
    } else if (name == "@title" && topic == nullptr) {
      book.title_ = rest;
    } else if (name == "@contents" && topic == nullptr) {
      // The topic it names comes later in the text, so whether it exists is checked after the
      // loop; the line number is kept for that message.
      contents = ParseContext(rest);
      contentsLine = lineNumber;
      if (!contents) {
        Fail(error, lineNumber, "@contents needs a context number");
        return std::nullopt;
      }
    } else {
      // Unknown directives end here, as do known ones in the wrong place, such as @title after a
      // topic. A topic's own text therefore cannot have a line that starts with @.
      Fail(error, lineNumber, std::string(name) + " does not belong here");
      return std::nullopt;
    }
  }
  if (book.topics_.empty()) {
    if (error != nullptr) *error = "the book has no topic";
    return std::nullopt;
  }
  if (contents && book.Find(*contents) == nullptr) {
    Fail(error, contentsLine, "@contents names no topic of the book");
    return std::nullopt;
  }
  // Without @contents the first topic serves; the check above has made sure that there is one.
  book.contents_ = contents.value_or(book.topics_.front().context);
  return book;
}

std::optional<HelpBook> HelpBook::Load(const std::filesystem::path& file, std::string* error) {
  // Read as bytes; Parse deals with the line ends itself.
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    if (error != nullptr) *error = "cannot read " + file.string();
    return std::nullopt;
  }
  std::ostringstream text;
  text << in.rdbuf();
  return Parse(text.str(), error);
}

// The pointer leads into the book's own list, so it must not be used after the book is gone.
const HelpTopic* HelpBook::Find(std::uint32_t context) const {
  const auto found = std::ranges::find(topics_, context, &HelpTopic::context);
  return found == topics_.end() ? nullptr : &*found;
}

const HelpTopic& HelpBook::Contents() const {
  // Parse accepts a book only when contents_ names one of its topics, so Find does not answer null
  // for a parsed book.
  return *Find(contents_);
}

std::vector<HelpIndexEntry> HelpBook::Index() const {
  std::vector<HelpIndexEntry> index;
  for (const HelpTopic& topic : topics_) {
    for (const std::string& keyword : topic.keywords) index.push_back({keyword, topic.context});
  }
  // Stable, so that entries with the same keyword stay in the order of the book.
  std::ranges::stable_sort(index, [](const HelpIndexEntry& a, const HelpIndexEntry& b) {
    return LessIgnoringAsciiCase(a.keyword, b.keyword);
  });
  return index;
}

std::vector<HelpIndexEntry> HelpBook::SearchIndex(std::string_view text) const {
  text = Trim(text);
  std::vector<HelpIndexEntry> found = Index();
  std::erase_if(
      found, [text](const HelpIndexEntry& entry) { return !KeywordMatches(entry.keyword, text); });
  return found;
}

std::vector<const HelpTopic*> HelpBook::TopicsForKeyword(std::string_view keyword) const {
  keyword = Trim(keyword);
  std::vector<const HelpTopic*> found;
  for (const HelpTopic& topic : topics_) {
    // Asked once per topic, so a topic that lists the keyword twice still appears once.
    if (std::ranges::any_of(topic.keywords, [keyword](const std::string& k) {
          return EqualIgnoringAsciiCase(k, keyword);
        })) {
      found.push_back(&topic);
    }
  }
  return found;
}

std::string HelpBook::ExportHtml() const {
  std::string page =
      "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>" + EscapeHtml(title_) +
      "</title>\n<style>body{font-family:sans-serif;max-width:48em;margin:1em auto;padding:0 1em}"
      "section{border-top:1px solid #bbb;margin-top:2em}</style></head><body>\n<h1>" +
      EscapeHtml(title_) + "</h1>\n<nav><ul>\n";
  for (const HelpTopic& topic : topics_) page += "<li>" + TopicLink(topic) + "</li>\n";
  page += "<li><a href=\"#index\">Index</a></li>\n</ul></nav>\n";
  for (const HelpTopic& topic : topics_) {
    // The title is plain text and gets escaped; the topic's body is HTML already and goes in
    // unchanged.
    page += "<section id=\"" + std::to_string(topic.context) + "\"><h2>" + EscapeHtml(topic.title) +
            "</h2>\n" + topic.html + "</section>\n";
  }
  page += "<section id=\"index\"><h2>Index</h2><ul>\n";
  for (const HelpIndexEntry& entry : Index()) {
    // The entry was made from a topic of this book, so Find has a result to dereference.
    page += "<li>" + EscapeHtml(entry.keyword) + ": " + TopicLink(*Find(entry.context)) + "</li>\n";
  }
  page += "</ul></section>\n</body></html>\n";
  return page;
}

}  // namespace platform::gui
