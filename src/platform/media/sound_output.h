#pragma once
// Where decoded sound goes: a queue that a sound device plays out at
// kOutputRate, in interleaved 16-bit stereo.

#include <cstdint>
#include <vector>

namespace platform::media {

class SoundOutput {
 public:
  virtual ~SoundOutput() = default;
  /// Appends interleaved stereo samples to what is to be played.
  virtual void queue(const std::vector<int16_t>& samples) = 0;
  /// Sample frames (left and right) queued and not played yet.
  virtual int64_t queued_frames() = 0;
  /// Drops what is queued; the sound stops at once.
  virtual void clear() = 0;
};

}  // namespace platform::media
