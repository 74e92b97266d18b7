#pragma once
// The sound device, shaped after the calls the game makes for its effects:
// one device, a primary buffer in 16-bit mono, and one buffer per effect
// with its own rate, volume and pan.

#include <cstdint>

namespace platform {

using SoundBuffer = uint32_t;  // 0 = none
inline constexpr SoundBuffer kNoSoundBuffer = 0;

class SoundDevice {
 public:
  virtual ~SoundDevice() = default;
  /// Opens the default device.
  virtual bool create() = 0;
  /// Takes the device exclusively for the window.
  virtual bool set_exclusive() = 0;
  /// Obtains the primary buffer and sets its format (16-bit mono at the rate).
  virtual bool set_primary_format(int32_t samples_per_second) = 0;
  /// A buffer of 16-bit mono samples at the rate; kNoSoundBuffer on failure.
  virtual SoundBuffer create_buffer(uint32_t bytes, int32_t samples_per_second) = 0;
  /// Copies samples into the buffer from its start; false when it cannot be locked.
  virtual bool write_buffer(SoundBuffer buffer, const void* data, uint32_t bytes) = 0;
  /// Pan from -10000 (left) to 10000 (right), in hundredths of a decibel.
  virtual void set_pan(SoundBuffer buffer, int32_t pan) = 0;
  /// Volume from -10000 (silent) to 0 (full), in hundredths of a decibel.
  virtual void set_volume(SoundBuffer buffer, int32_t volume) = 0;
  virtual bool play(SoundBuffer buffer, bool loop) = 0;
  /// True while the buffer plays; false when it has ended or cannot be asked.
  virtual bool is_playing(SoundBuffer buffer) = 0;
  /// Stops and releases one buffer.
  virtual void release_buffer(SoundBuffer buffer) = 0;
  /// Releases the primary buffer and the device.
  virtual void release() = 0;
};

}  // namespace platform
