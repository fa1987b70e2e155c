#include "catalog/volumes/volume_id.h"

#include "platform/text/ascii_case.h"

namespace voldex {

namespace {
constexpr std::string_view kForbiddenCharacters = "*?/|.;:=[]()&^<>\"";
constexpr std::size_t kMaxIdLength = 11;
}  // namespace

bool ValidateVolumeId(std::string_view text, std::string& cleanedId) {
  const std::size_t end = text.find_last_not_of(' ');
  const std::string_view trimmed = end == std::string_view::npos ? "" : text.substr(0, end + 1);
  if (trimmed.empty() || trimmed.size() > kMaxIdLength) return false;
  if (trimmed.find_first_of(kForbiddenCharacters) != std::string_view::npos) return false;
  // A zero byte would end the stored ID early and leave an invisible part.
  if (trimmed.find('\0') != std::string_view::npos) return false;
  cleanedId = platform::ToUpperAscii(trimmed);
  return true;
}

}  // namespace voldex
