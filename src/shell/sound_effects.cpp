#include "shell/sound_effects.h"

#include <string>

#include "platform/call_log.h"

namespace orveld {

std::vector<SoundEffectRequest> requested_sound_effects;

// TODO(orveld): the sound device; for now the game stays silent.
int32_t set_up_direct_sound(platform::WindowHandle) {
  platform::log_call("set_up_direct_sound");
  return 0;
}

// TODO(orveld): release the effects and the device.
void release_direct_sound() { platform::log_call("release_direct_sound"); }

// TODO(orveld): stand-in until the sound effects are built. It starts
// nothing (as with no sound device, so it draws no random number) and only
// remembers the request.
int32_t play_sound_effect(int32_t id, int32_t volume, int32_t pan, int32_t loop) {
  platform::log_call("play_sound_effect " + std::to_string(id) + " " + std::to_string(volume) +
                     " " + std::to_string(pan) + " " + std::to_string(loop));
  requested_sound_effects.push_back({id, volume, pan, loop});
  return 0;
}

void reset_sound_effects_state() { requested_sound_effects.clear(); }

}  // namespace orveld
