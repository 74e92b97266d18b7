#include "graphics/depth_list.h"

#include <algorithm>

#include "common/state_registry.h"

namespace orveld {

std::array<DepthEntry, kDepthRows> depth_rows{};
std::array<DepthEntry, kDepthChainEntries> depth_chain{};
int32_t depth_chain_next = 1;
int32_t depth_max_row = 0;

void clear_depth_list() {
  depth_rows.fill(DepthEntry{});
  depth_chain.fill(DepthEntry{});
  depth_chain_next = 1;
  depth_max_row = 0;
}

int32_t depth_row_of_key(int32_t key) { return std::clamp(key, 0, kDepthRows - 1); }

bool insert_depth_entry(int32_t key, void* object, int32_t x, int32_t y, DepthKind kind) {
  const int32_t row = depth_row_of_key(key);
  DepthEntry& head = depth_rows[row];
  const DepthEntry entry{object, x, y, kind, 0};
  if (head.object == nullptr) {
    head = entry;
  } else {
    if (depth_chain_next >= kDepthChainEntries) return false;
    const int32_t at = depth_chain_next++;
    depth_chain[at] = entry;
    depth_chain[at].next = head.next;
    head.next = static_cast<int16_t>(at);
  }
  depth_max_row = std::max(depth_max_row, row);
  return true;
}

namespace {

void digest_entries(StateDigest& d, const DepthEntry* entries, int32_t count) {
  // The objects live in several tables; whether a slot is taken is what matters here.
  for (int32_t i = 0; i < count; ++i) {
    const DepthEntry& e = entries[i];
    d.add_address(e.object);
    d.add_all(e.x, e.y, e.kind, e.next);
  }
}

void digest_state(StateDigest& d) {
  digest_entries(d, depth_rows.data(), kDepthRows);
  digest_entries(d, depth_chain.data(), kDepthChainEntries);
  d.add_all(depth_chain_next, depth_max_row);
}

const StateEntry kState{"depth_list", clear_depth_list, digest_state};

}  // namespace

}  // namespace orveld
