/*
 * Draws four drive bitmaps as text and publishes them as a fixed table of named resources, with
 * all the work done while compiling. The rows of each picture go through DrivePicture, which fixes
 * the size, and on to PixelArtBitmap, which checks them and packs them into DIB bytes.
 * NamedPicture then joins those bytes to the bitmap type and a resource name in kEntries, and
 * DrivePictures hands out a view of that table. Everything but DrivePictures has internal linkage,
 * so a new picture needs both its drawing and its line in kEntries to be reachable from outside.
 */
#include <array>

#include "resources/program/program_picture.h"

namespace voldex::resources {

namespace {

// The pictures beside the drive buttons of the select-drive dialog, one per
// kind of drive, 32 × 32 on the light grey of the dialog. Each shows the
// same drive box with what sets the kind apart.
consteval auto DrivePicture(const char* const (&rows)[kIconSide]) {
  // Bitmap art has no mask, so CheckRows is told to refuse '.' and the background must be drawn as
  // 'l' to blend with the dialog. A picture is 104 + 16 × 32 = 616 bytes: header and colour table,
  // then 32 rows of 32 four-bit pixels. The pair "lK" holds indices 8 and 0 and packs to 0x80,
  // left pixel in the high nibble. Rows are stored bottom-up, so the first row of the art lands at
  // offset 104 + 31 × 16 = 600.
  return PixelArtBitmap<kIconSide, kIconSide>(rows);
}

// clang-format off

// "DrvFloppy": a floppy drive with a diskette in its slot
constexpr auto kFloppyDrive = DrivePicture({
    "llllllllllllllllllllllllllllllll",
    "lllllllllKKlllllllKKllllllllllll",
    "lllllllllKblllddllbKllllllllllll",
    "lllllllllKblllddllbKllllllllllll",
    "lllllllllKblllllllbKllllllllllll",
    "lllllllllKbbbbbbbbbKllllllllllll",
    "lllllllWKKbbbbbbbbbKKKKKKKKKKKKl",
    "llllllWKWKbbbbbbbbbKWWWWWWWWWdKl",
    "lllllWKWWKbbbbbbbbbKWWWWWWWWdKKl",
    "llllWKWWWKbbbbbbbbbKWWWWWWWdKdKl",
    "lllWKWWWWKbbbbbbbbbKWWWWWWdKddKl",
    "llWKWWWWWKbbbbbbbbbKWWWWWdKdddKl",
    "llKKKKKKKKbbbbbbbbbKKKKKKKddddKl",
    "llKllllllKbbbbbbbbbKlllllKddddKl",
    "llKllllllKbbbbbbbbbKlllllKddddKl",
    "llKllKKKKKKKKKKKKKKKKKKllKddddKl",
    "llKllKKKKKKKKKKKKKKKKKKllKddddKl",
    "llKllllllllllllllllllllllKddddKl",
    "llKllllllllllllllllllllllKddddKl",
    "llKllllllllllllllllllllllKddddKl",
    "llKllllllllllllllllllllllKddddKl",
    "llKllllllllllllllllllllllKddddKl",
    "llKllllllllllllllllKKKKKlKdddKll",
    "llKlGGlllllllllllllKdddKlKddKlll",
    "llKlGGlllllllllllllKKKKKlKdKllll",
    "llKllllllllllllllllllllllKKlllll",
    "llKllllllllllllllllllllllKllllll",
    "llKKKKKKKKKKKKKKKKKKKKKKKKllllll",
    "llllllllllllllllllllllllllllllll",
    "llllllllllllllllllllllllllllllll",
    "llllllllllllllllllllllllllllllll",
    "llllllllllllllllllllllllllllllll",
});

// "DrvHardDisk": a hard disk drive
constexpr auto kHardDiskDrive = DrivePicture({
    "llllllllllllllllllllllllllllllll",
    "llllllllllllllllllllllllllllllll",
    "llllllllllllllllllllllllllllllll",
    "llllllllllllllllllllllllllllllll",
    "llllllllllllllllllllllllllllllll",
    "llllllllllllllllllllllllllllllll",
    "lllllllWKKKKKKKKKKKKKKKKKKKKKKKl",
    "llllllWKWWWWWWWWWWWWWWWWWWWWWdKl",
    "lllllWKWWWWWWWWWWWWWWWWWWWWWdKKl",
    "llllWKWWWWWWWWWWWWWWWWWWWWWdKdKl",
    "lllWKWWWWWWWWWWWWWWWWWWWWWdKddKl",
    "llWKWWWWWWWWWWWWWWWWWWWWWdKdddKl",
    "llKKKKKKKKKKKKKKKKKKKKKKKKddddKl",
    "llKllllllllllllllllllllllKddddKl",
    "llKllllllllllllllllllllllKddddKl",
    "llKllddddddddddddddddddllKddddKl",
    "llKllWWWWWWWWWWWWWWWWWWllKddddKl",
    "llKllllllllllllllllllllllKddddKl",
    "llKllddddddddddddddddddllKddddKl",
    "llKllWWWWWWWWWWWWWWWWWWllKddddKl",
    "llKllllllllllllllllllllllKddddKl",
    "llKllddddddddddddddddddllKddddKl",
    "llKllWWWWWWWWWWWWWWWWWWllKdddKll",
    "llKllllllllllllllllllllllKddKlll",
    "llKlWRRllGGGlllllllllllllKdKllll",
    "llKlRRRllGGGlllllllllllllKKlllll",
    "llKllllllllllllllllllllllKllllll",
    "llKKKKKKKKKKKKKKKKKKKKKKKKllllll",
    "llllllllllllllllllllllllllllllll",
    "llllllllllllllllllllllllllllllll",
    "llllllllllllllllllllllllllllllll",
    "llllllllllllllllllllllllllllllll",
});

// "DrvNetwork": a drive on the network cable
constexpr auto kNetworkDrive = DrivePicture({
    "llllllllllllllllllllllllllllllll",
    "llllllllllllllllllllllllllllllll",
    "lllllllWKKKKKKKKKKKKKKKKKKKKKKKl",
    "llllllWKWWWWWWWWWWWWWWWWWWWWWdKl",
    "lllllWKWWWWWWWWWWWWWWWWWWWWWdKKl",
    "llllWKWWWWWWWWWWWWWWWWWWWWWdKdKl",
    "lllWKWWWWWWWWWWWWWWWWWWWWWdKddKl",
    "llWKWWWWWWWWWWWWWWWWWWWWWdKdddKl",
    "llKKKKKKKKKKKKKKKKKKKKKKKKddddKl",
    "llKllllllllllllllllllllllKddddKl",
    "llKllllllllllllllllllllllKddddKl",
    "llKllddddddddddddddddddllKddddKl",
    "llKllWWWWWWWWWWWWWWWWWWllKddddKl",
    "llKllllllllllllllllllllllKddddKl",
    "llKllddddddddddddddddddllKddddKl",
    "llKllWWWWWWWWWWWWWWWWWWllKddddKl",
    "llKllllllllllllllllllllllKddddKl",
    "llKllllllllllllllllllllllKddddKl",
    "llKlGGGllllllllllllllllllKdddKll",
    "llKlGGGllllllllllllllllllKddKlll",
    "llKllllllllllllllllllllllKdKllll",
    "llKllllllllllllllllllllllKKlllll",
    "llKllllllllllllllllllllllKllllll",
    "llKKKKKKKKKKKKKKKKKKKKKKKKllllll",
    "lllllllllllllKgKllllllllllllllll",
    "lllllllllllllKgKllllllllllllllll",
    "lllllllllllllKgKllllllllllllllll",
    "lllllllllllKKKKKKKllllllllllllll",
    "lKKKKKKKKKKKdddddKKKKKKKKKKKKKKl",
    "lGGGGGGGGGGKdddddKGGGGGGGGGGGGGl",
    "lKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKl",
    "llllllllllllllllllllllllllllllll",
});

// "DrvCDRom": a CD-ROM drive with its tray out
constexpr auto kCdRomDrive = DrivePicture({
    "llllllllllllllllllllllllllllllll",
    "llllllllllllllllllllllllllllllll",
    "llllllllllllllllllllllllllllllll",
    "llllllllllllllllllllllllllllllll",
    "llllllllllllllllllllllllllllllll",
    "llllllllllllllllllllllllllllllll",
    "lllllllWKKKKKKKKKKKKKKKKKKKKKKKl",
    "llllllWKWWWWWWWWWWWWWWWWWWWWWdKl",
    "lllllWKWWWWWWWWWWWWWWWWWWWWWdKKl",
    "llllWKWWWWWWWWWWWWWWWWWWWWWdKdKl",
    "lllWKWWWWWWWWWWWWWWWWWWWWWdKddKl",
    "llWKWWWWWWWWWWWWWWWWWWWWWdKdddKl",
    "llKKKKKKKKKKKKKKKKKKKKKKKKddddKl",
    "llKlllllllllllllllKKKKKllKddddKl",
    "llKlllllllllllllllKKKKKllKddddKl",
    "llKllllllllllllllllllllllKddddKl",
    "llKlKKKKKKKKKKKKKKKKKKKKlKddddKl",
    "llKlKKKKKKKKKKKKKKKKKKKKlKddddKl",
    "llKlKddddddddddddddddddKlKddddKl",
    "llKlKddddddddddddddddddKlKddddKl",
    "llKKKdddddlllllllllddddKlKddddKl",
    "llKKKdddllWWWWWWWWWllddKKKddddKl",
    "llKKdddlWWCCWWWWWWWWWlddKKdddKll",
    "llKKddlWCCWWWlllWWWWWWldKKddKlll",
    "llKKddlWWWWWlKKllWWWWWldKKdKllll",
    "llKKddlWWWWWWlllWWWMMWldKKKlllll",
    "llKKdddlWWWWWWWWWMMWWlddKKllllll",
    "llKKddddllWWWWWWWWWlldddKKllllll",
    "llKKddddddllllllllldddddKKllllll",
    "llKKddddddddddddddddddddKKllllll",
    "llKKKKKKKKKKKKKKKKKKKKKKKKllllll",
    "llllllllllllllllllllllllllllllll",
});

// clang-format on

constexpr std::array kEntries = {
    NamedPicture(platform::gui::ResourceType::kBitmap, "DrvFloppy", kFloppyDrive),
    NamedPicture(platform::gui::ResourceType::kBitmap, "DrvHardDisk", kHardDiskDrive),
    NamedPicture(platform::gui::ResourceType::kBitmap, "DrvNetwork", kNetworkDrive),
    NamedPicture(platform::gui::ResourceType::kBitmap, "DrvCDRom", kCdRomDrive),
};

}  // namespace

// The span refers to kEntries and owns nothing. That table is a namespace-scope constant, so the
// view stays valid for the whole run and a caller may keep it. The entries come in the order they
// are listed: floppy, hard disk, network, CD-ROM. The resource is known by the string given to
// NamedPicture, not by the constant's name, so changing that string also means changing whatever
// asks for it.
std::span<const platform::gui::ResourceEntry> DrivePictures() {
  // The array converts to a span that carries its own length, four at present. The length of
  // kEntries is deduced from its initialisers, so an added line widens the span with no count to
  // update. The table is built at compile time, so this is sound even when called during the
  // start-up of another static object.
  return kEntries;
}

}  // namespace voldex::resources
