#include <array>

#include "resources/program/program_picture.h"

namespace voldex::resources {

namespace {

// The small marks the lists draw beside an item's texts, on the light grey
// that the lists' background has unless the user chose another.
// clang-format off

// "LEDRED", 13 × 8: the tag mark beside a tagged file, a lit red lamp
constexpr auto kTagMark = PixelArtBitmap<13, 8>({
    "ldddddddddddl",
    "ddrRRRRRRRrdd",
    "drRWWWWRRRRrd",
    "drWRRRRRRRRrd",
    "drRRRRRRRRRrd",
    "drRRRRRRRRRrd",
    "ddrrrrrrrrrdd",
    "ldddddddddddl",
});

// "VOLARC", 25 × 16: the volume's archives are listed too, a tied parcel
constexpr auto kArchiveBadge = PixelArtBitmap<25, 16>({
    "lllllllllllllllllllllllll",
    "lllllllllllllllllllllllll",
    "lllllllYKKKKKKKKKKKKKKKll",
    "llllllYKYYYYYYYWWYYYYyKll",
    "lllllYKYYYYYYWWYYYYYyKKll",
    "llllYKYYYYYYWYYYYYYyKyKll",
    "llllKKKKKKKKKKKKKKKKyyKll",
    "llllKyyyyyyWyyyyyyyKyWKll",
    "llllKyyyyWyWyWyyyyyKWyKll",
    "llllKyyyyyWWWyyyyyyKyyKll",
    "llllKWWWWWWWWWWWWWWKyyKll",
    "llllKyyyyyyWyyyyyyyKyyKll",
    "llllKyyyyyyWyyyyyyyKyKlll",
    "llllKyyyyyyWyyyyyyyKKllll",
    "llllKKKKKKKKKKKKKKKKlllll",
    "lllllllllllllllllllllllll",
});

// "VOLDIR", 25 × 16: the volume has subdirectories, a folder under a folder
constexpr auto kDirectoryBadge = PixelArtBitmap<25, 16>({
    "lKKKKllllllllllllllllllll",
    "lKYYKKKKKKKKlllllllllllll",
    "lKWWWWYYYYYKlllllllllllll",
    "lKYYYYYYYYYKlllllllllllll",
    "lKYYYYYYYYYKlllllllllllll",
    "lKYYYYYYYYYKlllllllllllll",
    "lKyyyyyyyyyKlllllllllllll",
    "lKKKKKKKKKKKlllllllllllll",
    "lllllKllllllKKKKlllllllll",
    "lllllKllllllKYYKKKKKKKKll",
    "lllllKllllllKWWWWYYYYYKll",
    "lllllKKKKKKKKYYYYYYYYYKll",
    "llllllllllllKYYYYYYYYYKll",
    "llllllllllllKYYYYYYYYYKll",
    "llllllllllllKyyyyyyyyyKll",
    "llllllllllllKKKKKKKKKKKll",
});

// clang-format on

constexpr std::array kEntries = {
    NamedPicture(platform::gui::ResourceType::kBitmap, "LEDRED", kTagMark),
    NamedPicture(platform::gui::ResourceType::kBitmap, "VOLARC", kArchiveBadge),
    NamedPicture(platform::gui::ResourceType::kBitmap, "VOLDIR", kDirectoryBadge),
};

}  // namespace

std::span<const platform::gui::ResourceEntry> ListMarks() {
  return kEntries;
}

}  // namespace voldex::resources
