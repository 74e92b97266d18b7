#pragma once
// Sound effects: the ids of the clips, the sound device's set-up and release,
// and the one call that starts an effect.

#include <array>
#include <cstdint>

#include "platform/messages.h"
#include "platform/sound.h"

namespace orveld {

/// Ids of the clips in the sound resource file that the world plays.
enum SoundId : int32_t {
  SOUND_ACCESSORY_SLOT = 0,
  SOUND_EQUIP = 1,
  SOUND_STRIKE = 2,
  SOUND_SHOT = 3,
  SOUND_CLICK = 4,
  SOUND_EVADED = 6,
  SOUND_HERO_STEP = 7,
  SOUND_STRIKE_UNARMED = 8,
  SOUND_DRINK = 9,
  SOUND_MAGIC = 10,
  SOUND_SLOT = 11,
  SOUND_GREETING = 12,  // 12 to 15
  SOUND_GREETING_CREATURE = 16,
  SOUND_GREETING_CHILD = 17,
  SOUND_GREETING_WOMAN = 18,
  SOUND_GREETING_WIZARD = 19,
  SOUND_HUMAN_DIE = 34,   // + 8 x people
  SOUND_HUMAN_IDLE = 35,  // + 8 x people
  SOUND_HUMAN_HIT = 36,   // + 8 x people
  SOUND_MONSTER_BASE = 56,  // + 8 x (letter - 'A') + 0 blow, 1 shot, 2 death, 3 growl, 4 recoil
  SOUND_AMBIENT_BASE = 256,  // + 8 x (map - 1) + 0..7
};
inline constexpr int32_t kSoundsPerPeople = 8;
inline constexpr int32_t kSoundsPerCreature = 8;
inline constexpr int32_t kAmbientSoundsPerMap = 8;

/// Sets up the sound device for the window; 0 leaves the game silent.
int32_t set_up_direct_sound(platform::WindowHandle window);
/// Stops and releases every effect, then the device.
void release_direct_sound();
/// Starts effect `id` at `volume` (hundredths of a decibel, 0 full) and
/// `pan` (-10000 left to 10000 right); `loop` nonzero loops it. Answers the
/// number of effects playing after the start, or 0 when it was not started.
int32_t play_sound_effect(int32_t id, int32_t volume, int32_t pan, int32_t loop);

inline constexpr int kMaxSoundChannels = 45;
/// Effects quieter than this are not started.
inline constexpr int32_t kQuietestEffectVolume = -4000;
/// The three playback rates: the clips' own, then one lower and one higher.
inline constexpr std::array<int32_t, 3> kEffectRates = {22050, 19050, 25050};

/// True while a sound device is set up (effects can be started).
extern bool sound_device;
extern bool primary_sound_buffer;
/// The effects started and not yet reclaimed, in the order started.
extern std::array<platform::SoundBuffer, kMaxSoundChannels> sound_channels;
extern int32_t sound_channel_count;

/// True for the ids whose pitch varies from play to play (combat, creature,
/// human and ambient sounds); interface sounds and greetings never vary.
constexpr bool sound_pitch_varies(int32_t id) {
  return id >= 32 || id == SOUND_STRIKE || id == SOUND_SHOT || id == SOUND_EVADED ||
         id == SOUND_HERO_STEP || id == SOUND_STRIKE_UNARMED;
}

void reset_sound_effects_state();

}  // namespace orveld
