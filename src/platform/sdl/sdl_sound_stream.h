#pragma once
// A stream of decoded sound on an SDL audio device of its own, fed through
// SDL's queue: the music and the clips each have one, beside the mixer of
// the sound effects. Opened at the first sound; without an audio device the
// sound is dropped and counted as played.

#include <SDL.h>

#include "platform/media/sound_output.h"

namespace platform {

class SdlSoundStream final : public media::SoundOutput {
 public:
  SdlSoundStream() = default;
  ~SdlSoundStream() override;
  SdlSoundStream(const SdlSoundStream&) = delete;
  SdlSoundStream& operator=(const SdlSoundStream&) = delete;

  void queue(const std::vector<int16_t>& samples) override;
  int64_t queued_frames() override;
  void clear() override;
  /// Opens the audio device; false when the machine has none.
  bool open();
  /// Closes the device (it opens again at the next sound).
  void close();

 private:
  SDL_AudioDeviceID device_ = 0;
  bool failed_ = false;
};

}  // namespace platform
