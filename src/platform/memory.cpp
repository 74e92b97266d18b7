/*
 * Each block's calloc'd address and size sit in a map under a handle taken from a counter that
 * never hands out kNoMemory. Locking only looks the address up, and unlocking does nothing,
 * because blocks never move. The state registry's reset clears the test limit. Its digest covers
 * the limit and the block count.
 */
#include "platform/memory.h"

#include <cstdlib>
#include <map>

#include "common/state_registry.h"

namespace platform {
namespace {

struct Block {
  void* data;
  size_t size;
};
std::map<MemoryHandle, Block> g_blocks;
MemoryHandle g_next = 1;
size_t g_limit = 0;

}  // namespace

MemoryHandle global_alloc(size_t size) {
  // A zero size always fails. A limit of 0 means no limit; with a limit of 100, a size of 100
  // succeeds and 101 fails.
  if (size == 0 || (g_limit != 0 && size > g_limit)) return kNoMemory;
  void* p = std::calloc(1, size);
  if (!p) return kNoMemory;
  const MemoryHandle h = g_next++;
  // When the counter wraps past the largest value it restarts at 1, so kNoMemory is never handed
  // out.
  if (g_next == kNoMemory) g_next = 1;
  g_blocks[h] = {p, size};
  return h;
}

void* global_lock(MemoryHandle block) {
  auto it = g_blocks.find(block);
  return it == g_blocks.end() ? nullptr : it->second.data;
}

void global_unlock(MemoryHandle) {}

void global_free(MemoryHandle block) {
  auto it = g_blocks.find(block);
  if (it == g_blocks.end()) return;
  std::free(it->second.data);
  g_blocks.erase(it);
}

void set_global_alloc_limit(size_t limit) { g_limit = limit; }
int global_block_count() { return static_cast<int>(g_blocks.size()); }

namespace {

void reset_memory_limit() { g_limit = 0; }

void digest_state(orveld::StateDigest& d) {
  // Which handles the blocks got is the system's business; how many are held is not.
  d.add_all(g_limit, g_blocks.size());
}

const orveld::StateEntry kState{"system_memory", reset_memory_limit, digest_state};

}  // namespace

}  // namespace platform
