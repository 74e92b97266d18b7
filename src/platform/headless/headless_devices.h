#pragma once
// In-memory devices of the headless back-end. Each call is noted in the
// call log (platform/call_log.h) and can be made to fail by name through
// the shared FailurePoints, e.g. "display.create" or "sound.create".

#include <cstdint>
#include <map>
#include <vector>

#include "platform/clip_library.h"
#include "platform/disc_audio.h"
#include "platform/display.h"
#include "platform/headless/failure_points.h"

namespace platform {

class HeadlessDisplay final : public DisplayDevice {
 public:
  explicit HeadlessDisplay(FailurePoints& failures) : failures_(failures) {}
  bool create() override;
  bool set_cooperative_level(uint32_t flags) override;
  bool set_display_mode(int32_t width, int32_t height, int32_t bits_per_pixel) override;
  bool create_primary_surface() override;
  uint32_t primary_green_mask() override { return 0x7E0; }
  bool create_back_surface(int32_t width, int32_t height) override;
  void release_surfaces() override;
  void release() override;
  SurfaceResult lock_back_surface(LockedSurface& out) override;
  void unlock_back_surface() override {}
  SurfaceResult copy_to_screen(int32_t left, int32_t top, int32_t right, int32_t bottom) override;
  void restore_surfaces() override;

  bool created() const { return created_; }
  /// The frame surface's pixels, row after row (empty without a surface).
  const std::vector<uint16_t>& back_pixels() const { return back_; }
  int32_t back_width() const { return width_; }

 private:
  FailurePoints& failures_;
  bool created_ = false;
  bool primary_ = false;
  int32_t width_ = 0;
  std::vector<uint16_t> back_;
};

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
