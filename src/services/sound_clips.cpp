/*
 * Keeps the open sound file, its directory and, per id, where a loaded clip starts in the sound
 * area, a pool block taken by allocate_sound_area. read_sound_clip copies a clip in at a
 * caller-held fill offset and records that offset. sound_clip returns the bytes only while the
 * stored handle still names a block of the area's size.
 */
#include "services/sound_clips.h"

#include "common/state_registry.h"
#include "services/game_memory.h"

namespace orveld {

platform::FileHandle sounds_res_handle = platform::kNoFile;
std::array<ResourceDirEntry, kSoundIdCount> sounds_res_directory{};
std::array<int32_t, kSoundIdCount> sound_data{};
int32_t sound_area_block = kNoPoolBlock;
int32_t sound_area_resident_end = 0;
int32_t sound_area_fill = 0;

namespace {

// Null when the pool is gone or the handle no longer names a block of exactly kSoundAreaSize
// bytes, so no clip is written into or read from a block of another size.
uint8_t* sound_area() {
  if (pool_base == nullptr || sound_area_block < 0 || sound_area_block >= kPoolHandleCount ||
      pool_blocks[sound_area_block].size != kSoundAreaSize)
    return nullptr;
  return pool_blocks[sound_area_block].address;
}

}  // namespace

bool allocate_sound_area() {
  sound_area_block = allocate_pool_block(kSoundAreaSize);
  sound_area_resident_end = sound_area_fill = 0;
  sound_data.fill(kNoClip);
  return sound_area_block != kNoPoolBlock;
}

bool read_sound_clip(int32_t id, int32_t& fill) {
  uint8_t* const area = sound_area();
  if (!is_sound_id(id) || area == nullptr) return false;
  const ResourceDirEntry entry = sounds_res_directory[id];
  // Written as size > area - fill so the sum cannot overflow. For example, fill 2,999,000 and size
  // 1,500 is refused because 1,500 > 1,000.
  if (entry.size < kSmallestClip || fill < 0 || entry.size > kSoundAreaSize - fill) return false;
  // A clip that runs past the end of the file ends in silence.
  if (!read_file_range_zero_padded(sounds_res_handle, kSoundsDataBase + entry.offset, area + fill,
                                   entry.size))
    return false;
  // The offset is recorded only after a successful read, so a refused clip keeps kNoClip and
  // sound_clip answers empty for it.
  sound_data[id] = fill;
  fill += entry.size;
  return true;
}

std::span<const uint8_t> sound_clip(int32_t id) {
  const uint8_t* const area = sound_area();
  if (!is_sound_id(id) || area == nullptr || sound_data[id] == kNoClip) return {};
  return {area + sound_data[id], static_cast<size_t>(sounds_res_directory[id].size)};
}

void reset_sound_clips() {
  platform::file_close(sounds_res_handle);
  sounds_res_handle = platform::kNoFile;
  sounds_res_directory = {};
  sound_data.fill(kNoClip);
  sound_area_block = kNoPoolBlock;
  sound_area_resident_end = sound_area_fill = 0;
}

namespace {

void digest_state(StateDigest& d) {
  d.add_all(sounds_res_handle, sounds_res_directory, sound_data, sound_area_block, sound_area_resident_end, sound_area_fill);
}

const StateEntry kState{"sound_clips", reset_sound_clips, digest_state};

}  // namespace

}  // namespace orveld
