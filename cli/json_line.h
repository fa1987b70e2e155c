#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace voldex::cli {

// One JSON object on one line, as the --json listings print them: members
// in the order added, texts escaped, bytes that are not UTF-8 (a host name
// may hold any) replaced by U+FFFD so that every line parses.
class JsonLine {
 public:
  JsonLine& Add(std::string_view key, std::string_view text);
  JsonLine& Add(std::string_view key, const char* text) { return Add(key, std::string_view(text)); }
  JsonLine& Add(std::string_view key, std::int64_t number);
  JsonLine& Add(std::string_view key, std::int32_t number) {
    return Add(key, std::int64_t{number});
  }
  JsonLine& Add(std::string_view key, bool value);
  // The object, closed, without a line end.
  std::string Text() const { return text_ + "}"; }

 private:
  void Key(std::string_view key);
  std::string text_ = "{";
};

// The text as a JSON string literal, quotes included.
std::string JsonString(std::string_view text);

}  // namespace voldex::cli
