#pragma once
// In-memory devices of the headless back-end. Each call is noted in the
// call log (platform/call_log.h) and can be made to fail by name through
// the shared FailurePoints, e.g. "display.create" or "sound.create".

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "platform/clip_library.h"
#include "platform/disc_audio.h"
#include "platform/headless/failure_points.h"
#include "platform/headless/headless_display.h"

namespace platform {

/// A disc of audio tracks with lengths set by tests (none: no disc in the
/// drive, so every play fails). Plays run in virtual time; a play with
/// notification posts MM_MCINOTIFY when it reaches its end (successful),
/// when a stop or a close interrupts it (aborted) or when a newer play
/// replaces it (superseded).
class HeadlessDiscAudio final : public DiscAudio {
 public:
  HeadlessDiscAudio(FailurePoints& failures, const uint32_t& now) : failures_(failures), now_(now) {}
  bool open() override;
  bool set_track_time_format() override;
  bool play(int32_t from_track, int32_t to_track, WindowHandle notify) override;
  bool play_on(WindowHandle notify) override;
  void stop() override;
  void close() override;

  /// Puts a disc in the drive: tracks 1, 2, ... of these lengths.
  void set_tracks(std::vector<uint32_t> lengths_ms) { tracks_ = std::move(lengths_ms); }
  bool is_open() const { return open_; }
  bool playing() const { return playing_; }
  /// Where the disc is, in milliseconds from its start.
  uint32_t position_ms() const;
  /// Where a track starts on the disc (past the last: the end of the disc).
  uint32_t track_start_ms(int32_t track) const;
  /// True while a play's end notice is still to come, and when it falls due.
  bool notice_pending() const { return playing_ && notify_ != kNoWindow; }
  uint32_t end_time() const { return started_at_ + (end_ms_ - from_ms_); }
  /// Ends the play that has reached its end point.
  void pump();

 private:
  bool start(uint32_t from_ms, uint32_t end_ms, WindowHandle notify);
  /// The current play, with notification, gives way: its notice is posted.
  void interrupt(uint32_t notice);

  FailurePoints& failures_;
  const uint32_t& now_;
  std::vector<uint32_t> tracks_;
  bool open_ = false;
  bool playing_ = false;
  uint32_t stopped_at_ms_ = 0;  // the position while not playing
  uint32_t from_ms_ = 0;
  uint32_t end_ms_ = 0;
  uint32_t started_at_ = 0;
  WindowHandle notify_ = kNoWindow;
};

/// A clip plays when its file exists and begins with a clip header, for the
/// length the header gives, in virtual time. A file cut short of the size
/// its header declares is damaged: the clip ends where its data stops.
class HeadlessClips final : public ClipLibrary {
 public:
  HeadlessClips(FailurePoints& failures, const uint32_t& now) : failures_(failures), now_(now) {}
  int32_t play_avi_file(std::string_view path, WindowHandle window) override;
  int32_t handle_avi_file_messages(int32_t unused) override;
  void drop_avi_file() override;

  bool playing() const { return playing_; }
  /// True while the playing clip's end notice is still to come.
  bool notice_pending() const { return playing_ && !notice_posted_; }
  /// Virtual time at which the playing clip ends.
  uint32_t end_time() const { return started_at_ + length_ms_; }
  /// Posts the library's notice once the clip has run its length.
  void pump();

 private:
  FailurePoints& failures_;
  const uint32_t& now_;
  bool playing_ = false;
  bool notice_posted_ = false;
  uint32_t started_at_ = 0;
  uint32_t length_ms_ = 0;
  WindowHandle window_ = kNoWindow;
};

}  // namespace platform
