#pragma once
// The headless back-end: no window, no devices, a virtual clock.
//
// Time moves only when a test or the runner advances it, or, with
// auto-advance on, when the message loop is idle: the clock then jumps to
// the next moment something happens (a tick falls due, a scripted event, the
// end of a clip). When nothing can ever happen again, or after the tick
// limit, the back-end closes the window as the system would, which ends the
// program in order.

#include <cstdint>
#include <functional>
#include <optional>

#include "platform/backend.h"
#include "platform/headless/failure_points.h"
#include "platform/headless/headless_devices.h"
#include "platform/headless/headless_sound.h"
#include "platform/headless/input_script.h"
#include "platform/headless/script_queue.h"

namespace platform {

class HeadlessBackend final : public Backend {
 public:
  HeadlessBackend();

  // --- control by tests and the runner ---
  void advance(uint32_t ms) { now_ += ms; }
  void set_time_ms(uint32_t ms) { now_ = ms; }
  void set_local_time(const LocalTime& time) { local_time_ = time; }
  /// The drive letter reported as a CD-ROM drive (0 = none).
  void set_cdrom_letter(char letter) { cdrom_letter_ = letter; }
  void set_screen_size(int32_t width, int32_t height);
  /// Adds scripted input: events come in time order, and in script order
  /// among events of one time.
  void schedule(const ScriptEvent& event) { script_.add(event); }
  void set_auto_advance(bool on) { auto_advance_ = on; }
  /// Closes the window after this many ticks.
  void set_tick_limit(std::optional<uint32_t> ticks) { tick_limit_ = ticks; }
  /// Called after every tick with the number of ticks so far.
  void set_tick_observer(std::function<void(uint32_t)> observer) { observer_ = std::move(observer); }

  uint32_t ticks_sent() const { return ticks_; }
  bool window_open() const { return window_ != kNoWindow; }
  bool cursor_visible() const { return cursor_visible_; }
  FailurePoints& failures() { return failures_; }
  HeadlessDisplay& headless_display() { return display_; }
  HeadlessSound& headless_sound() { return sound_; }
  HeadlessDiscAudio& headless_disc_audio() { return disc_audio_; }
  HeadlessClips& headless_clips() { return clips_; }

  // --- Backend ---
  int32_t screen_width() override { return screen_width_; }
  int32_t screen_height() override { return screen_height_; }
  bool open_window(WindowHandle window, std::string_view title, int32_t width,
                   int32_t height) override;
  void show_window(int32_t show_flag) override;
  void close_window() override { window_ = kNoWindow; }
  void set_cursor_visible(bool visible) override { cursor_visible_ = visible; }
  void pump_events() override;
  bool wait_for_events() override;
  void idle(std::optional<uint32_t> wake_at) override;
  void tick_sent() override;
  uint32_t time_ms() override { return now_; }
  LocalTime local_time() override { return local_time_; }
  uint32_t drive_type(char letter) override;
  DisplayDevice& display() override { return display_; }
  SoundDevice& sound() override { return sound_; }
  DiscAudio& disc_audio() override { return disc_audio_; }
  ClipLibrary& clips() override { return clips_; }

 private:
  /// The earliest coming moment among the given one, the scripted
  /// millisecond events and the end of a playing clip; the end of a play of
  /// the disc counts only before one of these, so that music looping on its
  /// own never keeps a program with nothing else to do alive.
  std::optional<uint32_t> next_moment(std::optional<uint32_t> wake_at);
  void close_once();

  uint32_t now_ = 0;
  LocalTime local_time_;
  char cdrom_letter_ = 0;
  int32_t screen_width_ = 640;
  int32_t screen_height_ = 480;
  WindowHandle window_ = kNoWindow;
  bool cursor_visible_ = true;
  bool auto_advance_ = false;
  bool close_posted_ = false;
  std::optional<uint32_t> tick_limit_;
  uint32_t ticks_ = 0;
  std::function<void(uint32_t)> observer_;
  ScriptQueue script_;
  FailurePoints failures_;
  HeadlessDisplay display_{failures_};
  HeadlessSound sound_{failures_, now_};
  HeadlessDiscAudio disc_audio_{failures_, now_};
  HeadlessClips clips_{failures_, now_};
};

}  // namespace platform
