#pragma once
// Ground piles: items and gold lying on the cells of the map.

namespace orveld {

/// Stores the piles of the map being left.
void store_visible_piles();

}  // namespace orveld
