#pragma once
// The disc-audio device, shaped after the media control commands the game
// sends to play the audio tracks of its disc. Positions are track numbers:
// n is the start of track n. A play with notification posts MM_MCINOTIFY
// to the window when it ends (successful, aborted by a stop, superseded by
// a newer play).

#include <cstdint>

#include "platform/messages.h"

namespace platform {

class DiscAudio {
 public:
  virtual ~DiscAudio() = default;
  /// Opens the disc-audio device.
  virtual bool open() = 0;
  /// Sets the time format to tracks, minutes, seconds, frames.
  virtual bool set_track_time_format() = 0;
  /// Plays from the start of one track to the start of another.
  virtual bool play(int32_t from_track, int32_t to_track, WindowHandle notify) = 0;
  /// Plays on from the current position to the end of the disc.
  virtual bool play_on(WindowHandle notify) = 0;
  virtual void stop() = 0;
  virtual void close() = 0;
};

}  // namespace platform
