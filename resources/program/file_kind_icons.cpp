/*
 * Draws six file icons as text and publishes them as a fixed table of named icon resources. Each
 * drawing goes through ProgramIcon into a constexpr constant, so the conversion happens while
 * compiling and nothing is drawn at run time. NamedPicture pairs each constant with the icon type
 * and its "FILE..." name in kEntries, and FileKindIcons exposes that table as a read-only view.
 * The drawings and the table are private to this translation unit, so an icon that is drawn but
 * not listed in kEntries cannot be reached from outside.
 */
#include <array>

#include "resources/program/program_picture.h"

namespace voldex::resources {

namespace {

// The icon of each kind of file, chosen by the file's extension in the file
// and archive lists. Pixel art: one row a line (keys in pixel_art.h), '.'
// where the list shows through.
// clang-format off

// "FILEEXE": a program's window with a gear
constexpr auto kFileExe = ProgramIcon({
    "................................",
    "................................",
    "................................",
    "................................",
    ".KKKKKKKKKKKKKKKKKKKKKKKKKKKKKK.",
    ".KbbbbbbbbbbbbbbbbbbbbbbbbbbbbKd",
    ".KblllbbbbbbbbbbbbbbKKKKbKKKKbKd",
    ".KblKlbbWWWWWWWWWWbbKllKbKllKbKd",
    ".KblllbbbbbbbbbbbbbbKKKKbKKKKbKd",
    ".KKKKKKKKKKKKKKKKKKKKKKKKKKKKKKd",
    ".KllWddllWddllWddlllllllllllllKd",
    ".KlldddlldddlldddlllllllllllllKd",
    ".KddddddddddddddddddddddddddddKd",
    ".KWWWWWWWWWWWWWddWWWWWWWWWWWWWKd",
    ".KWWWWWWWWWWWWWddWWWWWWWWWWWWWKd",
    ".KWWWWWWWWWddWdddddWddWWWWWWWWKd",
    ".KWWWWWWWWWdddddddddddWWWWWWWWKd",
    ".KWWWWWWWWWWdddddddddWWWWWWWWWKd",
    ".KWWWWWWWWWddddWWWddddWWWWWWWWKd",
    ".KWWWWWWWdddddWWWWWdddddWWWWWWKd",
    ".KWWWWWWWdddddWWWWWdddddWWWWWWKd",
    ".KWWWWWWWWWdddWWWWWdddWWWWWWWWKd",
    ".KWWWWWWWWWddddWWWddddWWWWWWWWKd",
    ".KWWWWWWWWWWdddddddddWWWWWWWWWKd",
    ".KWWWWWWWWWdddddddddddWWWWWWWWKd",
    ".KWWWWWWWWWddWdddddWddWWWWWWWWKd",
    ".KWWWWWWWWWWWWWddWWWWWWWWWWWWWKd",
    ".KKKKKKKKKKKKKKddKKKKKKKKKKKKKKd",
    "..dddddddddddddddddddddddddddddd",
    "................................",
    "................................",
    "................................",
});

// "FILETXT": a page of plain text
constexpr auto kFileTxt = ProgramIcon({
    "................................",
    ".....KKKKKKKKKKKKKKKK...........",
    ".....KWWWWWWWWWWWWWWKK..........",
    ".....KWWWWWWWWWWWWWWKlK.........",
    ".....KWWWWWWWWWWWWWWKllK........",
    ".....KWWddddddddddWWKlllK.......",
    ".....KWWWWWWWWWWWWWWKllllK......",
    ".....KWWWWWWWWWWWWWWKKKKKKK.....",
    ".....KWWKKKKKKKKKKKKKKKWWWKd....",
    ".....KWWWWWWWWWWWWWWWWWWWWKd....",
    ".....KWWWWWWWWWWWWWWWWWWWWKd....",
    ".....KWWdddddddddddddWWWWWKd....",
    ".....KWWWWWWWWWWWWWWWWWWWWKd....",
    ".....KWWWWWWWWWWWWWWWWWWWWKd....",
    ".....KWWKKKKKKKKKKKKKKKKWWKd....",
    ".....KWWWWWWWWWWWWWWWWWWWWKd....",
    ".....KWWWWWWWWWWWWWWWWWWWWKd....",
    ".....KWWddddddddddddddWWWWKd....",
    ".....KWWWWWWWWWWWWWWWWWWWWKd....",
    ".....KWWWWWWWWWWWWWWWWWWWWKd....",
    ".....KWWKKKKKKKKKKKKKKKKWWKd....",
    ".....KWWWWWWWWWWWWWWWWWWWWKd....",
    ".....KWWWWWWWWWWWWWWWWWWWWKd....",
    ".....KWWdddddddddddWWWWWWWKd....",
    ".....KWWWWWWWWWWWWWWWWWWWWKd....",
    ".....KWWWWWWWWWWWWWWWWWWWWKd....",
    ".....KWWKKKKKKKKKKKKKKKWWWKd....",
    ".....KWWWWWWWWWWWWWWWWWWWWKd....",
    ".....KWWWWWWWWWWWWWWWWWWWWKd....",
    ".....KWWWWWWWWWWWWWWWWWWWWKd....",
    ".....KKKKKKKKKKKKKKKKKKKKKKd....",
    "......dddddddddddddddddddddd....",
});

// "FILEZIP": a page closed by a zip fastener
constexpr auto kFileZip = ProgramIcon({
    "................................",
    ".....KKKKKKKKKKKKKKKK...........",
    ".....KWWWWWWWWWWWWWWKK..........",
    ".....KWWWWWWWWdKlWWWKlK.........",
    ".....KWWWWWWWWlWdKWWKllK........",
    ".....KWddddWWWdKlWWWKlllK.......",
    ".....KWddddWWWlWdKWWKllllK......",
    ".....KWWWWWWWWdKlWWWKKKKKKK.....",
    ".....KWWWWWWWWlWdKWWWWWWWWKd....",
    ".....KWddddWWWdKlWWWWWWWWWKd....",
    ".....KWddddWWWlWdKWWWWWWWWKd....",
    ".....KWWWWWWWWdKlWWWWWWWWWKd....",
    ".....KWWWWWWWWlWdKWWWddddWKd....",
    ".....KWWWWWWWWdKlWWWWddddWKd....",
    ".....KWWWWWWWWlWdKWWWWWWWWKd....",
    ".....KWWWWWWWWdKlWWWWWWWWWKd....",
    ".....KWWWWWWWWlWdKWWWddddWKd....",
    ".....KWWWWWWWWdKlWWWWddddWKd....",
    ".....KWWWWWWKKKKKKKKWWWWWWKd....",
    ".....KWWWWWWKllllllKWWWWWWKd....",
    ".....KWWWWWWKlKKKKlKWWWWWWKd....",
    ".....KWWWWWWKlKKKKlKWWWWWWKd....",
    ".....KWWWWWWKllllllKWWWWWWKd....",
    ".....KWWWWWWKKKKKKKKWWWWWWKd....",
    ".....KWWWWWWWWlWdKWWWWWWWWKd....",
    ".....KWWWWWWWWKddKWWWWWWWWKd....",
    ".....KWWWWWWWWKddKWWWWWWWWKd....",
    ".....KWWWWWWWKdWWdKWWWWWWWKd....",
    ".....KWWWWWWWKdWWdKWWWWWWWKd....",
    ".....KWWWWWWKdWWWWdKWWWWWWKd....",
    ".....KKKKKKKKdKKKKdKKKKKKKKd....",
    "......dddddddddddddddddddddd....",
});

// "FILEWAV": a page with notes and a sound wave
constexpr auto kFileWav = ProgramIcon({
    "................................",
    ".....KKKKKKKKKKKKKKKK...........",
    ".....KWWWWWWWWWWWWWWKK..........",
    ".....KWWWWWWWWWWWWWWKlK.........",
    ".....KWWWWWWWWWWWWWWKllK........",
    ".....KWWWWWWKKKKKKKKKKKKK.......",
    ".....KWWWWWWKKKKKKKKKKKKlK......",
    ".....KWWWWWWKKKKKKKKKKKKKKK.....",
    ".....KWWWWWWKKWWWWWWWWKKWWKd....",
    ".....KWWWWWWKKWWWWWWWWKKWWKd....",
    ".....KWWWWWWKKWWWWWWWWKKWWKd....",
    ".....KWWWWWWKKWWWWWWWWKKWWKd....",
    ".....KWWWWWWKKWWWWWWWWKKWWKd....",
    ".....KWWWWWWKKWWWWWWWWKKWWKd....",
    ".....KWWWWWWKKWWWWKKKKKKWWKd....",
    ".....KWWWWWWKKWWWKKdKKKKWWKd....",
    ".....KWWWWWWKKWWWKKKKKKKWWKd....",
    ".....KWWKKKKKKWWWKKKKKKKWWKd....",
    ".....KWKKdKKKKWWWWKKKKKWWWKd....",
    ".....KWKKKKKKKWWWWWWWWWWWWKd....",
    ".....KWKKKKKKKWWWWWWWWWWWWKd....",
    ".....KWWKKKKKWWWWWWWWWWWWWKd....",
    ".....KWWWWWWWWWWWWWWWWWWWWKd....",
    ".....KWWWWWWWWWWWWWWWWWWWWKd....",
    ".....KWWWWBWWWWWWBBWWWWWWWKd....",
    ".....KWWWBWBWWWWWBWBWWWWWWKd....",
    ".....KWWBWWWBWWWBWWWBWWWBWKd....",
    ".....KWWWWWWWBWBWWWWWBWBWWKd....",
    ".....KWWWWWWWBBWWWWWWBBWWWKd....",
    ".....KWWWWWWWWWWWWWWWWWWWWKd....",
    ".....KKKKKKKKKKKKKKKKKKKKKKd....",
    "......dddddddddddddddddddddd....",
});

// "FILEBMP": a framed landscape
constexpr auto kFileBmp = ProgramIcon({
    "................................",
    "................................",
    "................................",
    "................................",
    ".KKKKKKKKKKKKKKKKKKKKKKKKKKKKKK.",
    ".KYYYYYYYYYYYYYYYYYYYYYYYYYYYYKd",
    ".KYyyyyyyyyyyyyyyyyyyyyyyyyyyyKd",
    ".KYyKKKKKKKKKKKKKKKKKKKKKKKKyyKd",
    ".KYyKCCCCCCCCCCCCCCCCCCCCCCKyyKd",
    ".KYyKCCCCCCCCCCCCCCCYYYCCCCKyyKd",
    ".KYyKCCCCCCCCCCCCCCYYYYYCCCKyyKd",
    ".KYyKCCCCCCCCCCCCCYYYYYYYCCKyyKd",
    ".KYyKCCCCCCCCCCCCCYYYYYYYCCKyyKd",
    ".KYyKCCCCCCCWCCCCCYYYYYYYCCKyyKd",
    ".KYyKCCCCCCWgWCCCCCYYYYYCCCKyyKd",
    ".KYyKCCCCCggggCCCCCCYYYCCCCKyyKd",
    ".KYyKCCCCCggggCCCCCCCCCCCCCKyyKd",
    ".KYyKCCCCggggggCCCCGGCCCCCCKyyKd",
    ".KYyKCCCgggggggCCCGGGGCCCCCKyyKd",
    ".KYyKCCCggggggggCGGGGGGCCCCKyyKd",
    ".KYyKCCgggggggggGGGGGGGGCCCKyyKd",
    ".KYyKCCggggggggGGGGGGGGGGCCKyyKd",
    ".KYyKggggggggggggggggggggggKyyKd",
    ".KYyKggggggggggggggggggggggKyyKd",
    ".KYyKKKKKKKKKKKKKKKKKKKKKKKKyyKd",
    ".KYyyyyyyyyyyyyyyyyyyyyyyyyyyyKd",
    ".KYyyyyyyyyyyyyyyyyyyyyyyyyyyyKd",
    ".KKKKKKKKKKKKKKKKKKKKKKKKKKKKKKd",
    "..dddddddddddddddddddddddddddddd",
    "................................",
    "................................",
    "................................",
});

// "FILEDOC": a written page with a heading and a pencil
constexpr auto kFileDoc = ProgramIcon({
    "................................",
    ".....KKKKKKKKKKKKKKKK...........",
    ".....KWWWWWWWWWWWWWWKK..........",
    ".....KWWWWWWWWWWWWWWKlK.........",
    ".....KWWbbbbbbbbbbWWKllK........",
    ".....KWWbbbbbbbbbbWWKlllK.......",
    ".....KWWWWWWWWWWWWWWKllllK......",
    ".....KWWWWWWWWWWWWWWKKKKKKK.....",
    ".....KWWWWWWWWWWWWWWWWWWWWKd....",
    ".....KWWddddddddddddddddWWKd....",
    ".....KWWWWWWWWWWWWWWWWWWWWKd....",
    ".....KWWdddddddddddddddWWWKd....",
    ".....KWWWWWWWWWWWWWWWWWWWWKd....",
    ".....KWWddddddddddddddddWWKd....",
    ".....KWWWWWWWWWWWWWWWWWWWWKd....",
    ".....KWWWWWWWWWWWWWWWWWWWWKd..KK",
    ".....KWWddddddddddddddddWWKd.rrK",
    ".....KWWWWWWWWWWWWWWWWWWWWKdKYrK",
    ".....KWWddddddddddddddWWWWKKYyK.",
    ".....KWWWWWWWWWWWWWWWWWWWWKYyK..",
    ".....KWWddddddddddddddddWKYyK...",
    ".....KWWWWWWWWWWWWWWWWWWKYyK....",
    ".....KWWWWWWWWWWWWWWWWWKYyKd....",
    ".....KWWdddddddddWWWWWKYyKKd....",
    ".....KWWWWWWWWWWWWWWWKYyKWKd....",
    ".....KWWdddddddWWWWWKYyKWWKd....",
    ".....KWWWWWWWWWWWWWlYyKWWWKd....",
    ".....KWWWWWWWWWWWWWllKWWWWKd....",
    ".....KWWWWWWWWWWWKlWWWWWWWKd....",
    ".....KWWWWWWWWWWWWKWWWWWWWKd....",
    ".....KKKKKKKKKKKKKKKKKKKKKKd....",
    "......dddddddddddddddddddddd....",
});

// clang-format on

constexpr std::array kEntries = {
    NamedPicture(platform::gui::ResourceType::kIcon, "FILEEXE", kFileExe),
    NamedPicture(platform::gui::ResourceType::kIcon, "FILETXT", kFileTxt),
    NamedPicture(platform::gui::ResourceType::kIcon, "FILEZIP", kFileZip),
    NamedPicture(platform::gui::ResourceType::kIcon, "FILEWAV", kFileWav),
    NamedPicture(platform::gui::ResourceType::kIcon, "FILEBMP", kFileBmp),
    NamedPicture(platform::gui::ResourceType::kIcon, "FILEDOC", kFileDoc),
};

}  // namespace

// Entries come in the order EXE, TXT, ZIP, WAV, BMP, DOC, and this table attaches no file
// extension to them, only a name. The art keeps two common outlines, which a new icon should
// follow to line up in a list. The program window and the landscape have their frame in columns 1
// to 30 and rows 4 to 27, with a 'd' shadow in column 31 and row 28. The four pages have their
// left edge in column 5 and bottom edge in row 30, with the shadow in column 27 and row 31.
// Columns and rows count from 0.
std::span<const platform::gui::ResourceEntry> FileKindIcons() {
  // The view points into kEntries, which lives as long as the program, so it can be kept without
  // copying and must not be freed. Its length follows the initialiser list, six entries now, and
  // grows by itself when a line is added. Since kEntries is constexpr, it is complete before any
  // dynamic initialisation, and calls made that early see all the icons. In the drawings 'W' is an
  // opaque white and '.' is transparent, so swapping one for the other in a page's interior would
  // let the list's background through.
  return kEntries;
}

}  // namespace voldex::resources
