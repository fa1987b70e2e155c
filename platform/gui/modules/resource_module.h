#pragma once

#include <cstddef>
#include <cstdint>

// The pictures a module (the program or one of its libraries) carries, found
// by number or by name as the platform's resource loaders find them.
namespace platform::gui {

enum class ResourceType : std::uint16_t {
  kCursor = 1,
  kBitmap = 2,
  kIcon = 3,
};

// A bitmap is a device-independent bitmap as stored in a resource: the
// 40-byte header, the colour table and the rows bottom-up, each padded to
// four bytes. An icon is the same with twice the height: the picture rows
// followed by a one-bit mask (1 = transparent). A cursor is an icon of two
// colours with its hot spot in the header's two resolution fields.
struct ResourceEntry {
  ResourceType type;
  std::uint16_t number;  // 0 when the resource is known by name
  const char* name;      // nullptr when it is known by number
  const unsigned char* data;
  std::size_t size;
};

struct ResourceDirectory {
  const ResourceEntry* entries;
  std::size_t count;
};

// The symbol under which a library publishes its directory.
inline constexpr const char kResourceDirectorySymbol[] = "VoldexResources";

}  // namespace platform::gui
