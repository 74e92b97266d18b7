#pragma once
// Sound for the tests of the game's callers: the headless device set up,
// effects switched on and every sound id given a clip in the sound area
// whose length tells the id (clip i holds i + 1 samples), so that a test
// reads which effects were started, with their volume and pan, from the
// device's log of started buffers.

#include <cstdint>
#include <vector>

#include "platform/headless/headless_sound.h"
#include "services/game_memory.h"
#include "services/options.h"
#include "services/sound_clips.h"
#include "services/sound_effects.h"
#include "shell/app_state.h"

namespace orveld::test {

inline void make_every_sound_playable() {
  allocate_game_memory(kSoundAreaSize, kSoundAreaSize);
  allocate_sound_area();
  int32_t fill = 0;
  for (int32_t id = 0; id < kSoundIdCount; ++id) {
    const int32_t size = 2 * (id + 1);
    sounds_res_directory[id] = {fill, size};
    sound_data[id] = fill;
    fill += size;
  }
  option_sound_effects = 1;
  set_up_direct_sound(main_window);
}

/// The id of a started effect's clip (see make_every_sound_playable).
inline int32_t sound_id_of(const platform::HeadlessSound::StartedEffect& effect) {
  return static_cast<int32_t>(effect.bytes / 2) - 1;
}

/// One started effect as the tests compare it.
struct HeardEffect {
  int32_t id;
  int32_t volume;
  int32_t pan;
  bool loop;
  friend bool operator==(const HeardEffect&, const HeardEffect&) = default;
};

inline std::vector<HeardEffect> heard_effects(const platform::HeadlessSound& sound) {
  std::vector<HeardEffect> out;
  for (const auto& e : sound.started()) out.push_back({sound_id_of(e), e.volume, e.pan, e.loop});
  return out;
}

inline std::vector<int32_t> heard_ids(const platform::HeadlessSound& sound) {
  std::vector<int32_t> out;
  for (const auto& e : sound.started()) out.push_back(sound_id_of(e));
  return out;
}

}  // namespace orveld::test
