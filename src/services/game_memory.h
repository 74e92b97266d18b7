#pragma once
// The game memory block: one region taken from the system at start-up and
// given back at shutdown, and the compacting pool that hands out blocks of
// it by handle.
//
// A block is always placed right behind the bytes already in use, and
// freeing a block moves every later block down over it, so the used part
// stays one gapless run. Handles stay; the addresses of later blocks change
// on every free, so their holders fetch them again from `pool_blocks`.

#include <array>
#include <cstdint>

#include "platform/memory.h"

namespace orveld {

inline constexpr int32_t kGameMemoryPreferredSize = 41'943'040;  // 40 MiB
inline constexpr int32_t kGameMemoryFallbackSize = 28'311'552;   // 27 MiB
inline constexpr int kPoolHandleCount = 1000;
inline constexpr int32_t kNoPoolBlock = -1;

/// One entry of the pool: a block inside the region. Size 0 = empty entry
/// (its address is then stale and ignored).
struct PoolBlock {
  uint8_t* address;
  int32_t size;
};

/// The locked region; null while none is held.
extern uint8_t* pool_base;
/// Size of the region obtained.
extern int32_t pool_size;
/// Bytes not covered by a live block: the tail of the region.
extern int32_t pool_free_bytes;
/// The lowest empty handle (the allocation hint).
extern int32_t pool_next_handle;
extern std::array<PoolBlock, kPoolHandleCount> pool_blocks;
/// The platform's handle of the region.
extern platform::MemoryHandle game_memory_handle;

/// Obtains and locks the region (preferred size first, then the fallback)
/// and empties the pool; the size obtained, or 0.
int32_t allocate_game_memory(int32_t fallback_size, int32_t preferred_size);
/// Unlocks and frees the region when one is held.
void free_game_memory();

/// A block of `size` bytes right behind the used bytes; its handle, or
/// kNoPoolBlock when the size is not positive, the free bytes are too few or
/// every handle is in use (nothing changes then).
int32_t allocate_pool_block(int32_t size);
/// Frees a live block and moves every later block down over it. A handle
/// that names no live block is ignored.
void free_pool_block(int32_t handle);

/// Gives the region back and empties the pool (the start-of-program state).
void reset_game_memory();

}  // namespace orveld
