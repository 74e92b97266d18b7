#include "graphics/depth_list.h"

#include <algorithm>

#include "common/state_registry.h"

namespace orveld {

std::array<DepthEntry, kDepthRows> depth_rows{};
std::array<DepthEntry, kDepthChainSize> depth_chain{};
int32_t depth_chain_next = 1;
int32_t depth_max_row = 0;

void clear_depth_list() {
  depth_rows = {};
  depth_chain = {};
  depth_chain_next = 1;
  depth_max_row = 0;
}

// Tall sprites of the data can end below the last row of the list; they are
// drawn with the last row rather than written past it.
bool insert_depth_entry(int32_t row, const void* object, int32_t x, int32_t y, int16_t kind) {
  row = std::clamp(row, 0, kDepthRows - 1);
  DepthEntry& head = depth_rows[row];
  if (head.object == nullptr) {
    head = {object, x, y, kind, 0};
  } else {
    if (depth_chain_next >= kDepthChainSize) return false;
    const auto index = static_cast<int16_t>(depth_chain_next++);
    depth_chain[index] = {object, x, y, kind, head.next};
    head.next = index;
  }
  depth_max_row = std::max(depth_max_row, row);
  return true;
}

namespace {

void digest_entries(StateDigest& d, const auto& entries) {
  for (const DepthEntry& e : entries) d.add_all(e.object != nullptr, e.x, e.y, e.kind, e.next);
}

void digest_state(StateDigest& d) {
  digest_entries(d, depth_rows);
  digest_entries(d, depth_chain);
  d.add_all(depth_chain_next, depth_max_row);
}

const StateEntry kState{"depth_list", clear_depth_list, digest_state};

}  // namespace

}  // namespace orveld
