#pragma once
// Volume and pan of a sound effect played at a cell, heard from the hero.

#include <cstdint>

#include "world/geometry.h"

namespace orveld {

/// Volume in hundredths of a decibel: -10000 x d / 1600 for a cell d whole
/// pixels from the hero's cell, -10000 beyond 1600 pixels.
int32_t get_sound_volume(Cell cell);
/// Pan: 62.5 per column right of the hero (negative to the left), truncated
/// toward zero; the row plays no part.
int32_t get_sound_pan(Cell cell);

/// Plays effect `id` at a cell with its positional volume and pan, unlooped.
void play_sound_at(int32_t id, Cell cell);

}  // namespace orveld
