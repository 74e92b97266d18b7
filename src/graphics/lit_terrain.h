#pragma once
// The terrain at night around the map's own lights: a tile with a light
// index is decoded into a buffer of split colours and lit pixel by pixel
// through its terrain light map, which takes back part of the night's
// darkness and adds a flickering warmth to green and red.

#include <array>
#include <cstdint>

#include "graphics/screen_geometry.h"
#include "graphics/terrain_pictures.h"
#include "graphics/tile_decode.h"

namespace orveld {

inline constexpr int32_t kTerrainLightLevels = 32;  // 0 (none) to 31

/// The tile's pictures as split colours (0: transparent). It is never
/// cleared: a tile shows what the one before it left where neither of its
/// pictures has a pixel.
extern TileBuffer tile_light_buffer;
/// This frame's rows by light level: the night's darkening less the level.
extern std::array<const uint16_t*, kTerrainLightLevels> lit_mid_rows;
extern std::array<const uint16_t*, kTerrainLightLevels> lit_high_rows;
/// This frame's flicker by 5-bit field value: the brightened field value.
extern std::array<uint8_t, 32> boosted_mid;
extern std::array<uint8_t, 32> boosted_high;

/// Prepares the night terrain light of this frame with the flicker boosts
/// (percentages), before its lit tiles are drawn; the current light rows
/// become the ambient light's.
void build_terrain_light_tables(int32_t boost_high, int32_t boost_mid);

/// Draws one 114 x 64 terrain tile, clipped: the ground sprite and then the
/// overlay (each may be null) through their split palettes, lit by the
/// terrain light map (one light level per pixel of the tile). A level past
/// 31 lights its pixel as a level of 0.
void draw_lit_terrain_tile(uint16_t* frame, const uint8_t* ground, const SplitColour* ground_split,
                           const uint8_t* overlay, const SplitColour* overlay_split, const uint8_t* light_map,
                           Point at);

void reset_lit_terrain();

}  // namespace orveld
