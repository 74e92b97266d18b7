/*
 * Reads a resource file's directory and byte ranges through the platform file calls. The directory
 * is read in one read from the start of the file: the header, then two 32-bit integers per entry.
 * The range readers check the range against the file size before seeking, and the padded one
 * zero-fills what lies past the end of the file.
 */
#include "services/resource_container.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace orveld {

void read_resource_directory(platform::FileHandle file, std::span<ResourceDirEntry> directory) {
  std::vector<uint8_t> bytes(kResourceHeaderSize + directory.size() * sizeof(ResourceDirEntry));
  platform::file_seek(file, 0);
  const uint32_t got = platform::file_read(file, bytes.data(), static_cast<uint32_t>(bytes.size()));
  ByteReader in(std::span<const uint8_t>(bytes.data(), got));
  in.skip(kResourceHeaderSize);
  for (ResourceDirEntry& entry : directory) {
    const int32_t offset = in.i32();
    const int32_t size = in.i32();
    if (!in.ok()) return;  // a short directory keeps the rest as it was
    entry = {offset, size};
  }
}

bool read_file_range(platform::FileHandle file, int64_t position, uint8_t* out, int64_t size) {
  const int64_t length = platform::file_size(file);
  // Compared against length - position instead of adding position and size, so the check cannot
  // overflow.
  if (length < 0 || position < 0 || size < 0 || position > length || size > length - position)
    return false;
  if (size == 0) return true;
  if (!platform::file_seek(file, static_cast<uint32_t>(position))) return false;
  return platform::file_read(file, out, static_cast<uint32_t>(size)) == static_cast<uint32_t>(size);
}

bool read_file_range_zero_padded(platform::FileHandle file, int64_t position, uint8_t* out,
                                 int64_t size) {
  const int64_t length = platform::file_size(file);
  if (length < 0 || position < 0 || size < 0 || position > length || size > length) return false;
  // Example: length 100, position 90, size 16 reads 10 bytes and zeroes the last 6.
  const int64_t present = std::min(size, length - position);
  if (!read_file_range(file, position, out, present)) return false;
  std::memset(out + present, 0, static_cast<size_t>(size - present));
  return true;
}

}  // namespace orveld
