#include "shell/sound_effects.h"

namespace orveld {

std::vector<SoundEffectRequest> requested_sound_effects;

// TODO(orveld): stand-in until the sound effects are built. It starts
// nothing (as with no sound device, so it draws no random number) and only
// remembers the request.
int32_t play_sound_effect(int32_t id, int32_t volume, int32_t pan, int32_t loop) {
  requested_sound_effects.push_back({id, volume, pan, loop});
  return 0;
}

void reset_sound_effects_state() { requested_sound_effects.clear(); }

}  // namespace orveld
