#pragma once
// The bank of 256 sprite palettes of 256 colours that every 8-bit picture
// of the world and the interface draws through. It is read whole from the
// start of the graphics resource file, converted to the display's format
// once, and never changes afterwards.
//
// Everywhere else a palette is named by its byte offset in the bank
// (palette number x 512); offsets come from data files, so they are checked
// before they address the bank.

#include <array>
#include <cstdint>

namespace orveld {

inline constexpr int32_t kPaletteColours = 256;
inline constexpr int32_t kPaletteCount = 256;
inline constexpr int32_t kPaletteBytes = kPaletteColours * 2;              // 512
inline constexpr int32_t kPaletteBankBytes = kPaletteCount * kPaletteBytes;  // 131,072

/// All palettes, palette n at colour n x 256.
extern std::array<uint16_t, kPaletteCount * kPaletteColours> palette_bank;

/// True when offset names a whole palette of the bank (a multiple of 512 below 131,072).
constexpr bool is_palette_offset(int32_t offset) {
  return offset >= 0 && offset < kPaletteBankBytes && offset % kPaletteBytes == 0;
}

/// The palette at a byte offset; the offset must satisfy is_palette_offset.
const uint16_t* palette_at_offset(int32_t offset);

/// Zeroes the bank, as at program start.
void reset_palette_bank();

}  // namespace orveld
