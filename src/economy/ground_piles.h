#pragma once
// Ground piles: items and gold lying on the cells of the map.

#include <cstdint>

#include "economy/ground_pile_record.h"

namespace orveld {

/// The interface image slot drawn for a pile.
uint16_t get_pile_image(const GroundPileRecord& pile);

/// Stores the piles of the map being left.
void store_visible_piles();

}  // namespace orveld
