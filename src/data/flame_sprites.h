#pragma once
// The 74 flame pictures of "FLAMES.RES", read into the flame block that the
// start-up load takes from the pool.

#include <array>
#include <cstdint>
#include <span>

#include "graphics/flame_pictures.h"

namespace orveld {

inline constexpr int32_t kFlameBlockSize = 1'550'000;
inline constexpr size_t kFlameEntryHeaderSize = 8;  // i32 ignored, i32 picture size
inline constexpr char kFlamesFileName[] = "FLAMES.RES";

/// Reads the 74 pictures into the flame block and prepares them for the way
/// flames are drawn. Returns 1, or 0 after requesting the shutdown.
int32_t load_flame_sprites();

/// Checks that the bytes of a flame file hold 74 entries that fit in the
/// file and together in the flame block, then copies the pictures into the
/// block. False (nothing changed) for a file that does not fit or no block.
bool apply_flame_file(std::span<const uint8_t> bytes);

}  // namespace orveld
