/*
 * Plays a clip from a MediaDecoder, timed from the moment start was called. start reads until the
 * first picture is waiting; each advance reads on, with sound queued up to a second past the clip
 * time. advance shows only the newest picture due and marks the clip finished once input, pictures
 * and sound have all run out. stop resets every field, and start calls it first.
 */
#include "platform/media/clip_playback.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace platform::media {
namespace {

// Sound is decoded at most this far ahead of the clip's time.
constexpr int64_t kSoundAheadMs = 1000;

// Integer division truncates toward zero.
int64_t frames_to_ms(int64_t frames) { return frames * 1000 / kOutputRate; }

}  // namespace

bool ClipPlayback::start(std::unique_ptr<MediaDecoder> decoder, uint32_t now_ms) {
  stop();
  if (!decoder || !decoder->has_picture()) return false;
  decoder_ = std::move(decoder);
  started_at_ = now_ms;
  // The first picture, however much sound comes before it: without one the
  // clip does not start.
  read_ahead(std::numeric_limits<int64_t>::max());
  if (!have_next_) {
    stop();
    return false;
  }
  advance(now_ms);
  return true;
}

void ClipPlayback::read_ahead(int64_t sound_until_ms) {
  // Stops as soon as one picture is waiting, so at most one undisplayed picture is held in next_.
  while (!have_next_ && !input_over_ && frames_to_ms(sound_frames_) <= sound_until_ms) {
    switch (decoder_->next()) {
      case MediaDecoder::Step::picture:
        next_ = decoder_->picture();
        have_next_ = true;
        break;
      case MediaDecoder::Step::sound: {
        std::vector<int16_t>& sound = decoder_->sound();
        sound_frames_ += static_cast<int64_t>(sound.size() / kOutputChannels);
        sound_.queue(sound);
        // The decoder appends to this buffer, so it is emptied to avoid queuing the same samples
        // again.
        sound.clear();
        break;
      }
      case MediaDecoder::Step::end:
        input_over_ = true;
        break;
    }
  }
}

int64_t ClipPlayback::end_ms() const {
  // Last picture at 960 ms with length 40 gives 1000; sound of 1200 ms makes the end 1200.
  return std::max(last_shown_ms_ + picture_length_ms_, frames_to_ms(sound_frames_));
}

bool ClipPlayback::advance(uint32_t now_ms) {
  if (!decoder_ || finished_) return false;
  // Unsigned subtraction, so elapsed time stays right across a wrap of now_ms.
  const int64_t clip_ms = static_cast<uint32_t>(now_ms - started_at_);
  // Of the pictures due, only the latest is shown: a late clip catches up.
  Picture due;
  bool any_due = false;
  for (;;) {
    read_ahead(clip_ms + kSoundAheadMs);
    if (!have_next_ || next_.time_ms > clip_ms) break;
    std::swap(due, next_);
    // The length comes from the gap between consecutive pictures, at least 1 ms: pictures at 0 and
    // 40 give 40.
    if (last_shown_ms_ >= 0) picture_length_ms_ = std::max<int64_t>(due.time_ms - last_shown_ms_, 1);
    last_shown_ms_ = due.time_ms;
    have_next_ = false;
    any_due = true;
  }
  if (any_due) {
    pictures_.show(due);
    ++pictures_shown_;
  }
  // Finishing needs input ended, no picture waiting, and the clip time at or past end_ms.
  if (input_over_ && !have_next_ && clip_ms >= end_ms()) finished_ = true;
  return any_due;
}

void ClipPlayback::stop() {
  if (decoder_) sound_.clear();
  decoder_.reset();
  finished_ = false;
  have_next_ = false;
  input_over_ = false;
  pictures_shown_ = 0;
  sound_frames_ = 0;
  last_shown_ms_ = -1;
  // The default picture length until two pictures give a real gap.
  picture_length_ms_ = 40;
}

}  // namespace platform::media
