/*
 * Splits a command's arguments into positional ones and options, checking each option against the
 * table the command passes in. SplitArguments walks the list once and stops at the first error,
 * which it has already reported with the usage text, so callers only need to return their usage
 * status. The lookups then work on the finished result.
 */
#include "cli/command_arguments.h"

#include <algorithm>
#include <ostream>

namespace voldex::cli {

namespace {

// The pointer leads into the caller's table and is valid as long as that table is.
const OptionSpec* FindOption(std::span<const OptionSpec> known, std::string_view name) {
  const auto it = std::find_if(known.begin(), known.end(),
                               [&](const OptionSpec& option) { return option.name == name; });
  return it == known.end() ? nullptr : &*it;
}

// A lone "-" has size 1 and so counts as positional.
bool LooksLikeOption(std::string_view argument) {
  return argument.size() > 1 && argument.front() == '-';
}

}  // namespace

// An absent option and one without a value both give an empty string; Has tells them apart.
std::string CommandArguments::ValueOf(std::string_view option) const {
  const auto it = options.find(option);
  return it == options.end() ? std::string() : it->second;
}

std::optional<CommandArguments> SplitArguments(const std::vector<std::string>& arguments,
                                               std::span<const OptionSpec> known,
                                               std::string_view usage, std::ostream& err) {
  CommandArguments split;
  bool optionsEnded = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (optionsEnded || !LooksLikeOption(argument)) {
      split.positional.push_back(argument);
      continue;
    }
    // This comes before the table lookup, which would refuse "--" as unknown.
    if (argument == "--") {
      optionsEnded = true;
      continue;
    }
    const OptionSpec* option = FindOption(known, argument);
    if (option == nullptr) {
      err << "voldex-cli: unknown option " << argument << "\nusage: " << usage << "\n";
      return std::nullopt;
    }
    if (option->takesValue && i + 1 == arguments.size()) {
      err << "voldex-cli: option " << argument << " needs a value\nusage: " << usage << "\n";
      return std::nullopt;
    }
    // The increment steps over the value, so it is not read as an argument itself. The value is
    // taken as it is, even with a leading dash: "--id --replace" gives the ID "--replace". A
    // repeated option keeps its last value.
    split.options[argument] = option->takesValue ? arguments[++i] : std::string();
  }
  return split;
}

ListingStyle StyleOf(const CommandArguments& arguments) {
  return {arguments.Has(kJsonOption), arguments.Has(kDosOption)};
}

}  // namespace voldex::cli
