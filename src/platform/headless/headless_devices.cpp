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

// --- sound -----------------------------------------------------------------

bool HeadlessSound::create() {
  created_ = attempt(failures_, "sound.create");
  return created_;
}

bool HeadlessSound::set_exclusive() { return attempt(failures_, "sound.exclusive"); }

bool HeadlessSound::set_primary_format(int32_t rate) {
  return attempt(failures_, "sound.primary_format", std::to_string(rate));
}

SoundBuffer HeadlessSound::create_buffer(uint32_t bytes, int32_t rate) {
  if (!attempt(failures_, "sound.create_buffer", std::to_string(bytes) + "@" + std::to_string(rate)))
    return kNoSoundBuffer;
  const SoundBuffer id = next_++;
  buffers_[id] = Buffer{bytes, rate, false};
  return id;
}

bool HeadlessSound::write_buffer(SoundBuffer buffer, const void*, uint32_t) {
  return buffers_.count(buffer) != 0 && attempt(failures_, "sound.write");
}

void HeadlessSound::set_pan(SoundBuffer, int32_t pan) {
  log_call("sound.pan " + std::to_string(pan));
}

void HeadlessSound::set_volume(SoundBuffer, int32_t volume) {
  log_call("sound.volume " + std::to_string(volume));
}

bool HeadlessSound::play(SoundBuffer buffer, bool loop) {
  auto it = buffers_.find(buffer);
  if (it == buffers_.end() || !attempt(failures_, "sound.play", loop ? "loop" : "")) return false;
  it->second.playing = true;
  return true;
}

bool HeadlessSound::is_playing(SoundBuffer buffer) {
  auto it = buffers_.find(buffer);
  return it != buffers_.end() && it->second.playing;
}

void HeadlessSound::release_buffer(SoundBuffer buffer) { buffers_.erase(buffer); }

void HeadlessSound::release() {
  log_call("sound.release");
  buffers_.clear();
  created_ = false;
}

void HeadlessSound::end_all_effects() {
  for (auto& [id, b] : buffers_) b.playing = false;
}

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
