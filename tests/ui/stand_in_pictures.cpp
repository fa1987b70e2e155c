/*
 * Builds a small set of icons and bitmaps at compile time, each a plain fill inside a one-pixel
 * black border, and publishes them by name in VoldexResources. The painting templates write the
 * DIB bytes, the entry table points at the finished arrays, and the loader at the end gets display
 * resources through the program module. No two icons share a fill, and no two bitmaps do, so a
 * test can tell which one was drawn.
 */
#include "tests/ui/stand_in_pictures.h"

#include <array>
#include <cstdint>
#include <iterator>

#include "platform/gui/modules.h"
#include "platform/gui/resource_module.h"
#include "resources/pictures/dib_layout.h"
#include "resources/pictures/pixel_art.h"

namespace {

namespace pictures = voldex::resources;
using platform::gui::ResourceEntry;
using platform::gui::ResourceType;

// Colour-table indexes of the standard palette.
constexpr int kBlack = 0;
constexpr int kDarkRed = 1;
constexpr int kDarkGreen = 2;
constexpr int kDarkYellow = 3;
constexpr int kDarkBlue = 4;
constexpr int kDarkMagenta = 5;
constexpr int kDarkCyan = 6;
constexpr int kRed = 9;
constexpr int kGreen = 10;
constexpr int kYellow = 11;
constexpr int kBlue = 12;
constexpr int kMagenta = 13;
constexpr int kCyan = 14;
constexpr int kWhite = 15;

template <int Width, int Height>
consteval void PaintBorderedFill(std::uint8_t* dib, int fill) {
  for (int y = 0; y < Height; ++y) {
    for (int x = 0; x < Width; ++x) {
      // For 13 by 8 the border is columns 0 and 12 and rows 0 and 7, leaving 11 by 6 pixels of
      // fill.
      const bool border = x == 0 || y == 0 || x == Width - 1 || y == Height - 1;
      pictures::SetDibPixel(dib, Width, Height, x, y, border ? kBlack : fill);
    }
  }
}

template <int Width, int Height>
consteval auto BorderedBitmap(int fill) {
  std::array<std::uint8_t, pictures::PixelArtBitmapSize(Width, Height)> dib{};
  // The image size counts whole stored rows, so it is taken from the row bytes and not from the
  // width in pixels.
  pictures::WriteDibHeader(
      dib.data(), Width, Height,
      static_cast<std::uint32_t>(pictures::DibRowBytes(Width, pictures::dib::kBitCount) * Height));
  PaintBorderedFill<Width, Height>(dib.data(), fill);
  return dib;
}

// Opaque everywhere: the mask after the picture rows stays 0.
consteval auto BorderedIcon(int fill) {
  constexpr int kSize = 32;
  std::array<std::uint8_t, pictures::PixelArtIconSize(kSize, kSize)> dib{};
  // An icon's header gives twice the height, 64 here, because it counts the picture rows and the
  // mask rows together. The size likewise covers everything after the pixel offset, mask included.
  pictures::WriteDibHeader(dib.data(), kSize, 2 * kSize,
                           static_cast<std::uint32_t>(dib.size() - pictures::dib::kPixelsOffset));
  // Painted with the real height of 32, so only picture rows are written.
  PaintBorderedFill<kSize, kSize>(dib.data(), fill);
  return dib;
}

constexpr auto kDisk525 = BorderedIcon(kDarkRed);
constexpr auto kDisk35DD = BorderedIcon(kDarkGreen);
constexpr auto kDisk35HD = BorderedIcon(kDarkBlue);
constexpr auto kDiskHD = BorderedIcon(kDarkMagenta);
constexpr auto kDiskCD = BorderedIcon(kCyan);
constexpr auto kFileExe = BorderedIcon(kMagenta);
constexpr auto kFileTxt = BorderedIcon(kWhite);
constexpr auto kFileZip = BorderedIcon(kYellow);
constexpr auto kFileWav = BorderedIcon(kDarkCyan);
constexpr auto kFileBmp = BorderedIcon(kDarkYellow);
constexpr auto kFileDoc = BorderedIcon(kBlue);
constexpr auto kLedRed = BorderedBitmap<13, 8>(kRed);
constexpr auto kVolArc = BorderedBitmap<25, 16>(kBlue);
constexpr auto kVolDir = BorderedBitmap<25, 16>(kGreen);
constexpr auto kLogo = BorderedBitmap<64, 40>(kWhite);

template <std::size_t N>
constexpr ResourceEntry Entry(ResourceType type, const char* name,
                              const std::array<std::uint8_t, N>& dib) {
  // The entry keeps a pointer to the array and doesn't copy it, so the picture must have static
  // storage, as the constants above do.
  return ResourceEntry{type, 0, name, dib.data(), dib.size()};
}

constexpr ResourceEntry kEntries[] = {
    Entry(ResourceType::kIcon, "DISK525", kDisk525),
    Entry(ResourceType::kIcon, "DISK35DD", kDisk35DD),
    Entry(ResourceType::kIcon, "DISK35HD", kDisk35HD),
    Entry(ResourceType::kIcon, "DISKHD", kDiskHD),
    Entry(ResourceType::kIcon, "DISKCD", kDiskCD),
    Entry(ResourceType::kIcon, "FILEEXE", kFileExe),
    Entry(ResourceType::kIcon, "FILETXT", kFileTxt),
    Entry(ResourceType::kIcon, "FILEZIP", kFileZip),
    Entry(ResourceType::kIcon, "FILEWAV", kFileWav),
    Entry(ResourceType::kIcon, "FILEBMP", kFileBmp),
    Entry(ResourceType::kIcon, "FILEDOC", kFileDoc),
    Entry(ResourceType::kBitmap, "LEDRED", kLedRed),
    Entry(ResourceType::kBitmap, "VOLARC", kVolArc),
    Entry(ResourceType::kBitmap, "VOLDIR", kVolDir),
    Entry(ResourceType::kBitmap, "VOLDEXLOGO", kLogo),
};

}  // namespace

// External linkage comes from extern "C"; a plain const at this scope would be local to its
// translation unit. A program can link only one definition of this name.
extern "C" const platform::gui::ResourceDirectory VoldexResources{kEntries, std::size(kEntries)};

namespace voldex::test {

DisplayResources LoadStandInResources() {
  return LoadDisplayResources(platform::gui::ProgramModule(), platform::gui::Rgb(0, 128, 128));
}

}  // namespace voldex::test
