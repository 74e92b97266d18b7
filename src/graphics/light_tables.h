#pragma once
// The light tables of the day-and-night light, built at start-up for the
// display's colour depth, and the tinted palettes made with them.

#include <cstdint>

namespace orveld {

/// Builds the light tables for `colour_depth`.
void build_light_tables();

/// Chooses the current light rows, each a signed percentage: a negative value
/// darkens by -value percent, a positive one brightens by value percent.
void select_light_rows(int32_t high, int32_t mid, int32_t low);

/// The bank palette at `palette_offset` recoloured with the current light
/// rows into its cache slot. Valid until the same palette is recoloured
/// again. The offset must satisfy is_palette_offset.
const uint16_t* make_tinted_palette(int32_t palette_offset);

}  // namespace orveld
