#pragma once
// A clip played at its own pace: each picture is shown once its time has
// come (from the moment the clip started), and the sound decoded on the way
// is queued for the sound device, up to a second ahead. The clip is over
// when the file is read and the last picture and the last sound have run
// their length; a damaged file ends there too.

#include <cstdint>
#include <memory>

#include "platform/media/media_decoder.h"
#include "platform/media/sound_output.h"

namespace platform::media {

class PictureOutput {
 public:
  virtual ~PictureOutput() = default;
  virtual void show(const Picture& picture) = 0;
};

class ClipPlayback {
 public:
  ClipPlayback(PictureOutput& pictures, SoundOutput& sound) : pictures_(pictures), sound_(sound) {}

  /// Starts an opened clip at now_ms and shows its first picture; false
  /// (and nothing shown) when no picture can be decoded from it.
  bool start(std::unique_ptr<MediaDecoder> decoder, uint32_t now_ms);
  /// Shows the pictures due by now_ms and queues sound; true when a
  /// picture was shown.
  bool advance(uint32_t now_ms);
  /// Stops the clip and its sound.
  void stop();

  bool playing() const { return decoder_ != nullptr; }
  /// The clip has run to its end (until it is stopped).
  bool finished() const { return finished_; }
  int32_t pictures_shown() const { return pictures_shown_; }
  int64_t sound_frames_queued() const { return sound_frames_; }

 private:
  /// Reads until the next picture, or until the sound reaches a time.
  void read_ahead(int64_t sound_until_ms);
  int64_t end_ms() const;

  PictureOutput& pictures_;
  SoundOutput& sound_;
  std::unique_ptr<MediaDecoder> decoder_;
  uint32_t started_at_ = 0;
  Picture next_;
  bool have_next_ = false;
  bool input_over_ = false;
  bool finished_ = false;
  int32_t pictures_shown_ = 0;
  int64_t sound_frames_ = 0;
  int64_t last_shown_ms_ = -1;
  int64_t picture_length_ms_ = 40;
};

}  // namespace platform::media
