#include <array>

#include "resources/program/lettering.h"
#include "resources/program/picture_canvas.h"
#include "resources/program/program_picture.h"

namespace voldex::resources {

namespace {

// "VOLDEXICON", the program's own icon: a card index box whose cards stand for
// disks, one of them a diskette. The logos reuse it.
// clang-format off
constexpr const char* kCardIndexArt[kIconSide] = {
    "................................",
    "..............KKKKK.............",
    "..............KBBBK.............",
    "........KKKKKKKKKKKKKKKKK.......",
    "......KKKWWWWWWWWWWWWWWWK.......",
    "......KRKWWWWWWWWWWWWWWWK.......",
    "....KKKKKWddddddddddKKKKK.......",
    "....KWWWKWWWWWWWWWWWKGGGK.......",
    "....KWWWKWddKKKKKKKKKKKKKKKKK...",
    "....KWddKWWWKWWWWWWWWKKlllllKK..",
    "....KWWWKWWWKWWWWWWWWKbllKllbK..",
    "....KWddKWWWKWdddddddKblllllbK..",
    "....KWWWKWWWKWWWWWWWWKbbbbbbbK..",
    "....KWWWKWWWKWdddddddKbbbbbbbK..",
    "....KWWWKWWWKWWWWWWWWKbbbbbbbK..",
    "....KWWWKWWWKWWWWWWWWKbWWWWWbK..",
    "....KWWWKWWWKWWWWWWWWKbWWWWWbK..",
    ".KKKKKKKKKKKKKKKKKKKKKKKKKKKKKK.",
    ".KYYYYYYYYYYYYYYYYYYYYYYYYYYYYK.",
    ".KYyyyyyyyyyyyyyyyyyyyyyyyyyyyK.",
    ".KYyyyyyyyyyyyyyyyyyyyyyyyyyyyK.",
    "..YyyyyyyyyKKKKKKKKKKyyyyyyyyK..",
    "..YyyyyyyyyKllllllllKyyyyyyyyK..",
    "..YyyyyyyyyKllllllllKyyyyyyyyK..",
    "..KYyyyyyyyKlKKKKKKlKyyyyyyyyK..",
    "..KYyyyyyyyKllllllllKyyyyyyyyK..",
    "..KYyyyyyyyKKKKKKKKKKyyyyyyyyK..",
    "..yYyyyyyyyyyyyyyyyyyyyyyyyyK...",
    "...YyyyyyyyyyyyyyyyyyyyyyyyyK...",
    "...YyyyyyyyyyyyyyyyyyyyyyyyyK...",
    "...KKKKKKKKKKKKKKKKKKKKKKKKKK...",
    "................................",
};
// clang-format on

constexpr auto kProgramIcon = ProgramIcon(kCardIndexArt);

// One 3.5-inch diskette lying flat, seen from the front and a little above:
// its top face slants back to the right, one pixel a row, and a black line
// parts it from the one below. Only the topmost diskette of a stack shows
// its shutter and label.
struct FlatDiskette {
  int shift;  // how far it lies askew of the stack's left edge
  char colour;
};

inline constexpr int kDisketteWidth = 60;
inline constexpr int kDisketteDepth = 16;
inline constexpr int kDisketteThickness = 5;

template <int Width, int Height>
consteval void DrawFlatDiskette(PictureCanvas<Width, Height>& canvas, int left, int front,
                                char colour, bool showFace) {
  const int right = left + kDisketteWidth;
  const int bottom = front + kDisketteThickness - 1;
  const int back = front - kDisketteDepth;
  for (int row = 0; row < kDisketteDepth; ++row) {
    canvas.Fill(left + row, front - 1 - row, right + row, front - row, colour);
    canvas.Fill(right + row, front - row, right + row + 1, bottom - row, colour);
  }
  canvas.Fill(left, front, right, bottom, colour);
  canvas.Line(left, bottom, right, bottom, 'K');
  canvas.Line(right, bottom, right + kDisketteDepth - 1, bottom - kDisketteDepth + 1, 'K');
  canvas.Line(left - 1, front - 1, left - 1, bottom, 'K');
  canvas.Line(left - 1, front - 1, left + kDisketteDepth - 2, back, 'K');
  canvas.Line(left + kDisketteDepth - 1, back, right + kDisketteDepth - 1, back, 'K');
  canvas.Line(right + kDisketteDepth - 1, back, right + kDisketteDepth - 1, bottom - kDisketteDepth,
              'K');
  if (!showFace) return;
  for (int row = 0; row < kDisketteDepth; ++row) {
    const int y = front - 1 - row;
    if (row >= 9) canvas.Fill(left + row + 20, y, left + row + 38, y + 1, 'l');
    if (row >= 10 && row <= 13) canvas.Fill(left + row + 29, y, left + row + 34, y + 1, 'd');
    if (row >= 1 && row <= 6) canvas.Fill(left + row + 8, y, left + row + 50, y + 1, 'W');
  }
}

// Diskettes on one another, the first at the bottom; answers the front row of
// the topmost.
template <int Width, int Height, std::size_t Count>
consteval int DrawDisketteStack(PictureCanvas<Width, Height>& canvas, int left, int bottom,
                                const std::array<FlatDiskette, Count>& stack) {
  int front = bottom - kDisketteThickness;
  for (std::size_t index = 0; index < Count; ++index) {
    DrawFlatDiskette(canvas, left + stack[index].shift, front, stack[index].colour,
                     index + 1 == Count);
    if (index + 1 < Count) front -= kDisketteThickness;
  }
  return front;
}

// Text with a dark shadow one pixel below and to the right.
template <int Width, int Height, int GlyphHeight>
consteval void LetterWithShadow(PictureCanvas<Width, Height>& canvas, int left, int top,
                                const Alphabet<GlyphHeight>& alphabet, std::string_view text,
                                char key, int scale) {
  Letter(canvas, left + scale, top + scale, alphabet, text, 'd', scale);
  Letter(canvas, left, top, alphabet, text, key, scale);
}

// "LOGO", the About box: a card index box standing on a stack of diskettes,
// the program's name, what it is and its version.
consteval auto DrawAboutLogo() {
  PictureCanvas<288, 128> canvas('l');
  canvas.Bevel(0, 0, 288, 128, 'W', 'K');
  canvas.Bevel(1, 1, 287, 127, 'l', 'd');
  const std::array<FlatDiskette, 5> stack = {{{2, 'd'}, {0, 'b'}, {4, 'r'}, {1, 'c'}, {3, 'b'}}};
  const int topFront = DrawDisketteStack(canvas, 14, 118, stack);
  canvas.Stamp(30, topFront - 70, kCardIndexArt, 2);
  LetterWithShadow(canvas, 134, 18, kBoldLettering, "Voldex", 'b', 2);
  LetterWithShadow(canvas, 136, 64, kSmallLettering, "Disk Catalog", 'K', 2);
  Letter(canvas, 136, 100, kSmallLettering, "Voldex 3.4.0", 'K');
  return canvas.Bytes();
}

// "VOLDEXLOGO", beside the main window's toolbar buttons, as large as the
// button it is drawn on (80 × 27 dialog units).
consteval auto DrawToolbarLogo() {
  PictureCanvas<120, 43> canvas('l');
  canvas.Stamp(4, 5, kCardIndexArt);
  LetterWithShadow(canvas, 42, 5, kBoldLettering, "Voldex", 'b', 1);
  Letter(canvas, 43, 27, kSmallLettering, "Disk Catalog", 'K');
  return canvas.Bytes();
}

constexpr auto kAboutLogo = DrawAboutLogo();
constexpr auto kToolbarLogo = DrawToolbarLogo();

constexpr std::array kEntries = {
    NamedPicture(platform::gui::ResourceType::kIcon, "VOLDEXICON", kProgramIcon),
    NamedPicture(platform::gui::ResourceType::kBitmap, "VOLDEXLOGO", kToolbarLogo),
    NamedPicture(platform::gui::ResourceType::kBitmap, "LOGO", kAboutLogo),
};

}  // namespace

std::span<const platform::gui::ResourceEntry> ProgramEmblems() {
  return kEntries;
}

}  // namespace voldex::resources
