/*
 * Turns five text drawings into icon data while compiling and hands them out as one read-only
 * table. Each drawing has 32 rows of 32 key characters and passes through ProgramIcon into a
 * constant. NamedPicture then joins that constant to the icon resource type and a resource name,
 * and kEntries collects the results for MediumIcons to return. The drawings and the table are
 * private to this source file, so an icon can be reached from outside only through its entry: a
 * new drawing needs a line in kEntries as well. Nothing here changes at run time, so no call has
 * to come before another.
 */
#include <array>

#include "resources/program/program_picture.h"

namespace voldex::resources {

namespace {

// The icon of each kind of medium a volume can be on, shown in the volume
// list beside volumes without an icon of their own. Pixel art: one row a
// line (keys in pixel_art.h), '.' where the list shows through.
// clang-format off

// "DISK525": a 5.25-inch diskette
constexpr auto kDisk525 = ProgramIcon({
    "................................",
    ".KKKKKKKKKKKKKKKKKKKKKKKKKKKKKK.",
    ".KddddddddddddddddddddddddddddK.",
    ".KdKKKKKKKKKKKKKKKKKKKKKKKKKKKK.",
    ".KdKRRRRRRRRRRRRRRRRRRRRKKKKKKK.",
    ".KdKWWWWWWWWWWWWWWWWWWWWKKKKKKK.",
    ".KdKWWWWWWWWWWWWWWWWWWWWKKKKK...",
    ".KdKWWbbbbbbbbbbbbbbbbWWKKKKK...",
    ".KdKWWWWWWWWWWWWWWWWWWWWKKKKK...",
    ".KdKWWbbbbbbbbbbbbWWWWWWKKKKK...",
    ".KdKWWWWWWWWWWyyyyyWWWWWKKKKKKK.",
    ".KdKKKKKKKKKyyyyyyyyyKKKKKKKKKK.",
    ".KdKKKKKKKKyyylllllyyyKKKKKKKKK.",
    ".KdKKKKKKKKyyllyyyllyyKKKKKKKKK.",
    ".KdKKKKKKKyylly...yllyyKKKKKKKK.",
    ".KdKKKKKKKyyly.....ylyyKKKKKKKK.",
    ".KdKKKKKKKyyly.....ylyyKKKKKKKK.",
    ".KdKKKKKKKyyly.....ylyyKKKKKKKK.",
    ".KdKKKKKKKyylly...yllyyKKKKKKKK.",
    ".KdKKKKKKyyyyllyyyllyyKKKKKKKKK.",
    ".KdKKKKKKyyyyylllllyyyKKKKKKKKK.",
    ".KdKKKKKKKKKyyyyyyyyyKKKKKKKKKK.",
    ".KdKKKKKKKKKKKyyyyyKKKKKKKKKKKK.",
    ".KdKKKKKKKKKKKKKKKKKKKKKKKKKKKK.",
    ".KdKKKKKKKKKKKKyyyKKKKKKKKKKKKK.",
    ".KdKKKKKKKKKKKyyyyyKKKKKKKKKKKK.",
    ".KdKKKKKKKKKKKyyyyyKKKKKKKKKKKK.",
    ".KdKKKKKKKKKKKyyyyyKKKKKKKKKKKK.",
    ".KdKKKKKKKKKKKyyyyyKKKKKKKKKKKK.",
    ".KdKKKKKKKKKKKKyyyKKKKKKKKKKKKK.",
    ".KKKKKKKKKKKKKKKKKKKKKKKKKKKKKK.",
    "................................",
});

// "DISK35DD": a 3.5-inch double-density diskette
constexpr auto kDisk35Dd = ProgramIcon({
    "................................",
    "..BBBBBBdddddddddddddddBBBB.....",
    "..BbbbbbdllllllllllllldbbbbB....",
    "..BbbbbbdlllllllKKKKlldbbbbbB...",
    "..BbbbbbdlllllllddddlldbbbbbbB..",
    "..BbbbbbdlllllllddddlldbbbbbbK..",
    "..BbbbbbdlllllllddddlldbbbbbbK..",
    "..BbbbbbdlllllllddddlldbbbbbbK..",
    "..BbbbbbdlllllllddddlldbbbbbbK..",
    "..BbbbbbdlllllllddddlldbbbbbbK..",
    "..BbbbbbdllllllllllllldbbbbbbK..",
    "..BbbbbbKKKKKKKKKKKKKKKbbbbbbK..",
    "..BbbbbbbbbbbbbbbbbbbbbbbbbbbK..",
    "..BbbbbbbbbbbbbbbbbbbbbbbbbbbK..",
    "..BbbbbbbbbbbbbbbbbbbbbbbbbbbK..",
    "..BbbllllllllllllllllllllllbbK..",
    "..BbbWWWWWWWWWWWWWWWWWWWWWWbbK..",
    "..BbbWWWWWWWWWWWWWWWWWWWWWWbbK..",
    "..BbbWWWWbbbbWWWWbbbbWWWWWWbbK..",
    "..BbbWWWWbbbbWWWWbbbbWWWWWWbbK..",
    "..BbbWWWWbbWWbbWWbbWWbbWWWWbbK..",
    "..BbbWWWWbbWWbbWWbbWWbbWWWWbbK..",
    "..BbbWWWWbbWWbbWWbbWWbbWWWWbbK..",
    "..BbbWWWWbbWWbbWWbbWWbbWWWWbbK..",
    "..BbbWWWWbbWWbbWWbbWWbbWWWWbbK..",
    "..BbbWWWWbbWWbbWWbbWWbbWWWWbbK..",
    "..BbbWWWWbbbbWWWWbbbbWWWWWWbbK..",
    "..BKKWWWWbbbbWWWWbbbbWWWWWWbbK..",
    "..BKKWWWWWWWWWWWWWWWWWWWWWWbbK..",
    "..BbbWWWWWWWWWWWWWWWWWWWWWWbbK..",
    "..BKKKKKKKKKKKKKKKKKKKKKKKKKKK..",
    "................................",
});

// "DISK35HD": a 3.5-inch high-density diskette
constexpr auto kDisk35Hd = ProgramIcon({
    "................................",
    "..ddddddddddddddddddddddddd.....",
    "..dKKKKKdllllllllllllldKKKKd....",
    "..dKKKKKdlllllllKKKKlldKKKKKd...",
    "..dKKKKKdlllllllddddlldKKKKKKd..",
    "..dKKKKKdlllllllddddlldKKKKKKK..",
    "..dKKKKKdlllllllddddlldKKKKKKK..",
    "..dKKKKKdlllllllddddlldKKKKKKK..",
    "..dKKKKKdlllllllddddlldKKKKKKK..",
    "..dKKKKKdlllllllddddlldKKKKKKK..",
    "..dKKKKKdllllllllllllldKKKKKKK..",
    "..dKKKKKKKKKKKKKKKKKKKKKKKKKKK..",
    "..dKKKKKKKKKKKKKKKKKKKKKKKKKKK..",
    "..dKKKKKKKKKKKKKKKKKKKKKKKKKKK..",
    "..dKKKKKKKKKKKKKKKKKKKKKKKKKKK..",
    "..dKKllllllllllllllllllllllKKK..",
    "..dKKWWWWWWWWWWWWWWWWWWWWWWKKK..",
    "..dKKWWWWWWWWWWWWWWWWWWWWWWKKK..",
    "..dKKWWWWbbWWbbWWbbbbWWWWWWKKK..",
    "..dKKWWWWbbWWbbWWbbbbWWWWWWKKK..",
    "..dKKWWWWbbWWbbWWbbWWbbWWWWKKK..",
    "..dKKWWWWbbWWbbWWbbWWbbWWWWKKK..",
    "..dKKWWWWbbbbbbWWbbWWbbWWWWKKK..",
    "..dKKWWWWbbbbbbWWbbWWbbWWWWKKK..",
    "..dKKWWWWbbWWbbWWbbWWbbWWWWKKK..",
    "..dKKWWWWbbWWbbWWbbWWbbWWWWKKK..",
    "..dKKWWWWbbWWbbWWbbbbWWWWWWKKK..",
    "..dKKWWWWbbWWbbWWbbbbWWWWWWKKK..",
    "..dKKWWWWWWWWWWWWWWWWWWWWWWKKK..",
    "..dKKWWWWWWWWWWWWWWWWWWWWWWKKK..",
    "..dKKKKKKKKKKKKKKKKKKKKKKKKKKK..",
    "................................",
});

// "DISKHD": a hard disk, opened
constexpr auto kDiskHd = ProgramIcon({
    "................................",
    "................................",
    "................................",
    ".KKKKKKKKKKKKKKKKKKKKKKKKKKKKKK.",
    ".KllllllllllllllllllllllllllllK.",
    ".KlKddddddKKKKKKKdddddddddddKdK.",
    ".KldddddKKWWWWWWWKKdddddKKKKKdK.",
    ".KldddKKWWWWWWWWWWWKKdddKyyyKdK.",
    ".KlddKKWWWWlllllWWWWKKddKyyyKdK.",
    ".KldKKWWWlllllllllWWWKKdKyyyKdK.",
    ".KldKWWWlllllllllllWWWKdKKKKKdK.",
    ".KlKWWWlllllllllllllWWWKKKddddK.",
    ".KlKWWlllllllllllllllWWKyKddddK.",
    ".KKWWWlllllldddllllllWKyKdddddK.",
    ".KKWWlllllldddddlllllKyKKdddddK.",
    ".KKWWlllllddKKKddlllKyKWKdddddK.",
    ".KKWWlllllddKKKddllKyKWWKdddddK.",
    ".KKWWlllllddKKKddllKKlWWKdddddK.",
    ".KKWWlllllldddddllKyKlWWKdddddK.",
    ".KKWWWlllllldddlKKKKlWWWKdddddK.",
    ".KlKWWllllllllllKKKllWWKddddddK.",
    ".KlKWWWlllllllllKKKlWWWKddddddK.",
    ".KldKWWWlllllllllllWWWKdddddddK.",
    ".KldKKWWWlllllllllWWWKKddKKKKKK.",
    ".KlddKKWWWWlllllWWWWKKdddKGGGKK.",
    ".KldddKKWWWWWWWWWWWKKddddKGGGKK.",
    ".KlKddddKKWWWWWWWKKddddddKGGGKK.",
    ".KldddddddKKKKKKKddddddddKKKKKK.",
    ".KKKKKKKKKKKKKKKKKKKKKKKKKKKKKK.",
    "................................",
    "................................",
    "................................",
});

// "DISKCD": a compact disc
constexpr auto kDiskCd = ProgramIcon({
    "................................",
    "............ddddddd.............",
    ".........dddlllllllddd..........",
    ".......ddllllllllllllldd........",
    "......ddllllllllllllMYldd.......",
    ".....dlllllllllllllMYYWlld......",
    "....dllllllllllllllMYWWWlld.....",
    "...ddlllllllllllllMYWWWWCldd....",
    "...dllllllllllllllMYWWWCCCld....",
    "..dlllllllllllllllYWWWCClllld...",
    "..dlllllllllldddddYWWCCllllld...",
    "..dlllllllllddWWWddWCllllllld...",
    ".dllllllllldWWWWWWWdllllllllld..",
    ".dllllllllddWW...WWddlllllllld..",
    ".dlllllllldWW.....WWdlllllllld..",
    ".dlllllllldWW.....WWdlllllllld..",
    ".dlllllllldWW.....WWdlllllllld..",
    ".dllllllllddWW...WWddlllllllld..",
    ".dllllllllldWWWWWWWdllllllllld..",
    "..dlllllllCWddWWWddllllllllld...",
    "..dlllllCCWWYdddddlllllllllld...",
    "..dllllCCWWWYllllllllllllllld...",
    "...dlCCCWWWYMlllllllllllllld....",
    "...ddlCWWWWYMllllllllllllldd....",
    "....dllWWWYMlllllllllllllld.....",
    ".....dllWYYMllllllllllllld......",
    "......ddlYMlllllllllllldd.......",
    ".......ddllllllllllllldd........",
    ".........dddlllllllddd..........",
    "............ddddddd.............",
    "................................",
    "................................",
});

// clang-format on

constexpr std::array kEntries = {
    NamedPicture(platform::gui::ResourceType::kIcon, "DISK525", kDisk525),
    NamedPicture(platform::gui::ResourceType::kIcon, "DISK35DD", kDisk35Dd),
    NamedPicture(platform::gui::ResourceType::kIcon, "DISK35HD", kDisk35Hd),
    NamedPicture(platform::gui::ResourceType::kIcon, "DISKHD", kDiskHd),
    NamedPicture(platform::gui::ResourceType::kIcon, "DISKCD", kDiskCd),
};

}  // namespace

// Gives a view of the table, not a copy. kEntries is a constant at namespace scope and exists for
// the whole run, so the caller may keep the span and has nothing to free. The entries come in the
// order they are listed above, and the caller cannot change them through the span. Each call
// returns a view of the same table.
std::span<const platform::gui::ResourceEntry> MediumIcons() {
  // The array converts to a span that carries its own length, now 5. Since kEntries also deduces
  // its size from its initialisers, adding or removing an entry needs no change here. The table
  // must keep its static lifetime: if it became an ordinary local array of this function, the
  // returned span would refer to storage that is gone once the call ends.
  return kEntries;
}

}  // namespace voldex::resources
