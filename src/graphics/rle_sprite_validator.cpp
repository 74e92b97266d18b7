/*
 * Checks a sprite's header, its row-length table and every row stream against the entry's size
 * before any blitter may use the sprite. validate_rle_sprite walks the rows in order and passes
 * each to is_well_formed_row; if every row passes, it returns the sprite's total byte size.
 * accept_rle_sprite calls it and zeroes a rejected sprite's header in place.
 */
#include "graphics/rle_sprite_validator.h"

#include <algorithm>

namespace orveld {

namespace {

/// True when one row's stream (terminator included) is well formed for the width.
bool is_well_formed_row(std::span<const uint8_t> row, int32_t width, int32_t payload_bytes) {
  // The caller never passes an empty row, so terminator is the row's last byte and cannot
  // underflow.
  const size_t terminator = row.size() - 1;
  size_t pos = 0;
  int64_t covered = 0;
  while (pos < terminator) {
    const uint8_t control = row[pos++];
    if (control == kRleEndOfRow) return false;  // the row ends before its length says
    const int32_t run = control & kRleRunMask;
    covered += run;
    if (covered > width) return false;
    if (control & kRleTransparentFlag) continue;
    const size_t payload = static_cast<size_t>(run) * payload_bytes;
    // The payload is compared against the bytes left, not added to pos first, so a huge run cannot
    // wrap the sum.
    if (payload > terminator - pos) return false;  // the payload runs over the terminator
    pos += payload;
  }
  return row[terminator] == kRleEndOfRow;
}

}  // namespace

size_t validate_rle_sprite(std::span<const uint8_t> entry, RlePayload payload) {
  if (entry.size() < kRleHeaderBytes) return 0;
  const RleSprite sprite(entry.data());
  const size_t height = static_cast<size_t>(sprite.height());
  // Rows start after the header and one 2-byte length per row: height 3 puts the first row 6 bytes
  // past the header.
  size_t row_start = kRleHeaderBytes + 2 * height;
  if (row_start > entry.size()) return 0;
  for (int32_t r = 0; r < sprite.height(); ++r) {
    const size_t length = static_cast<size_t>(sprite.row_length(r));
    // A zero length would leave no terminator byte.
    if (length == 0 || length > entry.size() - row_start) return 0;
    if (!is_well_formed_row(entry.subspan(row_start, length), sprite.width(), rle_payload_bytes(payload))) return 0;
    row_start += length;
  }
  return row_start;
}

bool accept_rle_sprite(std::span<uint8_t> entry, RlePayload payload) {
  if (validate_rle_sprite(entry, payload) != 0) return true;
  // Zeroing the header turns the entry into the empty sprite; shorter entries have nothing to
  // zero.
  if (entry.size() >= kRleHeaderBytes) std::fill_n(entry.begin(), kRleHeaderBytes, uint8_t{0});
  return false;
}

}  // namespace orveld
