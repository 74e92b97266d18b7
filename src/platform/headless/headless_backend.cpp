/*
 * The message-loop side of the headless back-end, run against a virtual clock held in now_. The
 * sound, disc and clip devices hold now_ by reference, so when the clock moves here, all of them
 * move with it. pump_events posts due scripted input, then lets the clip and disc devices post
 * their end notices. idle and wait_for_events move now_ to the earliest pending moment when
 * auto-advance is on. When no moment remains, or the tick limit is reached, close_once posts a
 * single WM_CLOSE.
 */
#include "platform/headless/headless_backend.h"

#include <string>

#include "platform/call_log.h"
#include "platform/drives.h"

namespace platform {
namespace {

// True when moment a comes no later than moment b on the wrapping clock.
bool not_after(uint32_t a, uint32_t b) { return static_cast<int32_t>(b - a) >= 0; }

}  // namespace

HeadlessBackend::HeadlessBackend() {
  // Every run starts from this same local time until set_local_time replaces it.
  local_time_ = LocalTime{1999, 5, 1, 3, 12, 0, 0, 0};
}

void HeadlessBackend::set_screen_size(int32_t width, int32_t height) {
  screen_width_ = width;
  screen_height_ = height;
}

bool HeadlessBackend::open_window(WindowHandle window, std::string_view title, int32_t width,
                                  int32_t height) {
  log_call("window.open " + std::string(title) + " " + std::to_string(width) + "x" +
           std::to_string(height));
  // The call is logged before the failure check, so a failed open still shows in the log, and
  // window_ keeps its old value.
  if (failures_.should_fail("window.open")) return false;
  window_ = window;
  // A newly opened window gets its own chance at a WM_CLOSE from close_once.
  close_posted_ = false;
  return true;
}

void HeadlessBackend::show_window(int32_t show_flag) {
  log_call("window.show " + std::to_string(show_flag));
}

uint32_t HeadlessBackend::drive_type(char letter) {
  return cdrom_letter_ != 0 && letter == cdrom_letter_ ? DRIVE_CDROM : DRIVE_NO_ROOT_DIR;
}

void HeadlessBackend::pump_events() {
  script_.take_due(ticks_, now_, [this](const ScriptEvent& e) {
    post_message(window_, e.message, e.wparam, e.lparam);
  });
  // Each device posts its end notice only once now_ has reached that device's end time.
  clips_.pump();
  disc_audio_.pump();
}

std::optional<uint32_t> HeadlessBackend::next_moment(std::optional<uint32_t> wake_at) {
  std::optional<uint32_t> best = wake_at;
  auto consider = [&](uint32_t moment) {
    // The comparison is made on the wrapping clock: with best 0xFFFFFFF0 and moment 0x10, b - a
    // gives a negative int32, so moment counts as later and is not taken.
    if (!best || not_after(moment, *best)) best = moment;
  };
  if (const auto event = script_.next_ms(now_)) consider(*event);
  if (clips_.notice_pending()) consider(clips_.end_time());
  // With only the disc pending, best stays empty, so idle closes the window.
  if (best && disc_audio_.notice_pending()) consider(disc_audio_.end_time());
  return best;
}

void HeadlessBackend::close_once() {
  if (close_posted_ || window_ == kNoWindow) return;
  close_posted_ = true;
  post_message(window_, WM_CLOSE, 0, 0);
}

void HeadlessBackend::idle(std::optional<uint32_t> wake_at) {
  if (!auto_advance_) return;
  const auto moment = next_moment(wake_at);
  if (!moment) {
    close_once();  // nothing can happen any more
  } else if (!not_after(*moment, now_)) {
    now_ = *moment;
  }
}

bool HeadlessBackend::wait_for_events() {
  if (!auto_advance_) return false;
  const auto moment = next_moment(std::nullopt);
  if (!moment) {
    // Returns false when a close has already been posted or there is no window, so the loop stops
    // waiting.
    if (close_posted_ || window_ == kNoWindow) return false;
    close_once();
    return true;
  }
  if (!not_after(*moment, now_)) now_ = *moment;
  return true;
}

void HeadlessBackend::tick_sent() {
  ++ticks_;
  if (observer_) observer_(ticks_);
  // With a limit of 3, the third tick posts WM_CLOSE; later ticks post nothing more because
  // close_posted_ is set.
  if (tick_limit_ && ticks_ >= *tick_limit_) close_once();
}

}  // namespace platform
