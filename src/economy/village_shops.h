#pragma once
// The stock of a village's shops.

#include <cstdint>

namespace orveld {

/// Fills the shops of a village (an index into `villages`) as the party arrives.
void stock_village_shops(int32_t village);

}  // namespace orveld
