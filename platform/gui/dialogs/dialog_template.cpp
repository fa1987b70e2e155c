/*
 * Keeps one list of pointers to dialog templates for lookup by name or number, where registering
 * first drops the entry for the same resource, so a search has at most one match.
 */
#include "platform/gui/dialogs/dialog_template.h"

#include <algorithm>
#include <vector>

#include "platform/text/ascii_case.h"

namespace platform::gui {
namespace {

std::vector<const DialogTemplate*>& Registry() {
  static std::vector<const DialogTemplate*> templates;
  return templates;
}

bool SameName(const char* stored, std::string_view wanted) {
  if (stored == nullptr) return false;
  return EqualIgnoringAsciiCase(stored, wanted);
}

// A name outranks the number: numbers count only when both templates are unnamed, so a named
// template numbered 7 and an unnamed 7 stay side by side.
bool SameResource(const DialogTemplate& a, const DialogTemplate& b) {
  return a.name != nullptr ? SameName(b.name, a.name) : (b.name == nullptr && a.number == b.number);
}

}  // namespace

void RegisterDialogTemplates(std::span<const DialogTemplate> templates) {
  auto& registry = Registry();
  for (const DialogTemplate& added : templates) {
    std::erase_if(registry,
                  [&](const DialogTemplate* known) { return SameResource(*known, added); });
    registry.push_back(&added);
  }
}

void UnregisterDialogTemplates(std::span<const DialogTemplate> templates) {
  // Compares addresses, not names, so unregistering a table whose template has since been replaced
  // leaves the replacement in place.
  std::erase_if(Registry(), [&](const DialogTemplate* known) {
    return std::ranges::any_of(templates, [&](const DialogTemplate& t) { return &t == known; });
  });
}

const DialogTemplate* FindDialogTemplate(std::string_view name) {
  for (const DialogTemplate* known : Registry()) {
    if (SameName(known->name, name)) return known;
  }
  return nullptr;
}

const DialogTemplate* FindDialogTemplate(std::uint16_t number) {
  for (const DialogTemplate* known : Registry()) {
    if (known->name == nullptr && known->number == number) return known;
  }
  return nullptr;
}

}  // namespace platform::gui
