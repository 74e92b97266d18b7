#include "platform/headless/headless_devices.h"

#include <string>

#include "platform/call_log.h"
#include "platform/files.h"

namespace platform {
namespace {

// Notes the call and answers whether it succeeds.
bool attempt(FailurePoints& failures, const std::string& name, const std::string& detail = "") {
  log_call(detail.empty() ? name : name + " " + detail);
  return !failures.should_fail(name);
}

}  // namespace

// --- display ---------------------------------------------------------------

bool HeadlessDisplay::create() {
  created_ = attempt(failures_, "display.create");
  return created_;
}

bool HeadlessDisplay::set_cooperative_level(uint32_t flags) {
  return attempt(failures_, "display.cooperative_level", std::to_string(flags));
}

bool HeadlessDisplay::set_display_mode(int32_t width, int32_t height, int32_t bits) {
  return attempt(failures_, "display.set_mode",
                 std::to_string(width) + "x" + std::to_string(height) + "x" + std::to_string(bits));
}

bool HeadlessDisplay::create_primary_surface() {
  primary_ = attempt(failures_, "display.create_primary");
  return primary_;
}

bool HeadlessDisplay::create_back_surface(int32_t width, int32_t height) {
  if (!attempt(failures_, "display.create_back")) return false;
  width_ = width;
  back_.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
  return true;
}

void HeadlessDisplay::release_surfaces() {
  primary_ = false;
  width_ = 0;
  back_.clear();
}

void HeadlessDisplay::release() {
  log_call("display.release");
  release_surfaces();
  created_ = false;
}

SurfaceResult HeadlessDisplay::lock_back_surface(LockedSurface& out) {
  if (!attempt(failures_, "display.lock")) return SurfaceResult::surface_lost;
  if (back_.empty()) return SurfaceResult::failed;
  out.pixels = back_.data();
  out.pitch_bytes = width_ * 2;
  return SurfaceResult::ok;
}

SurfaceResult HeadlessDisplay::copy_to_screen(int32_t left, int32_t top, int32_t right,
                                              int32_t bottom) {
  const bool ok = attempt(failures_, "display.copy",
                          std::to_string(left) + "," + std::to_string(top) + "," +
                              std::to_string(right) + "," + std::to_string(bottom));
  return ok ? SurfaceResult::ok : SurfaceResult::surface_lost;
}

void HeadlessDisplay::restore_surfaces() { log_call("display.restore"); }

// --- disc audio ------------------------------------------------------------

bool HeadlessDiscAudio::open() { return attempt(failures_, "cd.open"); }

bool HeadlessDiscAudio::set_track_time_format() { return attempt(failures_, "cd.time_format"); }

bool HeadlessDiscAudio::play(int32_t from_track, int32_t to_track, WindowHandle notify) {
  if (!attempt(failures_, "cd.play", std::to_string(from_track) + "-" + std::to_string(to_track)))
    return false;
  notify_ = notify;
  return true;
}

bool HeadlessDiscAudio::play_on(WindowHandle notify) {
  if (!attempt(failures_, "cd.play_on")) return false;
  notify_ = notify;
  return true;
}

void HeadlessDiscAudio::stop() {
  log_call("cd.stop");
  if (notify_ != kNoWindow) post_message(notify_, MM_MCINOTIFY, MCI_NOTIFY_ABORTED, 0);
  notify_ = kNoWindow;
}

void HeadlessDiscAudio::close() {
  log_call("cd.close");
  notify_ = kNoWindow;
}

void HeadlessDiscAudio::complete_play() {
  if (notify_ != kNoWindow) post_message(notify_, MM_MCINOTIFY, MCI_NOTIFY_SUCCESSFUL, 0);
  notify_ = kNoWindow;
}

// --- clips -----------------------------------------------------------------

int32_t HeadlessClips::play_avi_file(std::string_view path, WindowHandle window) {
  const std::string name(path);
  if (!attempt(failures_, "clip.play", name) || name == "DUMMY") return 0;
  const FileHandle file = file_open_read(name);
  if (file == kNoFile) return 0;
  file_close(file);
  playing_ = true;
  notice_posted_ = false;
  started_at_ = now_;
  window_ = window;
  return 1;
}

int32_t HeadlessClips::handle_avi_file_messages(int32_t) {
  return playing_ && static_cast<int32_t>(now_ - end_time()) >= 0 ? 1 : 0;
}

void HeadlessClips::drop_avi_file() {
  log_call("clip.drop");
  playing_ = false;
}

void HeadlessClips::pump() {
  if (playing_ && !notice_posted_ && handle_avi_file_messages(0)) {
    notice_posted_ = true;
    post_message(window_, WM_CLIP_NOTICE, 0, 0);
  }
}

}  // namespace platform
