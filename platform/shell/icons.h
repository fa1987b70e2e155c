#pragma once

#include <cstdint>
#include <string_view>

namespace platform {

// A platform icon handle; 0 is no icon.
using IconHandle = std::uint16_t;

// Extracts icons from icon files and libraries. The windowing layer installs
// the service that really draws them; without one (the command-line program)
// no file yields an icon.
class IconService {
 public:
  virtual ~IconService() = default;
  // The icon with that index from the file, 0 when there is none. Never
  // shows a critical-error box.
  virtual IconHandle ExtractIcon(std::string_view dosPath, int index) = 0;
  virtual void DestroyIcon(IconHandle icon) = 0;
};

// nullptr removes the service. The caller keeps ownership.
void SetIconService(IconService* service);
IconHandle ExtractIcon(std::string_view dosPath, int index);
void DestroyIcon(IconHandle icon);

}  // namespace platform
