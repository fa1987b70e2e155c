/*
 * Forwards icon calls to the one installed service, and answers 0 when none is installed.
 */
#include "platform/shell/icons.h"

namespace platform {
namespace {

IconService* installedService = nullptr;

}  // namespace

void SetIconService(IconService* service) {
  installedService = service;
}

IconHandle ExtractIcon(std::string_view dosPath, int index) {
  return installedService != nullptr ? installedService->ExtractIcon(dosPath, index) : 0;
}

void DestroyIcon(IconHandle icon) {
  // 0 means no icon, so it stops here.
  if (installedService != nullptr && icon != 0) installedService->DestroyIcon(icon);
}

}  // namespace platform
