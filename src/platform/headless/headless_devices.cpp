/*
 * Disc audio and clip devices that play in the back-end's shared virtual time. Each device call
 * passes through attempt, which logs the call and uses up any failure pending under that name. A
 * disc play is kept as a span of disc positions plus its start moment, and the current position is
 * worked out from now_ when asked. pump ends a disc play whose span has run out and posts its
 * notice. A clip's length comes from the header of its file, and pump posts one notice per play.
 */
#include "platform/headless/headless_devices.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "platform/call_log.h"
#include "platform/clip_header.h"
#include "platform/files.h"

namespace platform {
namespace {

// Notes the call and answers whether it succeeds.
bool attempt(FailurePoints& failures, const std::string& name, const std::string& detail = "") {
  // Logging comes before the failure check, so calls that fail still appear in the log.
  log_call(detail.empty() ? name : name + " " + detail);
  return !failures.should_fail(name);
}

}  // namespace

// --- disc audio ------------------------------------------------------------

bool HeadlessDiscAudio::open() {
  // Opening resets play state and position but keeps the tracks set by tests.
  if (!attempt(failures_, "cd.open")) return false;
  open_ = true;
  playing_ = false;
  stopped_at_ms_ = 0;
  return true;
}

bool HeadlessDiscAudio::set_track_time_format() {
  // attempt runs first, so a pending "cd.time_format" failure is used up even when the device is
  // closed.
  return attempt(failures_, "cd.time_format") && open_;
}

uint32_t HeadlessDiscAudio::track_start_ms(int32_t track) const {
  uint32_t at = 0;
  // Sums the lengths of the tracks before track; the size bound caps the sum at the end of the
  // disc. With tracks {1000, 2000, 3000}: track 2 gives 1000, and tracks 4 and 9 both give 6000.
  for (int32_t t = 1; t < track && t <= static_cast<int32_t>(tracks_.size()); ++t)
    at += tracks_[static_cast<size_t>(t - 1)];
  return at;
}

uint32_t HeadlessDiscAudio::position_ms() const {
  if (!playing_) return stopped_at_ms_;
  const uint32_t run = now_ - started_at_;
  // Once the elapsed time covers the span, the position stays at end_ms_. From 1000 to 3000,
  // started at 500, at now_ 1700 the run is 1200, so the position is 2200.
  return run >= end_ms_ - from_ms_ ? end_ms_ : from_ms_ + run;
}

bool HeadlessDiscAudio::play(int32_t from_track, int32_t to_track, WindowHandle notify) {
  if (!attempt(failures_, "cd.play", std::to_string(from_track) + "-" + std::to_string(to_track)))
    return false;
  const auto track_count = static_cast<int32_t>(tracks_.size());
  // The failure point is used up before these checks. A to_track past the last track plays to the
  // end of the disc.
  if (!open_ || from_track < 1 || from_track > track_count || to_track <= from_track) return false;
  // An end past the last track is the end of the disc.
  return start(track_start_ms(from_track), track_start_ms(to_track), notify);
}

bool HeadlessDiscAudio::play_on(WindowHandle notify) {
  if (!attempt(failures_, "cd.play_on") || !open_ || tracks_.empty()) return false;
  // Resumes from the current position to the end of the disc. If the position is already at the
  // end, the span is zero, and the next pump ends the play with a successful notice.
  return start(position_ms(), track_start_ms(static_cast<int32_t>(tracks_.size()) + 1), notify);
}

bool HeadlessDiscAudio::start(uint32_t from_ms, uint32_t end_ms, WindowHandle notify) {
  // Any running play's window receives SUPERSEDED before notify_ is overwritten by the new play.
  interrupt(MCI_NOTIFY_SUPERSEDED);
  playing_ = true;
  from_ms_ = from_ms;
  end_ms_ = end_ms;
  started_at_ = now_;
  notify_ = notify;
  return true;
}

void HeadlessDiscAudio::interrupt(uint32_t notice) {
  if (!playing_) return;
  // The position is read before playing_ is cleared, because position_ms depends on playing_.
  stopped_at_ms_ = position_ms();
  playing_ = false;
  if (notify_ != kNoWindow) post_message(notify_, MM_MCINOTIFY, notice, 0);
  // Clearing notify_ means each play posts at most one notice.
  notify_ = kNoWindow;
}

void HeadlessDiscAudio::stop() {
  log_call("cd.stop");
  // On a closed device, stop only logs.
  if (open_) interrupt(MCI_NOTIFY_ABORTED);
}

void HeadlessDiscAudio::close() {
  log_call("cd.close");
  if (!open_) return;
  interrupt(MCI_NOTIFY_ABORTED);
  open_ = false;
}

void HeadlessDiscAudio::pump() {
  // Wrap-safe compare: the play ends once now_ is at or past end_time.
  if (!playing_ || static_cast<int32_t>(now_ - end_time()) < 0) return;
  stopped_at_ms_ = end_ms_;
  playing_ = false;
  if (notify_ != kNoWindow) post_message(notify_, MM_MCINOTIFY, MCI_NOTIFY_SUCCESSFUL, 0);
  notify_ = kNoWindow;
}

// --- clips -----------------------------------------------------------------

namespace {

// No clip plays longer than a day of virtual time, so that its end stays
// comparable on the wrapping clock.
constexpr uint64_t kLongestClipMs = 24ull * 60 * 60 * 1000;

}  // namespace

int32_t HeadlessClips::play_avi_file(std::string_view path, WindowHandle window) {
  const std::string name(path);
  // The failure point is checked first, so "DUMMY" is logged and uses up a pending failure before
  // being refused.
  if (!attempt(failures_, "clip.play", name) || name == "DUMMY") return 0;
  std::vector<uint8_t> bytes;
  if (!file_read_all(name, bytes)) return 0;
  const std::optional<ClipHeader> header = read_clip_header(bytes);
  if (!header) return 0;
  uint64_t length = header->length_ms();
  // A short file scales the length: 10000 ms declared for 1000 bytes, with only 250 bytes present,
  // gives 2500 ms; the product is 64-bit.
  if (bytes.size() < header->declared_size) length = length * bytes.size() / header->declared_size;
  playing_ = true;
  notice_posted_ = false;
  started_at_ = now_;
  length_ms_ = static_cast<uint32_t>(std::min(length, kLongestClipMs));
  window_ = window;
  return 1;
}

int32_t HeadlessClips::handle_avi_file_messages(int32_t) {
  // The argument is ignored; returns 1 only while a clip is playing and has run its length.
  return playing_ && static_cast<int32_t>(now_ - end_time()) >= 0 ? 1 : 0;
}

void HeadlessClips::drop_avi_file() {
  log_call("clip.drop");
  // notice_posted_ is left as it is; the next play_avi_file resets it.
  playing_ = false;
}

void HeadlessClips::pump() {
  // playing_ stays true after the notice until the clip is dropped, and notice_posted_ keeps the
  // notice to one per play.
  if (playing_ && !notice_posted_ && handle_avi_file_messages(0)) {
    notice_posted_ = true;
    post_message(window_, WM_CLIP_NOTICE, 0, 0);
  }
}

}  // namespace platform
