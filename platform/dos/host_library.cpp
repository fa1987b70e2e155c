#include "platform/dos/host_library.h"

#include <dlfcn.h>

#include <map>
#include <string>

namespace platform::dos {

void* HostLibraryFunction(const char* library, const char* function) {
  // One handle per library; a library that failed to open is not tried again.
  static std::map<std::string, void*> handles;
  auto [place, added] = handles.try_emplace(library, nullptr);
  if (added) place->second = dlopen(library, RTLD_NOW | RTLD_LOCAL);
  return place->second != nullptr ? dlsym(place->second, function) : nullptr;
}

}  // namespace platform::dos
