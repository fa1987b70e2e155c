/*
 * Loads and saves three text defaults, each under its own key of the Options section; the
 * character limit is passed on loading, while saving hands the fields over as they are.
 */
#include "settings/volume_defaults.h"

#include "settings/profile_values.h"
#include "settings/setting_sections.h"

namespace voldex {
namespace {

constexpr std::size_t kMaxDefaultChars = 8;

}  // namespace

VolumeDefaults LoadVolumeDefaults() {
  VolumeDefaults defaults;
  defaults.group = ReadSettingText(kOptionsSection, "Default_Group", "", kMaxDefaultChars);
  defaults.owner = ReadSettingText(kOptionsSection, "Default_Owner", "", kMaxDefaultChars);
  defaults.location = ReadSettingText(kOptionsSection, "Default_Location", "", kMaxDefaultChars);
  return defaults;
}

bool SaveVolumeDefaults(const VolumeDefaults& defaults) {
  bool allWritten = WriteSettingText(kOptionsSection, "Default_Group", defaults.group);
  // &= keeps going after a failed write, so one bad key does not hold back the others.
  allWritten &= WriteSettingText(kOptionsSection, "Default_Location", defaults.location);
  allWritten &= WriteSettingText(kOptionsSection, "Default_Owner", defaults.owner);
  return allWritten;
}

}  // namespace voldex
