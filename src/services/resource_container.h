#pragma once
// The container format of the two resource files that stay open ("SOUNDS.RES"
// and "OBJECTS.RES"): an 8-byte header the game ignores, a directory of
// {offset, size} entries, then the entries' data. Where an entry's data lies
// is the business of each file (its offsets count from a base of its own).

#include <cstdint>
#include <span>

#include "common/byte_io.h"
#include "platform/files.h"

namespace orveld {

/// One directory entry, as stored.
struct ResourceDirEntry {
  int32_t offset;
  int32_t size;
};
static_assert(sizeof(ResourceDirEntry) == 8);

inline constexpr uint32_t kResourceHeaderSize = 8;

/// Reads the ignored header and the directory from the start of an open file.
/// Entries the file is too short for are left as they were.
void read_resource_directory(platform::FileHandle file, std::span<ResourceDirEntry> directory);

/// Reads size bytes at file position `position` into out, only when all of
/// them lie within the file (the position may come from data: negative or
/// too large refuses). False, with nothing read, otherwise.
bool read_file_range(platform::FileHandle file, int64_t position, uint8_t* out, int64_t size);

/// Reads size bytes at `position` into out as far as the file goes; the
/// bytes past its end read as zero, so a file cut short still loads and
/// leaves what it cut to the usual checks. False, with nothing read, when
/// the position lies past the end or the size is more than the whole file
/// holds: no cut explains those.
bool read_file_range_zero_padded(platform::FileHandle file, int64_t position, uint8_t* out,
                                 int64_t size);

}  // namespace orveld
