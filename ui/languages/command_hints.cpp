#include "ui/languages/command_hints.h"

#include <cstddef>

#include "resources/strings/hint_strings.h"
#include "ui/app/app_state.h"

namespace voldex {

namespace {

constexpr std::size_t kMaxHintChars = 127;
// Command IDs lie below 1000; a larger number would reach into the block of
// another language.
constexpr int kCommandIdLimit = 1000;

}  // namespace

std::string CommandHint(int commandId) {
  if (commandId <= 0 || commandId >= kCommandIdLimit) return {};
  return std::string(
      resources::LoadHintString(App().settings.languageBase + commandId).substr(0, kMaxHintChars));
}

}  // namespace voldex
