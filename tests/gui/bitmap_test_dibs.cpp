/*
 * Builds the bytes of bitmaps, .bmp files and .ico files from a DibSpec without using the decoder.
 * HeaderAndTable writes the header and palette, and Rows packs the pixels and then the mask.
 * MakeDib joins the two, MakeBmpFile adds a file header and an optional gap, and MakeIcoFile puts
 * whole MakeDib results behind a directory. Nothing checks the spec: pixels, and mask if there is
 * one, must hold width times height values.
 */
#include "tests/gui/bitmap_test_dibs.h"

namespace voldex::test {
namespace {

using platform::gui::Colour;
using platform::gui::Rgb;

// Low byte first, and bits above the sixteenth are dropped: 0x0136 becomes 36 01.
void PutU16(std::vector<std::uint8_t>& out, std::uint32_t value) {
  out.push_back(static_cast<std::uint8_t>(value));
  out.push_back(static_cast<std::uint8_t>(value >> 8));
}

void PutU32(std::vector<std::uint8_t>& out, std::uint32_t value) {
  PutU16(out, value & 0xFFFF);
  PutU16(out, value >> 16);
}

// Bitmaps store blue first and red last. The fourth byte that palette entries and 32-bit pixels
// need is left to the caller.
void PutColour(std::vector<std::uint8_t>& out, Colour colour) {
  out.push_back(static_cast<std::uint8_t>(platform::gui::BlueOf(colour)));
  out.push_back(static_cast<std::uint8_t>(platform::gui::GreenOf(colour)));
  out.push_back(static_cast<std::uint8_t>(platform::gui::RedOf(colour)));
}

// Rounds a row up to whole 32-bit units: 34 pixels of 4 bits are 136 bits, (136 + 31) / 32 = 5
// units, 20 bytes.
std::size_t Stride(int width, int bits) {
  return ((static_cast<std::size_t>(width) * bits + 31) / 32) * 4;
}

// One stored row: the pixels packed most significant bits first, padded
// with zeros to four bytes.
std::vector<std::uint8_t> PackRow(const DibSpec& spec, int y) {
  std::vector<std::uint8_t> row;
  // Here y counts from the top of the picture; the stored order is settled in Rows.
  const std::uint32_t* pixels = spec.pixels.data() + static_cast<std::size_t>(y) * spec.width;
  for (int x = 0; x < spec.width; ++x) {
    const std::uint32_t value = pixels[x];
    switch (spec.bitsPerPixel) {
      case 1:
      case 4: {
        const int perByte = 8 / spec.bitsPerPixel;
        // A new byte starts every 8 pixels at 1 bit and every 2 at 4 bits; the pixels in between
        // are merged into the last byte.
        if (x % perByte == 0) {
          row.push_back(0);
        }
        // At 4 bits the shift is 4, then 0; at 1 bit it runs from 7 down to 0. A value wider than
        // the depth would spill into the pixel before it.
        const int shift = 8 - spec.bitsPerPixel * (x % perByte + 1);
        row.back() |= static_cast<std::uint8_t>(value << shift);
        break;
      }
      case 8:
        row.push_back(static_cast<std::uint8_t>(value));
        break;
      case 16: {
        // Five bits of each of red, green and blue.
        const Colour c = value;
        // The low three bits of each channel are lost, so only multiples of 8 come back unchanged.
        // Red 248, green 0 and blue 8 give 0x7C01.
        PutU16(row, ((platform::gui::RedOf(c) >> 3) << 10) |
                        ((platform::gui::GreenOf(c) >> 3) << 5) | (platform::gui::BlueOf(c) >> 3));
        break;
      }
      case 24:
        PutColour(row, value);
        break;
      default:
        PutColour(row, value);
        row.push_back(0);
        break;
    }
  }
  // Only ever adds padding, since the stride is never shorter than the packed pixels at the depths
  // in use.
  row.resize(Stride(spec.width, spec.bitsPerPixel), 0);
  return row;
}

// The mask has one bit per pixel whatever the depth of the picture, and so a stride of its own. A
// set bit means transparent: x = 10 sets 0x20 in byte 1.
std::vector<std::uint8_t> PackMaskRow(const DibSpec& spec, int y) {
  std::vector<std::uint8_t> row(Stride(spec.width, 1), 0);
  for (int x = 0; x < spec.width; ++x) {
    if (spec.mask[static_cast<std::size_t>(y) * spec.width + x]) {
      row[x / 8] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
    }
  }
  return row;
}

constexpr std::uint32_t kHeaderSize = 40;

std::vector<std::uint8_t> HeaderAndTable(const DibSpec& spec) {
  std::vector<std::uint8_t> out;
  // With a mask the header counts the rows of both parts, so an icon 32 high states 64.
  const int storedHeight = spec.mask.empty() ? spec.height : 2 * spec.height;
  PutU32(out, kHeaderSize);
  PutU32(out, static_cast<std::uint32_t>(spec.width));
  PutU32(out, static_cast<std::uint32_t>(spec.topDown ? -storedHeight : storedHeight));
  PutU16(out, 1);
  PutU16(out, static_cast<std::uint32_t>(spec.bitsPerPixel));
  PutU32(out, 0);  // uncompressed
  // Counts the colour rows only, without the mask.
  PutU32(out, static_cast<std::uint32_t>(Stride(spec.width, spec.bitsPerPixel) * spec.height));
  PutU32(out, static_cast<std::uint32_t>(spec.resolution.x));
  PutU32(out, static_cast<std::uint32_t>(spec.resolution.y));
  // A full table is stated as 0 colours used, a shorter one by its count: 16 colours at 4 bits
  // give 0, three give 3.
  const bool fullTable = spec.bitsPerPixel <= 8 && spec.palette.size() == (1u << spec.bitsPerPixel);
  PutU32(out, fullTable ? 0 : static_cast<std::uint32_t>(spec.palette.size()));
  PutU32(out, 0);
  for (Colour colour : spec.palette) {
    PutColour(out, colour);
    out.push_back(0);
  }
  return out;
}

std::vector<std::uint8_t> Rows(const DibSpec& spec) {
  std::vector<std::uint8_t> out;
  auto append = [&](const std::vector<std::uint8_t>& row) {
    out.insert(out.end(), row.begin(), row.end());
  };
  for (int i = 0; i < spec.height; ++i) {
    // Unless the spec is top down, the bottom row comes first: with height 34, i = 0 packs row 33.
    append(PackRow(spec, spec.topDown ? i : spec.height - 1 - i));
  }
  // The mask follows the complete picture and runs in the same direction.
  if (!spec.mask.empty()) {
    for (int i = 0; i < spec.height; ++i) {
      append(PackMaskRow(spec, spec.topDown ? i : spec.height - 1 - i));
    }
  }
  return out;
}

}  // namespace

// The position in the list is the palette index, so the order matters to each picture that uses
// it.
std::vector<Colour> StandardPalette() {
  return {Rgb(0, 0, 0),       Rgb(128, 0, 0),   Rgb(0, 128, 0),   Rgb(128, 128, 0),
          Rgb(0, 0, 128),     Rgb(128, 0, 128), Rgb(0, 128, 128), Rgb(128, 128, 128),
          Rgb(192, 192, 192), Rgb(255, 0, 0),   Rgb(0, 255, 0),   Rgb(255, 255, 0),
          Rgb(0, 0, 255),     Rgb(255, 0, 255), Rgb(0, 255, 255), Rgb(255, 255, 255)};
}

std::vector<std::uint8_t> MakeDib(const DibSpec& spec) {
  std::vector<std::uint8_t> out = HeaderAndTable(spec);
  const std::vector<std::uint8_t> rows = Rows(spec);
  out.insert(out.end(), rows.begin(), rows.end());
  return out;
}

std::vector<std::uint8_t> MakeBmpFile(const DibSpec& spec, std::uint32_t gap) {
  const std::vector<std::uint8_t> head = HeaderAndTable(spec);
  const std::vector<std::uint8_t> rows = Rows(spec);
  constexpr std::uint32_t kFileHeaderSize = 14;
  std::vector<std::uint8_t> out{'B', 'M'};
  PutU32(out, static_cast<std::uint32_t>(kFileHeaderSize + head.size() + gap + rows.size()));
  PutU32(out, 0);
  // Counted from the start of the file: a 16-colour picture with a gap of 6 has its rows at 14 +
  // 104 + 6 = 124.
  PutU32(out, static_cast<std::uint32_t>(kFileHeaderSize + head.size() + gap));
  out.insert(out.end(), head.begin(), head.end());
  // The filler is not zero, so reading it as pixels cannot pass for black or padding.
  out.insert(out.end(), gap, 0xEE);
  out.insert(out.end(), rows.begin(), rows.end());
  return out;
}

std::vector<std::uint8_t> MakeIcoFile(const std::vector<DibSpec>& pictures) {
  constexpr std::uint32_t kDirectorySize = 6;
  constexpr std::uint32_t kEntrySize = 16;
  std::vector<std::uint8_t> out;
  PutU16(out, 0);
  PutU16(out, 1);
  PutU16(out, static_cast<std::uint32_t>(pictures.size()));
  // Offsets count from the start of the file, and the first picture follows the last entry: with
  // three pictures at 6 + 3 * 16 = 54.
  std::uint32_t offset = kDirectorySize + kEntrySize * static_cast<std::uint32_t>(pictures.size());
  // Collected apart, because all entries have to be written before the first picture.
  std::vector<std::uint8_t> images;
  for (const DibSpec& picture : pictures) {
    const std::vector<std::uint8_t> dib = MakeDib(picture);
    // Width, height and colour count have one byte each, so only values up to 255 are kept whole.
    out.push_back(static_cast<std::uint8_t>(picture.width));
    out.push_back(static_cast<std::uint8_t>(picture.height));
    out.push_back(static_cast<std::uint8_t>(picture.palette.size()));
    out.push_back(0);
    PutU16(out, 1);
    PutU16(out, static_cast<std::uint32_t>(picture.bitsPerPixel));
    PutU32(out, static_cast<std::uint32_t>(dib.size()));
    PutU32(out, offset);
    offset += static_cast<std::uint32_t>(dib.size());
    images.insert(images.end(), dib.begin(), dib.end());
  }
  out.insert(out.end(), images.begin(), images.end());
  return out;
}

}  // namespace voldex::test
