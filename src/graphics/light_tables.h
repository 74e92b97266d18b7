#pragma once
// The light tables of the day-and-night light, built at start-up for the
// display's colour depth, and the tinted palettes made with them.

#include <array>
#include <cstdint>

#include "graphics/screen_geometry.h"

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

/// Brightens the frame pixels under a light map (width x height bytes, one
/// light value per pixel) placed at `at`, clipped to the clip rectangle.
void apply_light_map(uint16_t* frame, const uint8_t* map, Point at, int32_t width, int32_t height);

/// Prepares the night terrain light of this frame with the flicker boosts.
void build_terrain_light_tables(int32_t boost_high, int32_t boost_mid);

/// A terrain colour split into its channels {low, mid, high, 0}, 256 per palette.
using SplitColour = std::array<uint8_t, 4>;

/// Draws one 114 x 64 terrain tile, clipped: the ground sprite and then the
/// overlay (each may be null) through their split palettes and the terrain
/// light map (one light level per pixel of the tile).
void draw_lit_terrain_tile(uint16_t* frame, const uint8_t* ground, const SplitColour* ground_split,
                           const uint8_t* overlay, const SplitColour* overlay_split, const uint8_t* light_map,
                           Point at);

}  // namespace orveld
