#include "ui/main_window/status_hints.h"

#include <array>
#include <utility>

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

constexpr unsigned kMenuCommandLimit = 1000;
constexpr unsigned kFirstRecentCatalog = 951;
constexpr unsigned kLastRecentCatalog = 955;

}  // namespace

int HintCommandOfButton(int buttonId) {
  for (const auto& [button, command] : kButtonCommands) {
    if (button == buttonId) return command;
  }
  return buttonId;
}

int HintCommandOfMenuItem(unsigned itemId) {
  if (itemId >= kFirstRecentCatalog && itemId <= kLastRecentCatalog) return kFirstRecentCatalog;
  return itemId < kMenuCommandLimit ? static_cast<int>(itemId) : 0;
}

}  // namespace voldex
