/*
 * Walks a byte image of pictures laid back to back, each behind an 8-byte header whose second i32
 * is the picture's size, and records where each picture's bytes begin. Any failed check discards
 * the whole list.
 */
#include "data/picture_entries.h"

#include <algorithm>
#include <cstring>

#include "common/byte_io.h"

namespace orveld {

std::vector<PictureEntry> parse_picture_entries(std::span<const uint8_t> bytes, int count,
                                                size_t block_size, ShortFile short_file) {
  std::vector<PictureEntry> entries;
  size_t position = 0;
  size_t block_used = 0;
  for (int i = 0; i < count; ++i) {
    uint8_t header[kPictureEntryHeaderSize];
    if (short_file == ShortFile::refuse && position + sizeof header > bytes.size()) return {};
    // With read_as_zero, a header past the end reads as zeros, so its size is 0.
    copy_zero_padded(bytes, position, header, sizeof header);
    ByteReader in(header, sizeof header);
    in.i32();  // ignored
    const int32_t size = in.i32();
    position += sizeof header;
    // Clamping keeps remaining at 0 once position passes the end, rather than wrapping.
    const size_t remaining = bytes.size() - std::min(position, bytes.size());
    if (size < 0 || static_cast<size_t>(size) > bytes.size()) return {};
    if (short_file == ShortFile::refuse && static_cast<size_t>(size) > remaining) return {};
    block_used += static_cast<size_t>(size);
    // For example, with block_size 100, sizes 60 and 50 add up to 110 and give an empty list.
    if (block_used > block_size) return {};
    entries.push_back({position, static_cast<uint32_t>(size)});
    position += static_cast<size_t>(size);
  }
  return entries;
}

void copy_zero_padded(std::span<const uint8_t> bytes, size_t offset, uint8_t* out, size_t size) {
  // An offset at or past the end copies nothing and zeroes all size bytes.
  const size_t present = offset < bytes.size() ? std::min(size, bytes.size() - offset) : 0;
  if (present > 0) std::memcpy(out, bytes.data() + offset, present);
  std::memset(out + present, 0, size - present);
}

}  // namespace orveld
