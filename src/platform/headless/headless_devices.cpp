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
