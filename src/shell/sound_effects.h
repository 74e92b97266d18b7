#pragma once
// Sound effects.

#include <cstdint>

#include "platform/messages.h"

namespace orveld {

/// Sets up the sound device for the window; 0 leaves the game silent.
int32_t set_up_direct_sound(platform::WindowHandle window);
/// Stops and releases every effect, then the device.
void release_direct_sound();
/// Starts an effect (volume and pan in hundredths of a decibel); the
/// number of effects playing, or 0 when it was not started.
int32_t play_sound_effect(int32_t id, int32_t volume, int32_t pan, int32_t loop);

}  // namespace orveld
