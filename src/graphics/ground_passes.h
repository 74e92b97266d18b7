#pragma once
// The passes of the ground layer, drawn in this order by draw_ground_layer.

#include <cstdint>

#include "graphics/screen_geometry.h"

namespace orveld {

struct CharacterRecord;

/// The terrain tiles of the visible window; at night with the night lights
/// on, tiles with a light of their own are drawn lit.
void draw_terrain(uint16_t* frame);

/// The decorations in list order.
void draw_decorations(uint16_t* frame);

/// The dead of the groups on the map, back to front; creatures whose set has
/// arrived since the last frame take it up here.
void draw_dead_characters(uint16_t* frame);

/// A marker under each selected character.
void draw_selection_markers(uint16_t* frame);

/// How far a walking character's marker follows the step in progress.
Point selection_marker_step(const CharacterRecord& c);

/// The piles on the cells of the visible window.
void draw_ground_piles(uint16_t* frame);

}  // namespace orveld
