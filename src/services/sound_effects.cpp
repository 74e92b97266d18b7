/*
 * Owns the sound device flags and the list of playing effect buffers. set_up_direct_sound creates
 * the device and sets its primary format. Each play_sound_effect first reclaims finished buffers,
 * then copies a loaded clip into a new buffer, sets its pan and volume, plays it and appends it to
 * sound_channels. release_direct_sound frees every listed buffer before the device.
 */
#include "services/sound_effects.h"

#include "common/random.h"
#include "common/state_registry.h"
#include "platform/backend.h"
#include "services/options.h"
#include "services/sound_clips.h"

namespace orveld {

bool sound_device = false;
bool primary_sound_buffer = false;
std::array<platform::SoundBuffer, kMaxSoundChannels> sound_channels{};
int32_t sound_channel_count = 0;

namespace {

platform::SoundDevice& device() { return platform::backend().sound(); }

// Releases the buffers of effects that have ended (or whose state cannot be
// asked), closing each gap so the list keeps the order of starting.
void reclaim_finished_channels() {
  // i moves on only past a buffer still playing. After a removal the next buffer has shifted into
  // slot i, so it is checked without moving i.
  int32_t i = 0;
  while (i < sound_channel_count) {
    if (device().is_playing(sound_channels[i])) {
      ++i;
      continue;
    }
    device().release_buffer(sound_channels[i]);
    for (int32_t j = i + 1; j < sound_channel_count; ++j) sound_channels[j - 1] = sound_channels[j];
    --sound_channel_count;
  }
}

}  // namespace

int32_t set_up_direct_sound(platform::WindowHandle) {
  // The flags and count are cleared before the device is created, so a failed set-up leaves the
  // same silent state as one that never ran.
  sound_device = primary_sound_buffer = false;
  sound_channel_count = 0;
  if (!device().create()) return 0;
  sound_device = true;
  if (!device().set_exclusive()) {
    release_direct_sound();
    return 0;
  }
  // The primary buffer takes each format in turn and keeps the last.
  for (int32_t rate : kEffectRates) {
    if (!device().set_primary_format(rate)) {
      release_direct_sound();
      return 0;
    }
    primary_sound_buffer = true;
  }
  return 1;
}

void release_direct_sound() {
  while (sound_channel_count > 0) device().release_buffer(sound_channels[--sound_channel_count]);
  // Either flag means create() succeeded, so the device is released once. Clearing both makes a
  // second call release nothing.
  if (sound_device || primary_sound_buffer) device().release();
  sound_device = primary_sound_buffer = false;
}

int32_t play_sound_effect(int32_t id, int32_t volume, int32_t pan, int32_t loop) {
  // Ids come from data files: one outside the tables is never looked up.
  if (!sound_device || option_sound_effects == 0 || volume < kQuietestEffectVolume ||
      !is_sound_id(id) || sounds_res_directory[id].size < kSmallestClip)
    return 0;
  const std::span<const uint8_t> clip = sound_clip(id);
  if (clip.empty()) return 0;

  reclaim_finished_channels();
  // Finished buffers were just reclaimed, so a full list means 45 effects are really still
  // playing.
  if (sound_channel_count == kMaxSoundChannels) return 0;

  // random_next() % 3 picks one of the three rates for a varying id. Any other id always plays at
  // 22050.
  const int32_t rate = sound_pitch_varies(id) ? kEffectRates[random_next() % 3] : kEffectRates[0];
  const auto bytes = static_cast<uint32_t>(clip.size());
  const platform::SoundBuffer buffer = device().create_buffer(bytes, rate);
  if (buffer == platform::kNoSoundBuffer) return 0;
  if (!device().write_buffer(buffer, clip.data(), bytes)) {
    device().release_buffer(buffer);
    return 0;
  }
  device().set_pan(buffer, pan);
  device().set_volume(buffer, volume);
  if (!device().play(buffer, loop != 0)) {
    device().release_buffer(buffer);
    return 0;
  }
  sound_channels[sound_channel_count++] = buffer;
  // The count after the append, so the first live effect answers 1 and 0 always means not started.
  return sound_channel_count;
}

void reset_sound_effects_state() {
  sound_device = primary_sound_buffer = false;
  sound_channels = {};
  sound_channel_count = 0;
}

namespace {

void digest_state(StateDigest& d) {
  d.add_all(sound_device, primary_sound_buffer, sound_channels, sound_channel_count);
}

const StateEntry kState{"sound_effects", reset_sound_effects_state, digest_state};

}  // namespace

}  // namespace orveld
