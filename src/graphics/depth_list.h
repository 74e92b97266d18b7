#pragma once
// The depth list: sprites sorted by the screen row of their bottom edge with
// a bucket per row, so that what stands lower on the screen is drawn later.
// Each layer of the world view rebuilds it from empty.

#include <array>
#include <cstdint>

namespace orveld {

inline constexpr int32_t kDepthRows = 2000;
inline constexpr int32_t kDepthChainSize = 2000;  // entry 0 is never used

/// What a depth entry holds (the ground layer leaves it at 0).
enum DepthKind : int16_t {
  DEPTH_GROUND = 0,
  DEPTH_MISSILE = 1,
  DEPTH_MAP_OBJECT = 2,
  DEPTH_CHARACTER = 4,
};

struct DepthEntry {
  const void* object = nullptr;  // null: the row is empty
  int32_t x = 0;                 // screen position
  int32_t y = 0;
  int16_t kind = DEPTH_GROUND;
  int16_t next = 0;  // index into depth_chain, 0 = end
};

extern std::array<DepthEntry, kDepthRows> depth_rows;
extern std::array<DepthEntry, kDepthChainSize> depth_chain;
extern int32_t depth_chain_next;
/// The largest row used since the list was emptied.
extern int32_t depth_max_row;

/// Empties both arrays; the chain starts again at entry 1.
void clear_depth_list();

/// Puts an object at a screen row. A row beyond the list is taken as its
/// last (first) row; when the chain is full the object is left out and
/// false returned.
bool insert_depth_entry(int32_t row, const void* object, int32_t x, int32_t y, int16_t kind);

/// Visits the entries of rows first_row to depth_max_row in drawing order:
/// within a row, the first inserted, then the others newest first.
template <typename Visit>
void for_each_depth_entry(int32_t first_row, Visit&& visit) {
  for (int32_t row = first_row < 0 ? 0 : first_row; row <= depth_max_row; ++row) {
    const DepthEntry& head = depth_rows[row];
    if (head.object == nullptr) continue;
    visit(head);
    for (int32_t i = head.next; i != 0; i = depth_chain[i].next) visit(depth_chain[i]);
  }
}

}  // namespace orveld
