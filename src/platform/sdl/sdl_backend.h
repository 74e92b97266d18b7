#pragma once
// The SDL back-end: one window, full screen on the desktop with the game's
// picture scaled into it (or, with ORVELD_WINDOWED=1 in the environment, a
// window of the game's size), the system clock, and SDL's events turned
// into the game's window messages.

#include <SDL.h>

#include <functional>
#include <optional>
#include <string>

#include "platform/backend.h"
#include "platform/sdl/sdl_clips.h"
#include "platform/sdl/sdl_disc_audio.h"
#include "platform/sdl/sdl_display.h"
#include "platform/sdl/sdl_sound.h"

namespace platform {

class SdlBackend final : public Backend {
 public:
  SdlBackend() = default;
  ~SdlBackend() override;
  SdlBackend(const SdlBackend&) = delete;
  SdlBackend& operator=(const SdlBackend&) = delete;

  /// Starts SDL's video; false with a reason when it cannot, or when there is
  /// no display to show the game on.
  bool start(std::string& error);
  /// Why the window or the display could not be set up (empty when they were).
  std::string failure() const;
  /// Called after every batch of events has been handed on, and after every
  /// tick (the debug log looks at the game's input there).
  void set_probe(std::function<void()> probe) { probe_ = std::move(probe); }

  int32_t screen_width() override;
  int32_t screen_height() override;
  bool open_window(WindowHandle window, std::string_view title, int32_t width,
                   int32_t height) override;
  void show_window(int32_t show_flag) override;
  void close_window() override;
  void set_cursor_visible(bool visible) override;
  void pump_events() override;
  bool wait_for_events() override;
  void idle(std::optional<uint32_t> wake_at) override;
  void tick_sent() override;
  uint32_t time_ms() override { return SDL_GetTicks(); }
  LocalTime local_time() override;
  uint32_t drive_type(char letter) override;
  DisplayDevice& display() override { return display_; }
  SoundDevice& sound() override { return sound_; }
  DiscAudio& disc_audio() override { return disc_audio_; }
  ClipLibrary& clips() override { return clips_; }

 private:
  void translate(const SDL_Event& event);
  void post(uint32_t message, uint32_t wparam, int32_t lparam);
  /// The pointer's position in game pixels, kept on the screen.
  int32_t pointer_lparam(int32_t x, int32_t y) const;
  /// Lets the clip and the music go on.
  void serve_media();
  /// Waits for an event, at most `limit_ms` when given; while a clip or the
  /// music plays, at most the media interval, so that the next pump serves
  /// them in time.
  void wait(std::optional<int32_t> limit_ms);

  bool started_ = false;
  bool windowed_ = false;
  SDL_Window* sdl_window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  WindowHandle window_ = kNoWindow;
  std::string failure_;
  std::function<void()> probe_;
  SdlDisplay display_;
  SdlSoundDevice sound_;
  SdlDiscAudio disc_audio_;
  SdlClips clips_;
};

}  // namespace platform
