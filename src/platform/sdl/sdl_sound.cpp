#include "platform/sdl/sdl_sound.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/sdl/sdl_audio_output.h"

namespace platform {
namespace {

// A level in hundredths of a decibel as a linear gain; -10000 and below is silence.
float gain_of_centibels(int32_t centibels) {
  if (centibels <= -10000) return 0.0f;
  return static_cast<float>(std::pow(10.0, std::min(centibels, 0) / 2000.0));
}

// Holds the audio device's lock for a scope, so the callback never sees a
// voice half changed.
class AudioLock {
 public:
  explicit AudioLock(SDL_AudioDeviceID device) : device_(device) {
    if (device_ != 0) SDL_LockAudioDevice(device_);
  }
  ~AudioLock() {
    if (device_ != 0) SDL_UnlockAudioDevice(device_);
  }
  AudioLock(const AudioLock&) = delete;
  AudioLock& operator=(const AudioLock&) = delete;

 private:
  SDL_AudioDeviceID device_;
};

}  // namespace

SdlSoundDevice::~SdlSoundDevice() { release(); }

bool SdlSoundDevice::create() {
  if (device_ != 0) return true;
  SDL_AudioSpec want{};
  want.freq = 44100;
  want.format = AUDIO_S16SYS;
  want.channels = 2;
  want.samples = 1024;
  want.callback = &SdlSoundDevice::audio_callback;
  want.userdata = this;
  SDL_AudioSpec have{};
  device_ = open_audio_output(want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
  if (device_ == 0) return false;
  device_rate_ = have.freq;
  mix_left_.assign(have.samples, 0.0f);
  mix_right_.assign(have.samples, 0.0f);
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

// The device is the program's own; there is nobody to share it with.
bool SdlSoundDevice::set_exclusive() { return device_ != 0; }

// The mix runs at the device's rate whatever the primary format says: each
// voice is resampled from its own rate.
bool SdlSoundDevice::set_primary_format(int32_t samples_per_second) {
  return device_ != 0 && samples_per_second > 0;
}

SoundBuffer SdlSoundDevice::create_buffer(uint32_t bytes, int32_t samples_per_second) {
  if (device_ == 0 || samples_per_second <= 0 || bytes < 2) return kNoSoundBuffer;
  Voice voice;
  voice.samples.assign(bytes / 2, 0);
  voice.rate = samples_per_second;
  AudioLock lock(device_);
  const SoundBuffer id = next_++;
  voices_.emplace(id, std::move(voice));
  return id;
}

bool SdlSoundDevice::write_buffer(SoundBuffer buffer, const void* data, uint32_t bytes) {
  AudioLock lock(device_);
  const auto it = voices_.find(buffer);
  if (it == voices_.end()) return false;
  std::vector<int16_t>& samples = it->second.samples;
  const size_t count = std::min<size_t>(samples.size(), bytes / 2);
  std::memcpy(samples.data(), data, count * 2);  // the clips are little-endian, as is the mix
  return true;
}

void SdlSoundDevice::update_gains(Voice& voice) {
  const float gain = gain_of_centibels(voice.volume);
  const int32_t pan = std::clamp(voice.pan, -10000, 10000);
  // A pan to the right lowers the left side by its amount, and the other way round.
  voice.left_gain = gain * (pan > 0 ? gain_of_centibels(-pan) : 1.0f);
  voice.right_gain = gain * (pan < 0 ? gain_of_centibels(pan) : 1.0f);
}

void SdlSoundDevice::set_pan(SoundBuffer buffer, int32_t pan) {
  AudioLock lock(device_);
  const auto it = voices_.find(buffer);
  if (it == voices_.end()) return;
  it->second.pan = pan;
  update_gains(it->second);
}

void SdlSoundDevice::set_volume(SoundBuffer buffer, int32_t volume) {
  AudioLock lock(device_);
  const auto it = voices_.find(buffer);
  if (it == voices_.end()) return;
  it->second.volume = volume;
  update_gains(it->second);
}

bool SdlSoundDevice::play(SoundBuffer buffer, bool loop) {
  AudioLock lock(device_);
  const auto it = voices_.find(buffer);
  if (it == voices_.end()) return false;
  it->second.position = 0.0;
  it->second.loop = loop;
  it->second.playing = true;
  return true;
}

bool SdlSoundDevice::is_playing(SoundBuffer buffer) {
  AudioLock lock(device_);
  const auto it = voices_.find(buffer);
  return it != voices_.end() && it->second.playing;
}

void SdlSoundDevice::release_buffer(SoundBuffer buffer) {
  AudioLock lock(device_);
  voices_.erase(buffer);
}

void SdlSoundDevice::release() {
  close_audio_output(device_);  // stops the callback first
  device_ = 0;
  voices_.clear();
}

void SDLCALL SdlSoundDevice::audio_callback(void* self, Uint8* stream, int length) {
  static_cast<SdlSoundDevice*>(self)->mix(reinterpret_cast<int16_t*>(stream),
                                          length / static_cast<int>(2 * sizeof(int16_t)));
}

// Runs on SDL's audio thread with the device locked.
void SdlSoundDevice::mix(int16_t* out, int frames) {
  if (static_cast<size_t>(frames) > mix_left_.size()) {  // never with SDL's own sizes
    mix_left_.resize(static_cast<size_t>(frames));
    mix_right_.resize(static_cast<size_t>(frames));
  }
  std::fill_n(mix_left_.begin(), frames, 0.0f);
  std::fill_n(mix_right_.begin(), frames, 0.0f);
  std::vector<float>& left = mix_left_;
  std::vector<float>& right = mix_right_;
  int mixed = 0;
  for (auto& [id, voice] : voices_) {
    if (!voice.playing || voice.samples.empty()) continue;
    if (++mixed > kMaxVoices) break;
    const double step = static_cast<double>(voice.rate) / device_rate_;
    const auto count = static_cast<double>(voice.samples.size());
    for (int f = 0; f < frames; ++f) {
      if (voice.position >= count) {
        if (!voice.loop) {
          voice.playing = false;
          break;
        }
        voice.position -= count;
      }
      // Linear interpolation between the two samples around the position.
      const auto i = static_cast<size_t>(voice.position);
      const double t = voice.position - static_cast<double>(i);
      const size_t next = i + 1 < voice.samples.size() ? i + 1 : (voice.loop ? 0 : i);
      const auto s = static_cast<float>(voice.samples[i] * (1.0 - t) + voice.samples[next] * t);
      left[static_cast<size_t>(f)] += s * voice.left_gain;
      right[static_cast<size_t>(f)] += s * voice.right_gain;
      voice.position += step;
    }
  }
  for (int f = 0; f < frames; ++f) {
    out[2 * f] = static_cast<int16_t>(std::lrint(std::clamp(left[static_cast<size_t>(f)], -32768.0f, 32767.0f)));
    out[2 * f + 1] =
        static_cast<int16_t>(std::lrint(std::clamp(right[static_cast<size_t>(f)], -32768.0f, 32767.0f)));
  }
}

}  // namespace platform
