#pragma once
// The one copy of 16-bit pixels that every blitter uses for its runs and rows.
//
// Runs are short (a sprite's literal run is at most 254 bytes), and a plain
// memcpy of a bounded size may be inlined as a `rep movs`, which some
// processors start slowly enough to dominate a frame. Copying in blocks of a
// constant size keeps the copy in vector moves whatever the compiler's
// string-operation choice: 32-byte blocks, then the tail as two overlapping
// copies of the largest power of two that fits (writing a pixel twice with
// the same value is harmless, since source and destination never overlap).

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace orveld {

namespace pixel_copy_detail {

/// Copies exactly N bytes; a constant size is always moved by register moves.
template <size_t N>
inline void copy_block(uint8_t* dest, const uint8_t* source) {
  uint8_t block[N];
  std::memcpy(block, source, N);
  std::memcpy(dest, block, N);
}

/// Copies bytes in [N, 2N] as a block at the start and a block at the end.
template <size_t N>
inline void copy_two_blocks(uint8_t* dest, const uint8_t* source, size_t bytes) {
  copy_block<N>(dest, source);
  copy_block<N>(dest + bytes - N, source + bytes - N);
}

}  // namespace pixel_copy_detail

/// Copies count 16-bit pixels (count >= 0) from source, which may be unaligned
/// and must not overlap dest.
inline void copy_pixels(uint16_t* dest, const void* source, int64_t count) {
  using namespace pixel_copy_detail;
  auto* to = reinterpret_cast<uint8_t*>(dest);
  const auto* from = static_cast<const uint8_t*>(source);
  const size_t bytes = static_cast<size_t>(count) * 2;
  if (bytes >= 32) {
    // Whole blocks while more than one block's worth remains; the last block
    // ends at the run's end, overlapping the one before it.
    uint8_t* const last_to = to + bytes - 32;
    const uint8_t* const last_from = from + bytes - 32;
    for (; to < last_to; to += 32, from += 32) copy_block<32>(to, from);
    copy_block<32>(last_to, last_from);
  } else if (bytes >= 16) {
    copy_two_blocks<16>(to, from, bytes);
  } else if (bytes >= 8) {
    copy_two_blocks<8>(to, from, bytes);
  } else if (bytes >= 4) {
    copy_two_blocks<4>(to, from, bytes);
  } else if (bytes == 2) {
    copy_block<2>(to, from);
  }
}

}  // namespace orveld
