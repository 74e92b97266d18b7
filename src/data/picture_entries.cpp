#include "data/picture_entries.h"

#include "common/byte_io.h"

namespace orveld {

std::vector<PictureEntry> parse_picture_entries(std::span<const uint8_t> bytes, int count,
                                                size_t block_size) {
  std::vector<PictureEntry> entries;
  ByteReader in(bytes);
  size_t block_used = 0;
  for (int i = 0; i < count; ++i) {
    in.i32();  // ignored
    const int32_t size = in.i32();
    if (!in.ok() || size < 0 || static_cast<size_t>(size) > in.remaining()) return {};
    block_used += static_cast<size_t>(size);
    if (block_used > block_size) return {};
    entries.push_back({in.position(), static_cast<uint32_t>(size)});
    in.skip(static_cast<size_t>(size));
  }
  return entries;
}

}  // namespace orveld
