#pragma once
// Opens SDL's audio output for the sound effects, the music and the clips.
// A machine without a sound device is told so once, on standard error; later
// opens give up at once rather than ask the audio library again, which writes
// its own complaints there at every try.

#include <SDL.h>

namespace platform {

/// Starts SDL's audio and opens the default output device; 0 when there is none.
SDL_AudioDeviceID open_audio_output(const SDL_AudioSpec& want, SDL_AudioSpec* have,
                                    int allowed_changes);
/// Closes a device opened above (0: none) and stops SDL's audio for it.
void close_audio_output(SDL_AudioDeviceID device);

}  // namespace platform
