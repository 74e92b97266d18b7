#pragma once
// The player's six options. The settings file stores them; the loaders, the
// renderers and the sound effects read them.

#include <array>
#include <cstdint>

namespace orveld {

extern int32_t option_additive_flames;
extern int32_t option_day_night;
extern int32_t option_night_lights;
extern int32_t option_music;
extern int32_t option_shadows;
extern int32_t option_sound_effects;

/// The options in the order the settings file stores them.
inline const std::array<int32_t*, 6> kOptionsInFileOrder = {
    &option_additive_flames, &option_day_night, &option_night_lights,
    &option_music,           &option_shadows,   &option_sound_effects};

void reset_options();

}  // namespace orveld
