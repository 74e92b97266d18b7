#pragma once
// The sound clips: "SOUNDS.RES", kept open, its directory, and the sound
// area, one pool block of 3,000,000 bytes holding the resident clips 0 to 55
// back to back and, behind them, the clips of the current map.

#include <array>
#include <cstdint>
#include <span>

#include "services/resource_container.h"

namespace orveld {

inline constexpr int kSoundIdCount = 1000;
inline constexpr int kResidentSoundCount = 56;
inline constexpr int32_t kSoundAreaSize = 3'000'000;
/// Clip i's samples start at file position offset + 8000 (not at the end of
/// the directory, 8008).
inline constexpr int64_t kSoundsDataBase = 8000;
/// A clip needs at least one 16-bit sample; shorter entries hold none.
inline constexpr int32_t kSmallestClip = 2;
inline constexpr int32_t kNoClip = -1;
inline constexpr char kSoundsFileName[] = "SOUNDS.RES";

/// "SOUNDS.RES", open from the start-up load on, so that each map's clips can
/// be streamed from it; -1 while closed.
extern platform::FileHandle sounds_res_handle;
extern std::array<ResourceDirEntry, kSoundIdCount> sounds_res_directory;
/// Per sound id, where its clip starts in the sound area; kNoClip while not loaded.
extern std::array<int32_t, kSoundIdCount> sound_data;
/// Pool handle of the sound area.
extern int32_t sound_area_block;
/// End of the resident clips in the sound area (an offset in it).
extern int32_t sound_area_resident_end;
/// Where the next streamed clip of the map goes.
extern int32_t sound_area_fill;

constexpr bool is_sound_id(int32_t id) { return id >= 0 && id < kSoundIdCount; }

/// Allocates the sound area, empty; false when the pool is short.
bool allocate_sound_area();
/// Reads clip `id` from the open "SOUNDS.RES" at offset `fill` of the sound
/// area and moves `fill` past it; the part of a clip that runs past the end
/// of the file is silence. A clip that has no samples, starts past the end
/// of the file, is larger than the whole file or would not fit the area is
/// skipped (false): it stays silent.
bool read_sound_clip(int32_t id, int32_t& fill);
/// The samples of a loaded clip; empty when it is not in memory.
std::span<const uint8_t> sound_clip(int32_t id);

void reset_sound_clips();

}  // namespace orveld
