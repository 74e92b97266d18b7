#pragma once
// Picture files that hold their pictures back to back, each behind an entry
// header {i32 ignored, i32 size}: the flame file and the screen files.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace orveld {

inline constexpr size_t kPictureEntryHeaderSize = 8;

/// Where a picture's bytes lie in its file.
struct PictureEntry {
  size_t file_offset;
  uint32_t size;
};

/// The first count entries of a file, or an empty list when one of them
/// runs past the file or the pictures together need more than block_size bytes.
std::vector<PictureEntry> parse_picture_entries(std::span<const uint8_t> bytes, int count,
                                                size_t block_size);

}  // namespace orveld
