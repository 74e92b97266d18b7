/*
 * Manages one system region and a compacting pool inside it. allocate_game_memory obtains and
 * locks the region, trying the preferred size before the fallback, and empties the pool;
 * allocate_pool_block appends blocks at the end of the used bytes; free_pool_block slides the
 * later bytes down and shifts the later addresses. The used bytes run from pool_base to pool_base
 * + pool_size - pool_free_bytes.
 */
#include "services/game_memory.h"

#include <cstring>

#include "common/state_registry.h"

namespace orveld {

uint8_t* pool_base = nullptr;
int32_t pool_size = 0;
int32_t pool_free_bytes = 0;
int32_t pool_next_handle = 0;
std::array<PoolBlock, kPoolHandleCount> pool_blocks{};
platform::MemoryHandle game_memory_handle = platform::kNoMemory;

namespace {

platform::MemoryHandle obtain_region(int32_t size) {
  // A size that is not positive cannot be a region.
  return size > 0 ? platform::global_alloc(static_cast<size_t>(size)) : platform::kNoMemory;
}

bool is_live(int32_t handle) {
  return handle >= 0 && handle < kPoolHandleCount && pool_blocks[handle].size != 0;
}

}  // namespace

int32_t allocate_game_memory(int32_t fallback_size, int32_t preferred_size) {
  // A region still held is given back first instead of being lost.
  free_game_memory();
  int32_t size = preferred_size;
  platform::MemoryHandle region = obtain_region(size);
  if (region == platform::kNoMemory) {
    size = fallback_size;
    region = obtain_region(size);
  }
  if (region == platform::kNoMemory) return 0;

  game_memory_handle = region;
  pool_size = size;
  pool_base = static_cast<uint8_t*>(platform::global_lock(region));
  // Cleared only on success; on failure the old region is already given back and pool_base is
  // null, so the pool refuses every block.
  pool_blocks = {};
  pool_next_handle = 0;
  pool_free_bytes = pool_size;
  return pool_size;
}

void free_game_memory() {
  if (pool_base == nullptr) return;
  platform::global_unlock(game_memory_handle);
  platform::global_free(game_memory_handle);
  game_memory_handle = platform::kNoMemory;
  pool_base = nullptr;
}

int32_t allocate_pool_block(int32_t size) {
  // A size of 0 or less would read as an empty entry or grow the free bytes.
  if (pool_base == nullptr || size <= 0 || pool_free_bytes < size) return kNoPoolBlock;
  if (pool_next_handle >= kPoolHandleCount) return kNoPoolBlock;

  const int32_t handle = pool_next_handle++;
  // Example: pool_size 100 and pool_free_bytes 70 put a 20-byte block at offset 30, leaving 50
  // free.
  pool_blocks[handle] = {pool_base + (pool_size - pool_free_bytes), size};
  pool_free_bytes -= size;
  // Moves the hint to the next empty entry; the hint is the lowest empty handle, so every entry
  // below it is live.
  while (pool_next_handle < kPoolHandleCount && pool_blocks[pool_next_handle].size != 0)
    ++pool_next_handle;
  return handle;
}

void free_pool_block(int32_t handle) {
  if (pool_base == nullptr || !is_live(handle)) return;
  if (handle < pool_next_handle) pool_next_handle = handle;

  uint8_t* const start = pool_blocks[handle].address;
  const int32_t size = pool_blocks[handle].size;
  uint8_t* const end = start + size;
  uint8_t* const used_end = pool_base + (pool_size - pool_free_bytes);
  // The bytes from the block's end to the end of the used run move down by its size; memmove is
  // needed because the ranges overlap.
  std::memmove(start, end, static_cast<size_t>(used_end - end));

  pool_blocks[handle].size = 0;
  // Example: freeing a 20-byte block at offset 30 moves a block at offset 50 to 30.
  for (PoolBlock& block : pool_blocks)
    if (block.size != 0 && block.address > start) block.address -= size;
  pool_free_bytes += size;
}

void reset_game_memory() {
  free_game_memory();
  pool_size = 0;
  pool_free_bytes = 0;
  pool_next_handle = 0;
  pool_blocks = {};
}

namespace {

void digest_state(StateDigest& d) {
  d.add_address(pool_base);
  d.add_all(pool_size, pool_free_bytes, pool_next_handle);
  for (const PoolBlock& block : pool_blocks) {
    d.add_address(block.address, pool_base);
    d.add(block.size);
  }
  d.add(static_cast<uint8_t>(game_memory_handle != platform::kNoMemory));
  if (pool_base != nullptr) d.add_bytes(pool_base, static_cast<size_t>(pool_size - pool_free_bytes));
}

const StateEntry kState{"game_memory", reset_game_memory, digest_state};

}  // namespace

}  // namespace orveld
