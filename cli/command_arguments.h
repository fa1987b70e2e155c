#pragma once

#include <iosfwd>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace voldex::cli {

// An option a command knows: "--json", or "--id" followed by its value.
struct OptionSpec {
  std::string_view name;
  bool takesValue = false;
};

// A command line split into options and the other arguments, in order.
// Options may come anywhere; after "--" every argument is positional, so a
// file whose name starts with "--" can still be named.
struct CommandArguments {
  std::vector<std::string> positional;
  std::map<std::string, std::string, std::less<>> options;

  bool Has(std::string_view option) const { return options.contains(option); }
  std::string ValueOf(std::string_view option) const;
};

// The arguments split by the options given; empty after telling err which
// option is unknown or lacks its value, and the command's usage.
std::optional<CommandArguments> SplitArguments(const std::vector<std::string>& arguments,
                                               std::span<const OptionSpec> known,
                                               std::string_view usage, std::ostream& err);

// The options of the listing commands.
inline constexpr std::string_view kJsonOption = "--json";
inline constexpr std::string_view kDosOption = "--dos";

// How a listing shows what it lists: as text or one JSON object per line,
// the whole disk as the host saw it or only the 16-bit view.
struct ListingStyle {
  bool json = false;
  bool dosView = false;
};
ListingStyle StyleOf(const CommandArguments& arguments);

}  // namespace voldex::cli
