#include "ui/main_window/status_hints.h"

#include <array>
#include <utility>

#include "resources/strings/hint_strings.h"

namespace voldex {

namespace {

constexpr std::array<std::pair<int, int>, 9> kButtonCommands = {{
    {302, 902},
    {310, 940},
    {311, 941},
    {312, 942},
    {313, 943},
    {314, 944},
    {315, 945},
    {316, 950},
    {317, 913},
}};

constexpr int kMaxHintCommand = 6000;
constexpr unsigned kMaxMenuHintItem = 1000;
constexpr unsigned kFirstRecentCatalog = 951;
constexpr unsigned kLastRecentCatalog = 955;
constexpr std::size_t kMaxHintChars = 127;

}  // namespace

int HintCommandOfButton(int buttonId) {
  for (const auto& [button, command] : kButtonCommands) {
    if (button == buttonId) return command;
  }
  return buttonId;
}

std::optional<std::string> CommandHint(int languageBase, int commandId) {
  if (commandId <= 0 || commandId >= kMaxHintCommand) return std::nullopt;
  const std::string_view hint = resources::LoadHintString(languageBase + commandId);
  if (hint.empty()) return std::nullopt;
  return std::string(hint.substr(0, kMaxHintChars));
}

std::optional<std::string> MenuItemHint(int languageBase, unsigned itemId) {
  if (itemId >= kFirstRecentCatalog && itemId <= kLastRecentCatalog) itemId = kFirstRecentCatalog;
  if (itemId == 0 || itemId >= kMaxMenuHintItem) return std::nullopt;
  return CommandHint(languageBase, static_cast<int>(itemId));
}

}  // namespace voldex
