#pragma once
// Movable global memory, as the game asks the system for its one memory block.
//
// A block is allocated as movable and locked at once; the lock gives its
// address. Tests can make allocations fail to reach the game's fall-backs.

#include <cstddef>
#include <cstdint>

namespace platform {

using MemoryHandle = uint32_t;  // 0 = none
inline constexpr MemoryHandle kNoMemory = 0;

/// Allocates a movable, zero-filled block; kNoMemory on failure.
MemoryHandle global_alloc(size_t size);
/// The block's address, stable until global_free; nullptr for a bad handle.
void* global_lock(MemoryHandle block);
/// Ends a lock; the game locks once for the whole run.
void global_unlock(MemoryHandle block);
/// Frees the block; a bad handle is ignored.
void global_free(MemoryHandle block);

/// Test control: allocations larger than limit fail (0 = no limit).
void set_global_alloc_limit(size_t limit);
/// Number of blocks currently allocated.
int global_block_count();

}  // namespace platform
