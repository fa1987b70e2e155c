/*
 * Chooses which matches the archive list shows and words its caption and status line. The pointers
 * from ViewedMatches become the items' data, and HeldMatch turns that data back into a match
 * later.
 */
#include "ui/archive_list/archive_list_contents.h"

#include "ui/list_painting/item_texts.h"

namespace voldex {

namespace {

constexpr char kAllEntries[] = "All entries";

}  // namespace

bool InArchiveViewClass(const ArchiveMatch& match, const FileClassTable& classes, int viewClass) {
  if (viewClass == 0) return true;
  // With the extension "C  " the last non-blank is at 0, so one character is kept. If all are
  // blank, npos + 1 wraps to 0 and the class is asked about an empty extension.
  const std::string_view extension = ExtensionPart(match.Name());
  return classes.Class(viewClass).Contains(
      extension.substr(0, extension.find_last_not_of(' ') + 1));
}

std::vector<const ArchiveMatch*> ViewedMatches(const ArchiveMatchList& matches,
                                               const FileClassTable& classes, int viewClass) {
  std::vector<const ArchiveMatch*> viewed;
  viewed.reserve(matches.size());
  for (std::size_t i = 0; i < matches.size(); ++i) {
    if (InArchiveViewClass(matches[i], classes, viewClass)) viewed.push_back(&matches[i]);
  }
  return viewed;
}

const ArchiveMatch* HeldMatch(const ArchiveMatchList& matches, std::intptr_t item) {
  for (std::size_t i = 0; i < matches.size(); ++i) {
    // The item is compared as a number and not dereferenced.
    if (reinterpret_cast<std::intptr_t>(&matches[i]) == item) return &matches[i];
  }
  return nullptr;
}

std::string ArchiveListCaption(int count) {
  return std::to_string(count) + " Files in archives matched selection criteria";
}

std::string ArchiveListStatus(const FileClassTable& classes, int viewClass,
                              std::string_view sortWord) {
  const std::string className = viewClass == 0 ? kAllEntries : classes.Class(viewClass).name;
  return "Viewing " + className + " sorted by " + std::string(sortWord);
}

}  // namespace voldex
