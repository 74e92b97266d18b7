#pragma once
// Plays the disc's tracks from their files the way the disc-audio device
// plays a disc: from the start of one track to the start of another, or on
// from where the last play stopped to the end of the disc, with the end
// notice MM_MCINOTIFY to the window that asked (successful when the play
// ran out, aborted by a stop, superseded by a newer play, failed when its
// files gave no sound). Sound is decoded
// a second ahead of what is heard; service() keeps it so and notices the end.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/media/disc_tracks.h"
#include "platform/media/media_decoder.h"
#include "platform/media/sound_output.h"
#include "platform/messages.h"

namespace platform::media {

class DiscMusicPlayer {
 public:
  explicit DiscMusicPlayer(SoundOutput& sound) : sound_(sound) {}

  /// Takes the disc's tracks; false (no disc) when there are none.
  bool open(DiscTracks tracks);
  /// Plays from the start of from_track to the start of to_track; false
  /// when no track lies between them.
  bool play(int32_t from_track, int32_t to_track, WindowHandle notify);
  /// Plays from where the music stopped to the end of the last track.
  bool play_on(WindowHandle notify);
  void stop();
  void close();
  /// Decodes on, and posts the notice once the play has been heard to its end.
  void service();

  bool is_open() const { return !tracks_.empty(); }
  bool playing() const { return playing_; }
  /// Where the music stands: a track and the sample frames heard of it.
  int32_t position_track() const { return position_track_; }
  int64_t position_frames() const { return position_frames_; }

  /// lparam of the notices: the device's number.
  static constexpr int32_t kDeviceId = 1;

 private:
  /// Sound queued from one track in this play.
  struct Stretch {
    int32_t track;
    int64_t first_frame;
    int64_t frames;
  };
  bool start(int32_t track, int64_t frame, int32_t end_track, WindowHandle notify);
  /// Opens the next track of the play that can be read; false when none is left.
  bool open_track(int32_t from_track, int64_t frame);
  /// Ends the play: the position is what has been heard, the rest is dropped.
  void halt(uint32_t notice);
  void notify(uint32_t notice);

  SoundOutput& sound_;
  DiscTracks tracks_;
  std::unique_ptr<MediaDecoder> decoder_;
  std::vector<Stretch> stretches_;
  bool playing_ = false;
  bool sound_heard_ = false;
  bool nothing_to_play_ = false;
  WindowHandle notify_ = kNoWindow;
  int32_t end_track_ = 0;  // the play ends at the start of this track
  int32_t decoding_track_ = 0;
  int32_t position_track_ = 0;
  int64_t position_frames_ = 0;
};

}  // namespace platform::media
