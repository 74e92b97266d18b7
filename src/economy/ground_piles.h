#pragma once
// Ground piles: items and gold lying on the cells of the map.

#include <cstdint>

#include "economy/ground_pile_record.h"

namespace orveld {

/// The interface image slot drawn for a pile.
uint16_t get_pile_image(const GroundPileRecord& pile);

/// The visible pile on a cell, or null (a search of the first `pile_count`
/// records).
GroundPileRecord* find_pile_at(int32_t row, int32_t col);

/// Puts an item on a cell: 1 when it lies there, else 0.
int32_t drop_item_at(int32_t row, int32_t col, uint16_t item);

/// The character takes the pile on its cell.
void pick_up_pile(int32_t character);

/// Leaves the loot of a dead character on its cell; the pile, or null.
GroundPileRecord* drop_character_loot(int32_t corpse, int32_t gold_range, int32_t level);

/// Stores the piles of the map being left.
void store_visible_piles();

}  // namespace orveld
