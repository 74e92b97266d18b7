#pragma once
// The light of the open sky (or of the cave) for the frame being drawn: a
// day of 21,600 world steps, from full day through dusk and night to dawn.

#include <array>
#include <cstdint>

#include "graphics/light_value.h"
#include "world/world_tables.h"

namespace orveld {

inline constexpr int32_t kDaySteps = 21'600;
inline constexpr int32_t kDayPhaseCount = 12;

/// 1 while the day phases have made it night (set with the ambient light).
extern int32_t is_night;
/// 1 on a clear day (a moonlit night), 0 on a cloudy one; rolled at the
/// first frame of each day, never saved.
extern int32_t clear_sky;
/// The world steps of the day at which its phases begin.
extern const std::array<uint16_t, kDayPhaseCount> day_phase_starts;
/// The fixed light of each map that has one (the maps underground), by map number.
extern const std::array<LightValue, kMapCount> cave_light;

/// The ambient light of this frame from the world step counter; sets
/// is_night, and rolls the sky at the first step of a day.
LightValue compute_ambient_light();

void reset_ambient_light();

}  // namespace orveld
