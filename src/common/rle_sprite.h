#pragma once
// The run-length sprite format shared by every loader, converter and blitter.
//
// Layout (little-endian, the same in files and in memory):
//   u16 width, u16 height,
//   u16 row_length[height]   bytes of each row's control stream, its final 0 included,
//   the rows' control streams, row 0 first, back to back.
// A control byte, read as signed, is 0 (end of row), 0x80..0xFF (skip byte & 0x7F
// transparent pixels) or 1..127 (a literal run of that many pixels whose payload
// follows at once). The payload kind is not stored: the caller knows it.

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace orveld {

/// What a literal run's pixels carry, which fixes the bytes per pixel.
enum RlePayload : int32_t {
  RLE_PAYLOAD_MASK,      // no payload: the pixels are only covered (shadows)
  RLE_PAYLOAD_RLE8,      // 1 byte: an index into a palette of 256 colours
  RLE_PAYLOAD_RLE16,     // 2 bytes: a colour in the display's format
  RLE_PAYLOAD_ADDITIVE,  // 2 bytes: a premultiplied colour for the additive blit
};

/// Payload bytes per pixel of a kind.
constexpr int32_t rle_payload_bytes(RlePayload payload) {
  switch (payload) {
    case RLE_PAYLOAD_MASK: return 0;
    case RLE_PAYLOAD_RLE8: return 1;
    case RLE_PAYLOAD_RLE16:
    case RLE_PAYLOAD_ADDITIVE: return 2;
  }
  return 0;
}

inline constexpr uint8_t kRleEndOfRow = 0;
inline constexpr uint8_t kRleTransparentFlag = 0x80;
inline constexpr uint8_t kRleRunMask = 0x7F;  // the pixel count of a transparent run
inline constexpr size_t kRleHeaderBytes = 4;

/// Reads an unaligned little-endian u16 (row lengths and 16-bit payloads are unaligned).
inline uint16_t load_u16(const uint8_t* p) {
  uint16_t v;
  std::memcpy(&v, p, 2);
  return v;
}

/// A view of a sprite's bytes. Only sprites accepted by the validator may be
/// viewed: the blitters trust the row lengths and terminators.
class RleSprite {
 public:
  explicit RleSprite(const uint8_t* bytes) : bytes_(bytes) {}

  int32_t width() const { return load_u16(bytes_); }
  int32_t height() const { return load_u16(bytes_ + 2); }
  /// Bytes of row r's stream, its terminator included.
  int32_t row_length(int32_t r) const { return load_u16(bytes_ + kRleHeaderBytes + 2 * r); }
  /// The first byte of row 0's stream.
  const uint8_t* first_row() const { return bytes_ + kRleHeaderBytes + 2 * static_cast<size_t>(height()); }
  /// The sprite's first byte, where its header starts.
  const uint8_t* bytes() const { return bytes_; }

 private:
  const uint8_t* bytes_;
};

/// The bytes of the empty sprite (width and height 0), for holders of a picture address.
extern const uint8_t kEmptyRleSpriteBytes[kRleHeaderBytes];
/// The empty sprite: draws nothing. A malformed sprite is replaced by it.
RleSprite empty_rle_sprite();

}  // namespace orveld
