#pragma once

#include <iosfwd>
#include <optional>
#include <span>
#include <string_view>

#include "catalog/search/search_criteria.h"
#include "cli/command_arguments.h"
#include "settings/file_classes.h"

namespace voldex::cli {

// The options of voldex-cli search.
std::span<const OptionSpec> SearchOptions();

// What a search command line asks for: the criteria, read from the options
// by ReadSearchCriteria as the search dialog reads its fields, and whether
// the members of archives are searched instead of the catalog's files.
struct SearchRequest {
  SearchCriteria criteria;
  bool archives = false;
};

// Reads the options against the file classes. What the dialog would cut or
// take for something else is refused instead, so that a search never looks
// for less than was typed: a text longer than its field (name 8, extension
// 3, description and directory 10 characters) or outside Windows-1252,
// both --ext and --class, a class that is none (or whose name, of three
// characters or fewer, reads as an extension), --min-kb that is not
// one to five digits, a date that is not a day of 1980 to 2107 as
// YYYY-MM-DD, more than one date option. Empty after telling err why.
std::optional<SearchRequest> ReadSearchRequest(const CommandArguments& arguments,
                                               const FileClassTable& classes, std::ostream& err);

}  // namespace voldex::cli
