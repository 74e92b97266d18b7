#pragma once
// In-memory devices of the headless back-end. Each call is noted in the
// call log (platform/call_log.h) and can be made to fail by name through
// the shared FailurePoints, e.g. "display.create" or "sound.create".

#include <cstdint>
#include <map>
#include <vector>

#include "platform/clip_library.h"
#include "platform/disc_audio.h"
#include "platform/headless/failure_points.h"
#include "platform/headless/headless_display.h"

namespace platform {

/// A disc whose plays end when a test says so (complete_play).
class HeadlessDiscAudio final : public DiscAudio {
 public:
  explicit HeadlessDiscAudio(FailurePoints& failures) : failures_(failures) {}
  bool open() override;
  bool set_track_time_format() override;
  bool play(int32_t from_track, int32_t to_track, WindowHandle notify) override;
  bool play_on(WindowHandle notify) override;
  void stop() override;
  void close() override;

  /// The current play reaches its end: MM_MCINOTIFY successful is posted.
  void complete_play();

 private:
  FailurePoints& failures_;
  WindowHandle notify_ = kNoWindow;
};

/// A clip plays when its file exists, for clip_length_ms of virtual time.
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
  uint32_t end_time() const { return started_at_ + clip_length_ms; }
  /// Posts the library's notice once the clip has run its length.
  void pump();

  uint32_t clip_length_ms = 3000;

 private:
  FailurePoints& failures_;
  const uint32_t& now_;
  bool playing_ = false;
  bool notice_posted_ = false;
  uint32_t started_at_ = 0;
  WindowHandle window_ = kNoWindow;
};

}  // namespace platform
