#pragma once
// Sound effects: the ids of the clips, the sound device's set-up and release,
// and the one call that starts an effect.

#include <cstdint>
#include <vector>

#include "platform/messages.h"

namespace orveld {

/// Ids of the clips in the sound resource file that the world plays.
enum SoundId : int32_t {
  SOUND_STRIKE = 2,
  SOUND_SHOT = 3,
  SOUND_CLICK = 4,
  SOUND_EVADED = 6,
  SOUND_HERO_STEP = 7,
  SOUND_STRIKE_UNARMED = 8,
  SOUND_HUMAN_DIE = 34,   // + 8 x people
  SOUND_HUMAN_IDLE = 35,  // + 8 x people
  SOUND_HUMAN_HIT = 36,   // + 8 x people
  SOUND_MONSTER_BASE = 56,  // + 8 x (letter - 'A') + 0 blow, 1 shot, 2 death, 3 growl, 4 recoil
};
inline constexpr int32_t kSoundsPerPeople = 8;
inline constexpr int32_t kSoundsPerCreature = 8;

/// Sets up the sound device for the window; 0 leaves the game silent.
int32_t set_up_direct_sound(platform::WindowHandle window);
/// Stops and releases every effect, then the device.
void release_direct_sound();
/// Starts effect `id` at `volume` (hundredths of a decibel, 0 full) and
/// `pan` (-10000 left to 10000 right); `loop` nonzero loops it. Answers the
/// number of effects playing after the start, or 0 when it was not started.
int32_t play_sound_effect(int32_t id, int32_t volume, int32_t pan, int32_t loop);

/// One request to play_sound_effect, as the stand-in remembers it.
struct SoundEffectRequest {
  int32_t id;
  int32_t volume;
  int32_t pan;
  int32_t loop;
  friend bool operator==(const SoundEffectRequest&, const SoundEffectRequest&) = default;
};
/// TODO(orveld): the requests the stand-in received, for the tests of its
/// callers; goes when the sound effects are built.
extern std::vector<SoundEffectRequest> requested_sound_effects;

void reset_sound_effects_state();

}  // namespace orveld
