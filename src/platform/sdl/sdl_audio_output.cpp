#include "platform/sdl/sdl_audio_output.h"

#include <cstdint>
#include <cstdio>
#include <string>

#include "platform/sdl/audio_library_messages.h"

namespace platform {
namespace {

// The machine's, not a device's: when the first device cannot open, none
// will. A later one can fail where the first opened (SDL's dummy driver has
// one device at a time): that one stays silent, and nothing is said.
int32_t open_devices = 0;
bool no_sound_device = false;

}  // namespace

SDL_AudioDeviceID open_audio_output(const SDL_AudioSpec& want, SDL_AudioSpec* have,
                                    int allowed_changes) {
  if (no_sound_device) return 0;
  quiet_audio_library();
  const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  if (started) {
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, have, allowed_changes);
    if (device != 0) {
      ++open_devices;
      return device;
    }
  }
  const std::string why = SDL_GetError();
  if (started) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  if (open_devices > 0) return 0;
  no_sound_device = true;
  std::fprintf(stderr, "orveld: no sound device, the game plays without sound (%s)\n", why.c_str());
  return 0;
}

void close_audio_output(SDL_AudioDeviceID device) {
  if (device == 0) return;
  SDL_CloseAudioDevice(device);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  --open_devices;
}

}  // namespace platform
