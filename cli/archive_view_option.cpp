/*
 * Sorts the command's arguments into view options and the rest, which keeps its order.
 */
#include "cli/archive_view_option.h"

#include <utility>

namespace voldex::cli {

std::optional<ArchiveView> TakeArchiveView(std::vector<std::string>& arguments) {
  ArchiveView view = ArchiveView::kWhole;
  int chosen = 0;
  std::vector<std::string> rest;
  for (std::string& argument : arguments) {
    if (argument == "--dos" || argument == "--json") {
      view = argument == "--dos" ? ArchiveView::kDos : ArchiveView::kJson;
      ++chosen;
    } else if (argument.starts_with("--")) {
      return std::nullopt;
    } else {
      rest.push_back(std::move(argument));
    }
  }
  arguments = std::move(rest);
  // The count covers repeats, so "--dos --dos" is refused just like "--dos --json".
  if (chosen > 1) return std::nullopt;
  return view;
}

}  // namespace voldex::cli
