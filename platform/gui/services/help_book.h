#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A help book: the program's help file, a text file of HTML topics, each
// known by its context number. The format is described in
// resources/help/README.md. Texts of a book are UTF-8.
namespace platform::gui {

struct HelpTopic {
  std::uint32_t context = 0;
  std::string title;
  std::vector<std::string> keywords;
  std::string html;
};

// One keyword of the index and the topic it leads to.
struct HelpIndexEntry {
  std::string keyword;
  std::uint32_t context = 0;
  friend bool operator==(const HelpIndexEntry&, const HelpIndexEntry&) = default;
};

class HelpBook {
 public:
  // Answers nothing for a malformed book, and says why (with the line
  // number) in error when it is given.
  static std::optional<HelpBook> Parse(std::string_view text, std::string* error = nullptr);
  static std::optional<HelpBook> Load(const std::filesystem::path& file,
                                      std::string* error = nullptr);

  const std::string& title() const { return title_; }
  // In the order of the book.
  const std::vector<HelpTopic>& topics() const { return topics_; }

  const HelpTopic* Find(std::uint32_t context) const;
  // The topic named by @contents, else the first topic.
  const HelpTopic& Contents() const;

  // Every keyword with its topic, ordered by keyword without regard to case.
  std::vector<HelpIndexEntry> Index() const;
  // The index entries whose keyword, or one of its words, begins with text,
  // without regard to case; the whole index for an empty text.
  std::vector<HelpIndexEntry> SearchIndex(std::string_view text) const;
  // The topics that carry this keyword, without regard to case, in book order.
  std::vector<const HelpTopic*> TopicsForKeyword(std::string_view keyword) const;

  // The whole book as one HTML page for a web browser: a list of topics, each
  // topic in an element whose id is its context number (so that "#1100"
  // links work in the page as they do in the help window), and the index
  // under the id "index".
  std::string ExportHtml() const;

 private:
  std::string title_;
  std::uint32_t contents_ = 0;
  std::vector<HelpTopic> topics_;
};

}  // namespace platform::gui
