#pragma once
// The sound device on SDL: a software mixer of up to 45 voices running in
// SDL's audio callback. Each buffer holds its own copy of 16-bit mono
// samples at its own rate and is resampled to the device's rate while it is
// mixed; volume and pan are in hundredths of a decibel, as the game gives
// them (gain 10^(cB / 2000); a pan lowers the opposite side by its amount).

#include <SDL.h>

#include <cstdint>
#include <map>
#include <vector>

#include "platform/sound.h"

namespace platform {

class SdlSoundDevice : public SoundDevice {
 public:
  SdlSoundDevice() = default;
  ~SdlSoundDevice() override;
  SdlSoundDevice(const SdlSoundDevice&) = delete;
  SdlSoundDevice& operator=(const SdlSoundDevice&) = delete;

  /// Opens SDL's audio (the subsystem and the default output device); false
  /// on a machine without a sound device.
  bool create() override;
  bool set_exclusive() override;
  bool set_primary_format(int32_t samples_per_second) override;
  SoundBuffer create_buffer(uint32_t bytes, int32_t samples_per_second) override;
  bool write_buffer(SoundBuffer buffer, const void* data, uint32_t bytes) override;
  void set_pan(SoundBuffer buffer, int32_t pan) override;
  void set_volume(SoundBuffer buffer, int32_t volume) override;
  bool play(SoundBuffer buffer, bool loop) override;
  bool is_playing(SoundBuffer buffer) override;
  void release_buffer(SoundBuffer buffer) override;
  void release() override;

  /// Voices mixed at once at most (the game never starts more).
  static constexpr int kMaxVoices = 45;

 private:
  struct Voice {
    std::vector<int16_t> samples;
    int32_t rate = 0;
    int32_t volume = 0;  // cB
    int32_t pan = 0;     // cB
    float left_gain = 1.0f;
    float right_gain = 1.0f;
    double position = 0.0;  // in samples of the voice
    bool playing = false;
    bool loop = false;
  };
  static void SDLCALL audio_callback(void* self, Uint8* stream, int length);
  void mix(int16_t* out, int frames);
  static void update_gains(Voice& voice);

  SDL_AudioDeviceID device_ = 0;
  int32_t device_rate_ = 0;
  std::map<SoundBuffer, Voice> voices_;  // guarded by the device's lock
  std::vector<float> mix_left_, mix_right_;  // the callback's sums, sized once at create()
  SoundBuffer next_ = 1;
};

}  // namespace platform
