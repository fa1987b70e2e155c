/*
 * Loads and saves the dBase export's field choices as one text of Y and N, character i standing
 * for array entry i.
 */
#include "settings/dbf_fields.h"

#include <string>

#include "settings/profile_values.h"
#include "settings/setting_sections.h"

namespace voldex {
namespace {

constexpr std::string_view kDbfFieldsKey = "DBF_Fields";

}  // namespace

DbfFieldChoice LoadDbfFields() {
  const std::string text =
      ReadSettingText(kOptionsSection, kDbfFieldsKey, "NNNNN", kDbfFieldChoiceCount);
  DbfFieldChoice choice{};
  // The length limit given to the read keeps i inside the array.
  for (std::size_t i = 0; i < text.size(); ++i) choice[i] = text[i] == 'Y';
  return choice;
}

bool SaveDbfFields(const DbfFieldChoice& choice) {
  std::string text;
  for (const bool chosen : choice) text.push_back(chosen ? 'Y' : 'N');
  return WriteSettingText(kOptionsSection, kDbfFieldsKey, text);
}

}  // namespace voldex
