#pragma once
// Ground piles: items and gold lying on the cells of the map. The visible
// piles of the current map are taken by walking onto them, made by putting
// an item down or by a death, and written back to the stored piles of every
// map when the party leaves.

#include <array>
#include <cstdint>

#include "economy/ground_pile_record.h"
#include "economy/pile_pictures.h"

namespace orveld {

/// What taking a pile asks of the shell and the interface, which the game
/// tick serves in the same tick (`pile_requests`).
enum PileRequests : int32_t {
  PILE_REQUEST_VICTORY = 0x01,  // the victory pile was taken: the menu follows its clip
  PILE_REQUEST_STRIP = 0x02,    // the shown inventory strip is drawn again
  PILE_REQUEST_EXCHANGE_CANCELLED = 0x04,  // a side of the open exchange died: the strip comes back
};
extern int32_t pile_requests;

/// Why a pick-up stopped short, for the message bar (`pile_refusal`).
enum PileRefusal : int32_t {
  PILE_TAKEN = 0,
  PILE_REFUSED_BAG_FULL = 1,
  PILE_REFUSED_TOO_HEAVY = 2,
};
extern int32_t pile_refusal;

/// The visible pile on a cell, or null (a search of the first `pile_count`
/// records).
GroundPileRecord* find_pile_at(int32_t row, int32_t col);

/// The pile on a cell that carries the pile bit; a pile missing from the
/// table, or a cell off the grid, counts as none.
GroundPileRecord* pile_on_cell(int32_t row, int32_t col);

/// A new empty pile of this visit on the cell, with the cell's pile bit set;
/// null when the visible table is full.
GroundPileRecord* append_pile(int32_t row, int32_t col);

/// The pile's item slots, copied out.
std::array<uint16_t, kPileItemSlots> pile_items(const GroundPileRecord& pile);

/// The first empty item slot of a pile; kPileItemSlots when it is full.
int32_t first_free_pile_slot(const GroundPileRecord& pile);

/// Puts an item on a cell: 1 when it lies there, else 0 (a full pile or a
/// full table; the caller keeps the item).
int32_t drop_item_at(int32_t row, int32_t col, uint16_t item);

/// Takes a visible pile away; its stored record is freed, or grows its herb
/// again.
void remove_pile(GroundPileRecord& pile);

/// The character (an index) takes the pile on its cell.
void pick_up_pile(int32_t character);

/// Leaves the loot of a dead character (an index) on its cell; the pile, or
/// null. An exchange the character was a side of is cancelled first.
GroundPileRecord* drop_character_loot(int32_t corpse, int32_t gold_range, int32_t level);

/// Stores the piles of the map being left.
void store_visible_piles();

void reset_pile_requests();

}  // namespace orveld
