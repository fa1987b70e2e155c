/*
 * Draws text into a PictureCanvas while the program compiles, so the finished picture holds plain
 * pixels and no lettering work is left for run time. TextWidth and Letter walk the text in the
 * same way: GlyphOf looks each character up in the alphabet, and the glyph's first row plus the
 * alphabet's spacing gives the step to the next one. Because both use the same rule, a caller can
 * measure a text first, work out its left edge from the width and then letter it there. The glyph
 * tables are constant, and the canvas passed to Letter is the only thing changed.
 */
#pragma once

#include <span>
#include <string_view>

#include "resources/program/picture_canvas.h"

// The two alphabets the program's pictures are lettered in, holding only the
// characters those pictures use: a small one (5 × 7 with descenders) for the
// dial's figures and captions, and a bold one 16 pixels high for the program
// name. A glyph is rows of '#' (ink) and '.'; its width is the rows' length.
// A character missing from an alphabet stops the compile.
namespace voldex::resources {

template <int GlyphHeight>
struct Glyph {
  char character;
  // The rows of one glyph must be equally long. Widths are taken from rows[0] alone, while Letter
  // draws each row up to its own terminator, so a longer row would run into the next glyph. Every
  // row must also be given: one left out is a null pointer, and reading it stops the compile.
  const char* rows[GlyphHeight];
};

// The height is part of the type, so a table of 9-row glyphs cannot be put into a 16-row alphabet.
// The span only refers to the glyphs, so the table behind it must live as long as the alphabet
// does.
template <int GlyphHeight>
struct Alphabet {
  std::span<const Glyph<GlyphHeight>> glyphs;
  int spacing;  // blank columns between two glyphs
};

namespace lettering_detail {

// Deliberately not constexpr: the diagnostic names the fault.
inline void LetteringCharacterMissing() {}

// Searches the table from the front and returns a reference into it, so the first entry for a
// character wins and a second one for the same character would have no effect. Upper and lower
// case are separate characters: 'D' and 'd' each need an entry.
template <int GlyphHeight>
consteval const Glyph<GlyphHeight>& GlyphOf(const Alphabet<GlyphHeight>& alphabet, char character) {
  for (const Glyph<GlyphHeight>& glyph : alphabet.glyphs) {
    if (glyph.character == character) return glyph;
  }
  // Calling a function that is not constexpr ends the constant evaluation, so the return below
  // never yields a glyph for a missing character. It is there to give every path a return value.
  LetteringCharacterMissing();
  return alphabet.glyphs.front();
}

// Counts '.' as well as '#', so blank columns drawn inside a glyph belong to its width. The small
// alphabet's space is two such columns and moves the text on without leaving ink.
consteval int RowLength(const char* row) {
  int length = 0;
  while (row[length] != '\0') ++length;
  return length;
}

}  // namespace lettering_detail

// The width of `text` in pixels at `scale`.
template <int GlyphHeight>
consteval int TextWidth(const Alphabet<GlyphHeight>& alphabet, std::string_view text,
                        int scale = 1) {
  int width = 0;
  for (const char character : text) {
    // A width of 0 marks the first character, so spacing is added only between glyphs; this relies
    // on no glyph being empty. In the small alphabet "50" gives 5 + 1 + 5 = 11 and "100" gives 5 +
    // 1 + 5 + 1 + 5 = 17. An empty text gives 0.
    if (width > 0) width += alphabet.spacing;
    width += lettering_detail::RowLength(lettering_detail::GlyphOf(alphabet, character).rows[0]);
  }
  // Scaling the sum enlarges the spacing together with the glyphs, as Letter does: "50" at scale 2
  // is 22 pixels wide.
  return width * scale;
}

// Letters `text` with its top left at (left, top), each ink pixel a square
// of `scale` pixels in colour `key`.
template <int Width, int Height, int GlyphHeight>
consteval void Letter(PictureCanvas<Width, Height>& canvas, int left, int top,
                      const Alphabet<GlyphHeight>& alphabet, std::string_view text, char key,
                      int scale = 1) {
  // The left edge of the current glyph in canvas pixels. It already includes the scale, whereas
  // row and column below count unscaled glyph cells.
  int x = left;
  for (const char character : text) {
    const Glyph<GlyphHeight>& glyph = lettering_detail::GlyphOf(alphabet, character);
    for (int row = 0; row < GlyphHeight; ++row) {
      for (int column = 0; glyph.rows[row][column] != '\0'; ++column) {
        if (glyph.rows[row][column] == '#') {
          // Fill leaves out its right and bottom edges, so neighbouring ink squares meet without
          // overlapping. With x = 10 and scale 2, column 1 covers pixels 12 and 13. Cells without
          // ink are skipped and keep what the canvas already shows, and parts beyond the canvas
          // edge are dropped by the canvas, so text that does not fit is cut off without an error.
          canvas.Fill(x + column * scale, top + row * scale, x + (column + 1) * scale,
                      top + (row + 1) * scale, key);
        }
      }
    }
    // Keep this step in line with TextWidth, or measured texts will no longer be placed correctly.
    // Lettering "50" from x = 10 at scale 1 puts '5' at 10 and '0' at 10 + 5 + 1 = 16. The spacing
    // added after the last glyph draws nothing.
    x += (lettering_detail::RowLength(glyph.rows[0]) + alphabet.spacing) * scale;
  }
}

// Seven rows down to the baseline and two below it, which only 'g' inks. The extra rows count in
// the glyph height, so centring a text by its visible figures has to use 7 and not this constant,
// as the meter's labels do.
inline constexpr int kSmallGlyphHeight = 9;
inline constexpr int kBoldGlyphHeight = 16;

// clang-format off
inline constexpr Glyph<kSmallGlyphHeight> kSmallGlyphs[] = {
    {'0', {".###.", "#...#", "#..##", "#.#.#", "##..#", "#...#", ".###.", ".....", "....."}},
    {'1', {"..#..", ".##..", "#.#..", "..#..", "..#..", "..#..", "#####", ".....", "....."}},
    {'3', {"####.", "....#", "....#", ".###.", "....#", "....#", "####.", ".....", "....."}},
    {'4', {"...#.", "..##.", ".#.#.", "#..#.", "#####", "...#.", "...#.", ".....", "....."}},
    {'5', {"#####", "#....", "####.", "....#", "....#", "#...#", ".###.", ".....", "....."}},
    {'%', {"##..#", "##..#", "...#.", "..#..", ".#...", "#..##", "#..##", ".....", "....."}},
    {'.', {".", ".", ".", ".", ".", ".", "#", ".", "."}},
    {'C', {".###.", "#...#", "#....", "#....", "#....", "#...#", ".###.", ".....", "....."}},
    {'D', {"####.", "#...#", "#...#", "#...#", "#...#", "#...#", "####.", ".....", "....."}},
    {'V', {"#...#", "#...#", "#...#", "#...#", ".#.#.", ".#.#.", "..#..", ".....", "....."}},
    {'a', {"....", "....", ".##.", "...#", ".###", "#..#", ".###", "....", "...."}},
    {'d', {"...#", "...#", ".###", "#..#", "#..#", "#..#", ".###", "....", "...."}},
    {'e', {"....", "....", ".##.", "#..#", "####", "#...", ".###", "....", "...."}},
    {'g', {"....", "....", ".###", "#..#", "#..#", "#..#", ".###", "...#", ".##."}},
    {'i', {"#", ".", "#", "#", "#", "#", "#", ".", "."}},
    {'k', {"#...", "#...", "#..#", "#.#.", "##..", "#.#.", "#..#", "....", "...."}},
    {'l', {"#", "#", "#", "#", "#", "#", "#", ".", "."}},
    {'o', {"....", "....", ".##.", "#..#", "#..#", "#..#", ".##.", "....", "...."}},
    {'s', {"....", "....", ".###", "#...", ".##.", "...#", "###.", "....", "...."}},
    {'t', {".#.", ".#.", "###", ".#.", ".#.", ".#.", "..#", "...", "..."}},
    {'x', {"....", "....", "#..#", "#..#", ".##.", "#..#", "#..#", "....", "...."}},
    {' ', {"..", "..", "..", "..", "..", "..", "..", "..", ".."}},
};

// There are no rows below the baseline here: each glyph has ink in its last row, and 'o', 'e' and
// 'x' start at row 5, counted from 0. The widths differ from glyph to glyph, so "Voldex" at scale
// 1 takes 13 + 9 + 4 + 10 + 9 + 10 = 55 columns plus five gaps of 2, which is 65 pixels. A further
// character needs an entry of 16 equally long rows.
inline constexpr Glyph<kBoldGlyphHeight> kBoldGlyphs[] = {
    {'V', {"####.....####",
           ".##.......##.",
           ".##.......##.",
           ".##.......##.",
           "..##.....##..",
           "..##.....##..",
           "..##.....##..",
           "...##...##...",
           "...##...##...",
           "...##...##...",
           "....##.##....",
           "....##.##....",
           "....##.##....",
           ".....###.....",
           ".....###.....",
           "......#......"}},
    {'o', {".........",
           ".........",
           ".........",
           ".........",
           ".........",
           "..#####..",
           ".##...##.",
           "##.....##",
           "##.....##",
           "##.....##",
           "##.....##",
           "##.....##",
           "##.....##",
           "##.....##",
           ".##...##.",
           "..#####.."}},
    {'l', {"###.",
           ".##.",
           ".##.",
           ".##.",
           ".##.",
           ".##.",
           ".##.",
           ".##.",
           ".##.",
           ".##.",
           ".##.",
           ".##.",
           ".##.",
           ".##.",
           ".##.",
           "####"}},
    {'d', {"......###.",
           ".......##.",
           ".......##.",
           ".......##.",
           ".......##.",
           "..####.##.",
           ".##..####.",
           "##.....##.",
           "##.....##.",
           "##.....##.",
           "##.....##.",
           "##.....##.",
           "##.....##.",
           "##.....##.",
           ".##..####.",
           "..####.###"}},
    {'e', {".........",
           ".........",
           ".........",
           ".........",
           ".........",
           "..#####..",
           ".##...##.",
           "##.....##",
           "##.....##",
           "#########",
           "##.......",
           "##.......",
           "##.......",
           "##.....##",
           ".##...##.",
           "..#####.."}},
    {'x', {"..........",
           "..........",
           "..........",
           "..........",
           "..........",
           "###....###",
           ".##....##.",
           "..##..##..",
           "...####...",
           "....##....",
           "....##....",
           "...####...",
           "..##..##..",
           ".##....##.",
           "##......##",
           "###....###"}},
};
// clang-format on

inline constexpr Alphabet<kSmallGlyphHeight> kSmallLettering{kSmallGlyphs, 1};
// The span takes its length from the table, so a glyph added above is found without changing a
// count here. The 2 is in unscaled columns and grows with the scale a text is drawn at.
inline constexpr Alphabet<kBoldGlyphHeight> kBoldLettering{kBoldGlyphs, 2};

}  // namespace voldex::resources
