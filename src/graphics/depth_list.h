#pragma once
// The depth list: sprites bucketed by the screen row of their bottom edge, so
// the world is painted back to front without a comparison sort. Each layer
// that sorts (the dead on the ground, then everything that stands) empties it
// and fills it again.

#include <array>
#include <cstdint>

namespace orveld {

/// What a depth entry's object is (the ground layer's dead leave it 0).
enum DepthKind : int16_t {
  DEPTH_CHARACTER_ON_GROUND = 0,
  DEPTH_MISSILE = 1,
  DEPTH_MAP_OBJECT = 2,
  DEPTH_CHARACTER = 4,
};

struct DepthEntry {
  void* object;  // null: the row is empty
  int32_t x;     // screen position the object is drawn at
  int32_t y;
  int16_t kind;  // DepthKind
  int16_t next;  // index into depth_chain; 0 ends the row
};

inline constexpr int32_t kDepthRows = 2000;
inline constexpr int32_t kDepthChainEntries = 2000;  // entry 0 is never used

extern std::array<DepthEntry, kDepthRows> depth_rows;
extern std::array<DepthEntry, kDepthChainEntries> depth_chain;
extern int32_t depth_chain_next;  // the next free chain entry
extern int32_t depth_max_row;     // the largest row holding an entry

/// Empties the list: both arrays cleared, the chain from entry 1, no row used.
void clear_depth_list();

/// The row a sprite of this bottom-edge key sorts into: keys from tall data
/// sprites or far placements are held within the list's rows.
int32_t depth_row_of_key(int32_t key);

/// Inserts an object at the row of its key. A row's first object is its head;
/// later ones go into the chain right after the head, so a row is drawn as its
/// first-inserted object and then the rest from newest to oldest. Returns false
/// (the object is not drawn) when the chain is full.
bool insert_depth_entry(int32_t key, void* object, int32_t x, int32_t y, DepthKind kind);

/// Visits every entry from row first_row to depth_max_row in drawing order.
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
