#include "platform/media/disc_music_player.h"

#include <algorithm>
#include <utility>

namespace platform::media {
namespace {

// Sound is decoded this far ahead of what is heard.
constexpr int64_t kAheadFrames = kOutputRate;

}  // namespace

bool DiscMusicPlayer::open(DiscTracks tracks) {
  close();
  tracks_ = std::move(tracks);
  if (tracks_.empty()) return false;
  position_track_ = tracks_.begin()->first;
  position_frames_ = 0;
  return true;
}

void DiscMusicPlayer::close() {
  stop();
  tracks_.clear();
}

bool DiscMusicPlayer::play(int32_t from_track, int32_t to_track, WindowHandle notify) {
  // A range without a track is refused, as by a disc.
  const auto first = tracks_.lower_bound(from_track);
  if (!is_open() || from_track < 1 || first == tracks_.end() || first->first >= to_track) return false;
  return start(from_track, 0, to_track, notify);
}

bool DiscMusicPlayer::play_on(WindowHandle notify) {
  if (!is_open()) return false;
  return start(position_track_, position_frames_, tracks_.rbegin()->first + 1, notify);
}

bool DiscMusicPlayer::start(int32_t track, int64_t frame, int32_t end_track, WindowHandle notify) {
  if (playing_) halt(MCI_NOTIFY_SUPERSEDED);
  end_track_ = end_track;
  stretches_.clear();
  position_track_ = track;
  position_frames_ = frame;
  playing_ = true;
  notify_ = notify;
  sound_heard_ = false;
  // With nothing left to play the play ends successfully at the next
  // service, as on a disc that is already at its end point.
  const auto first = tracks_.lower_bound(track);
  nothing_to_play_ = first == tracks_.end() || first->first >= end_track;
  open_track(track, frame);
  return true;
}

bool DiscMusicPlayer::open_track(int32_t from_track, int64_t frame) {
  decoder_.reset();
  for (auto it = tracks_.lower_bound(from_track); it != tracks_.end() && it->first < end_track_; ++it) {
    auto decoder = std::make_unique<MediaDecoder>();
    if (!decoder->open_file(it->second, MediaDecoder::Streams::sound_only))
      continue;  // a bad file is passed over
    const int64_t first = it->first == from_track ? frame : 0;
    if (first > 0 && !decoder->seek_ms(first * 1000 / kOutputRate)) continue;
    decoder_ = std::move(decoder);
    decoding_track_ = it->first;
    stretches_.push_back({it->first, first, 0});
    return true;
  }
  return false;
}

void DiscMusicPlayer::service() {
  if (!playing_) return;
  while (decoder_ && sound_.queued_frames() < kAheadFrames) {
    if (decoder_->next() == MediaDecoder::Step::end) {
      open_track(decoding_track_ + 1, 0);
      continue;
    }
    std::vector<int16_t>& sound = decoder_->sound();
    stretches_.back().frames += static_cast<int64_t>(sound.size() / kOutputChannels);
    sound_heard_ = sound_heard_ || !sound.empty();
    sound_.queue(sound);
    sound.clear();
  }
  if (!decoder_ && sound_.queued_frames() == 0) {
    stretches_.clear();
    position_track_ = end_track_;
    position_frames_ = 0;
    playing_ = false;
    // Tracks that gave no sound at all make a failed play: a successful
    // one would be started again at once, and again, without end.
    notify(sound_heard_ || nothing_to_play_ ? MCI_NOTIFY_SUCCESSFUL : MCI_NOTIFY_FAILURE);
  }
}

void DiscMusicPlayer::stop() {
  if (playing_) halt(MCI_NOTIFY_ABORTED);
}

void DiscMusicPlayer::halt(uint32_t notice) {
  // What has been heard is what was queued less what is still waiting.
  int64_t heard = -sound_.queued_frames();
  for (const Stretch& s : stretches_) heard += s.frames;
  for (const Stretch& s : stretches_) {
    position_track_ = s.track;
    position_frames_ = s.first_frame + std::clamp<int64_t>(heard, 0, s.frames);
    if (heard < s.frames) break;
    heard -= s.frames;
  }
  sound_.clear();
  decoder_.reset();
  stretches_.clear();
  playing_ = false;
  notify(notice);
}

void DiscMusicPlayer::notify(uint32_t notice) {
  if (notify_ != kNoWindow) post_message(notify_, MM_MCINOTIFY, notice, kDeviceId);
  notify_ = kNoWindow;
}

}  // namespace platform::media
