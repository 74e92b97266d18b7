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

/// What a file gives whose entries run past its end.
enum class ShortFile {
  refuse,
  /// The missing bytes read as zero: a file cut short still loads, and the
  /// pictures it cut are left to the validator.
  read_as_zero,
};

/// The first count entries of a file, or an empty list when one of them
/// claims more bytes than the whole file holds, the pictures together need
/// more than block_size bytes, or (ShortFile::refuse) one runs past the end.
std::vector<PictureEntry> parse_picture_entries(std::span<const uint8_t> bytes, int count,
                                                size_t block_size,
                                                ShortFile short_file = ShortFile::refuse);

/// Copies size bytes of the file from offset into out; those past its end
/// read as zero.
void copy_zero_padded(std::span<const uint8_t> bytes, size_t offset, uint8_t* out, size_t size);

}  // namespace orveld
