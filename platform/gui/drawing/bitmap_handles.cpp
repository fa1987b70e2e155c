#include "platform/gui/drawing/bitmap_handles.h"

#include <map>
#include <utility>

namespace platform::gui {

namespace {

struct BitmapTable {
  std::map<BitmapHandle, std::unique_ptr<Bitmap>> bitmaps;
  BitmapHandle last = 0;
};

BitmapTable& Table() {
  static BitmapTable table;
  return table;
}

}  // namespace

BitmapHandle AddBitmapHandle(std::unique_ptr<Bitmap> bitmap) {
  if (!bitmap) return 0;
  BitmapTable& table = Table();
  if (table.bitmaps.size() >= 0xFFFF) return 0;
  // Hand out numbers in turn, skipping 0 and any still in use, so a stale
  // handle does not find a newer picture at once.
  do {
    ++table.last;
  } while (table.last == 0 || table.bitmaps.contains(table.last));
  table.bitmaps.emplace(table.last, std::move(bitmap));
  return table.last;
}

const Bitmap* BitmapFromHandle(BitmapHandle handle) {
  const auto& bitmaps = Table().bitmaps;
  const auto found = bitmaps.find(handle);
  return found == bitmaps.end() ? nullptr : found->second.get();
}

bool DeleteBitmapHandle(BitmapHandle handle) {
  return Table().bitmaps.erase(handle) > 0;
}

}  // namespace platform::gui
