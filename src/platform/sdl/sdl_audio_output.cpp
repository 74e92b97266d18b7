#include "platform/sdl/sdl_audio_output.h"

#include <cstdio>
#include <string>

namespace platform {
namespace {

// The machine's, not a device's: once no device opens, none will.
bool no_sound_device = false;

}  // namespace

SDL_AudioDeviceID open_audio_output(const SDL_AudioSpec& want, SDL_AudioSpec* have,
                                    int allowed_changes) {
  if (no_sound_device) return 0;
  const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  if (started) {
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, have, allowed_changes);
    if (device != 0) return device;
  }
  const std::string why = SDL_GetError();
  if (started) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  no_sound_device = true;
  std::fprintf(stderr, "orveld: no sound device, the game plays without sound (%s)\n", why.c_str());
  return 0;
}

void close_audio_output(SDL_AudioDeviceID device) {
  if (device == 0) return;
  SDL_CloseAudioDevice(device);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace platform
